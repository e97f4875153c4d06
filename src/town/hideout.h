// What the hideout keeps from one of its entries to the next.
#pragma once

struct HideoutState {
    // Elda, the resistance's leader, waits in the hideout for a new hero: from
    // his naming until he first sets out for the castle.
    bool leaderWaits = false;
};
extern HideoutState hideoutState;
