#include "data_tables.h"

#include "data_lines.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace datacheck {

namespace {

// One table line split into fields, with helpers that read a column the way
// the game stores it and report what would go wrong.
class RowReader {
public:
    RowReader(const std::string& file, int line, std::vector<std::string> fields, Report& report)
        : file_(file), line_(line), fields_(std::move(fields)), report_(report) {}

    std::int32_t number(int column, const char* what, std::int64_t low, std::int64_t high) {
        std::int32_t value = 0;
        const std::string& field = fields_[column - 1];
        if (!readLeadingNumber(field, value)) {
            report_.error(file_, line_,
                          std::to_string(column) + " 列目 (" + what + ") が数ではありません: 「" + shown(field) + "」");
            return 0;
        }
        if (value < low || value > high) {
            report_.error(file_, line_,
                          std::to_string(column) + " 列目 (" + what + ") の値 " + std::to_string(value) + " は " +
                              std::to_string(low) + " から " + std::to_string(high) + " の範囲にしてください");
        }
        return static_cast<std::int32_t>(value);
    }
    std::int16_t small(int column, const char* what, std::int64_t low = 0, std::int64_t high = 32767) {
        return static_cast<std::int16_t>(number(column, what, low, high));
    }
    std::string text(int column) const { return fields_[column - 1]; }

private:
    std::string file_;
    int line_;
    std::vector<std::string> fields_;
    Report& report_;
};

// The common reading loop: every line must have the minimum number of fields.
// The row callback receives the line number and the reader.
void readTableFile(const std::string& dataDir, const char* file, int minimumFields, Report& report,
                   const std::function<void(int, RowReader&, const std::vector<std::string>&)>& row) {
    std::vector<std::string> lines;
    if (!readDataLines(dataDir + "/" + file, kTableLineBytes, lines)) {
        report.error(file, 0, "ファイルがありません (ゲームは起動時に止まります)");
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNumber = static_cast<int>(i) + 1;
        std::vector<std::string> fields = splitFields(lines[i], ',');
        if (lines[i].empty()) {
            report.error(file, lineNumber, "空行があります。表の空行はゲームの起動を止めます (ファイル末尾の空行も)");
            return;
        }
        if (static_cast<int>(fields.size()) < minimumFields) {
            report.error(file, lineNumber,
                         "項目が " + std::to_string(fields.size()) + " 個しかありません (" +
                             std::to_string(minimumFields) + " 個必要です。ゲームは起動時に止まります)");
            return;
        }
        RowReader reader(file, lineNumber, fields, report);
        row(lineNumber, reader, fields);
    }
}

// The row number in column 1; -1 (reported) when it is outside the table.
int rowIndex(const char* file, int line, const std::vector<std::string>& fields, int rows, Report& report,
             const char* what) {
    std::int32_t value = 0;
    if (!readLeadingNumber(fields[0], value)) {
        report.error(file, line, std::string("1 列目 (") + what + "の番号) が数ではありません");
        return -1;
    }
    if (value < 0 || value >= rows) {
        report.error(file, line,
                     std::string(what) + "の番号 " + std::to_string(value) + " は 0 から " + std::to_string(rows - 1) +
                         " の範囲にしてください (この行は読み飛ばされます)");
        return -1;
    }
    return static_cast<int>(value);
}

bool claimRow(const char* file, int line, RowSource& source, Report& report, const std::string& what) {
    if (source.defined()) {
        report.error(
            file, line,
            what + " は " + std::to_string(source.line) + " 行目でも定義されています (後の行が前の行を上書きします)");
    }
    source.line = line;
    return true;
}

void readLevels(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kLevelFile, 6, report, [&](int line, RowReader& r, const std::vector<std::string>&) {
        if (t.levelCount >= kLevelRows) {
            report.error(kLevelFile, line, "レベルは 99 までです。100 行目以降は読まれません");
            return;
        }
        LevelRow& row = t.levels[t.levelCount++];
        row.expToNext = r.number(1, "次のレベルまでの経験値", 1, std::numeric_limits<std::int32_t>::max());
        row.maxHp = r.small(2, "最大HP");
        row.maxMp = r.small(3, "最大MP");
        row.ap = r.small(4, "攻撃力");
        row.ac = r.small(5, "防御力");
        row.learnSpell = r.number(6, "覚える魔法", 0, 255);
    });
}

void readMusic(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kMusicFile, 4, report, [&](int line, RowReader& r, const std::vector<std::string>& f) {
        int n = rowIndex(kMusicFile, line, f, kBgmRows, report, "曲");
        if (n < 0) return;
        claimRow(kMusicFile, line, t.musicRows[n], report, "曲 " + std::to_string(n));
        t.music[n].name = r.text(2);
        t.music[n].file = r.text(3);
        t.music[n].loopStartMs = r.number(4, "ループ開始位置 (ミリ秒)", 0, std::numeric_limits<std::int32_t>::max());
    });
}

