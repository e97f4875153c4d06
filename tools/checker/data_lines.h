// Reading data files the way the game does. Splitting lines into fields or words
// and reading numbers use the game's own helpers (shared/tables.h,
// dungeon/event_script.h); only the line reader is the checker's own, since it
// reads a folder named on the command line without starting the platform.
#pragma once

#include "dungeon/event_script.h"
#include "shared/table_reader.h"
#include "shared/tables.h"
#include "shared/table_fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datacheck {

// The file's lines as the game's reader returns them (a line ends at CR LF, a
// lone LF stays in the line); false when it cannot be read.
bool readDataLines(const std::string& path, std::size_t maxBytes, std::vector<std::string>& lines);

// A script's lines whole: the game never splits a script line in two, it cuts
// it (cutScriptLine).
inline bool readScriptLines(const std::string& path, std::vector<std::string>& lines) {
    return readDataLines(path, std::string::npos, lines);
}

// True when the field begins (after blanks) with a decimal number.
inline bool readLeadingNumber(const std::string& field, std::int32_t& value) { return tryReadNumber(field, value); }

// The floor reader's trim of ASCII spaces, as a copy.
inline std::string trimmedOfSpaces(std::string text) {
    trimSpaces(&text);
    return text;
}

// Shift-JIS text to UTF-8 for messages.
std::string shown(const std::string& sjis);

}  // namespace datacheck
