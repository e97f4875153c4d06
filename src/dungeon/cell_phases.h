// Why scene 15 was entered: what the hero stands on (its scenePhase).
#pragma once

enum CellScenePhase : int {
    kCellPhaseExit = 1,
    kCellPhaseStairsUp = 2,
    kCellPhaseStairsDown = 3,
    kCellPhaseEvent = 4,
};
