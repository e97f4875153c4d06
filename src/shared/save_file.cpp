// The save record: 216 little-endian bytes of hero and position per slot.
#include "shared/save_file.h"

#include "shared/floor_format.h"
#include "shared/hero.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Where each field lives in the record.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kNameField = 13;  // 12 bytes of text and the zero byte
constexpr std::size_t kLevelAt = 13;
constexpr std::size_t kHpAt = 14;
constexpr std::size_t kMaxHpAt = 16;
constexpr std::size_t kMpAt = 18;
constexpr std::size_t kMaxMpAt = 20;
constexpr std::size_t kBaseApAt = 22;
constexpr std::size_t kBaseAcAt = 24;
constexpr std::size_t kExpAt = 28;
constexpr std::size_t kApAt = 32;
constexpr std::size_t kAcAt = 34;
constexpr std::size_t kMagicDefenseAt = 36;
constexpr std::size_t kSleepResistAt = 38;
constexpr std::size_t kSealResistAt = 39;
constexpr std::size_t kWeaponAt = 40;
constexpr std::size_t kArmorAt = 41;
constexpr std::size_t kShieldAt = 42;
constexpr std::size_t kGoldAt = 44;
constexpr std::size_t kSpellsAt = 48;
constexpr std::size_t kItemsAt = 60;
constexpr std::size_t kHeroReservedAt = 70;
constexpr std::size_t kValuablesAt = 72;
constexpr std::size_t kFlagsAt = 92;
constexpr std::size_t kDeepestFloorAt = 192;
constexpr std::size_t kFloorAt = 196;
constexpr std::size_t kPosXAt = 200;
constexpr std::size_t kPosYAt = 204;
constexpr std::size_t kFacingAt = 208;
constexpr std::size_t kEndMarkerAt = 212;

class RecordWriter {
public:
    RecordWriter() : bytes_(kSaveRecordSize, '\0') {}
    void put(std::size_t at, std::uint32_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes_[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    template <std::size_t N>
    void putBytes(std::size_t at, const std::array<std::uint8_t, N>& values) {
        for (std::size_t i = 0; i < N; ++i) bytes_[at + i] = static_cast<char>(values[i]);
    }
    void putName(const std::string& name) {
        const std::size_t length = std::min(name.size(), static_cast<std::size_t>(kMaxNameBytes));
        for (std::size_t i = 0; i < length; ++i) bytes_[kNameAt + i] = name[i];
        // The bytes after the name, its zero byte included, stay zero.
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class RecordReader {
public:
    explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}
    std::uint32_t get(std::size_t at, std::size_t width) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + i])) << (8 * i);
        }
        return value;
    }
    std::int32_t getSigned(std::size_t at) const { return static_cast<std::int32_t>(get(at, 4)); }
    template <std::size_t N>
    void getBytes(std::size_t at, std::array<std::uint8_t, N>& values) const {
        for (std::size_t i = 0; i < N; ++i) values[i] = static_cast<std::uint8_t>(bytes_[at + i]);
    }
    // The name up to its zero byte, never past the 13 bytes of its field.
    std::string name() const {
        const std::string field = bytes_.substr(kNameAt, kNameField);
        const std::size_t zero = field.find('\0');
        return field.substr(0, zero == std::string::npos ? kMaxNameBytes : zero);
    }

private:
    const std::string& bytes_;
};

bool isSlot(int slot) { return slot >= 1 && slot <= kSaveSlots; }

}  // namespace

std::string saveFileName(int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "mv_save_%d.dat", slot);
    return name;
}

std::string buildSaveRecord() {
    RecordWriter record;
    record.putName(hero.name);
    record.put(kLevelAt, hero.level, 1);
    record.put(kHpAt, hero.hp, 2);
    record.put(kMaxHpAt, hero.maxHp, 2);
    record.put(kMpAt, hero.mp, 2);
    record.put(kMaxMpAt, hero.maxMp, 2);
    record.put(kBaseApAt, hero.baseAp, 2);
    record.put(kBaseAcAt, hero.baseAc, 2);
    record.put(kExpAt, hero.exp, 4);
    record.put(kApAt, hero.ap, 2);
    record.put(kAcAt, hero.ac, 2);
    record.put(kMagicDefenseAt, hero.magicDefense, 2);
    record.put(kSleepResistAt, hero.sleepResist, 1);
    record.put(kSealResistAt, hero.sealResist, 1);
    record.put(kWeaponAt, hero.weapon, 1);
    record.put(kArmorAt, hero.armor, 1);
    record.put(kShieldAt, hero.shield, 1);
    record.put(kGoldAt, hero.gold, 4);
    record.putBytes(kSpellsAt, hero.spells);
    record.putBytes(kItemsAt, hero.items);
    record.putBytes(kHeroReservedAt, std::array<std::uint8_t, 2>{});  // always zero
    record.putBytes(kValuablesAt, hero.valuables);
    record.putBytes(kFlagsAt, hero.flags);
    record.put(kDeepestFloorAt, hero.deepestFloor, 2);
    record.put(kFloorAt, static_cast<std::uint32_t>(heroPosition.floor), 4);
    record.put(kPosXAt, static_cast<std::uint32_t>(heroPosition.posX), 4);
    record.put(kPosYAt, static_cast<std::uint32_t>(heroPosition.posY), 4);
    record.put(kFacingAt, static_cast<std::uint32_t>(heroPosition.facing), 4);
    record.put(kEndMarkerAt, static_cast<std::uint32_t>(kSaveEndMarker), 4);
    return record.bytes();
}

