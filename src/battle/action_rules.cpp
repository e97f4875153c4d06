/*
 * Resolves one battle action at a time, for the hero or for a monster, and returns a report of
 * text lines, sounds and flags. Both sides are copied into a common Fighter, so the same formulas
 * serve either direction; the effect is worked out on the copies, the price is taken from the
 * actor, and only then are the changed values stored back. Randomness comes in through the passed
 * function, whose argument is the highest value it may return, so the number and order of draws
 * are part of the behaviour. Amounts stay in the wide Amount type until they are clamped into a
 * pool.
 */
#include "battle/action_rules.h"

#include "frame/sound.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace battleRules {

namespace {

// The attribute has the compiler check the arguments against the pattern. It sits on a separate
// declaration because GCC does not accept it in this place on a definition.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list measure;
    // The measuring pass uses up its argument list, so the writing pass needs one of its own.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra byte is for the terminator, which lands on the one the string already keeps behind
    // its last character. A pattern that fails to format gives an empty string.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, pattern, args);
    va_end(args);
    return text;
}

std::string joined(const std::string& name, const std::string& text) { return name + text; }

// Physical damage ignores the target's armour only on a critical hit.
struct Damage {
    Amount amount = 0;
    bool critical = false;
};

// A critical hit passes over both armour and guard, while the actor's attack boost counts either
// way. The result can be zero or negative, which hitPoints treats as a miss.
Damage physicalDamage(const ActionDef& action, const Fighter& actor, const Fighter& target, RandomInt random) {
    Damage damage;
    const int roll = rollPercent(random);
    // The roll runs from 1 to 100, so a chance of 0 never gives a critical hit and 100 always
    // does.
    if (roll <= action.criticalPct) {
        damage.critical = true;
        // The hero's critical hit doubles his attack; the monster's does not.
        const Amount attack = actor.isHero ? 2 * Amount{actor.attack} : actor.attack;
        // With power 10 and attack 30, the hero starts from 10 + 60 = 70 and a monster from 40,
        // before spread and dice.
        damage.amount = spread(action.power + attack, action.spreadPct, random);
        damage.amount += rollDice(action.diceSides, actor.level, random);
        damage.amount = applyBoost(damage.amount, actor.attackBoost);
        return damage;
    }
    // Half the armour counts, rounded down: power 10, attack 30 and armour 21 leave 10 + 30 - 10 =
    // 30.
    const Amount base = Amount{action.power} + actor.attack - target.armorClass / 2;
    if (base <= 0) {
        // Too weak to get through: a coin toss between a miss and a scratch.
        damage.amount = random(1);
        return damage;
    }
    damage.amount = spread(base, action.spreadPct, random) + rollDice(action.diceSides, actor.level, random);
    damage.amount = applyBoost(damage.amount, actor.attackBoost);
    damage.amount = applyGuard(damage.amount, target.guardBoost);
    return damage;
}

// Magic defence is subtracted whole, unlike armour, which counts by half. The sum can be negative
// when the defence exceeds the power, so the callers clamp it after applying guard.
Amount magicalAmount(const ActionDef& action, const Fighter& actor, const Fighter& target, RandomInt random) {
    return spread(Amount{action.power} - target.magicDefense, action.spreadPct, random) +
           rollDice(action.diceSides, actor.level, random);
}

// Neither side's attack or defence enters here; of the fighters, only the actor's level matters,
// as the number of dice.
Amount fixedAmount(const ActionDef& action, const Fighter& actor, RandomInt random) {
    return spread(action.power, action.spreadPct, random) + rollDice(action.diceSides, actor.level, random);
}

