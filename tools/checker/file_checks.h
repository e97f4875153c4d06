// The pictures and sounds the tables, floors and scripts name must be in the
// data folder; the game shows or plays nothing for a missing file.
#pragma once

#include "data_tables.h"
#include "floor_data.h"
#include "report.h"
#include "script_checks.h"

#include <map>
#include <string>

namespace datacheck {

// missingAsWarnings: report missing files as warnings (while the pictures and
// sounds are still being made).
void checkFiles(const std::string& dataDir, const DataTables& tables, const std::map<int, FloorData>& floors,
                const ScriptUses& uses, bool missingAsWarnings, Report& report);

}  // namespace datacheck
