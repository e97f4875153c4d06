// The whole check of a data folder, as `morvaine-check DIR` runs it.
#pragma once

#include "report.h"

#include <string>

namespace datacheck {

struct CheckOptions {
    bool missingFilesAreWarnings = false;
};

Report checkDataFolder(const std::string& dataDir, const CheckOptions& options = {});

}  // namespace datacheck
