/*
 * Converts the authored UTF-8 content into the Shift-JIS, CRLF files of the data folder.
 * buildDataFolder empties and recreates three output folders, then sends each source file through
 * buildTable, buildFloor or buildText. These read the bytes, split them into lines, transform them
 * and write the result. One error list is handed down through the calls, and a file that fails
 * does not stop the others, so a single run gathers the problems of many files. Errors carry the
 * line number of the authored file, or 0 when they concern the file as a whole.
 */
#include "content_build.h"

#include "kit/kit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace databuild {

namespace {

// Both the width and the height of a floor. The header line in floorToCsv spells out its 16,16 as
// text, so the two have to change together.
constexpr int kFloorSize = 16;

bool readWholeFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    // For an empty file this sets the fail bit on the string stream, which is not looked at, so an
    // empty file reads successfully as an empty string.
    out << in.rdbuf();
    bytes = out.str();
    return true;
}

bool writeWholeFile(const fs::path& path, const std::string& bytes) {
    // Binary mode matters because joinCrlf has already put in the CR; text mode on Windows would
    // turn each line end into CR CR LF.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << bytes;
    return static_cast<bool>(out);
}

// Removes ASCII spaces and tabs at both ends and nothing else, so a full-width space stays as part
// of the text. A line of blanks alone gives an empty string.
std::string trimAsciiSpaces(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// Converts authored lines; a line that cannot be converted becomes an error
// naming its authored line.
bool convertLines(const std::vector<std::string>& utf8Lines, const std::vector<int>& authoredLineNumbers,
                  const std::string& fileName, std::vector<std::string>& sjisLines, std::vector<BuildError>& errors) {
    bool ok = true;
    sjisLines.clear();
    for (std::size_t i = 0; i < utf8Lines.size(); ++i) {
        std::string sjis;
        if (!lineToSjis(utf8Lines[i], sjis)) {
            errors.push_back({fileName, authoredLineNumbers[i],
                              "この行には Shift-JIS で書けない文字があります (ゲームでは表示できません)"});
            ok = false;
        }
        // The line is added even when its conversion failed, so the output keeps the same number
        // of lines, and the loop goes on to find further bad lines.
        sjisLines.push_back(sjis);
    }
    return ok;
}

bool buildTable(const fs::path& source, const fs::path& target, const std::string& shownName,
                std::vector<BuildError>& errors) {
    std::string bytes;
    if (!readWholeFile(source, bytes)) {
        errors.push_back({shownName, 0, "読めません"});
        return false;
    }
    std::vector<std::string> texts;
    std::vector<int> numbers;
    // Comments and blank lines are dropped here, so each kept row brings its authored line number
    // along for the error messages.
    for (const TableRow& row : tableRows(splitAuthoredLines(bytes))) {
        texts.push_back(row.text);
        numbers.push_back(row.authoredLine);
    }
    std::vector<std::string> sjis;
    bool ok = convertLines(texts, numbers, shownName, sjis, errors);
    // The write comes first in the condition, so the table is written even if a line could not be
    // converted; the result is still false.
    return writeWholeFile(target, joinCrlf(sjis)) && ok;
}

bool buildFloor(const fs::path& source, const fs::path& targetDir, int floorNumber, const std::string& shownName,
                std::vector<BuildError>& errors) {
    std::string bytes;
    if (!readWholeFile(source, bytes)) {
        errors.push_back({shownName, 0, "読めません"});
        return false;
    }
    std::vector<std::string> csv;
    // Unlike tables and texts, a floor with an error is not written. The finished lines hold only
    // digits, commas and minus signs, which are the same bytes in Shift-JIS, so no conversion is
    // needed.
    if (!floorToCsv(splitAuthoredLines(bytes), floorNumber, shownName, csv, errors)) return false;
    fs::path target = targetDir / ("floor" + std::to_string(floorNumber) + ".csv");
    return writeWholeFile(target, joinCrlf(csv));
}

// Scenario texts keep every line, comments and blank lines included, so that
// a script's line numbers are the same in content/ and in the data folder.
bool buildText(const fs::path& source, const fs::path& target, const std::string& shownName,
               std::vector<BuildError>& errors) {
    std::string bytes;
    if (!readWholeFile(source, bytes)) {
        errors.push_back({shownName, 0, "読めません"});
        return false;
    }
    std::vector<std::string> lines = splitAuthoredLines(bytes);
    std::vector<int> numbers(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) numbers[i] = static_cast<int>(i) + 1;
    std::vector<std::string> sjis;
    bool ok = convertLines(lines, numbers, shownName, sjis, errors);
    return writeWholeFile(target, joinCrlf(sjis)) && ok;
}

// "floor12.txt" -> 12; 0 when the name is not of that form.
int floorNumberOfName(const std::string& name) {
    const std::string prefix = "floor";
    const std::string suffix = ".txt";
    // Ensures at least one character between prefix and suffix, and keeps the subtraction below
    // from wrapping around. "floor.txt" has 9 characters and stops here.
    if (name.size() <= prefix.size() + suffix.size()) return 0;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return 0;
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Checked before stoi, which would accept a sign or stop at a letter: "floor5a.txt" gives 0,
    // not 5.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(digits);
}

std::vector<fs::path> sortedFiles(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that does not exist gives an empty list, not an error.
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the order of building and of the
    // errors repeatable. It goes by name, so floor10.txt comes before floor2.txt.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::string> splitAuthoredLines(const std::string& bytes) {
    std::string text = bytes;
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first line and hide
    // a leading ';' or the word music.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end at the very end of the file adds no empty line: "a\nb\n" gives two lines, while
    // "a\n\nb" gives three.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// On failure sjis still holds the converted line with its replacements, and convertLines makes use
// of that.
bool lineToSjis(const std::string& utf8, std::string& sjis) {
    sjis = kit::utf8ToSjis(utf8);
    // The kit replaces what it cannot convert; a round trip shows it.
    return kit::sjisToUtf8(sjis) == utf8;
}

std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool isCommentOrBlank(const std::string& line) {
    std::string trimmed = trimAsciiSpaces(line);
    return trimmed.empty() || trimmed[0] == ';';
}

std::string trimTableFields(const std::string& line) {
    std::string out;
    std::size_t start = 0;
    // Runs once more after the last comma, so empty fields keep their columns: "1, Sword ,,"
    // becomes "1,Sword,,". There is no quoting; a comma always divides fields.
    while (true) {
        std::size_t comma = line.find(',', start);
        std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        out += trimAsciiSpaces(field);
        if (comma == std::string::npos) break;
        out += ',';
        start = comma + 1;
    }
    return out;
}

std::vector<TableRow> tableRows(const std::vector<std::string>& authoredLines) {
    std::vector<TableRow> rows;
    for (std::size_t i = 0; i < authoredLines.size(); ++i) {
        if (isCommentOrBlank(authoredLines[i])) continue;
        rows.push_back({static_cast<int>(i) + 1, trimTableFields(authoredLines[i])});
    }
    return rows;
}

int cellKindOfMark(char mark) {
    switch (mark) {
        case '.': return 0;
        case '#': return 1;
        case '+': return 2;
        case 'U': return 3;
        case 'D': return 4;
        case 'X': return 5;
        case '6': return 6;
        case '7': return 7;
        default: return -1;
    }
}

int eventOfMark(char mark) {
    // The marks run on from digits to letters: '9' is 9, 'a' is 10 and 'z' is 35. '0' is refused,
    // as no event is written '.'.
    if (mark == '.') return 0;
    if (mark >= '1' && mark <= '9') return mark - '0';
    if (mark >= 'a' && mark <= 'z') return mark - 'a' + 10;
    return -1;
}

bool floorToCsv(const std::vector<std::string>& authoredLines, int floorNumber, const std::string& fileName,
                std::vector<std::string>& csvLines, std::vector<BuildError>& errors) {
    // The list may already hold errors from other files, so success is judged by whether it has
    // grown since this point.
    std::size_t errorsBefore = errors.size();
    std::vector<std::string> kindRows, eventRows;
    std::string header;
    int headerLine = 0;
    for (std::size_t i = 0; i < authoredLines.size(); ++i) {
        const std::string& line = authoredLines[i];
        int lineNumber = static_cast<int>(i) + 1;
        if (isCommentOrBlank(line)) continue;
        std::string trimmed = trimAsciiSpaces(line);
        // An empty header means the music line has not been seen yet; it must be the first line
        // that is not blank or a comment.
        if (header.empty()) {
            std::istringstream words(trimmed);
            std::string keyword;
            int floorMusic = 0, commonMusic = 0, weightedMusic = 0;
            if (!(words >> keyword >> floorMusic >> commonMusic >> weightedMusic) || keyword != "music") {
                errors.push_back(
                    {fileName, lineNumber,
                     "最初の行は「music 歩行曲 通常戦闘曲 強敵戦闘曲」(例: music 11 21 22) にしてください"});
                return false;
            }
            // For floor 12 and "music 11 21 22" the header becomes 12,16,16,0,0,0,11,21,22.
            header = std::to_string(floorNumber) + ",16,16,0,0,0," + std::to_string(floorMusic) + "," +
                     std::to_string(commonMusic) + "," + std::to_string(weightedMusic);
            headerLine = lineNumber;
            continue;
        }
        std::istringstream parts(trimmed);
        std::string kinds, events, extra;
        parts >> kinds >> events >> extra;
        // Words that are absent stay empty and fail the size test, and a third word fails through
        // extra. A row refused here is not counted, so the total after the loop can come out short
        // as well.
        if (kinds.size() != kFloorSize || events.size() != kFloorSize || !extra.empty()) {
            errors.push_back(
                {fileName, lineNumber, "地図の行は 16 文字のセル種別、空白、16 文字のイベント番号の形にしてください"});
            continue;
        }
        if (kindRows.size() == kFloorSize) {
            errors.push_back({fileName, lineNumber, "地図の行が 16 行を超えています"});
            continue;
        }
        std::string kindCsv, eventCsv;
        for (int x = 0; x < kFloorSize; ++x) {
            int kind = cellKindOfMark(kinds[x]);
            int event = eventOfMark(events[x]);
            if (kind < 0) {
                errors.push_back({fileName, lineNumber,
                                  std::string("セル種別の文字 '") + kinds[x] + "' (x=" + std::to_string(x) +
                                      ") は使えません (. # + U D X 6 7)"});
            }
            if (event < 0) {
                errors.push_back({fileName, lineNumber,
                                  std::string("イベントの文字 '") + events[x] + "' (x=" + std::to_string(x) +
                                      ") は使えません (. 1-9 a-z)"});
            }
            if (x > 0) {
                kindCsv += ',';
                eventCsv += ',';
            }
            // A bad mark is stored as 0 so that the rest of the row can still be checked. The
            // substitute does not reach a file, because the error already recorded makes the
            // function return false.
            kindCsv += std::to_string(std::max(kind, 0));
            eventCsv += std::to_string(std::max(event, 0));
        }
        kindRows.push_back(kindCsv);
        eventRows.push_back(eventCsv);
    }
    if (header.empty()) {
        errors.push_back({fileName, 0, "music の行がありません"});
        return false;
    }
    if (kindRows.size() != kFloorSize) {
        errors.push_back({fileName, headerLine,
                          "地図の行が " + std::to_string(kindRows.size()) + " 行しかありません (16 行必要です)"});
    }
    // csvLines is left untouched when anything was reported, and replaced as a whole otherwise:
    // the header, 16 kind rows, a blank line and 16 event rows, 34 lines in total.
    if (errors.size() != errorsBefore) return false;
    csvLines.clear();
    csvLines.push_back(header);
    csvLines.insert(csvLines.end(), kindRows.begin(), kindRows.end());
    csvLines.push_back("");
    csvLines.insert(csvLines.end(), eventRows.begin(), eventRows.end());
    return true;
}

bool buildDataFolder(const std::string& contentDir, const std::string& dataDir, std::vector<BuildError>& errors) {
    const fs::path content(contentDir);
    const fs::path data(dataDir);
    bool ok = true;
    for (const char* folder : {"common_data", "dungeon_map", "shinario"}) {
        std::error_code ec;
        // Clears out earlier results, so a file removed from the content does not linger in the
        // data folder. Anything else kept in these three folders is lost too.
        fs::remove_all(data / folder, ec);
        fs::create_directories(data / folder, ec);
        if (ec) {
            errors.push_back({(data / folder).string(), 0, "フォルダを作れません"});
            return false;
        }
    }
    for (const fs::path& table : sortedFiles(content / "common_data", ".csv")) {
        std::string shown = "common_data/" + table.filename().string();
        // The build call stands before "&& ok" on purpose: the other way round, the first failure
        // would skip the building of the remaining files.
        ok = buildTable(table, data / "common_data" / table.filename(), shown, errors) && ok;
    }
    for (const fs::path& floor : sortedFiles(content / "dungeon_map", ".txt")) {
        std::string shown = "dungeon_map/" + floor.filename().string();
        int number = floorNumberOfName(floor.filename().string());
        // Covers names of another form and floor0.txt alike, so floors are numbered from 1.
        if (number == 0) {
            errors.push_back({shown, 0, "階の地図は floorN.txt (N は階の番号) という名前にしてください"});
            ok = false;
            continue;
        }
        ok = buildFloor(floor, data / "dungeon_map", number, shown, errors) && ok;
    }
    for (const fs::path& text : sortedFiles(content / "shinario", ".txt")) {
        std::string shown = "shinario/" + text.filename().string();
        ok = buildText(text, data / "shinario" / text.filename(), shown, errors) && ok;
    }
    return ok;
}

}  // namespace databuild