// Chooses the formula, reports the outcome and takes the damage from the target's HP. The actor's
// boosts apply to physical and magical damage but not to the fixed formula, whereas guard lowers
// all but critical hits and the scratch.
void hitPoints(const ActionDef& action, Fighter& actor, Fighter& target, Report& report, RandomInt random) {
    Damage damage;
    if (action.formula == kFormulaPhysical) {
        damage = physicalDamage(action, actor, target, random);
    } else if (action.formula == kFormulaMagical) {
        damage.amount = magicalAmount(action, actor, target, random);
        damage.amount = applyBoost(damage.amount, actor.magicBoost);
        damage.amount = applyGuard(damage.amount, target.guardBoost);
        // Keeps a negative result out of report.amount as well as out of the HP.
        damage.amount = std::max<Amount>(damage.amount, 0);
    } else {
        damage.amount = fixedAmount(action, actor, random);
        damage.amount = applyGuard(damage.amount, target.guardBoost);
    }
    report.critical = damage.critical;
    report.amount = damage.amount;
    if (damage.amount <= 0) {
        report.sounds.push_back(kSoundMiss);
        report.lines.push_back(joined(target.name, action.failText));
        return;
    }
    report.sounds.push_back(kSoundHit);
    if (damage.critical) report.lines.push_back(actor.isHero ? "会心の一撃！" : "痛恨の一撃！");
    const std::string line = format("%sに%lldのダメージ！", target.name.c_str(), static_cast<long long>(damage.amount));
    // The limit is in bytes, not characters, and only the hero's attacks are split; a monster's
    // line stays whole at any length.
    if (actor.isHero && line.size() > kReportLineBytes) {
        // Long monster names: the amount goes on a line of its own.
        report.lines.push_back(format("%sに", target.name.c_str()));
        report.lines.push_back(format("%lldのダメージ！", static_cast<long long>(damage.amount)));
    } else {
        report.lines.push_back(line);
    }
    // The report keeps the full damage even when it exceeds what was left: 30 damage against 12 HP
    // reports 30 and leaves 0.
    target.hp = static_cast<int>(std::max<Amount>(target.hp - damage.amount, 0));
}

// Follows the shape of hitPoints with fewer modifiers: no critical hits, no boosts from the actor,
// and no guard against the fixed formula. The points leave the target and are not added to the
// actor's MP.
void drainMagic(const ActionDef& action, Fighter& actor, Fighter& target, Report& report, RandomInt random) {
    Amount amount = 0;
    if (action.formula == kFormulaPhysical) {
        const Amount base = Amount{action.power} + actor.attack - target.armorClass / 2;
        if (base <= 0) {
            amount = random(1);
        } else {
            amount = spread(base, action.spreadPct, random) + rollDice(action.diceSides, actor.level, random);
            amount = applyGuard(amount, target.guardBoost);
        }
    } else if (action.formula == kFormulaMagical) {
        amount = applyGuard(magicalAmount(action, actor, target, random), target.guardBoost);
        amount = std::max<Amount>(amount, 0);
    } else {
        amount = fixedAmount(action, actor, random);
    }
    report.amount = amount;
    if (amount > 0) {
        report.sounds.push_back(kSoundHit);
        report.lines.push_back(format("%sのMPが%lld奪われた！", target.name.c_str(), static_cast<long long>(amount)));
        // As with damage, the reported amount may be larger than the MP the target still had.
        target.mp = static_cast<int>(std::max<Amount>(target.mp - amount, 0));
    } else {
        report.sounds.push_back(kSoundMiss);
        report.lines.push_back(joined(target.name, action.failText));
    }
}

// Returns a pointer into the fighter, so callers change the boost in place. It is null for other
// targets; harm and help dereference it only under the three boost cases, and a new boost target
// must be added in all of these places.
int* boostField(Fighter& fighter, int effectTarget) {
    switch (effectTarget) {
        case kTargetAttackBoost: return &fighter.attackBoost;
        case kTargetMagicBoost: return &fighter.magicBoost;
        case kTargetGuardBoost: return &fighter.guardBoost;
        default: return nullptr;
    }
}

// Any target other than guard or magic gets the attack ceiling, so call it only for a boost
// target.
int boostCeiling(int effectTarget) {
    return effectTarget == kTargetGuardBoost   ? kGuardBoostCeiling
           : effectTarget == kTargetMagicBoost ? kMagicBoostCeiling
                                               : kAttackBoostCeiling;
}

void harm(const ActionDef& action, Fighter& actor, Fighter& target, Report& report, RandomInt random) {
    switch (action.effectTarget) {
        case kTargetHp: hitPoints(action, actor, target, report, random); return;
        case kTargetMp: drainMagic(action, actor, target, report, random); return;
        case kTargetAttackBoost:
        case kTargetMagicBoost:
        case kTargetGuardBoost: {
            // A weakening never misses.
            int& boost = *boostField(target, action.effectTarget);
            // The power is taken off as percentage points without spread or dice, and the boost
            // may go below zero down to the floor, where it then reduces what the fighter deals or
            // raises what it takes.
            boost = std::max(boost - action.power, kBoostFloor);
            report.sounds.push_back(kSoundWeaken);
            report.lines.push_back(joined(target.name, action.successText));
            return;
        }
        default: return;  // an unknown target: nothing happens, the price is still paid
    }
}

