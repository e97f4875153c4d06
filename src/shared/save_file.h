// Save slots 1..4: "mv_save_%d.dat", one 216-byte little-endian record each.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kSaveRecordSize = 216;
inline constexpr std::int32_t kSaveEndMarker = 999999;
inline constexpr int kSaveSlots = 4;

std::string saveFileName(int slot);
// The record of the hero and position, byte for byte.
std::string buildSaveRecord();
// Applies a record; false (nothing changed) when it is short or its end marker is wrong.
bool applySaveRecord(const std::string& record);
bool writeSave(int slot);
bool readSave(int slot);

// The name and level at the start of a slot's file, for the slot lists.
struct SlotSummary {
    bool present = false;  // the file exists and could be read
    std::string name;      // Shift-JIS
    int level = 0;
};
SlotSummary readSlotSummary(int slot);
bool saveSlotExists(int slot);
