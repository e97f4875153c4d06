// What the monster pictures share: the stage each is drawn on, a few parts
// several of them use, and the painter of every monster by name, floor by
// floor (monsters_lower.cpp floors 1-3, monsters_upper.cpp floors 4-6).
#pragma once

#include <cstdint>
#include <vector>

#include "creature_kit.h"

namespace artgen {

// Ordinary monsters fit 240 x 240, bosses 300 x 290, so they never cover the
// whole view (the game stands them on y = 320, centred on x = 176).
constexpr int kMonsterSize = 240, kBossW = 300, kBossH = 290;

// A canvas and its painter; a figure stands on `ground`, centred on `cx`.
struct Stage {
    Canvas canvas;
    Painter p;
    float cx, ground;
    Stage(int w, int h) : canvas(w, h), p(canvas), cx(w / 2.0f), ground(h - 6.0f) {}
    void shadow(float rx, float strength = 0.55f) { groundShadow(canvas, {cx, ground - 2}, rx, rx * 0.12f, strength); }
};

// Shared parts: eyes on a blob, a snake's head and body, a ring of water,
// flying sparks, cracks across stone.
void blobEyes(Painter& p, Vec2 centre, float spread, float r);
void snakeHead(Painter& p, Vec2 at, float size, Rgb scales, Rgb belly, bool hood, float turn);
void serpentBody(Painter& p, const std::vector<Vec2>& points, float r0, float r1, Rgb scales, Rgb belly);
void waterRing(Painter& p, Vec2 centre, float rx, float ry);
void sparks(Painter& p, Vec2 around, float spread, Rgb colour, int count, std::uint32_t seed);
void cracks(Canvas& c, std::uint32_t seed, int count);

// One painter per monster.
Canvas gateRat();
Canvas caveBat();
Canvas graySlime();
Canvas rustSentry();
Canvas gateHound();
Canvas ironGatekeeper();
Canvas barracksSoldier();
Canvas crossbowman();
Canvas warHound();
Canvas drunkMercenary();
Canvas forgeImp();
Canvas barracksCaptain();
Canvas bitingTome();
Canvas inkWraith();
Canvas archiveOwl();
Canvas candleWisp();
Canvas censorScribe();
Canvas grandCensor();
Canvas maneaterFlower();
Canvas mossToad();
Canvas canalSerpent();
Canvas sporeShroom();
Canvas mossGolem();
Canvas sluiceHydra();
Canvas marbleKnight();
Canvas courtMage();
Canvas shadowAssassin();
Canvas mirrorPhantom();
Canvas cursedDoll();
Canvas knightCommander();
Canvas throneGuard();
Canvas goldenIdol();
Canvas hellHound();
Canvas bloodSorcerer();
Canvas tyrant();
Canvas tyrantTrue();
Canvas mimic();

}  // namespace artgen
