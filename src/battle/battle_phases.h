// The battle scene's pieces that live in separate files: the end of a battle
// (victory, level-up, found items, defeat) and the phase-dependent window.
#pragma once

#include <string>

// One-time work and decision action of the phases after the last blow.
void victoryWork();
void victoryDecision();
void levelUpWork();
void levelUpDecision();
void itemFoundWork();
void inventoryFullWork();
void inventoryFullDecision();
void itemDiscardedWork();
void itemGivenUpWork();
void defeatWork();
void defeatDecision();

// The item number carried in inventory slot `slot`; 0 for an empty slot or a
// slot outside the inventory.
int itemInSlot(int slot);
