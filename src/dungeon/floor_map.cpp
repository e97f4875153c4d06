// The floor the hero is on: the floor file reader, the per-floor pictures and
// the encounter lists.
#include "dungeon/floor_map.h"

#include "shared/error_box.h"
#include "shared/hero.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "shared/table_fields.h"

#include <string>
#include <vector>

FloorMap floorMap;
DungeonState dungeonState;

namespace {

constexpr std::size_t kFloorLineBytes = 1279;
// A floor file: its header, sixteen cell rows, an empty line, sixteen event
// rows and an empty line, each at the line limit. A larger file is refused unread.
constexpr std::size_t kLargestFloorBytes = kit::textFileBytes(1 + kFloorSize + 1 + kFloorSize + 1, kFloorLineBytes);
constexpr int kHeaderMinFields = 9;
// Fields 7, 8 and 9 of the header, counted from 1.
constexpr int kHeaderFloorBgmField = 6;
constexpr int kHeaderCommonBattleBgmField = 7;
constexpr int kHeaderWeightedBattleBgmField = 8;
constexpr int kMapTileCount = 8;
constexpr int kMapTileSize = 16;

const char kLoadFailure[] = "ダンジョンマップ読み込みに失敗しました。";

using Grid = std::array<std::array<std::int32_t, kFloorSize>, kFloorSize>;

// The blocks of a floor file, in the order they come.
enum class Block { Header, Cells, Events, Ignored };

// One row line of the cell or event block: its first sixteen fields fill the
// row; a field that does not begin with a number leaves its cell as it is.
bool readRowLine(const std::string& line, std::array<std::int32_t, kFloorSize>& row) {
    const std::vector<std::string> fields = splitFields(line, ',');
    if (static_cast<int>(fields.size()) < kFloorSize) return false;
    for (int x = 0; x < kFloorSize; ++x) tryReadNumber(fields[x], row[x]);
    return true;
}

bool readHeaderLine(const std::string& line) {
    const std::vector<std::string> fields = splitFields(line, ',');
    if (static_cast<int>(fields.size()) < kHeaderMinFields) return false;
    tryReadNumber(fields[kHeaderFloorBgmField], floorMap.floorBgm);
    tryReadNumber(fields[kHeaderCommonBattleBgmField], floorMap.commonBattleBgm);
    tryReadNumber(fields[kHeaderWeightedBattleBgmField], floorMap.weightedBattleBgm);
    return true;
}

// Header, cell rows up to the first empty line, then at most sixteen event rows
// up to the next empty line; the rest of the file is not looked at.
bool readFloorFile(kit::TextFile& file) {
    Block block = Block::Header;
    int rowIndex = 0;
    while (!file.atEnd()) {
        std::string line = file.readLine(kFloorLineBytes);
        trimSpaces(&line);
        const bool empty = line.empty();
        switch (block) {
            case Block::Header:
                if (!readHeaderLine(line)) return false;
                block = Block::Cells;
                rowIndex = 0;
                break;
            case Block::Cells:
                if (empty) {
                    block = Block::Events;
                    rowIndex = 0;
                } else {
                    // Rows beyond the sixteenth are not part of the grid.
                    if (rowIndex < kFloorSize && !readRowLine(line, floorMap.cellKind[rowIndex])) return false;
                    ++rowIndex;
                }
                break;
            case Block::Events:
                if (empty || rowIndex >= kFloorSize) {
                    block = Block::Ignored;
                    rowIndex = 0;
                } else {
                    if (!readRowLine(line, floorMap.cellEvent[rowIndex])) return false;
                    ++rowIndex;
                }
                break;
            case Block::Ignored: break;
        }
    }
    return true;
}

// Stairs and the exit seen in the view. A floor without stairs down keeps
// none of their pictures in memory.
void loadFeaturePictures(int floor) {
    static constexpr const char* kFeatureNames[] = {"stairs_up", "stairs_down", "exit"};
    for (int feature = 0; feature < 3; ++feature) {
        bool onThisFloor = false;
        for (const auto& row : floorMap.cellKind)
            for (std::int32_t kind : row) onThisFloor = onThisFloor || kind == kCellStairsUp + feature;
        for (int depth = 0; depth < 3; ++depth)
            for (int lateral = 0; lateral < 3; ++lateral) {
                kit::Handle& picture = floorMap.featurePictures[feature][depth][lateral];
                releaseHandle(picture);
                if (onThisFloor && !(depth == 0 && lateral == 1))
                    picture = kit::loadPicture(
                        formatted("image\\floor%d\\%s_%d_%d.png", floor, kFeatureNames[feature], lateral, depth));
            }
    }
}

void loadFloorPictures(int floor) {
    for (kit::Handle& tile : floorMap.mapTiles) releaseHandle(tile);
    std::vector<kit::Handle> tiles;
    kit::loadTiles(formatted("image\\floor%d\\map.bmp", floor), kMapTileCount, kMapTileCount, kMapTileSize,
                   kMapTileSize, tiles);
    for (int k = 0; k < kMapTileCount && k < static_cast<int>(tiles.size()); ++k) floorMap.mapTiles[k] = tiles[k];

    for (int depth = 0; depth < 3; ++depth) {
        for (int lateral = 0; lateral < 3; ++lateral) {
            // The hero's own cell has no layer.
            if (depth == 0 && lateral == 1) continue;
            releaseHandle(floorMap.wallPictures[depth][lateral]);
            floorMap.wallPictures[depth][lateral] =
                kit::loadPicture(formatted("image\\floor%d\\wall_%d_%d.png", floor, lateral, depth));
            releaseHandle(floorMap.doorPictures[depth][lateral]);
            floorMap.doorPictures[depth][lateral] =
                kit::loadPicture(formatted("image\\floor%d\\door_%d_%d.png", floor, lateral, depth));
        }
    }
    loadFeaturePictures(floor);
    releaseHandle(floorMap.ceilingPicture);
    floorMap.ceilingPicture = kit::loadPicture(formatted("image\\floor%d\\tenjou.png", floor));
    releaseHandle(floorMap.floorPicture);
    floorMap.floorPicture = kit::loadPicture(formatted("image\\floor%d\\yuka.png", floor));
}

void buildEncounterLists(int floor) {
    floorMap.commonEnemies.fill(0);
    floorMap.weightedEnemies.fill(0);
    floorMap.commonEnemyCount = 0;
    floorMap.weightedEnemyCount = 0;
    for (int enemy = 0; enemy < kEnemyRows; ++enemy) {
        const EnemyDef& def = enemyDefs[enemy];
        if (def.commonFloor == floor) floorMap.commonEnemies[floorMap.commonEnemyCount++] = enemy;
        if (def.weightedFloor == floor) floorMap.weightedEnemies[floorMap.weightedEnemyCount++] = enemy;
    }
}

}  // namespace

