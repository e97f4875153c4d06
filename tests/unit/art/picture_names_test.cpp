// Which monster and event pictures the generator draws: everything the art
// brief, the enemy table and the scripts name, and nothing that could write
// outside its folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pictures.h"

namespace {

std::set<std::string> files(const std::vector<artgen::PictureRequest>& list) {
    std::set<std::string> out;
    for (const auto& r : list) out.insert(r.file);
    return out;
}

TEST(ArtPictureNames, GathersTheBriefTheEnemyTableAndTheScripts) {
    artgen::PictureList list = artgen::readPictureRequests(MORVAINE_FIXTURES "/art/content");
    EXPECT_EQ(files(list.monsters),
              (std::set<std::string>{"cave_bat.png", "gate_rat.png", "iron_gatekeeper.png", "mimic.png"}));
    EXPECT_EQ(files(list.events), (std::set<std::string>{"chest.png", "fountain.png"}));
    for (const auto& r : list.monsters) {
        if (r.file == "iron_gatekeeper.png") {
            EXPECT_EQ(r.description, "BOSS a hulking warden.");
        }
    }
}

TEST(ArtPictureNames, AMissingContentFolderAsksForNothing) {
    artgen::PictureList list = artgen::readPictureRequests(MORVAINE_FIXTURES "/art/no_such_folder");
    EXPECT_TRUE(list.monsters.empty());
    EXPECT_TRUE(list.events.empty());
}

}  // namespace
