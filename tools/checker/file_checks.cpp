/*
 * Collects the pictures and sounds named by the tables, the floors and the scripts, and reports
 * those that are not in the data folder. checkFiles walks the sources one after the other and
 * passes each path to a single FileCheck, which remembers the paths it has seen. The order of the
 * walk therefore decides which place is blamed for a file that is named more than once.
 */
#include "file_checks.h"

#include "data_lines.h"

#include <filesystem>
#include <set>

namespace datacheck {

namespace {

class FileCheck {
public:
    FileCheck(const std::string& dataDir, bool asWarnings, Report& report)
        : dataDir_(dataDir), asWarnings_(asWarnings), report_(report) {}

    // `path` relative to the data folder; reported once, where it is first named.
    void need(const std::string& path, const std::string& file, int line, const std::string& what) {
        // The path is remembered whether or not the file exists, so the disk is asked once per
        // path. The key includes the folder: the same file name under two folders counts as two
        // files.
        if (!seen_.insert(path).second) return;
        if (std::filesystem::is_regular_file(dataDir_ + "/" + path)) return;
        const std::string text = what + " " + path + " がありません";
        if (asWarnings_)
            report_.warning(file, line, text);
        else
            report_.error(file, line, text);
    }

private:
    std::string dataDir_;
    bool asWarnings_;
    Report& report_;
    std::set<std::string> seen_;
};

// A file name as written in Shift-JIS, as the file system names it.
std::string onDisk(const std::string& sjisName) { return shown(sjisName); }

}  // namespace

void checkFiles(const std::string& dataDir, const DataTables& t, const std::map<int, FloorData>& floors,
                const ScriptUses& uses, bool missingAsWarnings, Report& report) {
    FileCheck check(dataDir, missingAsWarnings, report);
    for (const char* shared : {"waku_base.png", "waku_op1.png", "waku_name.png", "title.png", "cursor.png", "sword.png",
                               "armor.png", "shield.png", "tools.png", "encount.png", "wait.png"}) {
        check.need(std::string("image/") + shared, "image", 0, "共通の画像");
    }
    // Starts at 1 because row 0 is never a real entry. Undefined rows and rows with an empty file
    // name ask for nothing.
    for (int n = 1; n < kBgmRows; ++n) {
        if (t.musicRows[n].defined() && !t.music[n].file.empty())
            check.need("bgm/" + onDisk(t.music[n].file), kMusicFile, t.musicRows[n].line, "曲のファイル");
    }
    for (int n = 1; n < kSoundRows; ++n) {
        if (t.soundRows[n].defined() && !t.sounds[n].file.empty())
            check.need("sound/" + onDisk(t.sounds[n].file), kSoundFile, t.soundRows[n].line, "効果音のファイル");
    }
    for (int n = 1; n < kEnemyRows; ++n) {
        if (t.enemyRows[n].defined() && !t.enemies[n].picture.empty())
            check.need("monster/" + onDisk(t.enemies[n].picture), kEnemyFile, t.enemyRows[n].line, "敵の画像");
    }
    for (const auto& [number, floor] : floors) {
        const std::string folder = "image/floor" + std::to_string(number) + "/";
        check.need(folder + "map.bmp", floor.file, 0, "地図のタイル");
        check.need(folder + "tenjou.png", floor.file, 0, "天井の画像");
        check.need(folder + "yuka.png", floor.file, 0, "床の画像");
        for (int depth = 0; depth < 3; ++depth) {
            for (int lateral = 0; lateral < 3; ++lateral) {
                // Each picture set covers three depths by three lateral positions without this one
                // pair, which makes eight walls and eight doors for a floor. The lateral number
                // comes first in the name: lateral 0 at depth 2 is "wall_0_2.png".
                if (depth == 0 && lateral == 1) continue;
                const std::string suffix = std::to_string(lateral) + "_" + std::to_string(depth) + ".png";
                check.need(folder + "wall_" + suffix, floor.file, 0, "壁の画像");
                check.need(folder + "door_" + suffix, floor.file, 0, "扉の画像");
            }
        }
        // Stairs and the exit are drawn in the view from pictures of their own,
        // needed only on floors that have them.
        static const struct {
            int kind;
            const char* name;
            const char* what;
        } kFeatures[] = {
            {3, "stairs_up_", "上り階段の画像"}, {4, "stairs_down_", "下り階段の画像"}, {5, "exit_", "出口の画像"}};
        for (const auto& feature : kFeatures) {
            // A single cell of this kind anywhere on the floor makes the whole set of eight
            // pictures necessary; without one, none is asked for.
            bool onFloor = false;
            for (const auto& row : floor.kind)
                for (int kind : row) onFloor = onFloor || kind == feature.kind;
            if (!onFloor) continue;
            for (int depth = 0; depth < 3; ++depth)
                for (int lateral = 0; lateral < 3; ++lateral)
                    if (!(depth == 0 && lateral == 1))
                        check.need(
                            folder + feature.name + std::to_string(lateral) + "_" + std::to_string(depth) + ".png",
                            floor.file, 0, feature.what);
        }
    }
    // Script pictures come last, so a picture already asked for above keeps its earlier place in
    // the report.
    for (const PictureUse& use : uses.pictures) {
        check.need(use.folder + "/" + onDisk(use.name), use.file, use.line, "画像");
    }
}

}  // namespace datacheck
