// artgen_sounds DATA_DIR LOOP_FILE
// Synthesises sound/se01.ogg .. se21.ogg and the music under bgm/. LOOP_FILE
// lists every piece's loop point as the music table must give it; the build
// stops if a piece and the list disagree.
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "music.h"
#include "ogg_writer.h"
#include "sound_effects.h"

using namespace artgen;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen_sounds DATA_DIR LOOP_FILE\n");
        return 2;
    }
    const std::string data = argv[1];
    std::string problems;
    if (!loopFileMatches(argv[2], problems)) {
        std::fprintf(stderr, "artgen_sounds: %s", problems.c_str());
        return 1;
    }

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
