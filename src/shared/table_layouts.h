// The columns of the seven table files under "common_data\", in file order.
// Each layout is a constant of its own in every file that includes this one
// (internal linkage): the names are Shift-JIS in the game and UTF-8 in the
// checker, which prints them.
#pragma once

#include "shared/table_columns.h"
#include "shared/tables.h"

#include <cstdint>
#include <limits>

namespace tableLayouts {

// Maps each field of a CSV line to a struct member, so one loader can fill any table from a
// description. Each column array pairs a heading with a member and, where given, its limits; the
// layouts at the end join an array to a path, a row count and a failure message. The loaders pass
// these to readTableFile and store each split line through storeRow. Array order is file order, so
// moving an entry changes which field a member receives. kLowest16 is -32768, the lower limit for
// item bonuses that may be negative.
inline constexpr std::int32_t kLowest16 = std::numeric_limits<std::int16_t>::min();

constexpr Column<LevelRow> kLevelColumns[] = {
    numberColumn("次のレベルまでの経験値", &LevelRow::expToNext, 1),
    numberColumn("最大HP", &LevelRow::maxHp),
    numberColumn("最大MP", &LevelRow::maxMp),
    numberColumn("攻撃力", &LevelRow::ap),
    numberColumn("防御力", &LevelRow::ac),
    // An action number; only its low 16 bits are used.
    numberColumn("覚える魔法", &LevelRow::learnSpell, 0, kActionRows - 1),
};

// The leading row number of each line is consumed by rowIndexOf and therefore has no entry here;
// the same holds for the other numbered tables.
constexpr Column<BgmDef> kBgmColumns[] = {
    textColumn("名前", &BgmDef::name),
    textColumn("ファイル名", &BgmDef::file),
    numberColumn("ループ開始位置 (ミリ秒)", &BgmDef::loopStartMs),
};

// The handle in SoundDef has no column: loadSoundTable resets the row, stores these two texts,
// then loads the file from the sound folder and sets the handle itself.
constexpr Column<SoundDef> kSoundColumns[] = {
    textColumn("名前", &SoundDef::name),
    textColumn("ファイル名", &SoundDef::file),
};

// The shop rules lean on three of these. The kind must equal the shop's kind; a shop floor of 0
// keeps an item off sale, while 3 offers it once the hero's deepest floor is 3 or more; and a
// price of 0 makes shops refuse to buy it. A price of 101 sells for 50.
constexpr Column<ItemDef> kItemColumns[] = {
    textColumn("名前", &ItemDef::name),
    numberColumn("種類", &ItemDef::kind),
    numberColumn("使ったときの行動", &ItemDef::useAction, 0, kActionRows - 1),
    numberColumn("攻撃力", &ItemDef::apBonus, kLowest16),
    numberColumn("防御力", &ItemDef::acBonus, kLowest16),
    numberColumn("魔法防御", &ItemDef::magicDefBonus, kLowest16),
    numberColumn("眠り耐性", &ItemDef::sleepResistBonus, kLowest16),
    numberColumn("封印耐性", &ItemDef::sealResistBonus, kLowest16),
    numberColumn("値段", &ItemDef::price, 0, 999999),
    numberColumn("店に並ぶ階", &ItemDef::shopFloor),
    textColumn("説明", &ItemDef::description),
};

// Fields are split without quoting, so a comma inside a description ends it there.
constexpr Column<TreasureDef> kTreasureColumns[] = {
    textColumn("名前", &TreasureDef::name),
    textColumn("説明", &TreasureDef::description),
};

// Every enemy number is unsigned 16-bit.
constexpr Column<EnemyDef> kEnemyColumns[] = {
    textColumn("名前", &EnemyDef::name),
    numberColumn("レベル", &EnemyDef::level),
    numberColumn("HP", &EnemyDef::hp, 1),
    numberColumn("最大HP", &EnemyDef::maxHp, 1),
    numberColumn("MP", &EnemyDef::mp),
    numberColumn("最大MP", &EnemyDef::maxMp),
    numberColumn("経験値", &EnemyDef::expReward),
    numberColumn("ゴールド", &EnemyDef::goldReward),
    numberColumn("攻撃力", &EnemyDef::attack),
    numberColumn("防御力", &EnemyDef::armorClass),
    numberColumn("魔法防御", &EnemyDef::magicDefense),
    numberColumn("眠り耐性 (%)", &EnemyDef::sleepResist, 0, 100),
    numberColumn("封印耐性 (%)", &EnemyDef::sealResist, 0, 100),
    slotColumn("行動", &EnemyDef::actions, 0, 0, kActionRows - 1),
    slotColumn("行動", &EnemyDef::actions, 1, 0, kActionRows - 1),
    slotColumn("行動", &EnemyDef::actions, 2, 0, kActionRows - 1),
    slotColumn("行動", &EnemyDef::actions, 3, 0, kActionRows - 1),
    slotColumn("行動の確率 (%)", &EnemyDef::actionChances, 0, 0, 100),
    slotColumn("行動の確率 (%)", &EnemyDef::actionChances, 1, 0, 100),
    slotColumn("行動の確率 (%)", &EnemyDef::actionChances, 2, 0, 100),
    slotColumn("行動の確率 (%)", &EnemyDef::actionChances, 3, 0, 100),
    numberColumn("落とすアイテム", &EnemyDef::dropItem, 0, kItemRows - 1),
    numberColumn("落とす確率 (%)", &EnemyDef::dropChance, 0, 100),
    textColumn("画像", &EnemyDef::picture),
    numberColumn("通常の出現階", &EnemyDef::commonFloor),
    numberColumn("重み付きの出現階", &EnemyDef::weightedFloor),
    numberColumn("出現の重み (%)", &EnemyDef::encounterWeight, 0, 100),
};

// The four texts sit side by side, so a comma inside useText would push its remainder into
// successText and shift the later texts too.
constexpr Column<ActionDef> kActionColumns[] = {
    textColumn("名前", &ActionDef::name),
    numberColumn("計算式", &ActionDef::formula),
    numberColumn("消費の種類", &ActionDef::costKind),
    numberColumn("消費量", &ActionDef::cost),
    numberColumn("使える場面", &ActionDef::usableIn),
    numberColumn("威力", &ActionDef::power),
    numberColumn("ばらつき (%)", &ActionDef::spreadPct),
    numberColumn("さいころの面", &ActionDef::diceSides),
    numberColumn("会心率 (%)", &ActionDef::criticalPct, 0, 100),
    numberColumn("効果", &ActionDef::effect),
    numberColumn("効果の対象", &ActionDef::effectTarget),
    textColumn("使うときの文", &ActionDef::useText),
    textColumn("成功の文", &ActionDef::successText),
    textColumn("失敗の文", &ActionDef::failText),
    textColumn("説明", &ActionDef::description),
};

}  // namespace tableLayouts

