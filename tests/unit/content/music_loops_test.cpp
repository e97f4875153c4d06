// The content's music table and the art generator's list of loop points name
// the same loop start for every piece, so that music loops where it was written
// to loop.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

const std::string kSource = std::string(MORVAINE_FIXTURES) + "/../..";

// number -> loop start, from lines "number,label,file,loopStartMs" (';' comments).
std::map<int, int> musicTable() {
    std::map<int, int> loops;
    std::ifstream in(kSource + "/content/common_data/music_data.csv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == ';') continue;
        std::stringstream fields(line);
        std::string number, label, file, loop;
        std::getline(fields, number, ',');
        std::getline(fields, label, ',');
        std::getline(fields, file, ',');
        std::getline(fields, loop, ',');
        loops[std::stoi(number)] = std::stoi(loop);
    }
    return loops;
}

// number -> loop start, from lines "number file loopStartMs" ('#' comments).
std::map<int, int> generatorList() {
    std::map<int, int> loops;
    std::ifstream in(kSource + "/tools/artgen/music_loops.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream words(line);
        int number = 0, loop = 0;
        std::string file;
        if (words >> number >> file >> loop) loops[number] = loop;
    }
    return loops;
}

TEST(MusicLoops, ContentAndGeneratorAgree) {
    const auto table = musicTable();
    const auto generated = generatorList();
    ASSERT_FALSE(generated.empty());
    for (const auto& [number, loop] : generated) {
        ASSERT_TRUE(table.count(number)) << "music " << number << " is missing from music_data.csv";
        EXPECT_EQ(table.at(number), loop) << "loop start of music " << number;
    }
}

}  // namespace
