#pragma once

#include <QString>

#include <cstdio>
#include <vector>

namespace miramu {

// The authors' check of a data set: every text file, picture, sound and film the launcher
// would meet, read with the launcher's own readers, without a window. What the launcher
// would refuse (an error box, a screen that cannot open) is an error; what it shows wrongly
// or as an empty picture is a warning.

struct DataProblem {
    enum class Kind { Error, Warning };
    Kind kind = Kind::Error;
    QString file;  // relative to the data folder, '/' between folders
    int line = 0;  // 1-based; 0 when the problem is the whole file
    QString message;
};

// Checks the data set of DataFolder() (set by InitPaths).
std::vector<DataProblem> CheckDataSet();

// "file:line: error: message" ("file: ..." without a line).
QString FormatProblem(const DataProblem& problem);
// The closing line: how many errors and warnings.
QString FormatCheckSummary(const std::vector<DataProblem>& problems);

// Checks, prints every problem and the summary to `out`; returns the exit code: 1 when
// there is an error, 0 otherwise.
int RunDataCheck(std::FILE* out);

}  // namespace miramu
