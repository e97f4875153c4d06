// What every fuzz target shares: a scratch data folder and save folder for the
// whole run, files written into them from the fuzzer's bytes, and the game's
// globals back at their start on the probe back end.
#pragma once

#include "shared/game_data.h"
#include "kit/kit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// Folders made once per process and removed at its exit.
const std::string& dataFolder();
const std::string& saveFolder();

// Writes `bytes` to `relative` inside the data or save folder (slashes).
void writeDataFile(const std::string& relative, const std::string& bytes);
void writeSaveFile(const std::string& name, const std::string& bytes);
std::string asString(const std::uint8_t* data, std::size_t size);

// A fresh probe kit on the two folders, every shared global at its start.
// The kit's random numbers follow from the input's bytes (a hash of them), so
// that rolls of every size come up, the largest included, and one input
// always plays the same way.
void freshGame(const std::uint8_t* data, std::size_t size);

// Runs frames of the real scenes (update, draw, switch) with the clock moving
// 100 ms a frame. Every other frame holds the next keys of `keyCycle` (the
// frames between let the input lock open). Stops after `maxFrames` or when
// `keepGoing` says so; it may also stand in for a scene the target does not
// want to run.
using FrameCheck = bool (*)();
using KeyCycle = std::vector<std::vector<kit::Key>>;
int runScenes(int maxFrames, FrameCheck keepGoing, const KeyCycle& keyCycle);
// Decision six times, then cancel: what most targets press.
const KeyCycle& mostlyDecision();

// Crashes with a message: the fuzzer reports it like any other crash.
[[noreturn]] void fail(const char* what);

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
