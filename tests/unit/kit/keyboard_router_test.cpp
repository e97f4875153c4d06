// The window's keyboard events, split between the desktop layer and the game:
// a key the desktop layer took never reaches the game before its release, and
// a tap between two frames counts for exactly one frame.
#include "kit/keyboard_router.h"
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::Key;
using kit::detail::DesktopKey;
using kit::detail::KeyboardRouter;

// One step of a session: a key event, a frame boundary, or the panel closing
// or the window coming back (both hold back every key down).
struct Step {
    enum Kind { Down, Up, Repeat, Frame, HoldBack } kind;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    SDL_Keycode sym = SDLK_UNKNOWN;
    Uint16 mod = KMOD_NONE;
};

// The key a US keyboard gives, without asking SDL's keymap (no video here).
SDL_Keycode keyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_RETURN: return SDLK_RETURN;
        case SDL_SCANCODE_ESCAPE: return SDLK_ESCAPE;
        case SDL_SCANCODE_TAB: return SDLK_TAB;
        case SDL_SCANCODE_SPACE: return SDLK_SPACE;
        default: return SDL_SCANCODE_TO_KEYCODE(code);
    }
}
Step down(SDL_Scancode code, Uint16 mod = KMOD_NONE) { return {Step::Down, code, keyOf(code), mod}; }
Step up(SDL_Scancode code) { return {Step::Up, code, keyOf(code)}; }
Step repeat(SDL_Scancode code) { return {Step::Repeat, code, keyOf(code)}; }
const Step frame{Step::Frame};
const Step holdBack{Step::HoldBack};

std::uint32_t bit(Key key) { return 1u << static_cast<int>(key); }

// Feeds the steps with the panel open or closed as the desktop layer would
// have it, and returns the game's keys of every frame.
std::vector<std::uint32_t> play(const std::vector<Step>& steps, std::vector<DesktopKey>* actions = nullptr) {
    KeyboardRouter router;
    bool panelOpen = false;
    std::vector<std::uint32_t> frames;
    for (const Step& step : steps) {
        if (step.kind == Step::Frame) {
            frames.push_back(router.takeFrame());
            continue;
        }
        if (step.kind == Step::HoldBack) {
            router.holdBackAllDown();
            continue;
        }
        SDL_KeyboardEvent event{};
        event.type = step.kind == Step::Up ? SDL_KEYUP : SDL_KEYDOWN;
        event.state = step.kind == Step::Up ? SDL_RELEASED : SDL_PRESSED;
        event.repeat = step.kind == Step::Repeat;
        event.keysym.scancode = step.scancode;
        event.keysym.sym = step.sym;
        event.keysym.mod = step.mod;
        const DesktopKey action = router.handle(event, panelOpen);
        if (actions && action != DesktopKey::None) actions->push_back(action);
        // The panel opens on F1 and closes on Escape; closing it holds back
        // every key still down, as the window does.
        if (action == DesktopKey::Settings) panelOpen = true;
        if (action == DesktopKey::Panel && step.sym == SDLK_ESCAPE) {
            panelOpen = false;
            router.holdBackAllDown();
        }
    }
    return frames;
}

