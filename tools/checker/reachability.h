// Whether every floor can be walked: from the cells where the hero arrives on a
// floor, which stairs, event cells and bosses his feet (and the scripts that
// carry him) can reach.
#pragma once

#include "floor_data.h"
#include "report.h"

#include <map>
#include <string>

namespace datacheck {

void checkReachability(const std::map<int, FloorData>& floors, const std::string& dataDir, Report& report);

}  // namespace datacheck
