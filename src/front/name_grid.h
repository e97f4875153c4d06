// The name-entry grid and the rules of the name being typed: plain data and
// functions, so the grid's moves can be checked without a screen.
#pragma once

#include <string>

inline constexpr int kNameGridRows = 12;
inline constexpr int kNameGridColumns = 15;

// The cell's text (Shift-JIS): a full-width character, "←", "決定", or "×" for a hole.
const std::string& nameGridCell(int row, int column);
bool isNameGridHole(int row, int column);
bool isDeleteCell(int row, int column);
bool isConfirmCell(int row, int column);

// The cursor on the grid: `row` is the game's `cursor`, `column` its `listPage`.
// Each move steps one cell, wraps at the edges and never rests on a hole.
void moveNameCursorUp(int& row, int& column);
void moveNameCursorDown(int& row, int& column);
void moveNameCursorLeft(int& row, int& column);
void moveNameCursorRight(int& row, int& column);

// The name typed so far, Shift-JIS, emptied on every entry to the name entry.
extern std::string nameBuffer;
inline constexpr std::size_t kNameBufferBytes = 12;
// Appends a character unless the name already holds 12 bytes; true when added.
bool appendToName(std::string& name, const std::string& character);
// Removes the last full-width character; an empty name stays empty.
void deleteLastNameCharacter(std::string& name);
// The name a new game starts with: the typed one, or the stock name for none.
std::string confirmedName(const std::string& name);
