// morvaine-balance DATA_DIR [RUNS] [--levels L1,L2,...] [--boss-levels B1,B2,...]:
// plays the castle many times with a simple player and prints, floor by floor,
// how strong the hero is, how the fights go and whether the fair-fight goals
// hold. --levels sets the hero's level on arriving at floors 1, 2, ... and
// --boss-levels his level at each floor's scripted battles (the levels a played
// game reached, as the story test reports them).
//
// morvaine-balance DATA_DIR --from-save SAVE --event FLOOR N [--answers yes,no] [--tries T]:
// plays the event script event_FLOOR_N (a boss, or the last two fights in a
// row) T times from the hero the save holds, and prints how often each of its
// battles and the whole event were won.
#include "data_lines.h"
#include "event_replay.h"
#include "playthrough.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A UTF-8 name padded with spaces to `columns` terminal columns (a full-width
// character takes two).
std::string padded(const std::string& utf8, int columns) {
    int width = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80)
            width += 1;
        else if (c >= 0xC0)
            width += 2;
    }
    return utf8 + std::string(width < columns ? columns - width : 0, ' ');
}

// The hero of a save against one event, played again and again.
int replayFromSave(const std::string& dataDir, const std::string& save, int floor, int event,
                   const std::vector<bool>& answers, int tries) {
    datacheck::Report report;
    datacheck::DataTables tables;
    datacheck::readTables(dataDir, tables, report);
    if (report.errorCount() > 0) {
        std::fprintf(stderr, "%s", report.formatted().c_str());
        return 1;
    }
    balance::SavedHero start;
    std::string problem;
    if (!balance::readSavedHero(save, dataDir, tables, start, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    const balance::Hero& h = start.hero;
    std::string tools;
    for (int item : h.items) tools += " " + datacheck::shown(tables.items[item].name);
    std::printf("the hero of the save (floor %d): %s Lv%d HP %d/%d MP %d/%d, %s / %s / %s,%s\n", start.floor,
                start.name.c_str(), h.level, h.hp, h.maxHp, h.mp, h.maxMp,
                datacheck::shown(tables.items[h.weapon].name).c_str(),
                datacheck::shown(tables.items[h.armor].name).c_str(),
                datacheck::shown(tables.items[h.shield].name).c_str(), tools.empty() ? " no tools" : tools.c_str());
    const balance::EventReplay r = balance::replayEvent(dataDir, floor, event, start, answers, tables, tries, 1);
    if (r.tries == 0 || r.battles.empty()) {
        std::fprintf(stderr, "event %d-%d fights no battle (or cannot be read)\n", floor, event);
        return 1;
    }
    for (std::size_t b = 0; b < r.battles.size(); ++b) {
        std::printf("  %s came through %d of %d\n",
                    padded(datacheck::shown(tables.enemies[r.battles[b]].name), 20).c_str(), r.wonUpTo[b], r.tries);
    }
    std::printf("event %d-%d won %d of %d (%.1f%%)\n", floor, event, r.won, r.tries, 100.0 * r.won / r.tries);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: morvaine-balance DATA_DIR [RUNS] [--levels L1,L2,...] [--boss-levels B1,B2,...]\n"
            "       morvaine-balance DATA_DIR --from-save SAVE --event FLOOR N [--answers yes,no] [--tries T]\n");
        return 2;
    }
    const std::string dataDir = argv[1];
    balance::PlaythroughOptions options;
    // "L1,L2,...": the levels of floors 1, 2, ...
    const auto readLevels = [](const char* option, const char* text, std::map<int, int>& levels) {
        int floor = 1;
        for (const char* p = text; *p;) {
            char* end = nullptr;
            const long level = std::strtol(p, &end, 10);
            if (end == p || level < 1 || level > 99) {
                std::fprintf(stderr, "%s: levels 1-99 separated by commas\n", option);
                return false;
            }
            levels[floor++] = static_cast<int>(level);
            p = *end == ',' ? end + 1 : end;
        }
        return true;
    };
    std::string save;
    int eventFloor = 0, eventNumber = 0, tries = 400;
    std::vector<bool> answers;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--from-save") == 0 && i + 1 < argc) {
            save = argv[++i];
        } else if (std::strcmp(argv[i], "--event") == 0 && i + 2 < argc) {
            eventFloor = std::atoi(argv[i + 1]);
            eventNumber = std::atoi(argv[i + 2]);
            i += 2;
        } else if (std::strcmp(argv[i], "--tries") == 0 && i + 1 < argc) {
            tries = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--answers") == 0 && i + 1 < argc) {
            for (const char* p = argv[++i]; *p;) {
                answers.push_back(std::strncmp(p, "yes", 3) == 0);
                const char* comma = std::strchr(p, ',');
                p = comma ? comma + 1 : p + std::strlen(p);
            }
        } else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            if (!readLevels(argv[i], argv[i + 1], options.arrivalLevels)) return 2;
            ++i;
        } else if (std::strcmp(argv[i], "--boss-levels") == 0 && i + 1 < argc) {
            if (!readLevels(argv[i], argv[i + 1], options.bossLevels)) return 2;
            ++i;
        } else {
            options.runs = std::max(1, std::atoi(argv[i]));
        }
    }
    if (!save.empty() || eventFloor > 0) {
        if (save.empty() || eventFloor <= 0 || eventNumber <= 0) {
            std::fprintf(stderr, "--from-save SAVE and --event FLOOR N go together\n");
            return 2;
        }
        return replayFromSave(dataDir, save, eventFloor, eventNumber, answers, tries);
    }
    datacheck::Report report;
    datacheck::DataTables tables;
    datacheck::readTables(dataDir, tables, report);
    auto floors = datacheck::readFloors(dataDir, report);
    if (report.errorCount() > 0) {
        std::fprintf(stderr, "%s", report.formatted().c_str());
        return 1;
    }
    auto summary = balance::simulate(dataDir, tables, floors, options);
    const auto name = [&](int enemy, int columns) {
        return padded(datacheck::shown(tables.enemies[enemy].name), columns);
    };

    const balance::NewHeroProbe probe = balance::probeNewHero(tables, options.trials * 2, options.seed);
    std::printf("A new hero on floor 1 (level 1, %d HP, %s):\n", probe.maxHp, probe.gear.c_str());
    for (const auto& [enemy, a] : probe.monsters) {
        std::printf(
            "  %s hero hits %2d-%-2d  it hits %2d-%-2d  won %5.1f%%, HP lost %4.1f%%, the next one after camp healing "
            "%5.1f%%\n",
            name(enemy, 16).c_str(), a.heroHit.least, a.heroHit.most, a.monsterHit.least, a.monsterHit.most, a.winPct,
            a.hpLostPct, a.secondWinPct);
    }
    std::printf("  a random battle of floor 1 costs him %.1f%% of his HP on average (goal at most 25%%): %s\n",
                probe.floorHpLostPct, probe.floorHpLostPct <= 25 ? "ok" : "MISSED");

    std::printf("\n%d runs, %d random battles a floor\n", options.runs, options.fightsPerFloor);
    for (const auto& [number, s] : summary) {
        std::printf("\nfloor %d: level %.1f on arrival, %.1f before its scripted battles; gold %.0f\n", number,
                    s.entryLevel, s.bossLevel, s.goldAtBoss);
        std::printf("  gear: %s\n", s.gear.c_str());
        std::printf(
            "  random battles: %.1f%% won, %.1f%% of max HP lost each, %.2f defeats and %.2f trips home a run\n",
            s.commonWinPct, s.hpLostPct, s.deaths, s.tripsHome);
        for (const auto& [enemy, pct] : s.monsterWinPct) {
            std::printf("    %s won %5.1f%%, HP lost %5.1f%%\n", name(enemy, 20).c_str(), pct,
                        s.monsterHpLostPct.at(enemy));
        }
        for (const auto& [boss, pct] : s.bossWinPct) {
            std::printf("  scripted: %s won %5.1f%% from full health, %.1f turns\n", name(boss, 20).c_str(), pct,
                        s.bossTurns.at(boss));
        }
    }

    // The fair-fight goals, floor by floor, at the level the hero arrives with.
    std::printf("\nGoals (first run's hero on arrival; deaths per random battle over all runs)\n");
    std::printf("floor  level  max HP  won from full HP  deaths/battle  worst blow (of max HP)        bosses won\n");
    bool allMet = true;
    for (const auto& [number, s] : summary) {
        int worstEnemy = 0, worst = 0;
        for (const auto& [enemy, range] : s.worstBlow)
            if (range.most > worst) worst = range.most, worstEnemy = enemy;
        const double deathRate = s.battles > 0 ? s.deaths / s.battles : 0;
        std::string bosses;
        bool bossesMet = true;
        for (const auto& [boss, pct] : s.bossWinPct) {
            char text[64];
            std::snprintf(text, sizeof text, "%s%.0f%%", bosses.empty() ? "" : " ", pct);
            bosses += text;
            bossesMet = bossesMet && pct >= 60;
        }
        const bool met = s.arrivalWinPct >= 90 && deathRate < 1.0 / 50 && worst < s.arrivalMaxHp && bossesMet;
        allMet = allMet && met;
        std::printf("%5d  %5d  %6d  %15.1f%%  %13.3f  %3d %s %-14s %s  %s\n", number, s.arrivalLevel, s.arrivalMaxHp,
                    s.arrivalWinPct, deathRate, worst, worst >= s.arrivalMaxHp ? "KILLS" : "     ",
                    worstEnemy ? name(worstEnemy, 14).c_str() : "", bosses.c_str(), met ? "ok" : "MISSED");
    }
    std::printf("%s\n", allMet ? "every goal met" : "some goals missed");
    return 0;
}
