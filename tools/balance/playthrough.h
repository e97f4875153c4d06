// A player who climbs the castle: fights what the floors send, goes home to heal
// and shop when hurt, takes what the scripts give, and meets each floor's
// scripted battles. Averaged over many runs it shows whether the numbers work.
#pragma once

#include "battle_sim.h"
#include "floor_data.h"

#include <map>
#include <string>
#include <vector>

namespace balance {

// What a floor's scripts hold for the balance: items and gold given, battles fought.
struct FloorScripts {
    std::vector<int> itemsGiven;
    int goldGiven = 0;
    std::vector<int> battles;   // enemy numbers of the scripted battles, in event order
};
std::map<int, FloorScripts> scanScripts(const std::string& dataDir, const std::map<int, datacheck::FloorData>& floors);

struct FloorSummary {
    double entryLevel = 0, bossLevel = 0;
    double commonWinPct = 0, hpLostPct = 0;
    double deaths = 0, tripsHome = 0;
    double goldAtBoss = 0;
    std::string gear;                       // from the first run
    std::map<int, double> bossWinPct;       // scripted battle -> % won from full health
    std::map<int, double> bossTurns;
    std::map<int, double> monsterWinPct;    // common monster -> % won from full health at boss time
    std::map<int, double> monsterHpLostPct;
};

struct PlaythroughOptions {
    int runs = 40;
    int fightsPerFloor = 16;
    int trials = 200;
    std::uint64_t seed = 1;
};

std::map<int, FloorSummary> simulate(const std::string& dataDir, const datacheck::DataTables& tables,
                                     const std::map<int, datacheck::FloorData>& floors,
                                     const PlaythroughOptions& options);

}  // namespace balance
