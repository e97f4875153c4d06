/*
 * Runs the checks of a data folder in a fixed order over one shared report: tables and floors are
 * read first because the later steps work on them, and scripts go before files because
 * checkScripts fills the picture uses that checkFiles looks up.
 */
#include "data_check.h"

#include "data_tables.h"
#include "file_checks.h"
#include "floor_checks.h"
#include "floor_data.h"
#include "reachability.h"
#include "script_checks.h"
#include "table_checks.h"

namespace datacheck {

Report checkDataFolder(const std::string& dataDir, const CheckOptions& options) {
    Report report;
    DataTables tables;
    readTables(dataDir, tables, report);
    std::map<int, FloorData> floors = readFloors(dataDir, report);
    checkTables(tables, static_cast<int>(floors.size()), report);
    checkFloors(floors, tables, dataDir, report);
    checkReachability(floors, dataDir, report);
    ScriptUses uses;
    checkScripts(dataDir, floors, tables, report, uses);
    checkFiles(dataDir, tables, floors, uses, options.missingFilesAreWarnings, report);
    return report;
}

}  // namespace datacheck
