#include "battle_sim.h"

#include "battle/action_rules.h"
#include "battle/reward_rules.h"

#include <algorithm>

namespace balance {

namespace {

using datacheck::DataTables;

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

namespace {

// The battle rules take a plain function for chance; it draws from the dice of
// the fight in progress.
Dice* currentDice = nullptr;
int simulatedRandom(int n) { return currentDice->upTo(n); }

HeroState battleHero(const Hero& hero, const DataTables& t) {
    const Fighter f = heroFighter(hero, t);
    HeroState h;
    h.name = "hero";
    h.level = static_cast<std::uint8_t>(hero.level);
    h.hp = static_cast<std::uint16_t>(hero.hp), h.maxHp = static_cast<std::uint16_t>(hero.maxHp);
    h.mp = static_cast<std::uint16_t>(hero.mp), h.maxMp = static_cast<std::uint16_t>(hero.maxMp);
    h.ap = static_cast<std::uint16_t>(f.attack), h.ac = static_cast<std::uint16_t>(f.armorClass);
    h.magicDefense = static_cast<std::uint16_t>(f.magicDefense);
    h.sleepResist = static_cast<std::uint8_t>(f.sleepResist), h.sealResist = static_cast<std::uint8_t>(f.sealResist);
    return h;
}

}  // namespace

BattleResult fight(Hero& hero, int enemy, const DataTables& t, Dice& dice, bool escapeBlocked) {
    currentDice = &dice;
    HeroState h = battleHero(hero, t);
    EnemyDef monster = t.enemies[enemy];
    BattleResult result;
    battleRules::Circumstances when;
    when.escapeBlocked = escapeBlocked;
    const int kTurnLimit = 200;
    while (when.battleTurn < kTurnLimit) {
        hero.hp = h.hp, hero.mp = h.mp;
        Fighter me = heroFighter(hero, t);
        me.sealed = h.magicSealed != 0;
        Fighter them;
        them.level = monster.level, them.armorClass = monster.armorClass, them.magicDefense = monster.magicDefense;
        const Choice c = choose(hero, me, them, t);
        when.fromItem = c.itemSlot >= 0;
        const battleRules::Report deed =
            battleRules::heroAction(c.action, t.actions, when, h, monster, simulatedRandom);
        if (deed.itemUsedUp) hero.items.erase(hero.items.begin() + c.itemSlot);
        if (monster.hp == 0) {
            result.won = true;
            break;
        }
        while (true) {
            const battleRules::Report turn = battleRules::monsterTurn(t.actions, when, monster, h, simulatedRandom);
            if (h.hp == 0) {
                result.heroFell = true;
                break;
            }
            if (turn.escaped) {
                result.monsterFled = true;
                break;
            }
            ++when.battleTurn;
            if (h.sleepTurns <= 0) break;
            h.sleepTurns = static_cast<std::int16_t>(h.sleepTurns - dice.upTo(1));
            if (h.sleepTurns <= 0) {
                h.sleepTurns = 0;
                break;
            }
        }
        if (result.heroFell || result.monsterFled) break;
    }
    result.turns = when.battleTurn;
    hero.hp = h.hp, hero.mp = h.mp;
    return result;
}

HitRange heroHits(const Hero& hero, int enemy, const DataTables& t, Dice& dice, int samples) {
    currentDice = &dice;
    HitRange range{1 << 30, 0};
    for (int k = 0; k < samples; ++k) {
        HeroState h = battleHero(hero, t);
        EnemyDef monster = t.enemies[enemy];
        battleRules::Circumstances when;
        const battleRules::Report deed =
            battleRules::heroAction(battleRules::kAttackAction, t.actions, when, h, monster, simulatedRandom);
        range.least = static_cast<int>(std::min<battleRules::Amount>(range.least, deed.amount));
        range.most = static_cast<int>(std::max<battleRules::Amount>(range.most, deed.amount));
    }
    return range;
}

HitRange monsterHits(const Hero& hero, int enemy, const DataTables& t, Dice& dice, int samples) {
    currentDice = &dice;
    HitRange range{1 << 30, 0};
    for (int k = 0; k < samples; ++k) {
        HeroState h = battleHero(hero, t);
        h.hp = h.maxHp = 9999;  // the whole blow counts, whatever the hero's HP
        EnemyDef monster = t.enemies[enemy];
        battleRules::Circumstances when;
        when.battleTurn = 1 + k % 4;  // every move of a monster that takes them in turn
        battleRules::monsterTurn(t.actions, when, monster, h, simulatedRandom);
        const int lost = 9999 - h.hp;
        if (lost > 0) range.least = std::min(range.least, lost);
        range.most = std::max(range.most, lost);
    }
    if (range.most == 0) range.least = 0;
    return range;
}

void raiseLevels(Hero& hero, const DataTables& t) {
    // The level-ups are the game's own; only the hero's shape differs.
    HeroState h;
    h.level = static_cast<std::uint8_t>(hero.level);
    h.exp = static_cast<std::uint32_t>(hero.exp);
    h.maxHp = static_cast<std::uint16_t>(hero.maxHp), h.maxMp = static_cast<std::uint16_t>(hero.maxMp);
    h.baseAp = static_cast<std::uint16_t>(hero.baseAp), h.baseAc = static_cast<std::uint16_t>(hero.baseAc);
    for (std::size_t i = 0; i < hero.spells.size() && i < h.spells.size(); ++i)
        h.spells[i] = static_cast<std::uint8_t>(hero.spells[i]);
    rewardRules::gainLevels(h, t.levels);
    hero.level = h.level;
    hero.maxHp = h.maxHp, hero.maxMp = h.maxMp, hero.baseAp = h.baseAp, hero.baseAc = h.baseAc;
    hero.spells.clear();
    for (std::uint8_t spell : h.spells)
        if (spell != 0) hero.spells.push_back(spell);
}

void takeRewards(Hero& hero, int enemy, const DataTables& t, Dice& dice) {
    currentDice = &dice;
    const EnemyDef& e = t.enemies[enemy];
    hero.exp = static_cast<int>(rewardRules::addCapped(static_cast<std::uint32_t>(hero.exp), e.expReward, kExpCap));
    hero.gold = static_cast<int>(rewardRules::addCapped(static_cast<std::uint32_t>(hero.gold), e.goldReward, kGoldCap));
    raiseLevels(hero, t);
    if (hero.items.size() < 10 && rewardRules::itemDropped(e.dropItem, e.dropChance, simulatedRandom))
        hero.items.push_back(e.dropItem);
}

}  // namespace balance
