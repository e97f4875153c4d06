// The game's music, composed by rule from a few lines of description per piece
// (key, tempo, chords, instruments, form) and rendered by the synthesiser.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct MusicFile {
    int number;        // row of the music table
    std::string file;  // under bgm/
    int loopStartMs;   // where looping playback jumps back to (0: the start)
    bool once;         // a jingle played once
};

// Every piece, in music-table order.
std::vector<MusicFile> musicCatalogue();

// True when the loop list at `path` ("number file loopStartMs" lines, # for
// comments) names every piece with its file and loop point; otherwise false,
// with one line per difference in `problems`.
bool loopFileMatches(const std::string& path, std::string& problems);

// Renders piece `number` (mono samples at kSampleRate).
std::vector<float> renderMusic(int number);

}  // namespace artgen
