/*
 * Checks how a file name given at start-up becomes a full path, and which folder the open dialog
 * begins in. Each test builds its own temporary tree with a working folder and one data folder,
 * then compares the answers of startFilePath and examplesFolder with paths in that tree.
 */
#include "shell/startup/StartFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A working folder and a data folder holding the examples, as an installation has them.
struct Folders {
    Folders() {
        std::filesystem::create_directories(dir.path() / "here");
        std::filesystem::create_directories(dir.path() / "share/scrubbix");
        dir.write("share/scrubbix/Sampler.xsb", "#####\n#@$.#\n#####\n");
        dir.write("share/scrubbix/Corridors.sok", "#####\n#@$.#\n#####\n");
        dir.write("here/Mine.xsb", "#####\n#@$.#\n#####\n");
        folders.shared = {dir.path() / "share/scrubbix"};
    }
    std::filesystem::path here() const { return dir.path() / "here"; }
    TempDir dir;
    DataFolders folders;
};

TEST(StartFile, ABareNameMissingHereIsLookedForInTheDataFolders) {
    Folders f;
    struct Case {
        const char* name;
        std::filesystem::path given;
        std::filesystem::path opened;
    };
    // Expected paths carry the spelling on disk, not the one given: corridors.SOK comes back as
    // Corridors.sok.
    const Case cases[] = {
        {"a file here", "Mine.xsb", f.here() / "Mine.xsb"},
        {"an example from any folder", "Sampler.xsb", f.dir.path() / "share/scrubbix/Sampler.xsb"},
        {"in any case", "corridors.SOK", f.dir.path() / "share/scrubbix/Corridors.sok"},
        {"a name with a folder is taken as it is", "sub/Sampler.xsb", f.here() / "sub/Sampler.xsb"},
        {"missing everywhere: named here, for its box", "Nowhere.xsb", f.here() / "Nowhere.xsb"},
    };
    for (const Case& c : cases) EXPECT_EQ(startFilePath(c.given, f.here(), f.folders), c.opened) << c.name;
}

TEST(StartFile, TheOpenDialogStartsWhereTheExamplesAre) {
    Folders f;
    EXPECT_EQ(examplesFolder(f.here(), f.folders), (f.dir.path() / "share/scrubbix").string());
    // Written only after the first check, which needs a working folder without this example. An
    // empty file in other letter case is enough to count.
    f.dir.write("here/sampler.XSB", "");  // a game folder with its own copy comes first
    EXPECT_EQ(examplesFolder(f.here(), f.folders), f.here().string());
    // The examples lie one level below share, and the empty DataFolders offers nowhere else to
    // look.
    EXPECT_EQ(examplesFolder(f.dir.path() / "share", DataFolders{}), "");
}

}  // namespace
