// The one hero: derived statistics, the item and spell lists, and the dice.
#include "shared/hero.h"

#include "shared/tables.h"

HeroState hero;
HeroPosition heroPosition;
std::int32_t lastSaveSlot = 0;

namespace {

constexpr int kMaxListedNumber = 255;  // item and action numbers are bytes
constexpr std::uint16_t kNewGameGold = 300;
constexpr std::uint8_t kBaseResist = 50;

// A Shift-JIS lead byte: the character goes on in the next byte.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The name cut to at most maxBytes without splitting a full-width character.
std::string clipName(const std::string& name, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < name.size()) {
        const std::size_t width = isLeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1;
        if (end + width > maxBytes) break;
        end += width;
    }
    return name.substr(0, end);
}

template <std::size_t N>
bool putInFirstEmptySlot(std::array<std::uint8_t, N>& slots, int number) {
    if (number < 0 || number > kMaxListedNumber) return false;
    for (std::uint8_t& slot : slots) {
        if (slot == 0) {
            // Putting in number 0 changes nothing: 0 is what an empty slot holds.
            slot = static_cast<std::uint8_t>(number);
            return true;
        }
    }
    return false;
}

}  // namespace

void recomputeHeroStats() {
    const ItemDef& w = itemDefs[hero.weapon];
    const ItemDef& a = itemDefs[hero.armor];
    const ItemDef& s = itemDefs[hero.shield];
    // The stored widths wrap: 16 bits for attack, armour and magic defence,
    // 8 bits (low byte of each bonus) for the two resistances.
    hero.ap = static_cast<std::uint16_t>(w.apBonus + a.apBonus + s.apBonus + hero.baseAp);
    hero.ac = static_cast<std::uint16_t>(w.acBonus + a.acBonus + s.acBonus + hero.baseAc);
    hero.magicDefense = static_cast<std::uint16_t>(w.magicDefBonus + a.magicDefBonus + s.magicDefBonus);
    const auto lowByte = [](std::int16_t bonus) { return static_cast<std::uint8_t>(bonus & 0xFF); };
    hero.sleepResist = static_cast<std::uint8_t>(kBaseResist + lowByte(w.sleepResistBonus) +
                                                 lowByte(a.sleepResistBonus) + lowByte(s.sleepResistBonus));
    hero.sealResist = static_cast<std::uint8_t>(kBaseResist + lowByte(w.sealResistBonus) + lowByte(a.sealResistBonus) +
                                                lowByte(s.sealResistBonus));
}

int listSpells(std::array<int, 12>& out, int context) {
    int count = 0;
    for (std::uint8_t spell : hero.spells) {
        if (spell == 0) continue;
        const int usableIn = actionDefs[spell].usableIn;
        if (usableIn == context || usableIn == kUsableAnywhere) out[count++] = spell;
    }
    return count;
}

int countItems() {
    int count = 0;
    while (count < static_cast<int>(hero.items.size()) && hero.items[count] != 0) ++count;
    return count;
}

bool inventoryFull() {
    for (std::uint8_t item : hero.items) {
        if (item == 0) return false;
    }
    return true;
}

bool addItem(int item) { return putInFirstEmptySlot(hero.items, item); }

bool removeItemAt(int slot) {
    const int last = static_cast<int>(hero.items.size()) - 1;
    if (slot < 0 || slot > last) return false;
    // The list stays packed: the later items move up one slot.
    for (int i = slot; i < last; ++i) hero.items[i] = hero.items[i + 1];
    hero.items[last] = 0;
    return true;
}

bool addSpell(int action) { return putInFirstEmptySlot(hero.spells, action); }

void startNewGame(const std::string& name) {
    const LevelRow& first = levelTable[0];
    hero = HeroState{};
    hero.name = clipName(name, kMaxNameBytes);
    hero.level = 1;
    hero.hp = hero.maxHp = static_cast<std::uint16_t>(first.maxHp);
    hero.mp = hero.maxMp = static_cast<std::uint16_t>(first.maxMp);
    hero.baseAp = hero.ap = static_cast<std::uint16_t>(first.ap);
    hero.baseAc = hero.ac = static_cast<std::uint16_t>(first.ac);
    hero.sleepResist = kBaseResist;
    hero.sealResist = kBaseResist;
    hero.gold = kNewGameGold;
    hero.deepestFloor = 1;
    const int firstSpell = first.learnSpell & 0xFFFF;
    if (firstSpell >= 1 && firstSpell <= kMaxListedNumber) addSpell(firstSpell);
    lastSaveSlot = 0;
}

void resetHero() {
    hero = HeroState{};
    heroPosition = HeroPosition{};
    lastSaveSlot = 0;
}
