// Which monster and event pictures the content needs. Three sources, merged:
// the art brief (one line per picture with its description), the enemy table
// (column 25 names each monster's picture) and the scripts (`img NAME` shows
// an event picture, `monster NAME` a monster picture). Whatever is named
// anywhere gets drawn, so the data folder never lacks a picture.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "pictures.h"

namespace artgen {

namespace {

namespace fs = std::filesystem;

// Only plain file names: a name with a folder in it, or anything odd, is not
// a picture this generator may write.
bool usableName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

std::string withExtension(std::string name) {
    if (name.find('.') == std::string::npos) name += ".png";
    return name;
}

void note(std::map<std::string, std::string>& into, const std::string& file, const std::string& description) {
    if (!usableName(file)) return;
    auto& d = into[file];
    if (d.empty()) d = description;
}

// The brief groups its lines under headings that name the folder
// ("## Monsters (`monster/NAME.png`)"); each list line starts with the file
// name in backquotes, optionally after BOSS, then a colon and the description.
void readArtBrief(const fs::path& path, std::map<std::string, std::string>& monsters,
                  std::map<std::string, std::string>& events) {
    std::ifstream in(path);
    static const std::regex item(R"(^\s*[-*]\s*(BOSS\s+)?`([A-Za-z0-9_.\-]+\.(?:png|bmp))`\s*:?\s*(.*)$)");
    std::map<std::string, std::string>* section = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#", 0) == 0) {
            if (line.find("monster/") != std::string::npos)
                section = &monsters;
            else if (line.find("event/") != std::string::npos)
                section = &events;
            else if (line.rfind("## ", 0) == 0)
                section = nullptr;
            continue;
        }
        std::smatch m;
        if (!section || !std::regex_search(line, m, item)) continue;
        note(*section, m[2], (m[1].matched ? "BOSS " : "") + m[3].str());
    }
}

std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    return fields;
}

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(" \t\r"));
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
}

}  // namespace

PictureList readPictureRequests(const std::string& contentDir) {
    std::map<std::string, std::string> monsters, events;
    const fs::path root(contentDir);
    std::error_code error;
    if (fs::exists(root / "art_brief.md", error)) readArtBrief(root / "art_brief.md", monsters, events);
    if (fs::is_directory(root, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            if (!entry.is_regular_file()) continue;
            const fs::path& p = entry.path();
            std::ifstream in(p);
            if (p.extension() == ".csv" && p.filename().string().find("enemy") != std::string::npos) {
                for (std::string line; std::getline(in, line);) {
                    auto f = splitCsv(line);
                    if (f.size() >= 25) note(monsters, withExtension(trimmed(f[24])), "");
                }
            } else if (p.extension() == ".txt") {
                for (std::string line; std::getline(in, line);) {
                    std::istringstream words(line);
                    std::string command, name;
                    if (!(words >> command >> name)) continue;
                    if (command == "img") note(events, withExtension(trimmed(name)), "");
                    if (command == "monster") note(monsters, withExtension(trimmed(name)), "");
                }
            }
        }
    }
    PictureList list;
    for (const auto& [file, description] : monsters) list.monsters.push_back({file, description});
    for (const auto& [file, description] : events) list.events.push_back({file, description});
    return list;
}

}  // namespace artgen
