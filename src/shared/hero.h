// The one hero, the hero's place in the castle and the list operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct HeroState {
    std::string name;  // Shift-JIS, at most 12 bytes
    std::uint8_t level = 0;
    std::uint16_t hp = 0, maxHp = 0;
    std::uint16_t mp = 0, maxMp = 0;
    std::uint16_t baseAp = 0, baseAc = 0;
    std::uint32_t exp = 0;
    std::uint16_t ap = 0, ac = 0;
    std::uint16_t magicDefense = 0;
    std::uint8_t sleepResist = 0;
    std::uint8_t sealResist = 0;
    std::int16_t attackBoost = 0;  // battle only, -50..100
    std::int16_t magicBoost = 0;   // battle only, -50..100
    std::int16_t guardBoost = 0;   // battle only, -50..50
    std::int16_t sleepTurns = 0;   // battle only
    std::uint8_t magicSealed = 0;  // battle only
    std::uint8_t weapon = 0, armor = 0, shield = 0;
    std::uint32_t gold = 0;
    std::array<std::uint8_t, 12> spells{};
    std::array<std::uint8_t, 10> items{};
    std::array<std::uint8_t, 2> reserved{};
    std::array<std::uint8_t, 20> valuables{};
    std::array<std::uint8_t, 100> flags{};
    std::uint16_t deepestFloor = 0;
};

// Where the hero stands; saved with the hero, owned by the dungeon.
struct HeroPosition {
    std::int32_t floor = 0;
    std::int32_t posX = 0;
    std::int32_t posY = 0;
    std::int32_t facing = 0;  // 0 north, 1 east, 2 south, 3 west
};

extern HeroState hero;
extern HeroPosition heroPosition;
extern std::int32_t lastSaveSlot;  // 1..4 last written or read, 0 none

inline constexpr std::uint32_t kExpCap = 99999;
inline constexpr std::uint32_t kGoldCap = 999999;
inline constexpr int kMaxNameBytes = 12;

void recomputeHeroStats();
// Known spells usable in kUsableInCamp or kUsableInBattle, in slot order.
int listSpells(std::array<int, 12>& out, int context);
int countItems();
bool inventoryFull();
bool addItem(int item);
bool removeItemAt(int slot);
bool addSpell(int action);
void startNewGame(const std::string& name);
// Hero, position and lastSaveSlot back to zero (tests).
void resetHero();
