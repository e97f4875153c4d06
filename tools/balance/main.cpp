// morvaine-balance DATA_DIR [RUNS]: plays the castle many times with a simple
// player and prints, floor by floor, how strong the hero is and how the fights go.
#include "data_lines.h"
#include "playthrough.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A UTF-8 name padded with spaces to `columns` terminal columns (a full-width
// character takes two).
std::string padded(const std::string& utf8, int columns) {
    int width = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80) width += 1;
        else if (c >= 0xC0) width += 2;
    }
    return utf8 + std::string(width < columns ? columns - width : 0, ' ');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: morvaine-balance DATA_DIR [RUNS]\n");
        return 2;
    }
    const std::string dataDir = argv[1];
    datacheck::Report report;
    datacheck::DataTables tables;
    datacheck::readTables(dataDir, tables, report);
    auto floors = datacheck::readFloors(dataDir, report);
    if (report.errorCount() > 0) {
        std::fprintf(stderr, "%s", report.formatted().c_str());
        return 1;
    }
    balance::PlaythroughOptions options;
    if (argc > 2) options.runs = std::atoi(argv[2]);
    auto summary = balance::simulate(dataDir, tables, floors, options);
    std::printf("%d runs, %d random battles a floor\n", options.runs, options.fightsPerFloor);
    for (const auto& [number, s] : summary) {
        std::printf("\nfloor %d: level %.1f on arrival, %.1f before its scripted battles; gold %.0f\n", number,
                    s.entryLevel, s.bossLevel, s.goldAtBoss);
        std::printf("  gear: %s\n", s.gear.c_str());
        std::printf("  random battles: %.1f%% won, %.1f%% of max HP lost each, %.2f defeats and %.2f trips home a run\n",
                    s.commonWinPct, s.hpLostPct, s.deaths, s.tripsHome);
        for (const auto& [enemy, pct] : s.monsterWinPct) {
            std::printf("    %s won %5.1f%%, HP lost %5.1f%%\n", padded(datacheck::shown(tables.enemies[enemy].name), 20).c_str(),
                        pct, s.monsterHpLostPct.at(enemy));
        }
        for (const auto& [boss, pct] : s.bossWinPct) {
            std::printf("  scripted: %s won %5.1f%% from full health, %.1f turns\n",
                        padded(datacheck::shown(tables.enemies[boss].name), 20).c_str(), pct, s.bossTurns.at(boss));
        }
    }
    return 0;
}
