// The event scripts, the ending script and the scrolling texts: commands and
// arguments the interpreter understands, branches that close, message pages that
// fit the window, and numbers that point at something.
#pragma once

#include "data_tables.h"
#include "floor_data.h"
#include "report.h"

#include <map>
#include <string>
#include <vector>

namespace datacheck {

// A picture a script shows, for the check that its file exists.
struct PictureUse {
    std::string folder;  // "image/event" or "monster"
    std::string name;
    std::string file;  // the script
    int line = 0;
};

struct ScriptUses {
    std::vector<PictureUse> pictures;
    bool reachesEnding = false;
};

void checkScripts(const std::string& dataDir, const std::map<int, FloorData>& floors, const DataTables& tables,
                  Report& report, ScriptUses& uses);

inline constexpr int kMaxTextLines = 1000;
inline constexpr std::size_t kScreenTextBytes = 80;  // 640 pixels of 16-pixel full-width characters

}  // namespace datacheck
