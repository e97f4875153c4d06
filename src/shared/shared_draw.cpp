// The frame picture, status panel, message window, help line and yes/no prompt
// that every in-game screen is drawn from.
#include "shared/shared_draw.h"

#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/tables.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The status panel, upper right.
constexpr int kStatusX = 368;
constexpr int kStatusRightX = 496;
constexpr int kExpX = 460;
constexpr int kEquipNameX = 400;
constexpr int kNameY = 16;
constexpr int kLevelY = 48;
constexpr int kHpY = 80;
constexpr int kApY = 112;
constexpr int kGoldY = 144;
constexpr int kWeaponY = 176;
constexpr int kArmorY = 208;
constexpr int kShieldY = 240;
// From this level on the panel no longer shows how far the next level is.
constexpr int kLevelWithoutNextExp = 50;

std::string formatList(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void drawTextIfAny(int x, int y, const std::string& text) {
    if (!text.empty()) kit::drawText(x, y, text, kit::kWhite);
}

std::string nextLevelText() {
    if (hero.level >= kLevelWithoutNextExp) return "-----";
    const int row = hero.level > 0 ? hero.level - 1 : 0;
    return formatted("%5d", static_cast<int>(levelTable[row].expToNext));
}

void drawEquipment(int y, kit::Handle icon, int item) {
    kit::drawPicture(kStatusX, y, icon);
    // Item 0 is the empty slot; its row has no name, so nothing follows the icon.
    drawTextIfAny(kEquipNameX, y, itemDefs[item].name);
}

}  // namespace

int formatText(std::string& target, const char* format, ...) {
    va_list args;
    va_start(args, format);
    target = formatList(format, args);
    va_end(args);
    return static_cast<int>(target.size());
}

std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatList(format, args);
    va_end(args);
    return text;
}

void clearMessageLines() {
    for (std::string& line : game.messageLines) line.clear();
}

void drawMessageLines() {
    // An empty line is skipped, and the gap it leaves stays.
    for (int i = 0; i < kMessageLineCount; ++i) {
        drawTextIfAny(kMessageX, kMessageY + kLineHeight * i, game.messageLines[i]);
    }
}

void drawHelpLine(const std::string& text) { drawTextIfAny(kHelpX, kHelpY, text); }

void drawStatusWindow() {
    drawTextIfAny(kStatusX, kNameY, formatted("勇者 %s", hero.name.c_str()));
    drawTextIfAny(kStatusX, kLevelY, formatted("Lv：%2d", hero.level));
    drawTextIfAny(kExpX, kLevelY, formatted("Ex：%5u/%s", hero.exp, nextLevelText().c_str()));
    drawTextIfAny(kStatusX, kHpY, formatted("HP：%3d/%3d", hero.hp, hero.maxHp));
    drawTextIfAny(kStatusRightX, kHpY, formatted("MP：%3d/%3d", hero.mp, hero.maxMp));
    drawTextIfAny(kStatusX, kApY, formatted("AP：%4d", hero.ap));
    drawTextIfAny(kStatusRightX, kApY, formatted("AC：%4d", hero.ac));
    drawTextIfAny(kStatusX, kGoldY, formatted("Gold：%8u", hero.gold));
    drawEquipment(kWeaponY, game.swordIcon, hero.weapon);
    drawEquipment(kArmorY, game.armorIcon, hero.armor);
    drawEquipment(kShieldY, game.shieldIcon, hero.shield);
}

void drawFrame() {
    kit::clearScreen();
    // Blended over black once, then copied: the frame never changes.
    kit::drawPictureStack(0, 0, {game.framePicture});
}

void drawYesNoPrompt(int choice) {
    kit::drawText(kYesNoX, kYesY, "はい", kit::kWhite);
    kit::drawText(kYesNoX, kNoY, "いいえ", kit::kWhite);
    kit::drawPicture(kYesNoCursorX, kYesY + (kNoY - kYesY) * choice, game.cursorPicture);
}

namespace {

// A small filled triangle pointing left (-1) or right (+1), drawn as one-pixel
// lines: the triangles are not in the Shift-JIS character set.
void drawPageTriangle(int x, int y, int direction, kit::Color color) {
    constexpr int kHalfHeight = 5;
    for (int column = 0; column <= kHalfHeight; ++column) {
        const int lineX = direction < 0 ? x + column : x + kHalfHeight - column;
        kit::drawBox(lineX, y + kHalfHeight - column, lineX, y + kHalfHeight + column, color);
    }
}

}  // namespace

void drawPageMark(int page, int pageCount) {
    if (pageCount < 2) return;
    constexpr int kTextX = kPageMarkX + 12;
    const std::string mark = formatted("%d/%d", page + 1, pageCount);
    drawPageTriangle(kPageMarkX, kPageMarkY + 3, -1, kit::kWhite);
    kit::drawText(kTextX, kPageMarkY, mark);
    drawPageTriangle(kTextX + 8 * static_cast<int>(mark.size()) + 4, kPageMarkY + 3, +1, kit::kWhite);
}