bool applySaveRecord(const std::string& bytes) {
    // The file is never trusted: a short record or a wrong end marker changes nothing.
    if (bytes.size() < static_cast<std::size_t>(kSaveRecordSize)) return false;
    const RecordReader record(bytes);
    if (record.getSigned(kEndMarkerAt) != kSaveEndMarker) return false;
    // The game saves only in the dungeon, standing on the floor's grid and
    // facing one of the four ways: a record that says otherwise is damaged, and
    // a hero placed two billion cells away would wreck every step and map.
    const std::int32_t posX = record.getSigned(kPosXAt);
    const std::int32_t posY = record.getSigned(kPosYAt);
    const std::int32_t facing = record.getSigned(kFacingAt);
    if (!insideFloor(posX, posY) || facing < 0 || facing > 3) return false;
    // A floor without a map would end the game at the load, throwing away all
    // play since the last save: such a record is as damaged as one off the grid.
    const std::int32_t floor = record.getSigned(kFloorAt);
    if (!floorExists(floor)) return false;

    HeroState loaded;
    loaded.name = record.name();
    loaded.level = static_cast<std::uint8_t>(record.get(kLevelAt, 1));
    loaded.hp = static_cast<std::uint16_t>(record.get(kHpAt, 2));
    loaded.maxHp = static_cast<std::uint16_t>(record.get(kMaxHpAt, 2));
    loaded.mp = static_cast<std::uint16_t>(record.get(kMpAt, 2));
    loaded.maxMp = static_cast<std::uint16_t>(record.get(kMaxMpAt, 2));
    loaded.baseAp = static_cast<std::uint16_t>(record.get(kBaseApAt, 2));
    loaded.baseAc = static_cast<std::uint16_t>(record.get(kBaseAcAt, 2));
    loaded.exp = record.get(kExpAt, 4);
    loaded.weapon = static_cast<std::uint8_t>(record.get(kWeaponAt, 1));
    loaded.armor = static_cast<std::uint8_t>(record.get(kArmorAt, 1));
    loaded.shield = static_cast<std::uint8_t>(record.get(kShieldAt, 1));
    loaded.gold = record.get(kGoldAt, 4);
    record.getBytes(kSpellsAt, loaded.spells);
    record.getBytes(kItemsAt, loaded.items);
    record.getBytes(kValuablesAt, loaded.valuables);
    record.getBytes(kFlagsAt, loaded.flags);
    loaded.deepestFloor = static_cast<std::uint16_t>(record.get(kDeepestFloorAt, 2));
    // The derived fields in the file are only a copy: recomputed below. The
    // battle-only fields are not stored; they keep what they held.
    loaded.attackBoost = hero.attackBoost;
    loaded.magicBoost = hero.magicBoost;
    loaded.guardBoost = hero.guardBoost;
    loaded.sleepTurns = hero.sleepTurns;
    loaded.magicSealed = hero.magicSealed;

    hero = loaded;
    heroPosition.floor = floor;
    heroPosition.posX = posX;
    heroPosition.posY = posY;
    heroPosition.facing = facing;
    recomputeHeroStats();
    return true;
}

bool writeSave(int slot) {
    if (!isSlot(slot)) return false;
    recomputeHeroStats();
    // The kit writes a temporary file and renames it over the slot, so a failed
    // write never destroys the save that was there.
    return kit::writeSaveFile(saveFileName(slot), buildSaveRecord());
}

bool readSave(int slot) {
    if (!isSlot(slot)) return false;
    std::string bytes;
    if (!kit::readSaveFile(saveFileName(slot), bytes, kSaveRecordSize)) return false;
    return applySaveRecord(bytes);
}

bool saveSlotExists(int slot) { return isSlot(slot) && kit::saveFileExists(saveFileName(slot)); }

SlotSummary readSlotSummary(int slot) {
    SlotSummary summary;
    std::string bytes;
    if (!saveSlotExists(slot) || !kit::readSaveFile(saveFileName(slot), bytes, kSaveRecordSize)) {
        return summary;
    }
    // Only the name and level are looked at; a short file reads as zeros past its end.
    bytes.resize(kSaveRecordSize, '\0');
    const RecordReader record(bytes);
    summary.present = true;
    summary.name = record.name();
    summary.level = static_cast<int>(record.get(kLevelAt, 1));
    return summary;
}
