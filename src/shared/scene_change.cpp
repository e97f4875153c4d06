/*
 * Stores scene requests in the shared game state.
 */
#include "shared/scene_change.h"

#include "shared/game_data.h"

// Returns normally, so the caller's remaining code still runs.
void requestScene(SceneNumber next) { game.scene = next; }
