// Scene 4: naming the hero on the grid of kana and symbols, then a new game.
// There is no way back to the title menu: cancel deletes instead.
#include "front/name_grid.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "front/name_entry.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace {

constexpr int kFrameX = 48;
constexpr int kFrameY = 16;
constexpr int kGridX = 80;
constexpr int kGridY = 80;
constexpr int kCellPitch = 32;
constexpr int kCursorOffsetX = -16;  // the cursor stands left of its cell
constexpr int kNameX = 256;
constexpr int kNameY = 32;
constexpr int kPromptX = 192;
constexpr int kPromptY = 0;

constexpr const char* kNameFramePath = "image\\waku_name.png";
constexpr const char* kPrompt = "勇者の名前をいれてください";

// Moves the grid cursor (row in `cursor`, column in `listPage`) if `button` is pressed.
void moveOn(PadBits button, void (*move)(int&, int&)) {
    if (!pressed(button)) return;
    int row = game.cursor;
    int column = game.listPage;
    move(row, column);
    game.cursor = row;
    game.listPage = column;
    playSound(kSoundCursor);
    lockInput();
}

void decide() {
    const int row = game.cursor;
    const int column = game.listPage;
    if (isDeleteCell(row, column)) {
        deleteLastNameCharacter(nameBuffer);
        playSound(kSoundCancel);
    } else if (isConfirmCell(row, column)) {
        playSound(kSoundCompleted);
        nameBuffer = confirmedName(nameBuffer);
        startNewGame(nameBuffer);
        requestScene(kSceneHideout);
    } else {
        // A full name refuses the character silently, but the press still sounds.
        appendToName(nameBuffer, nameGridCell(row, column));
        playSound(kSoundDecision);
    }
    lockInput();
}

}  // namespace

namespace nameEntry {

bool enter() {
    releaseHandle(game.frontPicture);
    game.frontPicture = kit::loadPicture(kNameFramePath);
    game.cursor = 0;
    game.listPage = 0;
    nameBuffer.clear();
    lockInput();
    return true;
}

bool update() {
    moveOn(kPadUp, moveNameCursorUp);
    moveOn(kPadDown, moveNameCursorDown);
    moveOn(kPadLeft, moveNameCursorLeft);
    moveOn(kPadRight, moveNameCursorRight);
    if (pressed(kPadDecision)) decide();
    if (pressed(kPadCancel)) {
        deleteLastNameCharacter(nameBuffer);
        playSound(kSoundCancel);
        lockInput();
    }
    return true;
}

void draw() {
    kit::clearScreen();
    kit::drawPictureStack(kFrameX, kFrameY, {game.frontPicture});
    for (int row = 0; row < kNameGridRows; ++row)
        for (int column = 0; column < kNameGridColumns; ++column)
            if (!isNameGridHole(row, column))
                kit::drawText(kGridX + kCellPitch * column, kGridY + kCellPitch * row, nameGridCell(row, column),
                              kit::kWhite);
    kit::drawPicture(kGridX + kCursorOffsetX + kCellPitch * game.listPage, kGridY + kCellPitch * game.cursor,
                     game.cursorPicture);
    kit::drawText(kNameX, kNameY, nameBuffer, kit::kWhite);
    kit::drawText(kPromptX, kPromptY, kPrompt, kit::kWhite);
}

}  // namespace nameEntry
