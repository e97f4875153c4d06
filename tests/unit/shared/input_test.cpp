// The logical buttons, the 160 ms input lock and the button file.
#include "shared/input.h"

#include "shared_test_support.h"
#include "kit/probe.h"
#include "shared/button_config.h"

#include <gtest/gtest.h>

namespace {

using kit::Key;
namespace rec = kit::probe;

// Follows a button from the device to the game: held keys, joypad bits and the hat angle are
// merged into logical bits, pressed tests such bits against the input lock, and the button file
// sets the masks that say which joypad buttons mean decision and cancel. The probe stands in for
// the devices and the clock, so the tests need no hardware and no waiting. State passes through
// the global game, so masks must be set before the pad is read, and padBits before pressed is
// asked.
class Input : public ::testing::Test {
protected:
    void SetUp() override { support::freshGame(data.path(), saves.path()); }
    TempFolder data;
    TempFolder saves;
};

TEST_F(Input, PadBitsJoinKeyboardJoypadAndHat) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::uint32_t raw;
        // The hat angle runs clockwise from up in hundredths of a degree, with -1 for a centred
        // hat. Right is 9000 and left 27000, while 4500 lies between up and right and gives
        // neither.
        int hat;
        PadBits bits;
    };
    const Case cases[] = {
        {"nothing", {}, 0, -1, 0},
        {"arrows", {Key::Up, Key::Left}, 0, -1, kPadUp | kPadLeft},
        {"keypad", {Key::Kp2, Key::Kp6}, 0, -1, kPadDown | kPadRight},
        {"hat up and joypad up give up only", {}, 8, 0, kPadUp},
        {"hat right, down, left", {}, 0, 9000, kPadRight},
        {"hat down", {}, 0, 18000, kPadDown},
        {"hat left", {}, 0, 27000, kPadLeft},
        {"a diagonal hat gives nothing", {}, 0, 4500, 0},
        {"Return and the pad's decision give decision once", {Key::Return}, 16, -1, kPadDecision},
        {"space", {Key::Space}, 0, -1, kPadDecision},
        {"pad button 2 is cancel", {}, 32, -1, kPadCancel},
        {"shifts and escape", {Key::LShift, Key::RShift, Key::Escape}, 0, -1, kPadCancel},
        {"other pad buttons give nothing", {}, 64 | 8192, -1, 0},
        {"everything at once",
         {Key::Down, Key::Escape},
         1 | 4 | 16,
         27000,
         kPadDown | kPadRight | kPadLeft | kPadDecision | kPadCancel},
    };
    for (const Case& c : cases) {
        // Keys and joypad are both set anew for each case, since anything still held would add its
        // bits to the next result.
        rec::holdKeys(c.keys);
        rec::setJoypad(c.raw, c.hat);
        EXPECT_EQ(readPadBits(), c.bits) << c.name;
    }
    // Raw bits are what the joypad reports, keyboard left out.
    rec::holdKeys({Key::Return});
    rec::setJoypad(64 | 2);
    // 64 + 2 = 66. The held Return would have added a decision bit if the keyboard were counted.
    EXPECT_EQ(readRawPadBits(), 66u);
}

TEST_F(Input, TheDecisionAndCancelMasksChooseThePadButtons) {
    game.decisionButtonMask = 128;
    // A mask of 0 means that no joypad button cancels. It must not match by accident either:
    // below, raw 128 gives decision alone.
    game.cancelButtonMask = 0;
    rec::setJoypad(16 | 32);
    EXPECT_EQ(readPadBits(), 0u);
    rec::setJoypad(128);
    EXPECT_EQ(readPadBits(), kPadDecision);
}

TEST_F(Input, TheLockOpensMoreThan160MsAfterAPress) {
    rec::setClock(5000);
    // pressed looks at these stored bits, so the test sets them directly instead of holding a key.
    game.padBits = kPadDecision;
    EXPECT_TRUE(pressed(kPadDecision));
    EXPECT_FALSE(pressed(kPadCancel));
    lockInput();
    EXPECT_EQ(game.inputLockTime, 5000);
    EXPECT_FALSE(pressed(kPadDecision));
    rec::setClock(5160);
    // The lock is measured from the stored 5000: 5160 - 5000 is 160 and keeps it shut, 5161 - 5000
    // is 161 and opens it. The clock has to be moved before this call.
    releaseInputLock();
    EXPECT_FALSE(inputUnlocked()) << "exactly 160 ms still locks";
    rec::setClock(5161);
    releaseInputLock();
    EXPECT_TRUE(inputUnlocked());
    // The same bits count again once the lock is open, so neither the first pressed nor the lock
    // used them up.
    EXPECT_TRUE(pressed(kPadDecision));
}