void readSounds(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kSoundFile, 3, report, [&](int line, RowReader& r, const std::vector<std::string>& f) {
        int n = rowIndex(kSoundFile, line, f, kSoundRows, report, "効果音");
        if (n < 0) return;
        claimRow(kSoundFile, line, t.soundRows[n], report, "効果音 " + std::to_string(n));
        t.sounds[n].name = r.text(2);
        t.sounds[n].file = r.text(3);
    });
}

void readItems(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kItemFile, 12, report, [&](int line, RowReader& r, const std::vector<std::string>& f) {
        int n = rowIndex(kItemFile, line, f, kItemRows, report, "アイテム");
        if (n < 0) return;
        claimRow(kItemFile, line, t.itemRows[n], report, "アイテム " + std::to_string(n));
        ItemDef& item = t.items[n];
        item.name = r.text(2);
        item.kind = r.small(3, "種類");
        item.useAction = r.small(4, "使ったときの行動", 0, 255);
        item.apBonus = r.small(5, "攻撃力", -32768);
        item.acBonus = r.small(6, "防御力", -32768);
        item.magicDefBonus = r.small(7, "魔法防御", -32768);
        item.sleepResistBonus = r.small(8, "眠り耐性", -32768);
        item.sealResistBonus = r.small(9, "封印耐性", -32768);
        item.price = r.number(10, "値段", 0, 999999);
        item.shopFloor = r.small(11, "店に並ぶ階");
        item.description = r.text(12);
    });
}

void readTreasures(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kTreasureFile, 3, report, [&](int line, RowReader& r, const std::vector<std::string>& f) {
        int n = rowIndex(kTreasureFile, line, f, kTreasureRows, report, "だいじなもの");
        if (n < 0) return;
        claimRow(kTreasureFile, line, t.treasureRows[n], report, "だいじなもの " + std::to_string(n));
        t.treasures[n].name = r.text(2);
        t.treasures[n].description = r.text(3);
    });
}

void readEnemies(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kEnemyFile, 28, report, [&](int line, RowReader& r, const std::vector<std::string>& f) {
        int n = rowIndex(kEnemyFile, line, f, kEnemyRows, report, "敵");
        if (n < 0) return;
        claimRow(kEnemyFile, line, t.enemyRows[n], report, "敵 " + std::to_string(n));
        EnemyDef& e = t.enemies[n];
        e.name = r.text(2);
        e.level = r.small(3, "レベル");
        e.hp = r.small(4, "HP", 1);
        e.maxHp = r.small(5, "最大HP", 1);
        e.mp = r.small(6, "MP");
        e.maxMp = r.small(7, "最大MP");
        e.expReward = r.small(8, "経験値");
        e.goldReward = r.small(9, "ゴールド");
        e.attack = r.small(10, "攻撃力");
        e.armorClass = r.small(11, "防御力");
        e.magicDefense = r.small(12, "魔法防御");
        e.sleepResist = r.small(13, "眠り耐性 (%)", 0, 100);
        e.sealResist = r.small(14, "封印耐性 (%)", 0, 100);
        for (int i = 0; i < 4; ++i) e.actions[i] = r.small(15 + i, "行動", 0, 255);
        for (int i = 0; i < 4; ++i) e.actionChances[i] = r.small(19 + i, "行動の確率 (%)", 0, 100);
        e.dropItem = r.small(23, "落とすアイテム", 0, 255);
        e.dropChance = r.small(24, "落とす確率 (%)", 0, 100);
        e.picture = r.text(25);
        e.commonFloor = r.small(26, "通常の出現階");
        e.weightedFloor = r.small(27, "重み付きの出現階");
        e.encounterWeight = r.small(28, "出現の重み (%)", 0, 100);
    });
}

void readActions(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kActionFile, 16, report, [&](int line, RowReader& r, const std::vector<std::string>& f) {
        int n = rowIndex(kActionFile, line, f, kActionRows, report, "行動");
        if (n < 0) return;
        claimRow(kActionFile, line, t.actionRows[n], report, "行動 " + std::to_string(n));
        ActionDef& a = t.actions[n];
        a.name = r.text(2);
        a.formula = r.small(3, "計算式");
        a.costKind = r.small(4, "消費の種類");
        a.cost = r.small(5, "消費量");
        a.usableIn = r.small(6, "使える場面");
        a.power = r.small(7, "威力");
        a.spreadPct = r.small(8, "ばらつき (%)");
        a.diceSides = r.small(9, "さいころの面");
        a.criticalPct = r.small(10, "会心率 (%)", 0, 100);
        a.effect = r.small(11, "効果");
        a.effectTarget = r.small(12, "効果の対象");
        a.useText = r.text(13);
        a.successText = r.text(14);
        a.failText = r.text(15);
        a.description = r.text(16);
    });
}

}  // namespace

void readTables(const std::string& dataDir, DataTables& tables, Report& report) {
    readLevels(dataDir, tables, report);
    readMusic(dataDir, tables, report);
    readSounds(dataDir, tables, report);
    readItems(dataDir, tables, report);
    readTreasures(dataDir, tables, report);
    readEnemies(dataDir, tables, report);
    readActions(dataDir, tables, report);
}

}  // namespace datacheck
