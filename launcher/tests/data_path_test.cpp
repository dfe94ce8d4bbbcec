/*
 * Checks ResolveDataPath on a temporary tree. Each component of a path, written with slashes,
 * backslashes or both and in any letter case, is replaced by the spelling on disk. An exact
 * spelling is kept when two entries differ only in case. Components from the first missing one on
 * keep the caller's spelling, and a dot dot component is kept in the result while the walk goes on
 * from the parent folder.
 */
#include "platform/data_path.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "test_support.h"

namespace miramu {

namespace {

TEST(ResolveDataPath, MatchesEachComponentWithoutRegardToCase) {
    QTemporaryDir root;
    WriteFile(root.path(), "DATA/Title/TITLE.wav");
    WriteFile(root.path(), "DATA/1/Ani1.wav");
    WriteFile(root.path(), "DATA/1/ani2.WAV");
    // Two files that differ only in case, so that the exact spelling, not just any case match,
    // decides which one is returned.
    WriteFile(root.path(), "DATA/Menu/exact.dat");
    WriteFile(root.path(), "DATA/Menu/EXACT.DAT");
    const QString r = root.path();

    struct Case {
        const char* name;
        QString path;
        QString resolved;
    };
    const Case cases[] = {
        {"exact spelling", r + "/DATA/Title/TITLE.wav", r + "/DATA/Title/TITLE.wav"},
        {"backslashes and other case", r + "\\data\\TITLE\\title.WAV", r + "/DATA/Title/TITLE.wav"},
        {"mixed separators", r + "/DATA\\1/ANI1.WAV", r + "/DATA/1/Ani1.wav"},
        {"the program's own spellings", r + "/DATA/1/Ani2.WAV", r + "/DATA/1/ani2.WAV"},
        {"exact spelling wins over a case match", r + "/DATA/Menu/EXACT.DAT",
         r + "/DATA/Menu/EXACT.DAT"},
        {"trailing separator kept", r + "\\DATA\\menu\\", r + "/DATA/Menu/"},
        {"missing file keeps its spelling", r + "/data/1/Ani9.WAV", r + "/DATA/1/Ani9.WAV"},
        {"nothing is matched under a missing folder", r + "/data/7/title/x.dat",
         r + "/DATA/7/title/x.dat"},
        {"dot dot is walked", r + "/DATA/1/..\\title\\title.wav", r + "/DATA/1/../Title/TITLE.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDataPath(c.path), c.resolved) << c.name;
}

}  // namespace

}  // namespace miramu