// Acts on the actor alone, so healing and strengthening cannot reach the opponent. Neither can
// miss, and both report success even when the pool or boost is already full.
void help(const ActionDef& action, Fighter& actor, Report& report, RandomInt random) {
    switch (action.effectTarget) {
        case kTargetHp:
        case kTargetMp: {
            const Amount amount = fixedAmount(action, actor, random);
            // Recorded before the ceiling is applied: healing 50 at 90 of 100 HP reports 50 but
            // adds 10.
            report.amount = amount;
            report.sounds.push_back(kSoundRecover);
            report.lines.push_back(joined(actor.name, action.successText));
            // A reference, so the assignment below changes the actor's HP or MP directly.
            int& pool = action.effectTarget == kTargetHp ? actor.hp : actor.mp;
            const int ceiling = action.effectTarget == kTargetHp ? actor.maxHp : actor.maxMp;
            // A negative amount from odd data must not wrap the 16-bit pool.
            pool = static_cast<int>(std::max<Amount>(std::min<Amount>(pool + amount, ceiling), 0));
            return;
        }
        case kTargetAttackBoost:
        case kTargetMagicBoost:
        case kTargetGuardBoost: {
            int& boost = *boostField(actor, action.effectTarget);
            boost = std::min(boost + action.power, boostCeiling(action.effectTarget));
            report.sounds.push_back(kSoundBoost);
            report.lines.push_back(joined(actor.name, action.successText));
            return;
        }
        default: return;
    }
}

void statusResult(bool landed, const ActionDef& action, const Fighter& target, Report& report) {
    report.sounds.push_back(landed ? kSoundWeaken : kSoundMiss);
    report.lines.push_back(joined(target.name, landed ? action.successText : action.failText));
}

void putToSleep(const ActionDef& action, Fighter& actor, Fighter& target, Report& report, RandomInt random) {
    // Three rolls, each drawn only when the one before passed.
    bool landed = rollPercent(random) < action.power && rollPercent(random) > target.sleepResist;
    int depth = 0;
    if (landed) {
        // The depth runs from 0 to the hero's level, or to half a monster's level, and a depth of
        // 0 counts as a failure even after both percentage rolls passed.
        depth = random(actor.isHero ? actor.level : actor.level / 2);
        landed = depth > 0;
    }
    // A depth of 25 gives a monster 2 + 2 = 4 turns and the hero 2 + 1 = 3.
    if (landed) target.sleepTurns = depth / 10 + (target.isHero ? 1 : 2);
    statusResult(landed, action, target, report);
}

void seal(const ActionDef& action, Fighter& target, Report& report, RandomInt random) {
    // The resistance is rolled only if the power roll passed. The actor's level plays no part,
    // unlike in sleep.
    const bool landed = rollPercent(random) < action.power && rollPercent(random) > target.sealResist;
    // The refusal checks compare with exactly 1, so the seal must be stored as this value.
    if (landed) target.magicSealed = 1;
    statusResult(landed, action, target, report);
}

// Sets report.escaped and leaves the fighters untouched; ending the battle is up to whoever reads
// the report.
void flee(const Circumstances& when, Fighter& actor, Fighter& target, Report& report, RandomInt random) {
    report.sounds.push_back(kSoundFlee);
    const int roll = random(100);
    // The roll is 0 to 100, so turn 0 succeeds on 0 to 25, turn 1 on 0 to 50, and from turn 3 on
    // escape is certain unless blocked. The roll is drawn even when escape is blocked, so blocking
    // does not shift later draws.
    if (roll <= 25 * (when.battleTurn + 1) && !when.escapeBlocked) {
        report.escaped = true;
        return;
    }
    if (actor.isHero) {
        report.lines.push_back("しかし、まわりこまれてしまった！");
    } else {
        report.lines.push_back(format("%sはうまくまわりこんだ！", target.name.c_str()));
    }
}

}  // namespace

// ---- fighters ----------------------------------------------------------------------

