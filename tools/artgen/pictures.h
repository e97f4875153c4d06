// Every picture writer of the generator. Each takes the data folder and writes
// its files under it; each may run on its own thread.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// image/floorN/: the view layers and the automap tiles of floor N (1..6).
void writeFloorPictures(const std::string& dataDir, int floor);
void writeMapTiles(const std::string& path, int floor);

// image/: the frames, the title, the icons, the cursor and markers.
void writeFramePictures(const std::string& dataDir);
void writeTitlePicture(const std::string& dataDir);

// image/tool/N.png: the list icon of each tool (kind 4) of the content's item
// table, chosen by the words of its name.
struct ToolName {
    int number;        // item number
    std::string name;  // as the table writes it (UTF-8)
};
std::vector<ToolName> readToolNames(const std::string& contentDir);
// Paints the icon of the tool called `name` on a 16k x 16k canvas.
void paintToolIcon(Canvas& c, float k, const std::string& name);
void writeToolIcons(const std::string& dataDir, const std::string& contentDir);

// monster/NAME and image/event/NAME: one picture per name; `description` is
// the art brief's line for it (may be empty).
// A picture by file name; the description chooses the look of names the
// generator has no drawing of its own for.
Canvas monsterPicture(const std::string& file, const std::string& description = "");
Canvas eventPicture(const std::string& file, const std::string& description = "");
void writeMonsterPicture(const std::string& path, const std::string& name, const std::string& description);
void writeEventPicture(const std::string& path, const std::string& name, const std::string& description);

// The monster and event pictures the content asks for.
struct PictureRequest {
    std::string file;         // file name as the tables and scripts give it
    std::string description;  // the art brief's words, or empty
};
struct PictureList {
    std::vector<PictureRequest> monsters;
    std::vector<PictureRequest> events;
};
PictureList readPictureRequests(const std::string& contentDir);

}  // namespace artgen
