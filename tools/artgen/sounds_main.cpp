// artgen_sounds DATA_DIR LOOP_FILE
// Synthesises sound/se01.ogg .. se21.ogg and the music under bgm/. LOOP_FILE
// lists every piece's loop point as the music table must give it; the build
// stops if a piece and the list disagree.
#include <atomic>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "music.h"
#include "ogg_writer.h"
#include "sound_effects.h"

using namespace artgen;

namespace {

// Reads "number file loopStartMs" lines; # starts a comment.
bool checkLoopFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "artgen_sounds: cannot read %s\n", path.c_str());
        return false;
    }
    std::map<int, std::pair<std::string, int>> listed;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int number, ms;
        std::string file;
        if (words >> number >> file >> ms) listed[number] = {file, ms};
    }
    bool ok = true;
    for (const MusicFile& m : musicCatalogue()) {
        auto it = listed.find(m.number);
        if (it == listed.end() || it->second.first != m.file || it->second.second != m.loopStartMs) {
            std::fprintf(stderr, "artgen_sounds: %s says music %d is %s with loop %d ms; update it to that\n",
                         path.c_str(), m.number, m.file.c_str(), m.loopStartMs);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen_sounds DATA_DIR LOOP_FILE\n");
        return 2;
    }
    const std::string data = argv[1];
    if (!checkLoopFile(argv[2])) return 1;

    std::vector<std::function<void()>> jobs;
    // The long pieces first, so the two workers finish together.
    for (const MusicFile& m : musicCatalogue())
        jobs.push_back([=] { writeOgg(data + "/bgm/" + m.file, renderMusic(m.number), 0.0f); });
    for (int n = 1; n <= kSoundEffectCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/sound/se%02d.ogg", n);
        jobs.push_back([=, file = std::string(name)] { writeOgg(data + file, renderSoundEffect(n), 0.3f); });
    }
    std::atomic<size_t> nextJob{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (size_t i; (i = nextJob++) < jobs.size();) {
            try {
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureLock);
                failure = e.what();
            }
        }
    };
    std::thread helper(worker);
    worker();
    helper.join();
    if (!failure.empty()) {
        std::fprintf(stderr, "artgen_sounds: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
