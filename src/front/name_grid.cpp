// The 12 x 15 grid of kana and symbols the hero's name is typed on.
#include "front/name_grid.h"

#include <array>

// Turns cursor positions on a fixed table of cells into text, and edits the name built from it.
// The moves change the caller's row and column and look cells up through nameGridCell, so holes
// and the special cells are recognised by their text. The edit functions work on the string passed
// to them; the name entry scene passes this shared buffer and must test for the delete and confirm
// cells before appending.
std::string nameBuffer;

namespace {

// "×" marks a hole: never drawn, never rested on.
const std::array<std::array<const char*, kNameGridColumns>, kNameGridRows> kGrid{{
    {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ"},
    {"た", "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ"},
    {"ま", "み", "む", "め", "も", "や", "×", "ゆ", "×", "よ", "ら", "り", "る", "れ", "ろ"},
    {"わ", "を", "ん", "ゃ", "ゅ", "ょ", "×", "っ", "×", "・", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ"},
    {"が", "ぎ", "ぐ", "げ", "ご", "ざ", "じ", "ず", "ぜ", "ぞ", "だ", "ぢ", "づ", "で", "ど"},
    {"ば", "び", "ぶ", "べ", "ぼ", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ", "♪", "！", "？", "†", "＠"},
    {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ"},
    {"タ", "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ"},
    {"マ", "ミ", "ム", "メ", "モ", "ヤ", "×", "ユ", "×", "ヨ", "ラ", "リ", "ル", "レ", "ロ"},
    {"ワ", "ヲ", "ン", "ャ", "ュ", "ョ", "×", "ッ", "×", "ー", "ァ", "ィ", "ゥ", "ェ", "ォ"},
    {"ガ", "ギ", "グ", "ゲ", "ゴ", "ザ", "ジ", "ズ", "ゼ", "ゾ", "ダ", "ヂ", "ヅ", "デ", "ド"},
    {"バ", "ビ", "ブ", "ベ", "ボ", "パ", "ピ", "プ", "ペ", "ポ", "ヴ", "　", "←", "決定", "×"},
}};

// These texts must match the grid's literals exactly, because cells are told apart by comparing
// strings.
const std::string kHole = "×";
const std::string kDelete = "←";
const std::string kConfirm = "決定";
const std::string kStockName = "ゴンベー";

constexpr int kLastRow = kNameGridRows - 1;
constexpr int kLastColumn = kNameGridColumns - 1;
// The one hole at the end of the last row is stepped around by landing on "決定".
constexpr int kConfirmColumn = kLastColumn - 1;

// Holds the cells as std::string, so that look-ups can return references instead of building a
// string on each call.
struct CellTexts {
    std::array<std::array<std::string, kNameGridColumns>, kNameGridRows> text;
    CellTexts() {
        for (int r = 0; r < kNameGridRows; ++r)
            for (int c = 0; c < kNameGridColumns; ++c) text[r][c] = kGrid[r][c];
    }
};

const CellTexts& cellTexts() {
    // Built on the first call and kept until the program ends, which keeps returned references
    // valid.
    static const CellTexts texts;
    return texts;
}

}  // namespace

const std::string& nameGridCell(int row, int column) {
    // A position off the grid counts as a hole, so it is neither the delete nor the confirm cell.
    if (row < 0 || row >= kNameGridRows || column < 0 || column >= kNameGridColumns) return kHole;
    return cellTexts().text[row][column];
}

bool isNameGridHole(int row, int column) { return nameGridCell(row, column) == kHole; }
bool isDeleteCell(int row, int column) { return nameGridCell(row, column) == kDelete; }
bool isConfirmCell(int row, int column) { return nameGridCell(row, column) == kConfirm; }

void moveNameCursorUp(int& row, int& column) {
    if (row > 0) {
        // Up to two holes lie in a column: step over each.
        --row;
        // From row 4, column 6, rows 3 and 2 are holes, so the cursor lands on row 1.
        if (isNameGridHole(row, column)) --row;
        if (isNameGridHole(row, column)) --row;
        return;
    }
    row = kLastRow;
    if (isNameGridHole(row, column)) {
        if (column == kLastColumn)
            column = kConfirmColumn;
        else
            row = kLastRow - 1;
    }
}

void moveNameCursorDown(int& row, int& column) {
    if (row == kLastRow) {
        row = 0;
        return;
    }
    ++row;
    if (row == kLastRow && isNameGridHole(row, column)) {
        if (column == kLastColumn)
            column = kConfirmColumn;
        else
            row = 0;
    }
    // From row 1, column 6, the two checks pass rows 2 and 3 and stop on row 4.
    if (isNameGridHole(row, column) && row < kLastRow) ++row;
    if (isNameGridHole(row, column) && row < kLastRow) ++row;
}

void moveNameCursorLeft(int& row, int& column) {
    if (column > 0) {
        --column;
        if (isNameGridHole(row, column)) --column;
        if (isNameGridHole(row, column)) --column;
        return;
    }
    column = kLastColumn;
    // In the last row, left from column 0 lands on column 13, the confirm cell.
    if (isNameGridHole(row, column)) column = kConfirmColumn;
}

void moveNameCursorRight(int& row, int& column) {
    if (column == kLastColumn) {
        column = 0;
        return;
    }
    ++column;
    // Stepping off a hole can itself wrap: in the last row, column 13 goes to 14, a hole, then to
    // 0.
    for (int i = 0; i < 2; ++i)
        if (isNameGridHole(row, column)) column = column == kLastColumn ? 0 : column + 1;
}

bool appendToName(std::string& name, const std::string& character) {
    // The size is tested before adding, so two-byte characters stop at exactly 12 bytes, six
    // characters.
    if (name.size() >= kNameBufferBytes) return false;
    name += character;
    return true;
}

void deleteLastNameCharacter(std::string& name) {
    // Every grid cell is one full-width character of two bytes.
    name.resize(name.size() >= 2 ? name.size() - 2 : 0);
}

// Only an empty name gets the stock one; a name of full-width spaces counts as typed.
std::string confirmedName(const std::string& name) { return name.empty() ? kStockName : name; }