// The column array is a template argument, so it must be a constant with static storage, declared
// before this point. Lines past kLevelRows are not stored, yet still need enough fields.
constexpr auto kLevelLayout = lineOrderedTable<tableLayouts::kLevelColumns>("common_data\\level_table.csv", kLevelRows,
                                                                            "経験値テーブル初期化に失敗しました。");
constexpr auto kBgmLayout =
    numberedTable<tableLayouts::kBgmColumns>("common_data\\music_data.csv", kBgmRows, "BGM定義初期化に失敗しました。");
// Reloading frees the old sound handles before the rows are zeroed; clearing first would lose
// them.
constexpr auto kSoundLayout = numberedTable<tableLayouts::kSoundColumns>("common_data\\sound_data.csv", kSoundRows,
                                                                         "効果音定義初期化に失敗しました。");
constexpr auto kItemLayout =
    numberedTable<tableLayouts::kItemColumns>("common_data\\item.csv", kItemRows, "アイテム定義初期化に失敗しました。");
// The file name must match the one on disk exactly as spelled; if opening fails, loadTables stops
// before enemies and actions.
constexpr auto kTreasureLayout = numberedTable<tableLayouts::kTreasureColumns>(
    "common_data\\tresure.csv", kTreasureRows, "だいじなもの定義初期化に失敗しました。");
// Enemies load before actions, so the action limits rest on the constant kActionRows, not on
// loaded rows.
constexpr auto kEnemyLayout = numberedTable<tableLayouts::kEnemyColumns>("common_data\\enemy_data.csv", kEnemyRows,
                                                                         "敵キャラクター定義初期化に失敗しました。");
constexpr auto kActionLayout = numberedTable<tableLayouts::kActionColumns>("common_data\\action.csv", kActionRows,
                                                                           "行動定義初期化に失敗しました。");