// Two fallbacks differ. A key with an unusable value gets its default, 16 or 32, but a key missing
// from a file that has other text gets 0. A missing or blank file gives both defaults. So
// "key_cancel:" yields 32, while "key_cancel" without a colon is ignored and yields 0.
TEST_F(Input, TheButtonFileFollowsEveryRule) {
    struct Case {
        const char* name;
        std::string file;  // "-" for no file
        std::int32_t decision, cancel;
    };
    const Case cases[] = {
        {"no file: buttons 1 and 2", "-", 16, 32},
        {"both keys", "key_decision:64\r\nkey_cancel:8192\r\n", 64, 8192},
        {"48 is not one button", "key_decision:48\r\nkey_cancel:128\r\n", 16, 128},
        {"only cancel: decision has no pad button", "key_cancel:64\r\n", 0, 64},
        {"an empty file keeps buttons 1 and 2", "", 16, 32},
        {"only blank lines keep buttons 1 and 2", "\r\n \r\n", 16, 32},
        {"a UTF-8 byte-order mark is skipped", "\xEF\xBB\xBFkey_decision:64\r\nkey_cancel:128\r\n", 64, 128},
        {"lone CR line ends", "key_decision:64\rkey_cancel:128\r", 64, 128},
        {"lone LF line ends", "key_decision:64\nkey_cancel:128", 64, 128},
        {"not a number", "key_decision:abc\r\nkey_cancel:\r\n", 16, 32},
        {"blanks around key and value", " \tkey_decision \t: 256 \r\n", 256, 0},
        {"other keys, no colon, empty key ignored", "volume:16\r\nkey_cancel\r\n:64\r\nkey_decision:512", 512, 0},
        {"a later line wins", "key_decision:16\r\nkey_decision:1024\r\n", 1024, 0},
        {"directions are not buttons", "key_decision:8\r\nkey_cancel:0\r\n", 16, 32},
        {"extra colons", "key_decision:32:9\r\n", 32, 0},
        {"keys are exact", "Key_Decision:32\r\nkey_decision2:32\r\n", 0, 0},
    };
    for (const Case& c : cases) {
        // The "-" case needs the file gone, as an empty file is a case of its own. Removing a file
        // that does not exist is no error.
        std::filesystem::remove(saves.path() + "/zb_config.ini");
        if (std::string(c.file) != "-") saves.write("zb_config.ini", c.file);
        // No case expects -1, so a mask that the read leaves alone shows up as a failure.
        game.decisionButtonMask = game.cancelButtonMask = -1;
        readButtonConfig();
        EXPECT_EQ(game.decisionButtonMask, c.decision) << c.name;
        EXPECT_EQ(game.cancelButtonMask, c.cancel) << c.name;
    }
}

TEST_F(Input, WritingTheButtonFileGivesTwoCrlfLinesThatReadBack) {
    game.decisionButtonMask = 4096;
    game.cancelButtonMask = 0;
    writeButtonConfig();
    EXPECT_EQ(saves.read("zb_config.ini"), "key_decision:4096\r\nkey_cancel:0\r\n");
    // 7 is in neither the file nor the defaults, so the values checked below must come from the
    // read.
    game.decisionButtonMask = game.cancelButtonMask = 7;
    readButtonConfig();
    EXPECT_EQ(game.decisionButtonMask, 4096);
    // The 0 is written as it stands but is not a valid button when read, so cancel comes back as
    // its default, 32.
    EXPECT_EQ(game.cancelButtonMask, 32);
}

TEST_F(Input, ButtonNames) {
    // Buttons start at bit 4, so the number shown is the bit's position less 3: 512 is bit 9 and
    // gives 6.
    EXPECT_EQ(buttonName(16), "ボタン１");
    EXPECT_EQ(buttonName(512), "ボタン６");
    EXPECT_EQ(buttonName(8192), "ボタン１０");
    // These are no bit at all, a direction, two buttons at once (16 + 32), the bit after the tenth
    // button, and a negative number.
    for (std::int32_t notOne : {0, 8, 48, 16384, -16}) {
        EXPECT_EQ(buttonName(notOne), "みせってい") << notOne;
        EXPECT_FALSE(isButtonMask(notOne)) << notOne;
    }
    EXPECT_TRUE(isButtonMask(1024));
}

}  // namespace
