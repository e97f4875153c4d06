// Turning the authored content (UTF-8, LF, comments allowed) into the game's
// data folder (Shift-JIS, CRLF, exactly the lines the game reads).
#pragma once

#include <string>
#include <vector>

namespace databuild {

// A problem found while building, named by the authored file and line (UTF-8).
struct BuildError {
    std::string file;
    int line = 0;
    std::string problem;
};

// The lines of an authored text file: a UTF-8 byte-order mark, CR before LF and
// the empty piece after a final line feed are dropped.
std::vector<std::string> splitAuthoredLines(const std::string& bytes);

// One UTF-8 line as Shift-JIS (CP932); false when a character has no Shift-JIS
// form (the game could not show it).
bool lineToSjis(const std::string& utf8, std::string& sjis);

// Every line followed by CR LF, the data files' line end.
std::string joinCrlf(const std::vector<std::string>& lines);

// A line the builder leaves out of tables and floors: blank, or a comment
// starting with ';'.
bool isCommentOrBlank(const std::string& line);

// A table row with the spaces around each field removed, so authors may align
// columns; the game would otherwise keep them as part of a name.
std::string trimTableFields(const std::string& line);

// Table rows in UTF-8 with their authored line numbers.
struct TableRow {
    int authoredLine = 0;
    std::string text;
};
std::vector<TableRow> tableRows(const std::vector<std::string>& authoredLines);

// A floor as drawn (a music line and sixteen rows of cell kinds and event
// marks, see content/README.md) as the lines of "dungeon_map\floorN.csv".
// False with errors for anything the drawing does not allow.
bool floorToCsv(const std::vector<std::string>& authoredLines, int floorNumber, const std::string& fileName,
                std::vector<std::string>& csvLines, std::vector<BuildError>& errors);

// The cell kind a floor drawing character stands for; -1 for none.
int cellKindOfMark(char mark);
// The event number an event character stands for ('.' 0, '1'..'9', 'a'..'z'
// 10..35); -1 for none.
int eventOfMark(char mark);

// Builds common_data/, dungeon_map/ and shinario/ of dataDir from contentDir.
// Those three folders are emptied first; other folders (pictures, sounds) are
// left alone. False with errors when anything could not be built.
bool buildDataFolder(const std::string& contentDir, const std::string& dataDir, std::vector<BuildError>& errors);

}  // namespace databuild
