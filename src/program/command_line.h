// The command line: which back end, which folders, and what a headless run
// leaves behind when it stops.
#pragma once

#include "kit/kit.h"

#include <cstdint>
#include <string>
#include <vector>

struct CommandLine {
    kit::Options kit;            // back end, folders, seed, replay files
    std::int64_t frames = 0;     // frames to run; 0 = until the game ends
    std::string screenshotFile;  // PNG of the back buffer when the run stops
    std::string dumpStateFile;   // JSON state dump when the run stops
    bool bench = false;          // print start-up and per-frame times
    bool noPaint = false;        // headless: draw nothing (a bot that only reads the state)
    bool showHelp = false;
    bool showVersion = false;
    bool readSpell = false;  // --read-spell: check `spell`, nothing else
    std::string spell;       // UTF-8, as the player typed it
};

// Reads the arguments after the program name. `binaryPath` is argv[0]: without
// --data the game looks for "data" beside the binary. False with a message
// (UTF-8) in `error` for an unknown option or a bad value.
bool parseCommandLine(const std::vector<std::string>& args, const std::string& binaryPath, CommandLine& commandLine,
                      std::string& error);

// The usage text printed for --help and after a command-line error.
std::string commandLineUsage();
// "Morvaine 0.1.0", printed for --version.
std::string versionText();
// Where the data folder is when --data does not say: "data" beside the binary,
// or, for an installed game (PREFIX/bin/morvaine), PREFIX/share/morvaine/data.
std::string defaultDataFolder(const std::string& binaryPath);