Fighter fighterOf(const HeroState& hero) {
    // Takes the hero's derived ap and ac, so those must be up to date before an action is
    // resolved.
    Fighter f;
    f.name = hero.name;
    f.isHero = true;
    f.level = hero.level;
    f.attack = hero.ap;
    f.armorClass = hero.ac;
    f.magicDefense = hero.magicDefense;
    f.sleepResist = hero.sleepResist;
    f.sealResist = hero.sealResist;
    f.hp = hero.hp;
    f.maxHp = hero.maxHp;
    f.mp = hero.mp;
    f.maxMp = hero.maxMp;
    f.attackBoost = hero.attackBoost;
    f.magicBoost = hero.magicBoost;
    f.guardBoost = hero.guardBoost;
    f.sleepTurns = hero.sleepTurns;
    f.magicSealed = hero.magicSealed;
    return f;
}

Fighter fighterOf(const EnemyDef& monster) {
    // isHero keeps its default here, and the rules branch on it for critical hits, sleep, prices
    // and wording.
    Fighter f;
    f.name = monster.name;
    f.level = monster.level;
    f.attack = monster.attack;
    f.armorClass = monster.armorClass;
    f.magicDefense = monster.magicDefense;
    f.sleepResist = monster.sleepResist;
    f.sealResist = monster.sealResist;
    f.hp = monster.hp;
    f.maxHp = monster.maxHp;
    f.mp = monster.mp;
    f.maxMp = monster.maxMp;
    f.attackBoost = monster.attackBoost;
    f.magicBoost = monster.magicBoost;
    f.guardBoost = monster.guardBoost;
    f.sleepTurns = monster.sleepTurns;
    f.magicSealed = monster.magicSealed;
    return f;
}

// Writes back only what an action can change; level, attack, defences and maximums stay as they
// were. The casts narrow to the stored widths, which is why the effects clamp HP and MP at zero
// first: a -1 would be stored as 65535.
void storeInto(const Fighter& f, HeroState& hero) {
    hero.hp = static_cast<std::uint16_t>(f.hp);
    hero.mp = static_cast<std::uint16_t>(f.mp);
    hero.attackBoost = static_cast<std::int16_t>(f.attackBoost);
    hero.magicBoost = static_cast<std::int16_t>(f.magicBoost);
    hero.guardBoost = static_cast<std::int16_t>(f.guardBoost);
    hero.sleepTurns = static_cast<std::int16_t>(f.sleepTurns);
    hero.magicSealed = static_cast<std::uint8_t>(f.magicSealed);
}

void storeInto(const Fighter& f, EnemyDef& monster) {
    monster.hp = static_cast<std::uint16_t>(f.hp);
    monster.mp = static_cast<std::uint16_t>(f.mp);
    monster.attackBoost = static_cast<std::int16_t>(f.attackBoost);
    monster.magicBoost = static_cast<std::int16_t>(f.magicBoost);
    monster.guardBoost = static_cast<std::int16_t>(f.guardBoost);
    monster.sleepTurns = static_cast<std::int16_t>(f.sleepTurns);
    monster.magicSealed = static_cast<std::int16_t>(f.magicSealed);
}

// ---- building blocks ---------------------------------------------------------------

int rollPercent(RandomInt random) { return random(99) + 1; }

// Spread only moves a value away from zero: a base of 50 with 20 percent gives 50 to 60. The
// division drops fractions, so small bases may not change at all.
Amount spread(Amount base, int spreadPct, RandomInt random) { return base + base * random(spreadPct) / 100; }

// Each die gives 1 to sides, so 3 dice of 6 sides add 3 to 18. A count of zero or less adds
// nothing and draws nothing.
Amount rollDice(int sides, int count, RandomInt random) {
    Amount sum = 0;
    for (int i = 0; i < count; ++i) sum += Amount{random(sides - 1)} + 1;
    return sum;
}

// The boost is a percentage: 40 with a boost of 25 becomes 50, and with -25 becomes 30.
Amount applyBoost(Amount x, int boost) { return boost == 0 ? x : x + x * boost / 100; }

// The reduction is rounded towards zero, which favours the damage: 45 with a guard of 10 loses 4,
// not 4.5, and stays at 41. A negative guard raises the amount.
Amount applyGuard(Amount x, int guard) { return guard == 0 ? x : x - x * guard / 100; }

