// Scene 22: the ending script, page by page, then the last screen.
#include "../events/event_cell.h"

#include "dungeon/event_script.h"
#include "ending/ending_event.h"
#include "ending/ending_script.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace {

// start() writes a script and enters the scene; frame() and press() then drive it. Entering
// already runs one frame, so the first page can be checked right after start().
class EndingScript : public ::testing::Test {
protected:
    void SetUp() override {
        support::freshGame(data_.path(), data_.path());
        soundDefs[kSoundDecision].handle = kit::loadSound("sound\\ok.wav", 3);
        game.waitMarker = kit::loadPicture("image\\wait.png");
    }
    void start(const std::vector<std::string>& script) {
        data_.write("shinario/ending_event.txt", crlfLines(script));
        enter();
    }
    // sceneEntered makes the coming update treat the scene as just entered. Called without
    // start(), it enters with no script file in the folder.
    void enter() {
        game.scene = kSceneEndingEvent;
        game.activeScene = kSceneEndingEvent;
        game.sceneEntered = true;
        frame(0);
    }
    // The log is cleared before the update, so it holds this frame alone. The draw runs even when
    // the update has asked for another scene, which lets a test see the page of the very frame
    // that leaves.
    void frame(PadBits keys) {
        kit::probe::advanceClock(17);
        game.padBits = keys;
        kit::probe::clearDrawCalls();
        updateScene(kSceneEndingEvent);
        endingEvent::draw();
    }
    // 200 ms is past the 160 ms input lock, but the lock opens only at the end of an update. The
    // idle frame gives it that update; without it the button would be ignored.
    void press() {
        kit::probe::advanceClock(200);
        frame(0);
        frame(kPadDecision);
    }
    bool markerShown() const {
        for (const auto& call : kit::probe::drawCalls()) {
            if (call.kind == kit::probe::DrawKind::Picture && call.x == 320 && call.y == 348) return true;
        }
        return false;
    }
    TempFolder data_;
};

TEST_F(EndingScript, SixLinesMakeAPageThatTheButtonTurns) {
    // The lines stand 16 pixels apart, so the sixth is at 208 + 5 * 16 = 288.
    start({"msg 1", "msg 2", "msg 3", "msg 4", "msg 5", "msg 6", "wait", "msg 次のページ", "wait", "eventend"});
    EXPECT_TRUE(kit::probe::drewTextAt("1", 96, 208));
    EXPECT_TRUE(kit::probe::drewTextAt("6", 96, 288));
    EXPECT_TRUE(markerShown());

    press();
    EXPECT_EQ(game.messageLines[0], "") << "the page is emptied by the press";
    ASSERT_FALSE(kit::probe::playedSounds().empty());
    EXPECT_EQ(kit::probe::playedSounds().back().path, "sound\\ok.wav");
    // The press only empties the page; the script goes on in the following frame.
    frame(0);
    EXPECT_TRUE(kit::probe::drewTextAt("次のページ", 96, 208));
    EXPECT_EQ(game.scene, kSceneEndingEvent) << "a wait followed by eventend waits for the button";
    press();
    frame(0);
    EXPECT_EQ(game.scene, kSceneInheritance);
    EXPECT_EQ(dungeonState.cellHandled, 1);
    EXPECT_EQ(eventScript.eventLineCount, 0);
}

TEST_F(EndingScript, AWaitOnTheLastLineShowsItsPageForOneFrame) {
    start({"msg さようなら", "wait"});
    EXPECT_EQ(game.scene, kSceneInheritance);
    EXPECT_TRUE(kit::probe::drewTextAt("さようなら", 96, 208));
    EXPECT_TRUE(markerShown());
}