TEST(KeyboardRouter, KeysTheDesktopTookCountForTheGameOnlyAfterRelease) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::uint32_t> frames;
    };
    const std::uint32_t ret = bit(Key::Return), esc = bit(Key::Escape), upKey = bit(Key::Up);
    const Case cases[] = {
        {"Alt+Enter toggles fullscreen and is no decision, held or not",
         {down(SDL_SCANCODE_LALT), down(SDL_SCANCODE_RETURN, KMOD_LALT), frame, frame, up(SDL_SCANCODE_LALT), frame,
          up(SDL_SCANCODE_RETURN), frame, down(SDL_SCANCODE_RETURN), frame},
         {0, 0, 0, 0, ret}},
        {"Escape that closes the panel opens no camp menu while held",
         {down(SDL_SCANCODE_F1), up(SDL_SCANCODE_F1), down(SDL_SCANCODE_ESCAPE), frame, frame, up(SDL_SCANCODE_ESCAPE),
          frame, down(SDL_SCANCODE_ESCAPE), frame},
         {0, 0, 0, esc}},
        {"Escape tapped to close the panel between two frames is not latched",
         {down(SDL_SCANCODE_F1), down(SDL_SCANCODE_ESCAPE), up(SDL_SCANCODE_ESCAPE), frame},
         {0}},
        {"a key already down when the panel closes waits for its release",
         {down(SDL_SCANCODE_UP), frame, down(SDL_SCANCODE_F1), down(SDL_SCANCODE_ESCAPE), up(SDL_SCANCODE_ESCAPE),
          frame, repeat(SDL_SCANCODE_UP), frame, up(SDL_SCANCODE_UP), frame, down(SDL_SCANCODE_UP), frame},
         {upKey, 0, 0, 0, upKey}},
        {"a key down when the window comes back waits for its release",
         {down(SDL_SCANCODE_RETURN), holdBack, frame, up(SDL_SCANCODE_RETURN), frame, down(SDL_SCANCODE_RETURN), frame},
         {0, 0, ret}},
        {"F2, F11 and F12 never reach the game and leave Return alone",
         {down(SDL_SCANCODE_RETURN), down(SDL_SCANCODE_F2), down(SDL_SCANCODE_F11), down(SDL_SCANCODE_F12), frame},
         {ret}},
        {"Tab fast-forwards and leaves the arrows to the game",
         {down(SDL_SCANCODE_TAB), down(SDL_SCANCODE_UP), frame, up(SDL_SCANCODE_TAB), frame},
         {upKey, upKey}},
    };
    for (const Case& c : cases) EXPECT_EQ(play(c.steps), c.frames) << c.name;
}

TEST(KeyboardRouter, ATapBetweenTwoFramesCountsForExactlyOneFrame) {
    const std::uint32_t ret = bit(Key::Return), right = bit(Key::Right);
    EXPECT_EQ(play({down(SDL_SCANCODE_RETURN), up(SDL_SCANCODE_RETURN), frame, frame}),
              (std::vector<std::uint32_t>{ret, 0}));
    // Two keys tapped in one frame both count; a key held over frames counts in each.
    EXPECT_EQ(play({down(SDL_SCANCODE_RIGHT), up(SDL_SCANCODE_RIGHT), down(SDL_SCANCODE_RETURN), frame,
                    up(SDL_SCANCODE_RETURN), frame, frame}),
              (std::vector<std::uint32_t>{ret | right, 0, 0}));
    EXPECT_EQ(play({down(SDL_SCANCODE_KP_8), frame, frame, up(SDL_SCANCODE_KP_8), frame}),
              (std::vector<std::uint32_t>{bit(Key::Kp8), bit(Key::Kp8), 0}));
}

TEST(KeyboardRouter, TheDesktopLayerIsToldWhatToDo) {
    std::vector<DesktopKey> actions;
    play({down(SDL_SCANCODE_F11), down(SDL_SCANCODE_RETURN, KMOD_RALT), down(SDL_SCANCODE_F12), down(SDL_SCANCODE_F2),
          down(SDL_SCANCODE_TAB), down(SDL_SCANCODE_F1), down(SDL_SCANCODE_DOWN), repeat(SDL_SCANCODE_DOWN),
          repeat(SDL_SCANCODE_RETURN), down(SDL_SCANCODE_F12), down(SDL_SCANCODE_ESCAPE)},
         &actions);
    const std::vector<DesktopKey> expected = {DesktopKey::Fullscreen, DesktopKey::Fullscreen,  DesktopKey::Screenshot,
                                              DesktopKey::FrameRate,  DesktopKey::FastForward, DesktopKey::Settings,
                                              DesktopKey::Panel,      DesktopKey::Panel,  // the arrow repeats
                                              DesktopKey::Screenshot, DesktopKey::Panel};
    EXPECT_EQ(actions, expected);

    KeyboardRouter router;
    SDL_KeyboardEvent tab{};
    tab.type = SDL_KEYDOWN;
    tab.keysym.scancode = SDL_SCANCODE_TAB;
    tab.keysym.sym = SDLK_TAB;
    router.handle(tab, false);
    EXPECT_TRUE(router.fastForwardHeld());
    tab.type = SDL_KEYUP;
    router.handle(tab, false);
    EXPECT_FALSE(router.fastForwardHeld());
}

}  // namespace
