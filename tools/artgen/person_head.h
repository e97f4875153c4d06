// The head of a person (creature_kit.h's paintPerson calls these): the hair
// that falls behind the body, and the head itself with its face, the hair in
// front and whatever is worn on it. The face is what a player looks at first,
// so it gets more parts than any other piece of a figure: eyes with lids and
// irises, brows, a nose, a mouth, all shaped by the person's expression.
#pragma once

#include "creature_kit.h"

namespace artgen {

// `head` is the centre of the head, rx and ry its half width and half height.
void paintHairBehind(Painter& p, const PersonLook& look, Vec2 head, float rx, float ry);
void paintHead(Painter& p, const PersonLook& look, Vec2 head, float rx, float ry);

}  // namespace artgen