TEST_F(EndingScript, OnlyTextPausesPicturesMusicAndSoundAct) {
    // Obeying any of these would show. flgif on a clear flag would skip the msg, battle and ending
    // would change the scene, goldget would take the first line and push the msg to the second,
    // and the stray end and else would open boxes.
    start(
        {"flgif 1", "battle 1 2 0", "ending", "yesnochk", "goldget 100", "img last.png", "msg 見える", "end", "else"});
    EXPECT_EQ(game.scene, kSceneInheritance);
    EXPECT_EQ(game.messageLines[0], "見える");
    EXPECT_EQ(game.yesNoPrompt, 0);
    EXPECT_TRUE(kit::messageBoxLog().empty());
    EXPECT_EQ(kit::probe::pathOf(game.scenePicture), "image\\event\\last.png");
}

TEST_F(EndingScript, ThePictureStandsAboveTheTextAndNeverCoversIt) {
    struct Case {
        const char* name;
        int width, height;
        int x, y;  // where it is drawn; -1 when it is left out
    };
    // Pictures are centred on x = 320 with half the width rounded down, so 41 wide gives 320 - 20
    // = 300. Their lower edge is at y = 200, 8 pixels above the text. 200 high just fits at 0; 240
    // would start at -40 and is left out.
    const Case cases[] = {
        {"wide.png", 320, 192, 160, 8},
        {"small.png", 41, 50, 300, 150},
        {"fits.png", 240, 200, 200, 0},
        {"tall.png", 240, 240, -1, -1},
    };
    for (const Case& c : cases) {
        kit::probe::setPictureSize(std::string("image\\event\\") + c.name, c.width, c.height);
        start({std::string("img ") + c.name, "msg 夜が明けた。", "wait", "eventend"});
        bool drawn = false;
        for (const auto& call : kit::probe::drawCalls()) {
            // The wait marker is a picture too, so the handle picks out the scene's own.
            if (call.kind != kit::probe::DrawKind::Picture || call.handle != game.scenePicture) continue;
            drawn = true;
            EXPECT_EQ(call.x, c.x) << c.name;
            EXPECT_EQ(call.y, c.y) << c.name;
        }
        EXPECT_EQ(drawn, c.x >= 0) << c.name;
        EXPECT_TRUE(kit::probe::drewTextAt("夜が明けた。", 96, 208)) << c.name;
    }
}

TEST_F(EndingScript, AHeldButtonTurnsAPageAboutEvery160Ms) {
    start({"msg 1", "wait", "msg 2", "wait", "msg 3", "wait", "msg 4", "wait", "eventend"});
    std::vector<int> turns;
    // The limit of 60 frames ends the loop should the script get stuck. A turn is a first line
    // that had text before the frame and has none after it.
    for (int i = 0; i < 60 && game.scene == kSceneEndingEvent; ++i) {
        const std::string before = game.messageLines[0];
        frame(kPadDecision);
        if (game.messageLines[0].empty() && !before.empty()) turns.push_back(i);
    }
    ASSERT_EQ(turns.size(), 4u);
    // The frame after a turn shows the next page and starts the lock. Nine more frames make 153
    // ms, too few; the tenth makes 170 and opens it, and the one after takes the press: 1 + 10 + 1
    // = 12.
    for (std::size_t i = 1; i < turns.size(); ++i) {
        // The wait's lock opens at the end of the first update more than 160 ms
        // later; the press comes in the frame after: 12 frames of 17 ms.
        EXPECT_EQ(turns[i] - turns[i - 1], 12);
    }
}

TEST_F(EndingScript, TheMusicStopsUntilTheScriptStartsSome) {
    bgmDefs[9].file = "farewell.ogg";
    playBgm(3);
    // The first wait comes before the music command, so the silence left by the entry can be
    // checked before anything new starts.
    start({"wait", "music 9", "wait", "eventend"});
    EXPECT_EQ(game.bgmHandle, 0);
    press();
    frame(0);
    ASSERT_FALSE(kit::probe::playedSounds().empty());
    // The press plays its own sound first, so the music is the last entry.
    EXPECT_EQ(kit::probe::playedSounds().back().path, "bgm\\farewell.ogg");
}

TEST_F(EndingScript, AMissingScriptGoesBackToTheDungeon) {
    enter();
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(dungeonState.cellHandled, 1) << "the cell that started the ending must not start it again at once";
}

}  // namespace
