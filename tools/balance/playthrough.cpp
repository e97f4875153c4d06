/*
 * Plays a simulated hero through the floors in ascending order, averages the outcome over many
 * runs, and separately measures a fresh hero against floor 1. simulate takes gifts and battles
 * from scanScripts, then moves one Hero through home visits, random battles and scripted battles,
 * so gear, gold and level carry over from floor to floor. Trial fights run on copies of him, so
 * only the played battles change his state. One Dice per call is passed through the draws and
 * fights, so adding or moving a roll shifts the results that follow it. Item 0 stands for an empty
 * slot throughout.
 */
#include "playthrough.h"

#include "data_lines.h"
#include "dungeon/script_language.h"

#include <algorithm>
#include <filesystem>

namespace balance {

namespace {

using datacheck::DataTables;

int weaponScore(const ItemDef& item) { return item.apBonus; }
// Defence counts double against magic defence: acBonus 5 with magicDefBonus 3 scores 13. Shields
// are scored this way too.
int armorScore(const ItemDef& item) { return item.acBonus * 2 + item.magicDefBonus; }

// The whole Hero is reset first, so gear, items, spells and experience from an earlier use do not
// leak into the new game. Row 0 of the level table is level 1.
void newGame(Hero& hero, const DataTables& t) {
    hero = Hero{};
    const LevelRow& first = t.levels[0];
    hero.level = 1;
    hero.hp = hero.maxHp = first.maxHp;
    hero.mp = hero.maxMp = first.maxMp;
    hero.baseAp = first.ap;
    hero.baseAc = first.ac;
    hero.gold = 300;
    if (first.learnSpell > 0) hero.spells.push_back(first.learnSpell);
}

// The hero at exactly `level`, as the level rules make him from a new game.
void setLevel(Hero& hero, int level, const DataTables& t) {
    // Working on a fresh hero lets the result be lower than the current level as well as higher.
    // Gear, gold and carried items are not copied back, so the caller's hero keeps them, while HP
    // and MP end up full.
    Hero fresh;
    newGame(fresh, t);
    // Row 0 belongs to level 1, so the threshold for entering level 5 is in row 3, the row of
    // level 4. Levels above the table are clamped to its last level, and level 1 needs no
    // experience.
    fresh.exp = level > 1 ? t.levels[std::min(level, kLevelRows) - 2].expToNext : 0;
    raiseLevels(fresh, t);
    hero.level = fresh.level, hero.exp = fresh.exp;
    hero.hp = hero.maxHp = fresh.maxHp, hero.mp = hero.maxMp = fresh.maxMp;
    hero.baseAp = fresh.baseAp, hero.baseAc = fresh.baseAc;
    hero.spells = fresh.spells;
}

// Puts on carried equipment that is better than what is worn.
void equipBest(Hero& hero, const DataTables& t) {
    // Equipment leaves the carried list whether or not it is worn, which frees room under the
    // ten-item limit. The index advances only past other kinds, because erasing moves the next
    // item into the current place.
    for (std::size_t i = 0; i < hero.items.size();) {
        const ItemDef& item = t.items[hero.items[i]];
        int* slot = item.kind == 1   ? &hero.weapon
                    : item.kind == 2 ? &hero.armor
                    : item.kind == 3 ? &hero.shield
                                     : nullptr;
        if (!slot) {
            ++i;
            continue;
        }
        int (*score)(const ItemDef&) = item.kind == 1 ? weaponScore : armorScore;
        // An empty slot takes any piece, even one that scores 0. A filled slot changes only for a
        // strictly higher score, so a tie keeps what is worn.
        if (*slot == 0 || score(item) > score(t.items[*slot])) *slot = hero.items[i];
        hero.gold += item.price / 2;  // the worse one is sold on the next visit
        hero.items.erase(hero.items.begin() + i);
    }
}

// Returns the strongest single healing tool the shop sells by floor `deepest`, or 0 if none
// qualifies. On equal power the lowest item number wins.
int bestHealingTool(const Hero& hero, const DataTables& t, int deepest) {
    int best = 0;
    for (int n = 1; n < kItemRows; ++n) {
        const ItemDef& item = t.items[n];
        if (item.kind != 4 || item.shopFloor == 0 || item.shopFloor > deepest) continue;
        const ActionDef& a = t.actions[item.useAction];
        if (a.effect != 2 || a.effectTarget != 1) continue;
        // Six of the tool must be affordable, so one dear potion does not swallow the purse: with
        // 300 gold the price may be at most 50.
        if (item.price * 6 > hero.gold) continue;
        if (best == 0 || a.power > t.actions[t.items[best].useAction].power) best = n;
    }
    return best;
}

// Heals fully, then sells, buys equipment and buys tools, in that order. Sales fund the equipment,
// and tools are chosen from the gold that is left.
void visitHideout(Hero& hero, const DataTables& t, int deepest) {
    hero.hp = hero.maxHp;
    hero.mp = hero.maxMp;
    // This player only heals with tools; everything else is sold for room.
    for (std::size_t i = 0; i < hero.items.size();) {
        const ItemDef& item = t.items[hero.items[i]];
        const ActionDef& a = t.actions[item.useAction];
        if (item.kind == 4 && a.effect == 2 && a.effectTarget == 1) {
            ++i;
            continue;
        }
        hero.gold += item.price / 2;
        hero.items.erase(hero.items.begin() + i);
    }
    // The weapon is bought before the armour and so has first call on the gold. Shields are never
    // bought here; the hero gets one only through equipBest.
    for (int kind : {1, 2}) {
        int* slot = kind == 1 ? &hero.weapon : &hero.armor;
        int (*score)(const ItemDef&) = kind == 1 ? weaponScore : armorScore;
        int best = 0;
        for (int n = 1; n < kItemRows; ++n) {
            const ItemDef& item = t.items[n];
            if (item.kind != kind || item.shopFloor == 0 || item.shopFloor > deepest) continue;
            // Half the price of the worn piece counts towards the new one, and 60 gold must
            // remain. With 300 gold and a worn weapon priced 100, the limit is 300 + 50 - 60 =
            // 290.
            if (item.price > hero.gold + t.items[*slot].price / 2 - 60) continue;
            if (score(item) <= (*slot ? score(t.items[*slot]) : 0)) continue;
            if (best == 0 || score(item) > score(t.items[best])) best = n;
        }
        if (best) {
            hero.gold += t.items[*slot].price / 2 - t.items[best].price;
            *slot = best;
        }
    }
    int healing = bestHealingTool(hero, t, deepest);
    int carried = 0;
    // Only healing tools survived the sale above, so this counts the stock on hand. Buying stops
    // at four tools, at ten items, or when the gold runs out; a larger stock is left alone.
    for (int n : hero.items) carried += t.actions[t.items[n].useAction].effect == 2 ? 1 : 0;
    while (healing && carried < 4 && hero.items.size() < 10 && hero.gold >= t.items[healing].price) {
        hero.items.push_back(healing);
        hero.gold -= t.items[healing].price;
        ++carried;
    }
}

// Heals with camp spells after a battle, as a careful player would.
void campHeal(Hero& hero, const DataTables& t, Dice& dice) {
    // Healing starts below 60% of max HP: at 59 of 100 he casts, at 60 he does not. The spell is
    // chosen again on each pass because falling MP can rule out the strongest one.
    while (hero.hp * 10 < hero.maxHp * 6) {
        int best = 0;
        for (int s : hero.spells) {
            const ActionDef& a = t.actions[s];
            // Accepts a healing action with target 1 whose usableIn is 1 or 3; other spells are
            // passed over even when they heal.
            if (a.effect != 2 || a.effectTarget != 1 || (a.usableIn != 1 && a.usableIn != 3)) continue;
            if (a.costKind == 2 && hero.mp < a.cost) continue;
            if (best == 0 || a.power > t.actions[best].power) best = s;
        }
        if (!best) return;
        const ActionDef& a = t.actions[best];
        hero.mp -= a.cost;
        int amount = a.power + dice.upTo(a.power * (a.spreadPct / 100)) + hero.level * (1 + dice.upTo(a.diceSides));
        hero.hp = std::min(hero.maxHp, hero.hp + amount);
    }
}

// Returns an enemy number, or 0 when the roll misses the weighted list and the floor has no common
// enemies. simulate takes 0 as the end of a floor's random battles.
int drawEnemy(const datacheck::FloorData&, int floor, const DataTables& t, Dice& dice) {
    std::vector<int> common, weighted;
    for (int e = 0; e < kEnemyRows; ++e) {
        if (t.enemies[e].commonFloor == floor) common.push_back(e);
        if (t.enemies[e].weightedFloor == floor) weighted.push_back(e);
    }
    if (!weighted.empty()) {
        // Weights are percentages taken off the roll in table order. With weights 30 and 20, a
        // roll of 45 fails the first, becomes 15 and picks the second; a roll of 70 is still 20
        // after both and falls through to the common list.
        int r = dice.upTo(99);
        for (int e : weighted) {
            if (r < t.enemies[e].encounterWeight) return e;
            r -= t.enemies[e].encounterWeight;
        }
    }
    if (common.empty()) return 0;
    return common[dice.upTo(static_cast<int>(common.size()) - 1)];
}

// Gives weapon, armour and shield in that order, with a dash for an empty slot.
std::string gearText(const Hero& hero, const DataTables& t) {
    std::string out;
    for (int n : {hero.weapon, hero.armor, hero.shield}) {
        if (!out.empty()) out += " / ";
        out += n ? datacheck::shown(t.items[n].name) : "-";
    }
    return out;
}

}  // namespace

// Reads the scripts line by line without following conditions, so gifts and battles in both arms
// of a branch are counted. Every floor gets an entry, even one without events.
std::map<int, FloorScripts> scanScripts(const std::string& dataDir, const std::map<int, datacheck::FloorData>& floors) {
    std::map<int, FloorScripts> result;
    for (const auto& [number, floor] : floors) {
        FloorScripts& scripts = result[number];
        std::vector<int> events;
        for (const auto& row : floor.event)
            for (int e : row)
                if (e > 0 && std::find(events.begin(), events.end(), e) == events.end()) events.push_back(e);
        // Events are taken once each in number order, however often their cells repeat on the map,
        // and this fixes the order in which the scripted battles are later fought.
        std::sort(events.begin(), events.end());
        for (int e : events) {
            std::vector<std::string> lines;
            std::string path = dataDir + "/shinario/event_" + std::to_string(number) + "_" + std::to_string(e) + ".txt";
            // An event whose script cannot be read contributes nothing and does not stop the scan.
            if (!datacheck::readScriptLines(path, lines)) continue;
            for (const std::string& line : lines) {
                std::vector<std::string> w = ::splitWords(line);
                const ScriptCommand* command = w.size() < 2 ? nullptr : findScriptCommand(w[0]);
                if (command == nullptr) continue;
                int n = std::atoi(w[1].c_str());
                if (command->id == ScriptCommandId::ItemGet) scripts.itemsGiven.push_back(n);
                if (command->id == ScriptCommandId::GoldGet) scripts.goldGiven += n;
                if (command->id == ScriptCommandId::Battle) scripts.battles.push_back(n);
            }
        }
    }
    return result;
}

// Sums per-run figures into each floor's summary and divides them at the end. Figures taken only
// in the first run are stored as they are and must stay out of that division.
std::map<int, FloorSummary> simulate(const std::string& dataDir, const DataTables& t,
                                     const std::map<int, datacheck::FloorData>& floors,
                                     const PlaythroughOptions& options) {
    std::map<int, FloorScripts> scripts = scanScripts(dataDir, floors);
    std::map<int, FloorSummary> summary;
    Dice dice(options.seed);
    for (int run = 0; run < options.runs; ++run) {
        Hero hero;
        newGame(hero, t);
        for (const auto& [number, floor] : floors) {
            FloorSummary& s = summary[number];
            visitHideout(hero, t, number);
            // The level is set after the home visit and before the scripts' gifts, so shopping
            // does not depend on it, and entryLevel records the imposed level.
            if (auto level = options.arrivalLevels.find(number); level != options.arrivalLevels.end())
                setLevel(hero, level->second, t);
            s.entryLevel += hero.level;
            const FloorScripts& given = scripts[number];
            for (int item : given.itemsGiven)
                if (hero.items.size() < 10) hero.items.push_back(item);
            hero.gold += given.goldGiven;
            equipBest(hero, t);
            // Arrival figures describe the hero with the floor's gifts already in hand, before any
            // battle there. Each trial fights a copy, so every one starts from the same health.
            if (run == 0) {
                s.arrivalLevel = hero.level;
                s.arrivalMaxHp = hero.maxHp;
                s.arrivalGear = gearText(hero, t);
                int wins = 0, deaths = 0;
                for (int k = 0; k < options.trials * 2; ++k) {
                    Hero copy = hero;
                    BattleResult r = fight(copy, drawEnemy(floor, number, t, dice), t, dice, false);
                    wins += r.won ? 1 : 0;
                    deaths += r.heroFell ? 1 : 0;
                }
                s.arrivalWinPct = 100.0 * wins / (options.trials * 2);
                s.arrivalDeathPct = 100.0 * deaths / (options.trials * 2);
                for (int e = 0; e < kEnemyRows; ++e) {
                    if (t.enemies[e].commonFloor == number || t.enemies[e].weightedFloor == number)
                        s.worstBlow[e] = monsterHits(hero, e, t, dice, 4000);
                }
            }
            int won = 0, fought = 0;
            double lost = 0;
            for (int i = 0; i < options.fightsPerFloor; ++i) {
                int enemy = drawEnemy(floor, number, t, dice);
                // A floor without random enemies leaves `fought` at 0, which the averages below
                // test before dividing.
                if (enemy == 0) break;
                int before = hero.hp;
                BattleResult r = fight(hero, enemy, t, dice, false);
                ++fought;
                // A fall counts as a battle and a death but adds nothing to `lost`, though the
                // average still divides by all battles fought. The hero recovers at home and goes
                // on with the next fight.
                if (r.heroFell) {
                    s.deaths += 1;
                    visitHideout(hero, t, number);
                    continue;
                }
                // Taken before rewards and camp healing can alter HP, so it measures the battle
                // alone. A battle that ends with neither side winning is included.
                lost += 100.0 * (before - hero.hp) / hero.maxHp;
                if (r.won) {
                    ++won;
                    takeRewards(hero, enemy, t, dice);
                    equipBest(hero, t);
                }
                campHeal(hero, t, dice);
                // Checked after camp healing, so a trip home means his spells were not enough.
                // With 80 max HP he leaves at 27 and stays at 28.
                if (hero.hp * 100 < hero.maxHp * 35) {
                    s.tripsHome += 1;
                    visitHideout(hero, t, number);
                }
            }
            s.battles += fought;
            s.commonWinPct += fought ? 100.0 * won / fought : 0;
            s.hpLostPct += fought ? lost / fought : 0;
            // Going home first means the scripted battles start from full health with fresh
            // purchases; goldAtBoss is therefore what remains after shopping.
            visitHideout(hero, t, number);
            if (auto level = options.bossLevels.find(number); level != options.bossLevels.end())
                setLevel(hero, level->second, t);
            s.bossLevel += hero.level;
            s.goldAtBoss += hero.gold;
            if (run == 0) {
                s.gear = gearText(hero, t);
                for (int e = 0; e < kEnemyRows; ++e) {
                    if (t.enemies[e].commonFloor != number && t.enemies[e].weightedFloor != number) continue;
                    int wins = 0;
                    double hpLost = 0;
                    for (int k = 0; k < options.trials; ++k) {
                        Hero copy = hero;
                        BattleResult r = fight(copy, e, t, dice, false);
                        wins += r.won ? 1 : 0;
                        hpLost += 100.0 * (hero.hp - copy.hp) / hero.maxHp;
                    }
                    s.monsterWinPct[e] = 100.0 * wins / options.trials;
                    s.monsterHpLostPct[e] = hpLost / options.trials;
                }
            }
            for (int boss : given.battles) {
                int wins = 0;
                double turns = 0;
                // These copies only measure the odds, at a quarter of the usual trials: 200 gives
                // 50 fights per battle and run.
                for (int k = 0; k < options.trials / 4; ++k) {
                    Hero copy = hero;
                    BattleResult r = fight(copy, boss, t, dice, true);
                    wins += r.won ? 1 : 0;
                    turns += r.turns;
                }
                s.bossWinPct[boss] += 100.0 * wins / (options.trials / 4);
                s.bossTurns[boss] += turns / (options.trials / 4);
                // The real fight: a loss means a reload and another try.
                for (int attempt = 0; attempt < 10; ++attempt) {
                    Hero copy = hero;
                    BattleResult r = fight(copy, boss, t, dice, true);
                    if (r.won) {
                        // The winning copy becomes the hero, so whatever that fight used up stays
                        // used, while failed attempts cost nothing. After ten losses he moves on
                        // without the rewards.
                        hero = copy;
                        takeRewards(hero, boss, t, dice);
                        equipBest(hero, t);
                        break;
                    }
                }
                // Refilled so that the next scripted battle also starts from full health.
                hero.hp = hero.maxHp;
                hero.mp = hero.maxMp;
            }
        }
    }
    for (auto& [number, s] : summary) {
        double runs = options.runs;
        s.entryLevel /= runs, s.bossLevel /= runs, s.commonWinPct /= runs, s.hpLostPct /= runs;
        s.deaths /= runs, s.tripsHome /= runs, s.goldAtBoss /= runs, s.battles /= runs;
        for (auto& [boss, pct] : s.bossWinPct) pct /= runs;
        for (auto& [boss, turns] : s.bossTurns) turns /= runs;
    }
    return summary;
}

// Picks starting gear, then fights each floor 1 monster from full health, and finally weighs the
// HP losses by how often each monster is met.
NewHeroProbe probeNewHero(const DataTables& t, int trials, std::uint64_t seed) {
    NewHeroProbe probe;
    Dice dice(seed);
    Hero hero;
    newGame(hero, t);
    // The best weapon and armour the starting gold buys together.
    int bestScore = -1;
    for (int w = 0; w < kItemRows; ++w) {
        for (int a = 0; a < kItemRows; ++a) {
            const ItemDef& weapon = t.items[w];
            const ItemDef& armor = t.items[a];
            if (w != 0 && (weapon.kind != 1 || weapon.shopFloor != 1)) continue;
            if (a != 0 && (armor.kind != 2 || armor.shopFloor != 1)) continue;
            // The prices are tested together against the starting 300 gold: 200 + 100 fits, 200 +
            // 120 does not. The gold itself is not deducted.
            if ((w ? weapon.price : 0) + (a ? armor.price : 0) > hero.gold) continue;
            const int score = (w ? weaponScore(weapon) : 0) + (a ? armorScore(armor) : 0);
            if (score > bestScore) bestScore = score, hero.weapon = w, hero.armor = a;
        }
    }
    probe.gear = gearText(hero, t);
    probe.maxHp = hero.maxHp;
    for (int e = 0; e < kEnemyRows; ++e) {
        if (t.enemies[e].commonFloor != 1 && t.enemies[e].weightedFloor != 1) continue;
        NewHeroProbe::Against& a = probe.monsters[e];
        a.heroHit = heroHits(hero, e, t, dice, 2000);
        a.monsterHit = monsterHits(hero, e, t, dice, 2000);
        int wins = 0, seconds = 0, firsts = 0;
        double lost = 0;
        for (int k = 0; k < trials; ++k) {
            Hero copy = hero;
            BattleResult r = fight(copy, e, t, dice, false);
            lost += 100.0 * (hero.hp - copy.hp) / hero.maxHp;
            if (!r.won) continue;
            ++wins;
            // The next monster of the same kind, after what the camp spells mend.
            ++firsts;
            // The winner keeps his wounds from the first fight, and campHeal acts only below 60%
            // of max HP. The second rate is taken over first wins: 80 wins followed by 60 more
            // gives 75%.
            campHeal(copy, t, dice);
            if (fight(copy, e, t, dice, false).won) ++seconds;
        }
        a.winPct = 100.0 * wins / trials;
        a.secondWinPct = firsts ? 100.0 * seconds / firsts : 0;
        a.hpLostPct = lost / trials;
    }
    // Weighted as the encounter draws them: the weighted list first, the rest
    // spread evenly over the common list.
    std::vector<int> common;
    double weightedShare = 0;
    for (int e = 0; e < kEnemyRows; ++e) {
        if (t.enemies[e].commonFloor == 1) common.push_back(e);
        if (t.enemies[e].weightedFloor == 1) {
            // One monster's share is capped at the whole roll. A monster on both lists collects a
            // share from each.
            const double share = std::min(100, static_cast<int>(t.enemies[e].encounterWeight)) / 100.0;
            probe.floorHpLostPct += share * probe.monsters[e].hpLostPct;
            weightedShare += share;
        }
    }
    for (int e : common)
        probe.floorHpLostPct += (1 - std::min(1.0, weightedShare)) / common.size() * probe.monsters[e].hpLostPct;
    return probe;
}

}  // namespace balance
