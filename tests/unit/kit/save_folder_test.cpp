// Where the saves go when the command line does not say: the XDG rules, and
// never the folder the game happened to be started in.
#include "kit/save_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveFolder, ThePlayersOwnFolderFollowsTheXdgRules) {
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME first", "/data", "/home/p", "/data/Morvaine"},
        {"HOME without XDG_DATA_HOME", nullptr, "/home/p", "/home/p/.local/share/Morvaine"},
        {"an empty XDG_DATA_HOME", "", "/home/p", "/home/p/.local/share/Morvaine"},
        {"a relative XDG_DATA_HOME is ignored", "data", "/home/p", "/home/p/.local/share/Morvaine"},
        {"XDG_DATA_HOME without a home", "/data", nullptr, "/data/Morvaine"},
        // No home at all: no folder, and the game says so instead of saving
        // wherever it was started.
        {"nothing", nullptr, nullptr, ""},
        {"a relative home", nullptr, "p", ""},
        {"an empty home", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kit::detail::xdgSaveFolder(c.xdgDataHome, c.home), c.folder);
    }
}

}  // namespace
