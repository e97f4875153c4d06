/*
 * Goes through the loaded tables and reports what would go wrong in play: a fixed row that is
 * absent, a number that points at no row, a text too wide for its place. checkTables runs one pass
 * per subject; the passes share the tables, which they leave unchanged, and the report, and a
 * finding in one does not stop the next. Links to actions and items are tested with actionDefined
 * and itemDefined. Numbered rows that are not defined are skipped, so gaps are allowed outside the
 * fixed numbers.
 */
#include "table_checks.h"

#include "data_lines.h"

namespace datacheck {

namespace {

// Experience stops at this value, so a level threshold above it can't be reached.
constexpr std::int32_t kExpCap = 99999;

std::string quoted(const std::string& sjis) { return "「" + shown(sjis) + "」"; }

std::string bytesText(std::size_t bytes) { return std::to_string(bytes) + " バイト"; }

// A text that must fit a width on screen.
void checkWidth(const std::string& file, int line, const std::string& what, const std::string& sjis, std::size_t limit,
                Report& report) {
    // Sizes are in bytes and the limit itself passes: with a limit of 24, twelve full-width
    // characters fit, while a thirteenth makes 26 and is reported.
    if (sjis.size() > limit) {
        report.error(file, line,
                     what + quoted(sjis) + " は " + bytesText(sjis.size()) + " あります (" + bytesText(limit) +
                         " まで。全角 " + std::to_string(limit / 2) + " 文字)");
    }
}

void checkLevels(const DataTables& t, Report& report) {
    // Without levels there is no last row, and levelCount - 1 below would index before the start
    // of the table.
    if (t.levelCount == 0) return;
    if (t.levels[0].maxHp <= 0) report.error(kLevelFile, 1, "レベル 1 の最大HP (2 列目) は 1 以上にしてください");
    // Starts at the second row because each row is held against the one before it. Equal values
    // are errors too: 100, 250, 250 reports level 3.
    for (int r = 1; r < t.levelCount; ++r) {
        if (t.levels[r].expToNext <= t.levels[r - 1].expToNext) {
            report.error(kLevelFile, r + 1,
                         "レベル " + std::to_string(r + 1) + " の経験値 " + std::to_string(t.levels[r].expToNext) +
                             " が前のレベル (" + std::to_string(t.levels[r - 1].expToNext) +
                             ") 以下です。レベルアップのたびに増やしてください");
        }
    }
    // The last row has to be a wall that experience can't reach: 100000 passes, while 99999 can
    // still be reached at the cap and is reported. Rows left unwritten hold 0, so a hero who got
    // past the last written row would go on climbing through them.
    const LevelRow& last = t.levels[t.levelCount - 1];
    if (last.expToNext <= kExpCap) {
        report.error(kLevelFile, t.levelCount,
                     "最後の行 (レベル " + std::to_string(t.levelCount) + ") の経験値が " +
                         std::to_string(last.expToNext) + " です。経験値は 99999 で止まるので、" +
                         (t.levelCount < kLevelRows ? "書かれていない行 (0) までレベルが上がってしまいます"
                                                    : "最後の値は 99999 より大きくしてください") +
                         "。最後の行を 99999 より大きくしてください");
    }
    // The spell number is the low 16 bits of learnSpell, and the mask also keeps a negative value
    // from becoming a negative index. Zero means the level teaches nothing.
    for (int r = 0; r < t.levelCount; ++r) {
        int spell = t.levels[r].learnSpell & 0xFFFF;
        if (spell == 0) continue;
        // The row must be known to exist before its usableIn means anything. A defined spell with
        // usableIn outside 1 to 3 would be learned but not appear in the spell list.
        if (!actionDefined(t, spell)) {
            report.error(kLevelFile, r + 1, "覚える魔法 " + std::to_string(spell) + " が action.csv にありません");
        } else if (t.actions[spell].usableIn < 1 || t.actions[spell].usableIn > 3) {
            report.error(kLevelFile, r + 1,
                         "覚える魔法 " + std::to_string(spell) + quoted(t.actions[spell].name) +
                             " の使える場面 (action.csv 6 列目) が 1, 2, 3 のどれでもないので、魔法の一覧に出ません");
        }
    }
}

void checkMusicAndSounds(const DataTables& t, Report& report) {
    // The game plays these tunes by number, so they must exist even if no other table names them.
    // The line is given as 0 because an absent row has no line to point at.
    for (int n : {1, 2, 3, 4, 5, 6, 25}) {
        if (!musicDefined(t, n)) {
            report.error(kMusicFile, 0,
                         "曲 " + std::to_string(n) + " がありません (ゲームが決まった場面で使う番号です)");
        }
    }
    for (int n = 1; n <= 21; ++n) {
        if (!soundDefined(t, n)) {
            report.error(kSoundFile, 0,
                         "効果音 " + std::to_string(n) + " がありません (ゲームが決まった場面で使う番号です)");
        }
    }
    // These two loops look at the rows that are there, fixed or not; an absent number is not
    // reported here.
    for (int n = 0; n < kBgmRows; ++n) {
        if (t.musicRows[n].defined() && t.music[n].file.empty())
            report.error(kMusicFile, t.musicRows[n].line, "ファイル名 (3 列目) が空です");
    }
    for (int n = 0; n < kSoundRows; ++n) {
        if (t.soundRows[n].defined() && t.sounds[n].file.empty())
            report.error(kSoundFile, t.soundRows[n].line, "ファイル名 (3 列目) が空です");
    }
}

// Rows of the shops' buy list that show whole.
constexpr int kShopListRows = 9;

void checkItems(const DataTables& t, Report& report) {
    // An enemy's dropItem uses 0 for no item, so a real item with that number could not be told
    // from none.
    if (t.itemRows[0].defined()) {
        report.error(kItemFile, t.itemRows[0].line,
                     "アイテム 0 は「アイテムなし」の印です。1 から番号をつけてください");
    }
    // Counts goods by kind, with the kind as the index. Slot 0 is padding, and slot 3 stays 0
    // because shields are not counted.
    int sold[5] = {0, 0, 0, 0, 0};
    for (int n = 1; n < kItemRows; ++n) {
        if (!t.itemRows[n].defined()) continue;
        const ItemDef& item = t.items[n];
        const int line = t.itemRows[n].line;
        const std::string who = "アイテム " + std::to_string(n) + quoted(item.name);
        // This test has to come before the counting: the kind indexes sold, and a kind of 7 would
        // write past its five counters. The row gets no further checks until its kind is right.
        if (item.kind < 1 || item.kind > 4) {
            report.error(kItemFile, line,
                         who + " の種類 (3 列目) は 1 武器, 2 鎧, 3 盾, 4 道具 のどれかにしてください");
            continue;
        }
        if (item.name.empty()) report.error(kItemFile, line, who + " の名前 (2 列目) が空です");
        checkWidth(kItemFile, line, "名前", item.name, kShopNameBytes, report);
        checkWidth(kItemFile, line, "説明", item.description, kHelpLineBytes, report);
        // For a tool, 0 means no action and is accepted. Items of other kinds are not held to this
        // column.
        if (item.kind == 4 && item.useAction != 0 && !actionDefined(t, item.useAction)) {
            report.error(kItemFile, line,
                         who + " の行動 (4 列目) " + std::to_string(item.useAction) + " が action.csv にありません");
        }
        if (item.kind == 3 && item.shopFloor != 0) {
            report.error(kItemFile, line,
                         who + " は盾です。盾はどの店にも並ばないので、店に並ぶ階 (11 列目) は 0 にしてください");
        }
        // Goods that first appear on different floors go into the same count, because shopFloor
        // only has to be above 0.
        if (item.shopFloor > 0 && item.kind != 3) {
            if (item.price == 0) report.error(kItemFile, line, who + " は店に並びますが値段 (10 列目) が 0 です");
            // The test that follows is for equality, so the warning comes once per kind, at its
            // tenth item. Later items are left to the total after the loop.
            ++sold[item.kind];
            // The buy list draws its tenth row on the frame between the view
            // and the message window, half hidden.
            if (sold[item.kind] == kShopListRows + 1) {
                report.warning(kItemFile, line,
                               who + " は店に並ぶ " + std::to_string(kShopListRows + 1) + " 個目の品です (" +
                                   std::to_string(item.shopFloor) + " 階から)。買う一覧の " +
                                   std::to_string(kShopListRows + 1) + " 行目は枠に重なるので、店の品は " +
                                   std::to_string(kShopListRows) + " 個までにしてください");
            }
        }
    }
    const char* shops[5] = {"", "武器屋", "防具屋", "", "道具屋"};
    // A shop takes ten goods in table order, so with 12 weapons the last two could not be bought.
    // Such a table gets this error as well as the warning at its tenth weapon.
    for (int kind : {1, 2, 4}) {
        if (sold[kind] > 10) {
            report.error(kItemFile, 0,
                         std::string(shops[kind]) + "に並ぶ品が " + std::to_string(sold[kind]) +
                             " 個あります。店は表の順に最初の 10 個しか並べません");
        }
    }
}

void checkTreasures(const DataTables& t, Report& report) {
    if (t.treasureRows[0].defined()) {
        report.error(kTreasureFile, t.treasureRows[0].line,
                     "だいじなもの 0 は「なし」の印です。1 から番号をつけてください");
    }
    for (int n = 1; n < kTreasureRows; ++n) {
        if (!t.treasureRows[n].defined()) continue;
        const int line = t.treasureRows[n].line;
        if (t.treasures[n].name.empty()) report.error(kTreasureFile, line, "名前 (2 列目) が空です");
        checkWidth(kTreasureFile, line, "名前", t.treasures[n].name, 30, report);
        checkWidth(kTreasureFile, line, "説明", t.treasures[n].description, kHelpLineBytes, report);
    }
}

// Texts that the battle shows after a name: the name plus the text must fit one
// message line. `name` is the longest name the text can follow.
void checkAfterName(const std::string& file, int line, const std::string& name, const std::string& text,
                    const std::string& what, Report& report) {
    // An empty text passes whatever the length of the name, since it adds nothing to the line. A
    // name of 12 bytes leaves 26 for the text, which is thirteen full-width characters.
    if (text.empty() || name.size() + text.size() <= kMessageLineBytes) return;
    report.error(file, line,
                 what + quoted(text) + " は名前" + quoted(name) + " と合わせて " +
                     bytesText(name.size() + text.size()) + " になり、38 バイトの行に収まりません");
}

void checkActions(const DataTables& t, Report& report) {
    // The battle commands refer to actions 1 and 2 by number, so these two rows have fixed duties.
    // The loop further down then holds them to the general rules along with the other defined
    // rows.
    if (!actionDefined(t, 1)) {
        report.error(kActionFile, 0, "行動 1 (戦闘の「攻撃」) がありません");
    } else {
        const ActionDef& attack = t.actions[1];
        if (attack.formula != 1 || attack.effect != 1 || attack.effectTarget != 1) {
            report.error(kActionFile, t.actionRows[1].line,
                         "行動 1 は戦闘の「攻撃」です: 計算式 1 (物理), 効果 1, 対象 1 (HP) にしてください");
        }
    }
    // Fleeing depends on the effect being outside 1 to 4; with an effect in that range the hero
    // can't get away.
    if (!actionDefined(t, 2)) {
        report.error(kActionFile, 0, "行動 2 (戦闘の「逃げる」) がありません");
    } else if (t.actions[2].effect >= 1 && t.actions[2].effect <= 4) {
        report.error(kActionFile, t.actionRows[2].line,
                     "行動 2 は戦闘の「逃げる」です: 効果 (11 列目) を 1-4 以外 (0 など) にしないと逃げられません");
    }
    // The hero's real name is not known here, so a name of the full 12 bytes stands for the worst
    // case.
    const std::string heroName(kHeroNameBytes, 'x');
    for (int n = 1; n < kActionRows; ++n) {
        if (!t.actionRows[n].defined()) continue;
        const ActionDef& a = t.actions[n];
        const int line = t.actionRows[n].line;
        const std::string who = "行動 " + std::to_string(n) + quoted(a.name);
        if (a.effect < 0 || a.effect > 6) {
            report.error(kActionFile, line, who + " の効果 (11 列目) は 0 から 6 にしてください");
        }
        // Effects 1 and 2 act on the value that effectTarget selects, so the target must be 1 to 5
        // for them. For other effects it is left unchecked.
        if ((a.effect == 1 || a.effect == 2) && (a.effectTarget < 1 || a.effectTarget > 5)) {
            report.error(kActionFile, line,
                         who + " の効果の対象 (12 列目) は 1 HP, 2 MP, 3 攻撃, 4 魔力, 5 守り のどれかにしてください");
        }
        if (a.useText.size() > kMessageLineBytes + 2) {
            report.error(kActionFile, line, who + " の使うときの文 (13 列目) が長すぎて 2 行に収まりません");
        }
        // Texts that follow the hero's name: the hero acts (help, use) or is hit.
        checkAfterName(kActionFile, line, heroName, a.successText, who + " の成功の文 (14 列目) ", report);
        checkAfterName(kActionFile, line, heroName, a.failText, who + " の失敗の文 (15 列目) ", report);
    }
}

// Every text that follows this monster's name in a battle, with the actions the
// hero and the monster can use.
void checkEnemyTexts(const DataTables& t, int n, const std::vector<int>& heroActions, Report& report) {
    const EnemyDef& e = t.enemies[n];
    const int line = t.enemyRows[n].line;
    // The seven full-width characters after the name take 14 bytes, which leaves 24 for the name.
    checkWidth(kEnemyFile, line, "名前", e.name, kMessageLineBytes - 14, report);  // "%sがあらわれた！"
    // Which texts are measured against the monster's name depends on the effect. For effect 1 on
    // HP or MP (target 1 or 2) the success text is left out, but the fail text is still measured.
    for (int a : heroActions) {
        const ActionDef& act = t.actions[a];
        if (act.effect == 1 && act.effectTarget >= 3) {
            checkAfterName(kEnemyFile, line, e.name, act.successText, "行動 " + std::to_string(a) + " の成功の文",
                           report);
        }
        if (act.effect == 1 || act.effect == 3 || act.effect == 4) {
            checkAfterName(kEnemyFile, line, e.name, act.failText, "行動 " + std::to_string(a) + " の失敗の文", report);
        }
        if (act.effect == 3 || act.effect == 4) {
            checkAfterName(kEnemyFile, line, e.name, act.successText, "行動 " + std::to_string(a) + " の成功の文",
                           report);
        }
    }
    // For the monster's own actions, the success text of effect 2 is the one measured with its
    // name. Undefined actions are passed over because checkEnemies has reported them before it
    // calls this.
    for (int a : e.actions) {
        if (!actionDefined(t, a)) continue;
        if (t.actions[a].effect == 2) {
            checkAfterName(kEnemyFile, line, e.name, t.actions[a].successText,
                           "行動 " + std::to_string(a) + " の成功の文", report);
        }
    }
}

void checkEnemies(const DataTables& t, int floorCount, Report& report) {
    if (t.enemyRows[0].defined()) {
        report.error(kEnemyFile, t.enemyRows[0].line, "敵 0 は「敵なし」の印です。1 から番号をつけてください");
    }
    // The actions the hero can use on a monster: the attack, every spell of the
    // level table and every tool's action.
    std::vector<int> heroActions = {1};
    // The list is built once, ahead of the monster loop, because every monster's name is measured
    // against the same hero actions. Undefined spells stay out; checkLevels reports those.
    for (int r = 0; r < t.levelCount; ++r) {
        int spell = t.levels[r].learnSpell & 0xFFFF;
        if (actionDefined(t, spell)) heroActions.push_back(spell);
    }
    for (int i = 1; i < kItemRows; ++i) {
        if (t.itemRows[i].defined() && t.items[i].kind == 4 && actionDefined(t, t.items[i].useAction))
            heroActions.push_back(t.items[i].useAction);
    }
    // Indexed by floor number, so slot 0 is unused and slots 1 to floorCount collect the weights.
    std::vector<int> weights(floorCount + 2, 0);
    for (int n = 1; n < kEnemyRows; ++n) {
        if (!t.enemyRows[n].defined()) continue;
        const EnemyDef& e = t.enemies[n];
        const int line = t.enemyRows[n].line;
        const std::string who = "敵 " + std::to_string(n) + quoted(e.name);
        if (e.name.empty()) report.error(kEnemyFile, line, who + " の名前 (2 列目) が空です");
        if (e.hp <= 0) report.error(kEnemyFile, line, who + " のHP (4 列目) が 0 以下です。戦える敵にしてください");
        if (e.maxHp < e.hp) report.error(kEnemyFile, line, who + " の最大HP (5 列目) がHP (4 列目) より小さいです");
        if (e.picture.empty()) report.error(kEnemyFile, line, who + " の画像 (25 列目) が空です");
        for (int i = 0; i < 4; ++i) {
            int a = e.actions[i];
            // Slot i stands in column 15 + i, so the third action is reported as column 17. The
            // cost is compared once the action is known to exist: cost kind 2 is paid in MP, and a
            // monster whose maxMp is below the cost could not pay even when full.
            if (!actionDefined(t, a)) {
                report.error(kEnemyFile, line,
                             who + " の行動 " + std::to_string(i + 1) + " (" + std::to_string(15 + i) + " 列目) " +
                                 std::to_string(a) + " が action.csv にありません (四つとも行動を書いてください)");
            } else if (t.actions[a].costKind == 2 && e.maxMp < t.actions[a].cost) {
                report.error(kEnemyFile, line,
                             who + " は行動 " + std::to_string(a) + quoted(t.actions[a].name) + " の MP " +
                                 std::to_string(t.actions[a].cost) +
                                 " を持っていません (いつも「MPが足りない」になります)");
            }
        }
        // The first chance selects the mode: 0 means the four actions are used in turn and the
        // other chances are ignored. So 0, 50, 50, 0 is reported although it adds up to 100.
        if (e.actionChances[0] == 0) {
            if (e.actionChances[1] || e.actionChances[2] || e.actionChances[3]) {
                report.error(
                    kEnemyFile, line,
                    who +
                        " の最初の確率 (19 列目) が 0 なので四つの行動を順に使います。残りの確率は使われません。"
                        "確率で選ぶなら最初の確率を 1 以上に、順に使うなら四つとも 0 にしてください");
            }
        } else {
            // A sum below 100 is accepted: 40, 30, 20, 0 gives 90 and passes, while 40, 40, 30, 0
            // gives 110 and is reported.
            int sum = e.actionChances[0] + e.actionChances[1] + e.actionChances[2] + e.actionChances[3];
            if (sum > 100) {
                report.error(kEnemyFile, line,
                             who + " の行動の確率の合計が " + std::to_string(sum) + " です (100 までにしてください)");
            }
        }
        // A dropItem of 0 means no drop. The link and the chance are tested separately, so one
        // monster can get both errors.
        if (e.dropItem != 0 && !itemDefined(t, e.dropItem)) {
            report.error(
                kEnemyFile, line,
                who + " の落とすアイテム (23 列目) " + std::to_string(e.dropItem) + " が item.csv にありません");
        }
        if (e.dropItem != 0 && e.dropChance == 0) {
            report.error(kEnemyFile, line, who + " の落とす確率 (24 列目) が 0 なので、アイテムを落としません");
        }
        // Both floor columns go through the same test, and the column number is kept for the
        // message. A floor of 0 passes.
        for (int column : {26, 27}) {
            int floor = column == 26 ? e.commonFloor : e.weightedFloor;
            if (floor > floorCount) {
                report.error(kEnemyFile, line,
                             who + " の出現階 (" + std::to_string(column) + " 列目) " + std::to_string(floor) +
                                 " 階は dungeon_map にありません");
            }
        }
        // A floor beyond floorCount has been reported just above and must not be used as an index
        // into weights.
        if (e.weightedFloor > 0 && e.weightedFloor <= floorCount) {
            if (e.encounterWeight == 0) {
                report.error(kEnemyFile, line,
                             who + " の出現の重み (28 列目) が 0 なので、重み付きの出現では出てきません");
            }
            weights[e.weightedFloor] += e.encounterWeight;
        }
        checkEnemyTexts(t, n, heroActions, report);
    }
    for (int f = 1; f <= floorCount; ++f) {
        if (weights[f] > 100) {
            report.error(kEnemyFile, 0,
                         std::to_string(f) + " 階の重み付きの敵の重みの合計が " + std::to_string(weights[f]) +
                             " です。100 を超えた分の敵は選ばれにくくなり、通常の敵は出なくなります");
        }
    }
}

void checkSpells(const DataTables& t, Report& report) {
    // Walks the level table, not the action table, because these widths belong to the spell list.
    // An action that no level teaches may have a longer name.
    for (int r = 0; r < t.levelCount; ++r) {
        int spell = t.levels[r].learnSpell & 0xFFFF;
        if (!actionDefined(t, spell)) continue;
        const ActionDef& a = t.actions[spell];
        // Findings point at the spell's row in action.csv, where its texts stand, not at the level
        // that teaches it.
        const int line = t.actionRows[spell].line;
        checkWidth(kActionFile, line, "魔法の名前", a.name, kSpellNameBytes, report);
        checkWidth(kActionFile, line, "魔法の説明", a.description, kHelpLineBytes, report);
        // Narrower than the range in checkLevels: a usableIn of 3 passes there, but is reported
        // here for effects 5 and 6.
        if ((a.effect == 5 || a.effect == 6) && a.usableIn != 1) {
            report.error(kActionFile, line,
                         "魔法" + quoted(a.name) +
                             " (地図・帰還) は戦闘では何も起こりません。使える場面 (6 列目) は 1 にしてください");
        }
    }
}

}  // namespace

// The order of the calls sets the order of the findings and nothing else. Only checkEnemies needs
// floorCount; with 0, every positive floor number in the enemy rows is reported.
void checkTables(const DataTables& tables, int floorCount, Report& report) {
    checkLevels(tables, report);
    checkMusicAndSounds(tables, report);
    checkItems(tables, report);
    checkTreasures(tables, report);
    checkActions(tables, report);
    checkEnemies(tables, floorCount, report);
    checkSpells(tables, report);
}

}  // namespace datacheck
