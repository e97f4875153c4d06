// The sound effects and the music: lengths the game relies on, loop points
// that agree with the list the music table is kept in step with, and the
// same samples on every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "music.h"
#include "ogg_writer.h"
#include "sound_effects.h"
#include "support/temp_folder.h"

namespace {

float seconds(const std::vector<float>& s) { return float(s.size()) / artgen::kSampleRate; }
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(ArtSounds, EffectsAreShortAudibleAndTheEncounterLastsAboutASecond) {
    for (int n = 1; n <= artgen::kSoundEffectCount; ++n) {
        std::vector<float> s = artgen::renderSoundEffect(n);
        EXPECT_GT(peak(s), 0.3f) << "se" << n;
        EXPECT_LE(peak(s), 1.0f) << "se" << n;
        if (n == 12) {
            EXPECT_NEAR(seconds(s), 1.2f, 0.1f);
        } else {
            EXPECT_LE(seconds(s), 1.4f) << "se" << n;
        }
    }
}

TEST(ArtSounds, TheSameEffectComesOutTheSameEveryTime) {
    EXPECT_EQ(artgen::renderSoundEffect(9), artgen::renderSoundEffect(9));
}

TEST(ArtSounds, LoopPointsAgreeWithTheListAndFallInsideThePieces) {
    std::string problems;
    EXPECT_TRUE(artgen::loopFileMatches(MORVAINE_FIXTURES "/../../tools/artgen/music_loops.txt", problems)) << problems;
    for (const auto& m : artgen::musicCatalogue()) {
        if (m.once) {
            EXPECT_EQ(m.loopStartMs, 0) << m.file;
        }
    }
    // A shortened list is caught, with the piece it misses named.
    const TempFolder folder;
    const std::string shortList = folder.file("loops.txt");
    folder.write("loops.txt", "# only one\n1 title.ogg 6000\n");
    EXPECT_FALSE(artgen::loopFileMatches(shortList, problems));
    EXPECT_NE(problems.find("battle.ogg"), std::string::npos);
}

TEST(ArtSounds, TheMusicTableNamesEveryPieceWithItsLoopPoint) {
    // The content's music table (number, label, file, loopStartMs) must play
    // each generated piece from the loop point it was made for.
    std::ifstream in(MORVAINE_FIXTURES "/../../content/common_data/music_data.csv");
    ASSERT_TRUE(in.good());
    std::map<int, std::pair<std::string, int>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ';') continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
        if (f.size() >= 4) rows[std::stoi(f[0])] = {f[2], std::stoi(f[3])};
    }
    for (const auto& m : artgen::musicCatalogue()) {
        ASSERT_TRUE(rows.count(m.number)) << "music " << m.number << " missing";
        EXPECT_EQ(rows[m.number].first, m.file);
        EXPECT_EQ(rows[m.number].second, m.loopStartMs) << m.file;
    }
}

TEST(ArtSounds, LoopingPiecesJoinWithoutAClick) {
    // At the end a looping piece jumps back to its loop point; the step there
    // must be of the size the music's own steps have (a cut-off tail or a
    // missing intro fade would be many times larger).
    for (int number : {21, 11}) {
        std::vector<float> s = artgen::renderMusic(number);
        int loopMs = 0;
        for (const auto& m : artgen::musicCatalogue())
            if (m.number == number) loopMs = m.loopStartMs;
        size_t loopAt = size_t(loopMs) * artgen::kSampleRate / 1000;
        ASSERT_LT(loopAt, s.size());
        double typical = 0;
        for (size_t i = 1; i < s.size(); ++i) typical += std::fabs(s[i] - s[i - 1]);
        typical /= double(s.size() - 1);
        EXPECT_LT(std::fabs(s.back() - s[loopAt]), 4 * typical) << "music " << number;
    }
}

TEST(ArtSounds, AJingleEndsAndAnOggFileIsWritten) {
    std::vector<float> levelUp = artgen::renderMusic(5);
    EXPECT_LT(seconds(levelUp), 8.0f);
    const TempFolder folder;
    const std::string path = folder.file("levelup.ogg");
    artgen::writeOgg(path, levelUp, 0.0f);
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    EXPECT_EQ(std::string(head, 4), "OggS");
}

}  // namespace
