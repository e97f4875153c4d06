// What the tables must hold for the game to work as meant: fixed rows, numbers
// that point at defined rows, texts that fit their places on the screen.
#pragma once

#include "data_tables.h"
#include "report.h"

namespace datacheck {

// floorCount: the number of floors the data folder has (for floor columns).
void checkTables(const DataTables& tables, int floorCount, Report& report);

// Widths in bytes of Shift-JIS text (a full-width character is two).
inline constexpr std::size_t kMessageLineBytes = 38;
inline constexpr std::size_t kHeroNameBytes = 12;
inline constexpr std::size_t kHelpLineBytes = 36;   // from x = 352 to the right edge
inline constexpr std::size_t kShopNameBytes = 24;   // the buy list's name column
inline constexpr std::size_t kSpellNameBytes = 22;  // the camp's spell column, before the cost

}  // namespace datacheck
