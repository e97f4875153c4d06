// The six logical buttons of a frame, and the 160 ms input lock.
#include "shared/input.h"
#include "shared/sound.h"

#include "kit/kit.h"

namespace {

// Joypad 1's first hat, in hundredths of a degree; diagonals give no direction.
constexpr int kHatUp = 0;
constexpr int kHatRight = 9000;
constexpr int kHatDown = 18000;
constexpr int kHatLeft = 27000;

// These four bits mean the same in the raw and the logical set, so readPadBits can copy them
// straight across. Higher raw bits are dropped and count only through the two button masks.
constexpr PadBits kRawDirections = kPadDown | kPadLeft | kPadRight | kPadUp;

bool eitherKeyHeld(kit::Key first, kit::Key second) { return kit::keyHeld(first) || kit::keyHeld(second); }

}  // namespace

PadBits readPadBits() {
    const PadBits raw = kit::joypadButtons();
    const int hat = kit::joypadHat();

    // Each source only ever sets its own bit; several sources give it once.
    PadBits bits = raw & kRawDirections;
    // The raw button is translated to the logical bit: with a mask of 64, raw bit 64 sets
    // kPadDecision. A mask of 0 matches nothing, which leaves the action to the keyboard.
    if ((raw & static_cast<PadBits>(game.decisionButtonMask)) != 0) bits |= kPadDecision;
    if ((raw & static_cast<PadBits>(game.cancelButtonMask)) != 0) bits |= kPadCancel;
    if (eitherKeyHeld(kit::Key::Up, kit::Key::Kp8) || hat == kHatUp) bits |= kPadUp;
    if (eitherKeyHeld(kit::Key::Down, kit::Key::Kp2) || hat == kHatDown) bits |= kPadDown;
    if (eitherKeyHeld(kit::Key::Left, kit::Key::Kp4) || hat == kHatLeft) bits |= kPadLeft;
    if (eitherKeyHeld(kit::Key::Right, kit::Key::Kp6) || hat == kHatRight) bits |= kPadRight;
    if (eitherKeyHeld(kit::Key::Return, kit::Key::Space)) bits |= kPadDecision;
    if (eitherKeyHeld(kit::Key::LShift, kit::Key::RShift) || kit::keyHeld(kit::Key::Escape)) {
        bits |= kPadCancel;
    }
    return bits;
}

PadBits readRawPadBits() { return kit::joypadButtons(); }

bool inputUnlocked() { return game.inputLockTime == 0; }

void lockInput() { game.inputLockTime = kit::clockMs(); }

void releaseInputLock() {
    // The comparison is strict: a lock taken at 1000 still holds at 1160 and opens at 1161.
    if (game.inputLockTime > 0 && kit::clockMs() - game.inputLockTime > kInputLockMs) {
        game.inputLockTime = 0;
    }
}

bool pressed(PadBits button) { return (game.padBits & button) != 0 && inputUnlocked(); }

void moveCursorUpDown(std::int32_t& row, int rowCount) {
    // Without this, moving up in an empty list would set the row to -1.
    if (rowCount <= 0) return;
    if (pressed(kPadUp)) {
        // In a list of 4, row 0 goes to 3. A row below 0 also lands on the last one.
        row = row <= 0 ? rowCount - 1 : row - 1;
        playSound(kSoundCursor);
        // Locking here also makes the test for down below fail in this same call.
        lockInput();
    }
    if (pressed(kPadDown)) {
        row = row >= rowCount - 1 ? 0 : row + 1;
        playSound(kSoundCursor);
        lockInput();
    }
}
