/*
 * Checks DetectItemTypes against folders built on disk. Each DATA/<n>/ folder holding a TYPEA to
 * TYPEE marker sets the type of item n, for n from 1 to 8, and anything else leaves 0.
 */
#include "data/item_types.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "test_support.h"

namespace miramu {

namespace {

TEST(DetectItemTypes, MarkerFilesDecideEachItem) {
    struct Case {
        const char* name;
        QStringList files;  // under DATA/
        ItemTypes expected;
    };
    // With several markers the last letter wins, and letter case is ignored. Only markers directly
    // inside a numbered folder count, and slot 0 stays 0 even when DATA/0/ holds a marker.
    const Case cases[] = {
        {"items 1, 3 and 8 only",
         {"1/TYPEB.DAT", "3/TYPEE.DAT", "8/TYPEA.DAT"},
         {0, kTypeBook, 0, kTypeStarter, 0, 0, 0, 0, kTypeGallery}},
        {"A and C both present: C",
         {"2/TYPEA.DAT", "2/TYPEC.DAT"},
         {0, 0, kTypeShow, 0, 0, 0, 0, 0, 0}},
        {"every marker: the last letter, E",
         {"4/TYPEE.DAT", "4/TYPED.DAT", "4/TYPEA.DAT", "4/TYPEB.DAT", "4/TYPEC.DAT"},
         {0, 0, 0, 0, kTypeStarter, 0, 0, 0, 0}},
        {"folder without a marker", {"5/OTHER.DAT"}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"markers in any letter case",
         {"6/typed.dat", "7/TypeB.Dat"},
         {0, 0, 0, 0, 0, 0, kTypeMusic, kTypeBook, 0}},
        {"a file where the folder should be", {"1"}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a marker deeper down does not count", {"3/SUB/TYPEA.DAT"}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"item 9 is not an item", {"9/TYPEA.DAT", "0/TYPEA.DAT"}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (const QString& file : c.files)
            WriteFile(root.path(), "DATA/" + file);
        EXPECT_EQ(DetectItemTypes(root.path() + "/DATA/"), c.expected) << c.name;
    }
}

// A DATA folder that does not exist gives all zeros rather than an error.
TEST(DetectItemTypes, MissingDataFolderGivesNoItems) {
    EXPECT_EQ(DetectItemTypes("/nonexistent-folder/DATA/"), ItemTypes{});
}

}  // namespace

}  // namespace miramu
