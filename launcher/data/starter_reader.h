#pragma once

#include <QString>

namespace miramu {

class TextFile;

// What "TYPEE.DAT" says: the last data line's mode and target (relative to the item
// folder, as written). Without a data line the mode is `previousMode`, the target empty and
// the line 0. A mode that is not a number raises DataError.
struct StarterTarget {
    int mode = 0;
    QString path;
    int lineNumber = 0;
};
StarterTarget ReadStarterTarget(const TextFile& file, int previousMode);

}  // namespace miramu
