#include "battle_sim.h"

#include <algorithm>

namespace balance {

namespace {

using datacheck::DataTables;

int spread(int base, int pct, Dice& dice) { return base + base * dice.upTo(pct) / 100; }
int applyBoost(int x, int b) { return b == 0 ? x : x + x * b / 100; }
int applyGuard(int x, int g) { return g == 0 ? x : x - x * g / 100; }

struct Outcome {
    bool escaped = false;
};

// One action of `actor` against `target` (effects, not the price).
Outcome perform(bool heroActs, Fighter& actor, Fighter& target, int actionNumber, int battleTurn,
                bool escapeBlocked, const DataTables& t, Dice& dice) {
    Outcome out;
    const ActionDef& a = t.actions[actionNumber];
    const int level = actor.level;
    if (a.effect == 1 && a.effectTarget == 1) {
        int d = 0;
        if (a.formula == 1) {
            int r = dice.upTo(99) + 1;
            if (r <= a.criticalPct) {
                d = spread(a.power + (heroActs ? 2 : 1) * actor.attack, a.spreadPct, dice) + dice.roll(a.diceSides, level);
                d = applyBoost(d, actor.attackBoost);
            } else {
                int base = a.power + actor.attack - target.armorClass / 2;
                if (base <= 0) {
                    d = dice.upTo(1);
                } else {
                    d = spread(base, a.spreadPct, dice) + dice.roll(a.diceSides, level);
                    d = applyGuard(applyBoost(d, actor.attackBoost), target.guardBoost);
                }
            }
        } else if (a.formula == 2) {
            d = spread(a.power - target.magicDefense, a.spreadPct, dice) + dice.roll(a.diceSides, level);
            d = applyGuard(applyBoost(d, actor.magicBoost), target.guardBoost);
            d = std::max(d, 0);
        } else {
            d = applyGuard(spread(a.power, a.spreadPct, dice) + dice.roll(a.diceSides, level), target.guardBoost);
        }
        if (d > 0) target.hp = std::max(0, target.hp - d);
    } else if (a.effect == 1 && a.effectTarget == 2) {
        int d = 0;
        if (a.formula == 1) {
            int base = a.power + actor.attack - target.armorClass / 2;
            d = base <= 0 ? dice.upTo(1)
                          : applyGuard(spread(base, a.spreadPct, dice) + dice.roll(a.diceSides, level), target.guardBoost);
        } else if (a.formula == 2) {
            d = std::max(0, applyGuard(spread(a.power - target.magicDefense, a.spreadPct, dice) +
                                           dice.roll(a.diceSides, level),
                                       target.guardBoost));
        } else {
            d = spread(a.power, a.spreadPct, dice) + dice.roll(a.diceSides, level);
        }
        if (d > 0) target.mp = std::max(0, target.mp - d);
    } else if (a.effect == 1 && a.effectTarget >= 3 && a.effectTarget <= 5) {
        int& boost = a.effectTarget == 3 ? target.attackBoost : a.effectTarget == 4 ? target.magicBoost : target.guardBoost;
        boost = std::max(-50, boost - a.power);
    } else if (a.effect == 2 && (a.effectTarget == 1 || a.effectTarget == 2)) {
        int h = spread(a.power, a.spreadPct, dice) + dice.roll(a.diceSides, level);
        if (a.effectTarget == 1) actor.hp = std::min(actor.maxHp, actor.hp + h);
        else actor.mp = std::min(actor.maxMp, actor.mp + h);
    } else if (a.effect == 2 && a.effectTarget >= 3 && a.effectTarget <= 5) {
        if (a.effectTarget == 3) actor.attackBoost = std::min(100, actor.attackBoost + a.power);
        if (a.effectTarget == 4) actor.magicBoost = std::min(100, actor.magicBoost + a.power);
        if (a.effectTarget == 5) actor.guardBoost = std::min(50, actor.guardBoost + a.power);
    } else if (a.effect == 3) {
        if (dice.upTo(99) + 1 < a.power && dice.upTo(99) + 1 > target.sleepResist) {
            int r3 = heroActs ? dice.upTo(actor.level) : dice.upTo(actor.level / 2);
            if (r3 > 0) target.sleepTurns = r3 / 10 + (heroActs ? 2 : 1);
        }
    } else if (a.effect == 4) {
        if (dice.upTo(99) + 1 < a.power && dice.upTo(99) + 1 > target.sealResist) target.sealed = true;
    } else if (actionNumber == 2) {
        if (dice.upTo(100) <= 25 * (battleTurn + 1) && !escapeBlocked) out.escaped = true;
    }
    return out;
}

void payHero(Fighter& f, const ActionDef& a, Hero& hero, int itemSlot, Dice& dice) {
    if (a.costKind == 1) f.hp = f.hp <= a.cost ? 1 : f.hp - a.cost;
    else if (a.costKind == 2) f.mp = std::max(0, f.mp - a.cost);
    else if (a.costKind == 3 && itemSlot >= 0 && dice.upTo(99) + 1 <= a.cost)
        hero.items.erase(hero.items.begin() + itemSlot);
}

void payMonster(Fighter& f, const ActionDef& a) {
    if (a.costKind == 1) f.hp = f.hp <= a.cost ? 1 : f.hp - a.cost;
    else if (a.costKind == 2) f.mp = f.mp <= a.cost ? 1 : f.mp - a.cost;
}

// What an action is expected to do as damage, for the player's choice.
double expectedDamage(const ActionDef& a, const Fighter& actor, const Fighter& target, bool heroActs) {
    if (a.effect != 1 || a.effectTarget != 1) return 0;
    double dicePart = actor.level * (a.diceSides <= 1 ? 1.0 : (a.diceSides + 1) / 2.0);
    double grow = 1.0 + a.spreadPct / 200.0;
    if (a.formula == 1) {
        double base = a.power + actor.attack - target.armorClass / 2;
        return base <= 0 ? 0.5 : base * grow + dicePart;
    }
    if (a.formula == 2) return std::max(0.0, (a.power - target.magicDefense) * grow + dicePart);
    (void)heroActs;
    return a.power * grow + dicePart;
}

double expectedHeal(const ActionDef& a, int level) {
    return a.power * (1.0 + a.spreadPct / 200.0) + level * (a.diceSides <= 1 ? 1.0 : (a.diceSides + 1) / 2.0);
}

struct Choice {
    int action = 1;
    int itemSlot = -1;
};

Choice choose(const Hero& hero, const Fighter& me, const Fighter& monster, const DataTables& t) {
    // Heal below a third.
    if (me.hp * 3 < me.maxHp) {
        int missing = me.maxHp - me.hp;
        int best = 0;
        double bestScore = 0;
        for (int s : hero.spells) {
            const ActionDef& a = t.actions[s];
            if (a.effect != 2 || a.effectTarget != 1 || (a.usableIn != 2 && a.usableIn != 3)) continue;
            if (a.costKind == 2 && (me.mp < a.cost || me.sealed)) continue;
            double heal = std::min<double>(expectedHeal(a, me.level), missing);
            double score = heal - a.cost * 0.5;
            if (score > bestScore) bestScore = score, best = s;
        }
        if (best) return {best, -1};
        for (std::size_t i = 0; i < hero.items.size(); ++i) {
            const ActionDef& a = t.actions[t.items[hero.items[i]].useAction];
            if (t.items[hero.items[i]].kind == 4 && a.effect == 2 && a.effectTarget == 1)
                return {t.items[hero.items[i]].useAction, static_cast<int>(i)};
        }
    }
    // The sword, unless a spell clearly does more and leaves MP for two heals.
    const ActionDef& sword = t.actions[1];
    double swordDamage = expectedDamage(sword, me, monster, true);
    int best = 1;
    double bestDamage = swordDamage * 1.3;
    for (int s : hero.spells) {
        const ActionDef& a = t.actions[s];
        if (a.usableIn != 2 && a.usableIn != 3) continue;
        if (a.costKind == 2 && (me.sealed || me.mp < a.cost + 10)) continue;
        double d = expectedDamage(a, me, monster, true);
        if (d > bestDamage) bestDamage = d, best = s;
    }
    return {best, -1};
}

int monsterChoice(const EnemyDef& e, int battleTurn, Dice& dice) {
    if (e.actionChances[0] == 0) return e.actions[battleTurn % 4];
    int r = dice.upTo(100);
    for (int i = 0; i < 4; ++i) {
        if (r < e.actionChances[i]) return e.actions[i];
        r -= e.actionChances[i];
    }
    return e.actions[3];
}

}  // namespace

Fighter heroFighter(const Hero& hero, const DataTables& t) {
    Fighter f;
    f.level = hero.level;
    f.hp = hero.hp, f.maxHp = hero.maxHp, f.mp = hero.mp, f.maxMp = hero.maxMp;
    f.attack = hero.baseAp;
    f.armorClass = hero.baseAc;
    f.sleepResist = 50;
    f.sealResist = 50;
    for (int n : {hero.weapon, hero.armor, hero.shield}) {
        const ItemDef& item = t.items[n];
        f.attack += item.apBonus;
        f.armorClass += item.acBonus;
        f.magicDefense += item.magicDefBonus;
        f.sleepResist += item.sleepResistBonus & 0xFF;
        f.sealResist += item.sealResistBonus & 0xFF;
    }
    f.sleepResist &= 0xFF;
    f.sealResist &= 0xFF;
    return f;
}

BattleResult fight(Hero& hero, int enemy, const DataTables& t, Dice& dice, bool escapeBlocked) {
    const EnemyDef& e = t.enemies[enemy];
    Fighter me = heroFighter(hero, t);
    Fighter monster;
    monster.level = e.level;
    monster.hp = e.hp, monster.maxHp = e.maxHp, monster.mp = e.mp, monster.maxMp = e.maxMp;
    monster.attack = e.attack, monster.armorClass = e.armorClass, monster.magicDefense = e.magicDefense;
    monster.sleepResist = e.sleepResist, monster.sealResist = e.sealResist;
    BattleResult result;
    int turn = 1;
    const int kTurnLimit = 200;
    while (turn < kTurnLimit) {
        Choice c = choose(hero, me, monster, t);
        perform(true, me, monster, c.action, turn, escapeBlocked, t, dice);
        payHero(me, t.actions[c.action], hero, c.itemSlot, dice);
        if (monster.hp == 0) {
            result.won = true;
            break;
        }
        bool heroAwake = false;
        while (!heroAwake) {
            bool acts = true;
            if (monster.sleepTurns > 0) {
                monster.sleepTurns -= dice.upTo(1);
                if (monster.sleepTurns > 0) acts = false;
                else monster.sleepTurns = 0;
            }
            if (acts) {
                int action = monsterChoice(e, turn, dice);
                const ActionDef& a = t.actions[action];
                bool affordable = !(a.costKind == 1 && monster.hp <= a.cost) &&
                                  !(a.costKind == 2 && (monster.mp < a.cost || monster.sealed));
                if (affordable) {
                    Outcome o = perform(false, monster, me, action, turn, escapeBlocked, t, dice);
                    payMonster(monster, a);
                    if (o.escaped) {
                        result.monsterFled = true;
                        result.turns = turn;
                        hero.hp = me.hp, hero.mp = me.mp;
                        return result;
                    }
                }
            }
            if (me.hp == 0) {
                result.heroFell = true;
                result.turns = turn;
                hero.hp = 0, hero.mp = me.mp;
                return result;
            }
            ++turn;
            if (me.sleepTurns > 0) {
                me.sleepTurns -= dice.upTo(1);
                if (me.sleepTurns <= 0) me.sleepTurns = 0, heroAwake = true;
            } else {
                heroAwake = true;
            }
        }
    }
    result.turns = turn;
    hero.hp = me.hp, hero.mp = me.mp;
    return result;
}

void takeRewards(Hero& hero, int enemy, const DataTables& t, Dice& dice) {
    const EnemyDef& e = t.enemies[enemy];
    hero.exp = std::min(99999, hero.exp + e.expReward);
    hero.gold = std::min(999999, hero.gold + e.goldReward);
    while (hero.level < 99 && hero.exp >= t.levels[hero.level - 1].expToNext) {
        const LevelRow& row = t.levels[hero.level];
        hero.maxHp += row.maxHp, hero.maxMp += row.maxMp, hero.baseAp += row.ap, hero.baseAc += row.ac;
        if (row.learnSpell > 0 && hero.spells.size() < 12) hero.spells.push_back(row.learnSpell);
        ++hero.level;
    }
    if (e.dropItem != 0 && dice.upTo(999) + 1 <= 10 * e.dropChance && hero.items.size() < 10)
        hero.items.push_back(e.dropItem);
}

}  // namespace balance