int cellKindAt(int x, int y) { return insideFloor(x, y) ? floorMap.cellKind[y][x] : kCellWall; }

int cellEventAt(int x, int y) { return insideFloor(x, y) ? floorMap.cellEvent[y][x] : 0; }

void stepToward(int facing, int& x, int& y) {
    static constexpr int kStepX[4] = {0, 1, 0, -1};
    static constexpr int kStepY[4] = {-1, 0, 1, 0};
    x += kStepX[facing & 3];
    y += kStepY[facing & 3];
}

bool loadFloor() {
    const int floor = heroPosition.floor;
    if (hero.deepestFloor < floor) hero.deepestFloor = static_cast<std::uint16_t>(floor);

    kit::TextFile file;
    if (!file.open(floorFilePath(floor), kLargestFloorBytes)) {
        showError(kLoadFailure);
        return false;
    }
    // Event rows are cleared with the cells, so a short event block cannot
    // leave the previous floor's events behind.
    for (auto& row : floorMap.cellKind) row.fill(0);
    for (auto& row : floorMap.cellEvent) row.fill(0);
    const bool read = readFloorFile(file);
    file.close();
    if (!read) {
        showError(kLoadFailure);
        return false;
    }

    loadFloorPictures(floor);
    floorMap.floorFlags.fill(0);
    buildEncounterLists(floor);
    return true;
}

// The handles are forgotten, not freed: a test starts a fresh kit before it.
void resetDungeon() {
    floorMap = FloorMap{};
    dungeonState = DungeonState{};
}
