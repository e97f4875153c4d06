// The shared folder's tests' common pieces: the support, and data lines.
#pragma once

#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/tables.h"
#include "kit/probe.h"
#include "support/fresh_game.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace frametest {

// Lines joined with the data files' CRLF, the last one ended too.
inline std::string crlfLines(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace frametest
