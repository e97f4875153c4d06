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
    std::vector<int> battles;  // enemy numbers of the scripted battles, in event order
};
std::map<int, FloorScripts> scanScripts(const std::string& dataDir, const std::map<int, datacheck::FloorData>& floors);

struct FloorSummary {
    double entryLevel = 0, bossLevel = 0;
    double commonWinPct = 0, hpLostPct = 0;
    double deaths = 0, tripsHome = 0;
    double goldAtBoss = 0;
    std::string gear;                  // from the first run
    std::map<int, double> bossWinPct;  // scripted battle -> % won from full health
    std::map<int, double> bossTurns;
    std::map<int, double> monsterWinPct;  // common monster -> % won from full health at boss time
    std::map<int, double> monsterHpLostPct;
    // On arrival (first run): the hero's max HP, the floor's random battles
    // fought from full health, and each monster's worst blow (criticals included).
    int arrivalLevel = 0, arrivalMaxHp = 0;
    std::string arrivalGear;
    double arrivalWinPct = 0, arrivalDeathPct = 0;
    std::map<int, HitRange> worstBlow;
    double battles = 0;  // random battles a run, for the deaths per battle
};

// A new hero on floor 1: level 1, with the best weapon and armour the starting
// gold buys together (nothing else), against
// each common monster of the floor.
struct NewHeroProbe {
    std::string gear;
    int maxHp = 0;
    struct Against {
        HitRange heroHit, monsterHit;
        double winPct = 0, secondWinPct = 0;  // one battle from full HP; the next one without healing
        double hpLostPct = 0;                 // of his max HP, in one battle from full HP
    };
    std::map<int, Against> monsters;
    // The floor's random battles as the encounters draw them: the share of max HP
    // one costs on average (a fair first floor keeps it at a quarter or less).
    double floorHpLostPct = 0;
};
NewHeroProbe probeNewHero(const datacheck::DataTables& tables, int trials, std::uint64_t seed);

struct PlaythroughOptions {
    int runs = 40;
    int fightsPerFloor = 16;
    int trials = 200;
    std::uint64_t seed = 1;
    // Floor -> the level a hero arrives with (as a played game reports it); the
    // simulated hero is set to it on arrival, keeping his gear and gold.
    std::map<int, int> arrivalLevels;
    // Floor -> the level the hero has when he meets the floor's scripted battles
    // (the story test's level at the boss); he is set to it before them.
    std::map<int, int> bossLevels;
};

std::map<int, FloorSummary> simulate(const std::string& dataDir, const datacheck::DataTables& tables,
                                     const std::map<int, datacheck::FloorData>& floors,
                                     const PlaythroughOptions& options);

}  // namespace balance
