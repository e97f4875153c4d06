// Shared pieces of the frame's tests: the common support, and data lines.
#pragma once

#include "dungeon/floor_map.h"
#include "frame/game_data.h"
#include "frame/hero.h"
#include "frame/tables.h"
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
