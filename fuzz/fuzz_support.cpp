/*
 * Gives each fuzz input a repeatable start and drives the game through it. A target calls
 * freshGame, puts the input's bytes into one of two scratch folders, sets its scene, and lets
 * runScenes step the game under a key pattern. The folders are created on first use and shared by
 * later inputs in the same process, while the random rolls are derived anew from each input.
 */
#include "fuzz_support.h"

#include "battle/battle_state.h"
#include "dungeon/event_script.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "dungeon/floor_map.h"
#include "shared/hero.h"
#include "program/game_loop.h"
#include "program/state_reset.h"
#include "shared/tables.h"
#include "kit/probe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace fuzzing {
namespace {

struct Folders {
    std::string root, data, save;
    Folders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvaine_fuzz_XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string's own buffer, so root may be
        // taken from pattern only after this call.
        if (mkdtemp(pattern.data()) == nullptr) fail("no scratch folder");
        root = pattern;
        data = root + "/data";
        save = root + "/save";
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(save);
    }
    ~Folders() {
        // The error_code overload reports failure without throwing, which matters in a destructor
        // that runs at process exit.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

Folders& folders() {
    static Folders f;
    return f;
}

// Truncation keeps the tail of a longer earlier input out of a shorter one written to the same
// path.
void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

const std::string& dataFolder() { return folders().data; }
const std::string& saveFolder() { return folders().save; }

void writeDataFile(const std::string& relative, const std::string& bytes) {
    writeFile(dataFolder() + "/" + relative, bytes);
}
void writeSaveFile(const std::string& name, const std::string& bytes) { writeFile(saveFolder() + "/" + name, bytes); }

std::string asString(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void freshGame(const std::uint8_t* data, std::size_t size) {
    kit::probe::begin(dataFolder(), saveFolder());
    std::uint64_t state = 1469598103934665603ull;  // FNV-1a over the input
    for (std::size_t i = 0; i < size; ++i) state = (state ^ data[i]) * 1099511628211ull;
    std::vector<int> rolls(2048);
    for (int& roll : rolls) {
        // One xorshift step per roll, so each roll depends on the whole hash.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Mostly small numbers (each is cut to the 0..n its call asks for),
        // now and then one from a wide range, the largest there is (the top of
        // any roll) or any at all: the extremes of every roll come up.
        switch (state & 15) {
            // Three of the sixteen low-bit patterns give the rare wide rolls, the other thirteen
            // give 0 to 99.
            case 0: roll = static_cast<int>((state >> 8) % 100000); break;
            case 1: roll = std::numeric_limits<int>::max(); break;
            case 2: roll = static_cast<int>((state >> 33) & 0x7FFFFFFF); break;
            default: roll = static_cast<int>((state >> 8) % 100); break;
        }
    }
    kit::probe::queueRandom(rolls);
    resetAllState();
}

int runScenes(int maxFrames, FrameCheck keepGoing, const KeyCycle& keyCycle) {
    int frame = 0;
    for (; frame < maxFrames; ++frame) {
        // Asked before the frame runs, so a callback that changes the scene does so ahead of the
        // update.
        if (!keepGoing()) break;
        kit::probe::advanceClock(100);
        if (frame % 2 == 1 && !keyCycle.empty()) {
            // Frames 1, 3 and 5 take entries 0, 1 and 2, and the cycle wraps at its end.
            kit::probe::holdKeys(keyCycle[static_cast<std::size_t>(frame / 2) % keyCycle.size()]);
        } else {
            kit::probe::holdKeys({});
        }
        if (!runOneFrame()) break;
        kit::probe::clearDrawCalls();
    }
    return frame;
}

const KeyCycle& mostlyDecision() {
    using kit::Key;
    static const KeyCycle cycle = {{Key::Return}, {Key::Return}, {Key::Down},  {Key::Return},
                                   {Key::Return}, {Key::Return}, {Key::Escape}};
    return cycle;
}

void fail(const char* what) {
    // The message goes out first because abort skips static destructors, which also leaves the
    // scratch folders on disk.
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzzing
