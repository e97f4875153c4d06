// Event scripts run through scene 15's event phase, frame by frame.
#include "event_cell.h"

#include "dungeon/event_commands.h"
#include "kit/kit.h"

#include <functional>

namespace {

constexpr PadBits kNone = 0;

std::vector<std::string> boxesShown() { return kit::messageBoxLog(); }

TEST(EventScript, ThreeLinesWaitForTheButtonThenTheFourthEndsTheEvent) {
    EventCell cell({"msg 一行目", "msg 二行目", "msg 三行目", "wait", "msg 四行目"});
    cell.enter();
    // enter() has only loaded the script; its lines run from this frame on, as many as possible
    // until something has to wait.
    cell.frame();
    EXPECT_EQ(cell.line(0), "一行目");
    EXPECT_EQ(cell.line(2), "三行目");
    EXPECT_TRUE(eventScript.keyWait);
    EXPECT_EQ(eventScript.eventLinePos, 4);

    // The wait starts the input lock: a press at once does nothing.
    cell.frame(kPadDecision);
    EXPECT_TRUE(eventScript.keyWait);

    // Cancel turns the page just as the decision button does. press() first lets the input lock
    // run out.
    cell.press(kPadCancel);
    EXPECT_FALSE(eventScript.keyWait);
    EXPECT_EQ(cell.line(0), "");
    EXPECT_EQ(game.scene, kSceneCell) << "the script goes on in the next frame";

    cell.frame();
    EXPECT_EQ(cell.line(0), "四行目") << "the last line stays in the dungeon's window";
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(dungeonState.cellHandled, 1);
    EXPECT_EQ(dungeonState.eventPictureShown, 1);
    EXPECT_EQ(eventScript.eventLinePos, 0);
    EXPECT_EQ(eventScript.eventLineCount, 0);
}

TEST(EventScript, AWaitOnTheLastLineDoesNotWait) {
    EventCell cell({"msg 最後の言葉", "wait"});
    cell.enter();
    cell.frame();
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(cell.line(0), "最後の言葉");
    EXPECT_FALSE(eventScript.keyWait) << "nothing is left to wait for";
}

TEST(EventScript, ASeventhLineFirstWaitsForTheButton) {
    EventCell cell({"msg 1", "msg 2", "msg 3", "msg 4", "msg 5", "msg 6", "msg 7"});
    cell.enter();
    cell.frame();
    // Six lines fill the window. The seventh msg finds no room, so it waits as if a wait stood
    // before it and is shown only after the page has been emptied.
    EXPECT_EQ(cell.line(5), "6");
    EXPECT_TRUE(eventScript.keyWait);
    cell.press();
    cell.frame();
    EXPECT_EQ(cell.line(0), "7");
    EXPECT_EQ(cell.line(1), "");
    EXPECT_EQ(game.scene, kSceneDungeon);
}

// The question, then one part for はい and one for いいえ.
TEST(EventScript, TheAnswerChoosesThePartOfTheQuestion) {
    struct Case {
        const char* name;
        std::vector<PadBits> presses;
        const char* shown;
    };
    // The cursor starts on はい, so one press down reaches いいえ. Cancel means いいえ wherever the cursor
    // stands.
    const Case cases[] = {
        {"はい", {kPadDecision}, "はいの道"},
        {"いいえ", {kPadDown, kPadDecision}, "いいえの道"},
        {"cancel", {kPadCancel}, "いいえの道"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventCell cell({"msg 進みますか？", "yesnochk", "msg はいの道", "else", "msg いいえの道", "end", "msg おわり"});
        cell.enter();
        cell.frame();
        EXPECT_EQ(cell.line(0), "進みますか？");
        EXPECT_EQ(game.yesNoPrompt, 1);
        cell.frame();
        EXPECT_EQ(eventScript.eventLinePos, 2) << "nothing runs while the question waits";

        // Each press waits out the input lock first, so the second button of a case is not
        // swallowed by the lock after the first.
        for (PadBits button : c.presses) cell.press(button);
        EXPECT_EQ(cell.line(0), "") << "the question goes as soon as it is answered";
        EXPECT_EQ(game.yesNoPrompt, 0);
        cell.frame();
        EXPECT_EQ(cell.line(0), c.shown);
        EXPECT_EQ(cell.line(1), "おわり");
        EXPECT_EQ(cell.line(2), "");
        EXPECT_EQ(game.scene, kSceneDungeon);
    }
}

TEST(EventScript, AQuestionOnTheLastLineIsTakenDownWithTheEvent) {
    EventCell cell({"msg どうする？", "yesnochk"});
    cell.enter();
    cell.frame();
    // There is no line left to choose between, so the event ends in the same frame without waiting
    // for an answer.
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(game.yesNoPrompt, 0) << "the next event must not start with an unasked question";
}

TEST(EventScript, ElseOnTheFirstLineShowsItsBoxAndGoesOn) {
    EventCell cell({"else", "msg 二行目"});
    cell.enter();
    cell.frame();
    EXPECT_EQ(boxesShown(), std::vector<std::string>{"EROOR：分岐処理なしでelse文が実行されました。"});
    EXPECT_EQ(cell.line(0), "二行目");
}

TEST(EventScript, AConditionInsideASkippedPartPushesNothing) {
    // The inner end closes the outer branch; the outer end finds none.
    EventCell cell({"flgif 5", "flgif 6", "msg 内側", "end", "msg 外側の後", "end", "msg 最後"});
    // Flags 5 and 6 are both clear. The skipped flgif 6 is not counted, so the first end closes
    // flgif 5 and the text after it is shown; the second end has no branch left and opens the box.
    cell.enter();
    cell.frame();
    EXPECT_EQ(cell.line(0), "外側の後");
    EXPECT_EQ(cell.line(1), "最後");
    EXPECT_EQ(boxesShown(), std::vector<std::string>{"EROOR：分岐処理なしでend文が実行されました。"});
}

TEST(EventScript, WarpLeavesTheRestOfTheScriptAndEndsInTheNextFrame) {
    EventCell cell({"warp 3 3", "flgon 7", "msg 来ない"});
    cell.enter();
    cell.frame();
    EXPECT_EQ(heroPosition.posX, 3);
    EXPECT_EQ(heroPosition.posY, 3);
    // The warp stops the script at once but leaves scene 15 running; the event is finished in the
    // next frame, without the two lines after the warp.
    EXPECT_EQ(game.scene, kSceneCell);
    cell.frame();
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(hero.flags[7], 0);
    EXPECT_EQ(cell.line(0), "");
    EXPECT_EQ(dungeonState.cellHandled, 1) << "the cell he lands on waits for his next step";
}

TEST(EventScript, AMissingScriptCountsAsDealtWith) {
    // The last argument keeps the script file from being written. The entry already finds it
    // missing, so no further frame is needed.
    EventCell cell({}, 1, false);
    cell.enter();
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(dungeonState.cellHandled, 1) << "the hero must be able to step off the cell";
    EXPECT_TRUE(boxesShown().empty());
}

// Scripts that run to their end in the first frame; each case sets the hero
// up, runs its script and looks at what it left behind.
struct FinishedScript {
    // Names the case in the trace when a check fails.
    const char* name;
    std::vector<std::string> script;
    // Runs after the EventCell is built, whose constructor starts a fresh game and would wipe
    // anything set earlier.
    std::function<void()> before;
    std::function<void(const EventCell&)> check;
    // Picks both the script's file name and the hero's floor. It stands last so that most cases
    // can leave it out.
    int floor = 1;
};

const FinishedScript kFinishedScripts[] = {
    {"flgif holds for the value 1",
     {"flgif 5", "flgon 10", "else", "flgon 11", "end"},
     [] { hero.flags[5] = 1; },
     [](const EventCell&) {
         // A flag counts as set for the value 1 alone; the next case shows that 2 takes the else
         // part.
         EXPECT_EQ(hero.flags[10], 1);
         EXPECT_EQ(hero.flags[11], 0);
     }},
    {"flgif does not hold for the value 2",
     {"flgif 5", "flgon 10", "else", "flgon 11", "end"},
     [] { hero.flags[5] = 2; },
     [](const EventCell&) {
         EXPECT_EQ(hero.flags[10], 0);
         EXPECT_EQ(hero.flags[11], 1);
     }},
    {"floor flags, items, treasures, equipment and the deepest floor",
     {"flflgon 49", "flflgif 49", "itemif 0", "tresureif 4", "equipif 7", "cfloorif 3", "flgon 20", "end", "end", "end",
      "end", "end"},
     [] {
         // The treasure lies in the third slot, so the search must go past empty ones. The item
         // needs a kind to count as equipment, and a deepest floor of 3 is just enough for
         // cfloorif 3.
         hero.valuables[2] = 4;
         itemDefs[7].kind = 1;
         hero.weapon = 7;
         hero.deepestFloor = 3;
     },
     [](const EventCell&) {
         EXPECT_EQ(floorMap.floorFlags[49], 1);
         // Five conditions are nested here, so this flag is set only if all of them hold. itemif 0
         // is among them and holds although the hero was given no item.
         EXPECT_EQ(hero.flags[20], 1);
         // The five ends match the five conditions; one too many would have opened a box.
         EXPECT_TRUE(boxesShown().empty());
     }},
    {"an item carried but not equipped does not count for equipif",
     {"equipif 7", "flgon 20", "end", "itemif 7", "flgon 21", "end"},
     [] {
         itemDefs[7].kind = 2;
         hero.items[0] = 7;
     },
     [](const EventCell&) {
         EXPECT_EQ(hero.flags[20], 0);
         EXPECT_EQ(hero.flags[21], 1);
     }},
    {"goldget 100 gives at least 51 and writes on the first line",
     {"msg 一", "msg 二", "goldget 100", "msg 三"},
     [] {
         hero.name = "ゆうしゃ";
         hero.gold = 300;
         // goldget n gives n / 2 + 1 plus a random number from 0 to n - 1. For 100 and a 0 that is
         // 50 + 1 + 0 = 51, so 300 becomes 351.
         kit::probe::queueRandom({0});
     },
     [](const EventCell& cell) {
         EXPECT_EQ(hero.gold, 351u);
         EXPECT_EQ(cell.line(0), "ゆうしゃは51ゴールドを手に入れた！");
         EXPECT_EQ(cell.line(1), "二");
         EXPECT_EQ(cell.line(2), "");
         EXPECT_EQ(cell.line(3), "三") << "the next msg goes after the lines already counted";
         EXPECT_EQ(kit::probe::randomRequests(), std::vector<int>{99});
     }},
    {"goldget 100 gives at most 150",
     {"goldget 100"},
     [] {
         hero.gold = 300;
         // 99 is the highest number that can be drawn for 100: 50 + 1 + 99 = 150.
         kit::probe::queueRandom({99});
     },
     [](const EventCell&) { EXPECT_EQ(hero.gold, 450u); }},
    {"goldget stops at 999999",
     {"goldget 100"},
     [] { hero.gold = 999990; },
     [](const EventCell&) { EXPECT_EQ(hero.gold, 999999u); }},
    {"goldget of the largest number stops at 999999 and shows the whole gift",
     {"goldget 2147483647"},
     [] {
         hero.name = "a";
         hero.gold = 10;
         // The highest draw for this argument: 1073741823 + 1 + 2147483646 = 3221225470. That is
         // more than a signed 32-bit number holds, so the sum needs a wider or unsigned type.
         kit::probe::queueRandom({2147483646});
     },
     [](const EventCell& cell) {
         EXPECT_EQ(hero.gold, 999999u);
         // rfind with position 0 tests whether the line starts with this text.
         EXPECT_EQ(cell.line(0).rfind("aは3221225470", 0), 0u) << cell.line(0);
     }},
    {"goldget never lowers gold that selling took past the cap",
     {"goldget 100"},
     [] { hero.gold = 1200000; },
     [](const EventCell&) { EXPECT_EQ(hero.gold, 1200000u); }},
    {"itemget with a full pack gives and shows nothing",
     {"itemget 42"},
     [] {
         // All ten slots are taken by the items 1 to 10, so the last must still hold 10
         // afterwards.
         for (int i = 0; i < 10; ++i) hero.items[i] = static_cast<std::uint8_t>(i + 1);
     },
     [](const EventCell& cell) {
         EXPECT_EQ(hero.items[9], 10);
         EXPECT_EQ(cell.line(0), "");
     }},
    {"itemget and treasureget fill the first free slot",
     {"itemget 42", "treasureget 6"},
     [] {
         hero.items[0] = 3;
         hero.valuables[0] = 2;
     },
     [](const EventCell&) {
         // Slot 0 was already taken in both lists, so the gifts go to slot 1 and replace nothing.
         EXPECT_EQ(hero.items[1], 42);
         EXPECT_EQ(hero.valuables[1], 6);
     }},
    {"step 2 goes through a wall",
     {"img door.png", "step 2"},
     [] { floorMap.cellKind[8][4] = kCellWall; },
     [](const EventCell&) {
         EXPECT_EQ(heroPosition.posX, 4);
         // Facing north, two steps lead from y = 9 to y = 7, past the wall at (4, 8).
         EXPECT_EQ(heroPosition.posY, 7);
         EXPECT_EQ(dungeonState.cellHandled, 0) << "the dungeon examines the new cell";
         EXPECT_EQ(dungeonState.eventPictureShown, 0) << "the picture leaves the view";
     }},
    {"step stops at the edge of the floor",
     {"step 30"},
     [] { heroPosition.facing = 1; },
     [](const EventCell&) {
         // From x = 4 the hero takes 11 of the 30 steps and stands in the last column.
         EXPECT_EQ(heroPosition.posX, 15);
         EXPECT_EQ(heroPosition.posY, 9);
     }},
    {"step 0, a negative step and a step at the edge are no move: the cell is done",
     {"step 0", "step -3"},
     [] {},
     [](const EventCell&) {
         // Only a real move clears the mark. Were it cleared here, the dungeon would find the hero
         // on the same event cell and run it again.
         EXPECT_EQ(heroPosition.posY, 9);
         EXPECT_EQ(dungeonState.cellHandled, 1) << "the event must not start again while he stands";
     }},
    {"a step into the edge moves nothing",
     {"step 1"},
     [] {
         heroPosition.posX = 15;
         heroPosition.facing = 1;
     },
     [](const EventCell&) {
         EXPECT_EQ(heroPosition.posX, 15);
         EXPECT_EQ(dungeonState.cellHandled, 1);
     }},
    {"shoot on floor 4 drops the hero to floor 3 on the same cell",
     {"shoot", "flgon 1"},
     [] {},
     [](const EventCell&) {
         EXPECT_EQ(heroPosition.floor, 3);
         EXPECT_EQ(heroPosition.posX, 4);
         EXPECT_EQ(heroPosition.posY, 9);
         EXPECT_EQ(game.scene, kScenePass) << "the floor below is loaded afresh";
         // The rest of the script is dropped with the change of floor.
         EXPECT_EQ(hero.flags[1], 0);
         EXPECT_EQ(dungeonState.cellHandled, 1);
     },
     4},
    {"recover, equiplost, cfloor and turn",
     {"recover", "equiplost", "cfloor 5", "cfloor 2", "turn"},
     [] {
         hero.maxHp = 40;
         hero.maxMp = 12;
         hero.weapon = 3;
         hero.shield = 4;
         kit::probe::queueRandom({2});
     },
     [](const EventCell&) {
         EXPECT_EQ(hero.hp, 40);
         EXPECT_EQ(hero.mp, 12);
         EXPECT_EQ(hero.weapon, 0);
         EXPECT_EQ(hero.shield, 0);
         // cfloor only ever raises the value: 5 is stored, and the later 2 does not lower it.
         EXPECT_EQ(hero.deepestFloor, 5);
         // The queued random number 2 becomes the new facing.
         EXPECT_EQ(heroPosition.facing, 2);
     }},
    {"img followed by imgoff leaves no picture",
     {"img door.png", "imgoff"},
     [] {},
     [](const EventCell&) { EXPECT_EQ(game.scenePicture, 0); }},
    {"img and monster load from their folders",
     {"img door.png", "monster slime.png"},
     [] {},
     [](const EventCell&) { EXPECT_EQ(kit::probe::pathOf(game.scenePicture), "monster\\slime.png"); }},
    {"a picture name that leaves its folder loads nothing",
     {"img ..\\..\\common_data\\item.csv"},
     [] {},
     [](const EventCell&) { EXPECT_EQ(game.scenePicture, 0); }},
    {"eventend ends the event on its line",
     {"flgon 1", "eventend", "flgon 2"},
     [] {},
     [](const EventCell&) {
         EXPECT_EQ(hero.flags[1], 1);
         EXPECT_EQ(hero.flags[2], 0);
         EXPECT_EQ(game.scene, kSceneDungeon);
     }},
    // enemy 0 is "no enemy", and row 200 was never filled in: neither is a fight
    {"arguments missing, not numbers or out of range do nothing",
     {"flgon 100", "flgon -1", "flgon", "flgon x", "flflgon 50", "itemget 256", "treasureget 20", "goldget 0",
      "goldget -5", "music 256", "sound x", "warp 16 3", "battle 300 7 1", "battle 12", "battle 0 7 1",
      "battle 200 7 1", "step", "msg", "flgon 2"},
     [] { hero.gold = 300; },
     [](const EventCell& cell) {
         // The last line sets this flag, so the script got past each of the lines above it.
         EXPECT_EQ(hero.flags[2], 1) << "the script goes on after them";
         EXPECT_EQ(hero.items[0], 0);
         EXPECT_EQ(hero.valuables[0], 0);
         EXPECT_EQ(hero.gold, 300u);
         // x = 16 is one past the last column, so the warp is refused as a whole and the valid y
         // is not used either.
         EXPECT_EQ(heroPosition.posX, 4);
         EXPECT_EQ(dungeonState.cellHandled, 1) << "a step without its number moves nothing";
         EXPECT_EQ(cell.line(0), "");
         EXPECT_EQ(game.scene, kSceneDungeon);
     }},
    {"a condition with a bad argument does not hold but keeps its else and end",
     {"flgif 100", "flgon 1", "else", "flgon 2", "end", "flflgif", "flgon 3", "end"},
     [] {},
     [](const EventCell&) {
         EXPECT_EQ(hero.flags[1], 0);
         // flgif 100 fails and takes its else part; flflgif without a number fails and skips to
         // its end.
         EXPECT_EQ(hero.flags[2], 1);
         EXPECT_EQ(hero.flags[3], 0);
         EXPECT_TRUE(boxesShown().empty());
     }},
    {"commands are case-sensitive and unknown words are comments",
     {"MSG 大文字", "# メモ", "", "   ", "flgon　3", "msg 　全角空白も文字"},
     [] {},
     [](const EventCell& cell) {
         // One half-width space ends the command word, and the full-width space after it belongs
         // to the text. After flgon a full-width space does not separate the number, so that line
         // is an unknown word.
         EXPECT_EQ(cell.line(0), "　全角空白も文字");
         EXPECT_EQ(hero.flags[3], 0);
     }},
};

TEST(EventScript, ScriptsThatRunToTheirEnd) {
    for (const FinishedScript& c : kFinishedScripts) {
        SCOPED_TRACE(c.name);
        // A new cell for each case also starts a fresh game, so no case sees what an earlier one
        // left.
        EventCell cell(c.script, c.floor);
        c.before();
        cell.enter();
        // The entry loads the script and this single frame must run it to its end, so a script
        // that waits for a button does not belong in the table.
        cell.frame();
        c.check(cell);
        EXPECT_NE(game.scene, kSceneCell);
        EXPECT_EQ(eventScript.eventLinePos, 0);
        // A branch left open would carry over into the next event.
        EXPECT_TRUE(eventScript.branchStack.empty());
    }
}

}  // namespace
