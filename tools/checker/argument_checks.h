// The arguments of one script line: there as many as the command takes, numbers
// where numbers belong, within the bounds the game keeps (the command table),
// and naming something the data holds.
#pragma once

#include "data_tables.h"
#include "dungeon/script_language.h"
#include "floor_data.h"
#include "report.h"

#include <map>
#include <string>
#include <vector>

namespace datacheck {

struct ArgumentContext {
    const std::string& file;
    const std::map<int, FloorData>& floors;
    const DataTables& tables;
    Report& report;
};

// Reports what is wrong with the arguments of `words` (a line of `command` at
// `line`); false when the line cannot be read far enough for the path checks
// (an argument missing or not a number).
bool checkArguments(const ScriptCommand& command, const std::vector<std::string>& words, int line,
                    const ArgumentContext& context);

}  // namespace datacheck
