// Every file the game writes goes through a fresh temporary beside it: nothing
// planted at a name is followed, a full disk keeps the old file and leaves no
// broken one, and what an interrupted run left behind is cleared at start.
#include "kit/file_writer.h"
#include "kit/kit.h"
#include "kit/probe.h"
#include "kit/replay_input.h"
#include "support/headless_kit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A disk that takes `budget` more bytes, then is full.
std::size_t budget = 0;
ssize_t writeUntilFull(int fd, const void* bytes, std::size_t count) {
    if (budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t now = std::min(count, budget);
    budget -= now;
    return ::write(fd, bytes, now);
}

// The headless kit, which writes real screenshots, on one folder.
class FileWriter : public HeadlessKitTest {
protected:
    void start() { ASSERT_TRUE(startHeadless(folder.path(), folder.path())); }
    void TearDown() override {
        kit::detail::setWriteCallForTests(nullptr);
        HeadlessKitTest::TearDown();
    }

    TempFolder folder;
};

TEST_F(FileWriter, NothingPlantedAtANameIsFollowed) {
    start();
    folder.write("victim.txt", "precious");
    const std::string victim = folder.file("victim.txt");
    // The names older versions wrote to: the temporary of a save (its
    // process number was all there was to guess) and a screenshot's or
    // recording's own name, a link that did not point anywhere yet.
    const std::string pid = std::to_string(::getpid());
    for (const char* name : {"mv_save_1.dat", "zb_config.ini", "settings.ini"})
        fs::create_symlink(victim, folder.file(std::string(name) + ".tmp" + pid));
    fs::create_symlink(folder.file("made_by_a_screenshot"), folder.file("shot.png"));
    fs::create_symlink(folder.file("made_by_a_recording"), folder.file("keys.txt"));

    for (const char* name : {"mv_save_1.dat", "zb_config.ini", "settings.ini"}) {
        EXPECT_TRUE(kit::writeSaveFile(name, "new bytes")) << name;
        EXPECT_EQ(folder.read(name), "new bytes") << name;
    }
    // A link at a name the player gave is neither followed nor replaced.
    EXPECT_FALSE(kit::saveScreenshot(folder.file("shot.png")));
    kit::detail::ReplayWriter recording;
    EXPECT_FALSE(recording.open(folder.file("keys.txt"), 1));
    EXPECT_EQ(folder.read("victim.txt"), "precious");
    EXPECT_FALSE(fs::exists(folder.file("made_by_a_screenshot")));
    EXPECT_FALSE(fs::exists(folder.file("made_by_a_recording")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("shot.png"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("keys.txt"))));
}

// Only a plain file or nothing is ever replaced: as root, --screenshot
// /dev/null would otherwise have put a picture in the place of the system's
// null device.
TEST_F(FileWriter, OnlyAPlainFileOrNothingIsReplaced) {
    start();
    folder.write("old.png", "an old picture");
    ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
    fs::create_directory(folder.file("folder"));
    fs::create_symlink(folder.file("old.png"), folder.file("link"));
    struct Case {
        const char* name;
        std::string path;
        std::string refused;  // empty: written
    };
    const Case cases[] = {
        {"nothing there", folder.file("new.png"), ""},
        {"a plain file", folder.file("old.png"), ""},
        {"a FIFO", folder.file("fifo"), "a FIFO, not a plain file"},
        {"a folder", folder.file("folder"), "a folder, not a plain file"},
        {"a link", folder.file("link"), "a link, not a plain file"},
        {"a device", "/dev/null", "a device, not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kit::refusedOutputPath(c.path), c.refused);
        EXPECT_EQ(kit::saveScreenshot(c.path), c.refused.empty());
        EXPECT_EQ(kit::writeOutputFile(c.path, "{}"), c.refused.empty());
        kit::detail::ReplayWriter recording;
        EXPECT_EQ(recording.open(c.path, 1), c.refused.empty());
    }
    EXPECT_TRUE(fs::is_fifo(folder.file("fifo")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_directory(folder.file("folder")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("link"))));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("old.png"))));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"old.png", "new.png", "fifo", "folder", "link"}));
}