// Gives one line if the whole fits the byte limit, otherwise two.
std::vector<std::string> announcement(const std::string& actorName, const std::string& useText) {
    std::string whole = joined(actorName, useText);
    if (whole.size() <= kReportLineBytes) return {whole};
    // The name keeps the first full-width character of the text with it.
    const std::size_t head = std::min<std::size_t>(2, useText.size());
    return {actorName + useText.substr(0, head), useText.substr(head)};
}

// ---- effects and price -----------------------------------------------------------

void performEffect(int actionNumber, const ActionDef& action, const Circumstances& when, Fighter& actor,
                   Fighter& target, Report& report, RandomInt random) {
    // The effect code decides first; the action number is consulted only when the code is none of
    // the four, which is how fleeing is recognised.
    switch (action.effect) {
        case kEffectHarm: harm(action, actor, target, report, random); return;
        case kEffectHelp: help(action, actor, report, random); return;
        case kEffectSleep: putToSleep(action, actor, target, report, random); return;
        case kEffectSeal: seal(action, target, report, random); return;
        default:
            if (actionNumber == kFleeAction) {
                flee(when, actor, target, report, random);
            } else {
                report.lines.push_back("しかし、なにもおこらなかった！");
            }
            return;
    }
}

// Runs after the effect, so the price comes out of what the effect left. Healing 50 at 80 of 100
// HP for a cost of 10 HP stops at 100 and then ends at 90.
void payPrice(const ActionDef& action, const Circumstances& when, Fighter& actor, Report& report, RandomInt random) {
    switch (action.costKind) {
        case kCostHp:
            // Paying in blood never kills: the last point stays.
            actor.hp = actor.hp > action.cost ? actor.hp - action.cost : 1;
            return;
        case kCostMp:
            if (actor.isHero) {
                // Affordability is not tested here; a cost above the hero's MP simply takes him to
                // zero, so spellRefusal has to be asked beforehand.
                actor.mp = std::max(actor.mp - action.cost, 0);
            } else {
                // A monster that spends its last MP keeps one.
                actor.mp = actor.mp > action.cost ? actor.mp - action.cost : 1;
            }
            return;
        case kCostItemUse:
            // The cost is a percentage chance of losing the item: 100 always uses it up, 0 never
            // does. The item itself is not removed here, only flagged.
            if (actor.isHero && when.fromItem) report.itemUsedUp = rollPercent(random) <= action.cost;
            return;
        default: return;
    }
}

// ---- the hero's side ---------------------------------------------------------------

std::string refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotEnoughHp: return "HPが足りない。";
        case Refusal::NotEnoughMp: return "MPが足りない。";
        case Refusal::MagicSealed: return "しかし、魔法は封じ込まれている！";
        case Refusal::None: break;
    }
    return {};
}

// Changes nothing and draws nothing, so it can be asked before the player commits to a spell.
Refusal spellRefusal(const ActionDef& spell, const HeroState& hero) {
    // HP must exceed the cost, while MP may equal it: a cost of 10 is refused at 10 HP but
    // accepted at 10 MP.
    if (spell.costKind == kCostHp) return hero.hp > spell.cost ? Refusal::None : Refusal::NotEnoughHp;
    if (spell.costKind == kCostMp) {
        if (hero.mp < spell.cost) return Refusal::NotEnoughMp;
        // The seal blocks only what costs MP.
        if (hero.magicSealed == 1) return Refusal::MagicSealed;
    }
    return Refusal::None;
}

ItemUse itemUse(const ItemDef& item, const ActionTable& actions) {
    if (item.kind == kKindTool) {
        const int effect = actionRow(actions, item.useAction).effect;
        // The range test relies on the harm, help, sleep and seal codes being consecutive; a new
        // effect code placed between them would count as usable.
        return effect >= kEffectHarm && effect <= kEffectSeal ? ItemUse::Usable : ItemUse::NotNow;
    }
    if (isEquipment(item)) return ItemUse::NotNow;
    return ItemUse::Nothing;
}

