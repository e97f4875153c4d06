// The monsters of the castle, each drawn by name (the painters are in
// monsters_lower.cpp and monsters_upper.cpp). A name the
// generator does not know still gets a creature of its own (genericMonster),
// so the data folder never lacks a picture the tables name.
//
// Every picture stands on the view's floor: the game puts its bottom edge at
// y = 320 and centres it on x = 176. Ordinary monsters fit 240 x 240, bosses
// 300 x 290, so they never cover the whole view.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "monster_stage.h"
#include "noise.h"
#include "pictures.h"

namespace artgen {

namespace {

std::uint32_t nameSeed(const std::string& name) {
    std::uint32_t h = 2166136261U;
    for (unsigned char c : name) h = (h ^ c) * 16777619U;
    return h;
}

const std::map<std::string, std::function<Canvas()>>& roster() {
    static const std::map<std::string, std::function<Canvas()>> r = {
        {"gate_rat", gateRat},
        {"cave_bat", caveBat},
        {"gray_slime", graySlime},
        {"rust_sentry", rustSentry},
        {"gate_hound", gateHound},
        {"iron_gatekeeper", ironGatekeeper},
        {"barracks_soldier", barracksSoldier},
        {"crossbowman", crossbowman},
        {"war_hound", warHound},
        {"drunk_mercenary", drunkMercenary},
        {"forge_imp", forgeImp},
        {"barracks_captain", barracksCaptain},
        {"biting_tome", bitingTome},
        {"ink_wraith", inkWraith},
        {"archive_owl", archiveOwl},
        {"candle_wisp", candleWisp},
        {"censor_scribe", censorScribe},
        {"grand_censor", grandCensor},
        {"maneater_flower", maneaterFlower},
        {"moss_toad", mossToad},
        {"canal_serpent", canalSerpent},
        {"spore_shroom", sporeShroom},
        {"moss_golem", mossGolem},
        {"sluice_hydra", sluiceHydra},
        {"marble_knight", marbleKnight},
        {"court_mage", courtMage},
        {"shadow_assassin", shadowAssassin},
        {"mirror_phantom", mirrorPhantom},
        {"cursed_doll", cursedDoll},
        {"knight_commander", knightCommander},
        {"throne_guard", throneGuard},
        {"golden_idol", goldenIdol},
        {"hell_hound", hellHound},
        {"blood_sorcerer", bloodSorcerer},
        {"tyrant", tyrant},
        {"tyrant_true", tyrantTrue},
        {"mimic", mimic},
    };
    return r;
}

std::string stem(const std::string& file) { return file.substr(0, file.find('.')); }

bool mentions(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// A creature for a name the generator has no drawing for. The brief's words
// choose its body (a beast, a person or an ooze) and its colour; the name
// varies the rest, so each stays distinct.
Canvas genericMonster(const std::string& name, const std::string& description) {
    Dice dice(nameSeed(name));
    std::string words = description;
    for (char& ch : words) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    Rgb colour = namedColour(words, {dice.range(0.25f, 0.85f), dice.range(0.25f, 0.85f), dice.range(0.25f, 0.85f)});
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(90);
    if (mentions(words, {"hound", "dog", "wolf", "rat", "beast", "boar", "cat", "bear", "fox"})) {
        BeastLook b;
        b.fur = colour;
        b.belly = colour * 1.3f;
        b.length = dice.range(150, 175);
        b.height = dice.range(100, 130);
        b.glowingEyes = true;
        paintBeast(s.p, b, s.cx + 6, s.ground);
    } else if (mentions(words,
                        {"knight", "guard", "soldier", "mage", "sorcerer", "wizard", "man ", "woman", "warrior",
                         "priest", "king", "queen", "thief", "assassin", "captain", "scribe", "witch", "figure"})) {
        PersonLook l;
        l.height = 220;
        l.torso = colour;
        l.arms = colour * 0.9f;
        l.robe = mentions(words, {"robe", "mage", "sorcerer", "wizard", "priest", "witch"});
        l.robeColour = colour;
        l.torsoMetal = mentions(words, {"armour", "armor", "plate", "knight"});
        l.headgear = l.torsoMetal ? Headgear::Helmet : mentions(words, {"hood"}) ? Headgear::Hood : Headgear::None;
        l.headColour = l.torsoMetal ? rgb8(170, 170, 180) : colour * 0.8f;
        l.weapon = l.robe ? Weapon::Staff : Weapon::Sword;
        paintPerson(s.p, l, s.cx, s.ground);
    } else {
        float w = dice.range(60, 100), h = dice.range(50, 90);
        s.p.light.shine = 0.8f;
        s.p.shape(
            [=](Vec2 q) {
                return sdSmoothUnion(sdEllipse(q, {s.cx, s.ground - h}, w, h),
                                     sdBox(q, {s.cx, s.ground - 10}, w + 8, 10, 8), 20);
            },
            std::min(w, h) * 0.6f, colour);
        blobEyes(s.p, {s.cx, s.ground - h * 1.3f}, w * 0.32f, 10 + dice.range(0, 5));
    }
    return s.canvas;
}

}  // namespace

Canvas monsterPicture(const std::string& file, const std::string& description) {
    auto it = roster().find(stem(file));
    Canvas c = it != roster().end() ? it->second() : genericMonster(file, description);
    addOutline(c, rgb8(12, 8, 14), 1.3f);
    return c;
}

void writeMonsterPicture(const std::string& path, const std::string& name, const std::string& description) {
    writePicture(path, monsterPicture(name, description));
}

}  // namespace artgen