TEST_F(FileWriter, AFullDiskKeepsTheOldFileAndLeavesNoBrokenOne) {
    start();
    ASSERT_TRUE(kit::writeSaveFile("mv_save_1.dat", "old save"));
    const std::set<std::string> before = namesIn(folder.path());
    kit::detail::setWriteCallForTests(writeUntilFull);
    for (const std::size_t room : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(room);
        budget = room;
        EXPECT_FALSE(kit::writeSaveFile("mv_save_1.dat", "a new save"));
        EXPECT_EQ(folder.read("mv_save_1.dat"), "old save");
        budget = room;
        EXPECT_FALSE(kit::saveScreenshot(folder.file("shot.png")));
        budget = room;
        kit::detail::ReplayWriter opened;
        EXPECT_FALSE(opened.open(folder.file("keys.txt"), 1));
        EXPECT_EQ(namesIn(folder.path()), before);
    }
    // Room for the first line of a recording, not for the rest: it stops,
    // says so, and keeps nothing.
    budget = 60;
    kit::detail::ReplayWriter recording;
    ASSERT_TRUE(recording.open(folder.file("keys.txt"), 1));
    for (int frame = 0; frame < 10; ++frame) {
        kit::detail::HeldInput held;
        held.keys = static_cast<std::uint32_t>(frame % 2);
        recording.addFrame(held);
    }
    EXPECT_TRUE(recording.failed());
    EXPECT_FALSE(recording.close());
    EXPECT_EQ(namesIn(folder.path()), before);
}

TEST_F(FileWriter, TemporariesAnInterruptedRunLeftAreRemovedAtStart) {
    folder.write("victim.txt", "precious");
    const std::set<std::string> stale = {"mv_save_1.dat.tmp4711", "mv_save_4.dat.tmpAb3xYz", "settings.ini.tmpq1W2e3",
                                         "morvaine_2026-01-02_03-04-05.png.tmpZZZZZZ"};
    const std::set<std::string> kept = {"victim.txt",        "mv_save_1.dat",       "notes.txt.tmp123",
                                        "mv_save_1.dat.tmp", "mv_save_1.dat.tmp-1", "zb_config.ini.tmp77"};
    for (const std::string& name : stale) folder.write(name, "left over");
    for (const std::string& name : kept)
        if (name != "victim.txt" && name != "zb_config.ini.tmp77") folder.write(name, "mine");
    // A link of the game's pattern goes, and only the link; a folder stays.
    fs::create_symlink(folder.file("victim.txt"), folder.file("zb_config.ini.tmpL1nk00"));
    fs::create_directory(folder.file("zb_config.ini.tmp77"));
    start();
    EXPECT_EQ(namesIn(folder.path()), kept);
    EXPECT_EQ(folder.read("victim.txt"), "precious");
}

// Another game running on the same folder may be in the middle of a save:
// its temporary file is no leftover, and starting a second game must not
// take it away (the first game's save would fail).
TEST_F(FileWriter, AGameStartedBesideAnotherLeavesItsTemporariesAlone) {
    folder.write("mv_save_1.dat.tmpAb3xYz", "a save on its way");
    // The other game: it holds the folder as every running game does.
    const int otherGame = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(otherGame, 0);
    ASSERT_EQ(::flock(otherGame, LOCK_SH), 0);
    start();
    EXPECT_TRUE(folder.exists("mv_save_1.dat.tmpAb3xYz"));
    // Both games save and load on it as they like.
    EXPECT_TRUE(kit::writeSaveFile("mv_save_2.dat", "mine"));
    kit::shutdown();

    // Once that game is gone, the next start clears what it left.
    ::close(otherGame);
    start();
    EXPECT_FALSE(folder.exists("mv_save_1.dat.tmpAb3xYz"));
    EXPECT_EQ(folder.read("mv_save_2.dat"), "mine");
}

}  // namespace
