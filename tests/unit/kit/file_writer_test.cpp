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
    EXPECT_TRUE(kit::saveScreenshot(folder.file("shot.png")));
    {
        kit::detail::ReplayWriter recording;
        ASSERT_TRUE(recording.open(folder.file("keys.txt"), 1));
        recording.addFrame({});
        EXPECT_TRUE(recording.close());
    }
    EXPECT_EQ(folder.read("victim.txt"), "precious");
    EXPECT_FALSE(fs::exists(folder.file("made_by_a_screenshot")));
    EXPECT_FALSE(fs::exists(folder.file("made_by_a_recording")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("shot.png"))));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("keys.txt"))));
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

}  // namespace
