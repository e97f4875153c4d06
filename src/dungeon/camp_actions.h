// Items and spells used from the camp menu, and the menu's list rules.
#pragma once

// The camp menu's pages (scenePhase of scene 14).
enum CampPage : int {
    kCampTop = 1,
    kCampItems = 2,
    kCampMagic = 3,
    kCampSave = 4,
    kCampLoad = 5,
    kCampValuables = 6,
};

inline constexpr int kCampRowsPerPage = 5;

// How far the cursor and the page may go on a page of the menu. The magic
// page's last row depends on the list page shown; with no spell it is -1.
struct CampLimits {
    int lastRow = 0;
    int lastPage = 0;
};
CampLimits campLimits(int page, int listPage, int campSpellCount);

// Uses or equips the item in hero.items[slot]; false when it did nothing.
bool useItemInCamp(int slot);
// Casts a spell outside battle; false when it failed or did nothing.
bool castSpellInCamp(int spell);