Report heroAction(int actionNumber, const ActionTable& actions, const Circumstances& when, HeroState& hero,
                  EnemyDef& monster, RandomInt random) {
    const ActionDef& action = actionRow(actions, actionNumber);
    // The copies are taken once, so nothing may change hero or monster directly before storeInto,
    // or the change to a stored field would be overwritten.
    Fighter actor = fighterOf(hero);
    Fighter target = fighterOf(monster);
    Report report;
    report.action = actionNumber;
    report.lines = announcement(actor.name, action.useText);
    // Effect, price and store must keep this order: the price works on the actor the effect has
    // changed, and both copies are written back afterwards.
    performEffect(actionNumber, action, when, actor, target, report, random);
    payPrice(action, when, actor, report, random);
    storeInto(actor, hero);
    storeInto(target, monster);
    return report;
}

// ---- the monster's side ------------------------------------------------------------

int chooseMonsterAction(const EnemyDef& monster, int battleTurn, RandomInt random) {
    // A zero in the first chance switches the whole monster to a fixed rotation of four actions,
    // whatever its other chances say.
    if (monster.actionChances[0] == 0) {
        // In turn, so the first turn uses the second entry.
        return monster.actions[static_cast<std::size_t>(((battleTurn % 4) + 4) % 4)];
    }
    // Each chance takes its share off the roll. With chances 50, 30 and 20, a roll of 65 fails the
    // first, becomes 15 and picks the second.
    int roll = random(100);
    for (std::size_t i = 0; i < monster.actions.size(); ++i) {
        if (roll < monster.actionChances[i]) return monster.actions[i];
        roll -= monster.actionChances[i];
    }
    // Reached when the roll is not covered by the chances, for example a roll of 100 when they add
    // up to 100.
    return monster.actions.back();
}

Refusal monsterRefusal(const ActionDef& action, const EnemyDef& monster) {
    // Refusing at equality means payPrice always finds more HP than the cost here, unless the
    // effect itself lowered the monster's HP.
    if (action.costKind == kCostHp && monster.hp <= action.cost) return Refusal::NotEnoughHp;
    if (action.costKind == kCostMp) {
        if (monster.mp < action.cost) return Refusal::NotEnoughMp;
        if (monster.magicSealed == 1) return Refusal::MagicSealed;
    }
    return Refusal::None;
}

// Goes through sleep, choice, refusal, effect and price in that order. A monster that stays asleep
// or is refused its action ends the turn early, with the hero untouched and nothing paid.
Report monsterTurn(const ActionTable& actions, const Circumstances& when, EnemyDef& monster, HeroState& hero,
                   RandomInt random) {
    Report report;
    Fighter actor = fighterOf(monster);
    if (actor.sleepTurns > 0) {
        // A coin toss decides whether a turn of sleep is worked off, so sleep can last longer than
        // its count.
        actor.sleepTurns -= random(1);
        if (actor.sleepTurns > 0) {
            report.actorAsleep = true;
            report.lines.push_back(format("%sは眠っている………", actor.name.c_str()));
            storeInto(actor, monster);
            return report;
        }
        // Waking costs the monster nothing: it acts in this same turn.
        actor.sleepTurns = 0;
        report.lines.push_back(format("%sは目をさました！", actor.name.c_str()));
        // Stored at once because a refusal further down returns without storing the actor, and the
        // monster would then be asleep again next turn.
        storeInto(actor, monster);
    }

    report.action = chooseMonsterAction(monster, when.battleTurn, random);
    const ActionDef& action = actionRow(actions, report.action);
    // The use text is announced before the refusal check, so the player sees the attempt and then
    // why it failed. Lines are appended because a waking message may already be there.
    for (std::string& line : announcement(actor.name, action.useText)) report.lines.push_back(std::move(line));

    const Refusal refusal = monsterRefusal(action, monster);
    if (refusal != Refusal::None) {
        report.sounds.push_back(kSoundMiss);
        report.lines.push_back(refusalText(refusal));
        return report;
    }

    Fighter target = fighterOf(hero);
    performEffect(report.action, action, when, actor, target, report, random);
    payPrice(action, when, actor, report, random);
    storeInto(actor, monster);
    storeInto(target, hero);
    return report;
}

// Numbers outside the table fall back to row 0, so odd data cannot index past the end. The table
// must therefore have at least one row, and the returned reference lives only as long as the
// table.
const ActionDef& actionRow(const ActionTable& actions, int actionNumber) {
    if (actionNumber < 0 || actionNumber >= static_cast<int>(actions.size())) return actions[0];
    return actions[static_cast<std::size_t>(actionNumber)];
}

}  // namespace battleRules
