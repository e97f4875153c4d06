// Command line, choice of the kit's back end, and the game.
#include "frame/game_loop.h"
#include "kit/kit.h"

int main(int, char**) {
    kit::Options options;
    if (!configureSystem()) return 0;
    if (loadGameData()) runFrameLoop(0);
    kit::shutdown();
    return 0;
}
