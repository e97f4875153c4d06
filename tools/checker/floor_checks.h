// What the floors must hold: a wall ring, stairs that meet, the castle entrance,
// doors that open and events that can run.
#pragma once

#include "data_tables.h"
#include "floor_data.h"
#include "report.h"

#include <map>
#include <string>

namespace datacheck {

void checkFloors(const std::map<int, FloorData>& floors, const DataTables& tables, const std::string& dataDir,
                 Report& report);

// The cell where the hideout puts the hero (facing east) on floor 1.
inline constexpr int kEntranceX = 1;
inline constexpr int kEntranceY = 14;

}  // namespace datacheck
