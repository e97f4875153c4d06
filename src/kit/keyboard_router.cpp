#include "kit/keyboard_router.h"

#include "kit/kit.h"

#include <iterator>

namespace kit::detail {
namespace {

// The keyboard keys of kit::Key, in its order.
constexpr SDL_Scancode kKeyScancodes[] = {
    SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,  SDL_SCANCODE_RIGHT,  SDL_SCANCODE_KP_8,
    SDL_SCANCODE_KP_2,   SDL_SCANCODE_KP_4,   SDL_SCANCODE_KP_6,  SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_ESCAPE};

// The game key's bit, or 0 for a key the game does not read.
std::uint32_t gameKeyBit(SDL_Scancode scancode) {
    for (int k = 0; k < static_cast<int>(std::size(kKeyScancodes)); ++k)
        if (kKeyScancodes[k] == scancode) return 1u << k;
    return 0;
}

DesktopKey desktopKeyOf(const SDL_Keysym& key, bool panelOpen) {
    if (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT))) return DesktopKey::Fullscreen;
    if (key.sym == SDLK_F12) return DesktopKey::Screenshot;
    if (panelOpen) return DesktopKey::Panel;
    if (key.sym == SDLK_F1) return DesktopKey::Settings;
    if (key.sym == SDLK_F2) return DesktopKey::FrameRate;
    if (key.sym == SDLK_TAB) return DesktopKey::FastForward;
    return DesktopKey::None;
}

bool isArrow(SDL_Keycode key) { return key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT; }

}  // namespace

DesktopKey KeyboardRouter::handle(const SDL_KeyboardEvent& event, bool panelOpen) {
    const std::uint32_t bit = gameKeyBit(event.keysym.scancode);
    if (event.type == SDL_KEYUP) {
        down_ &= ~bit;
        heldBack_ &= ~bit;
        if (event.keysym.sym == SDLK_TAB) fastForward_ = false;
        return DesktopKey::None;
    }
    const DesktopKey action = desktopKeyOf(event.keysym, panelOpen);
    if (event.repeat) {
        // A held key is already down; only the panel scrolls with the repeat.
        return action == DesktopKey::Panel && isArrow(event.keysym.sym) ? action : DesktopKey::None;
    }
    if (action == DesktopKey::FastForward) fastForward_ = true;
    down_ |= bit;
    if (action == DesktopKey::None || action == DesktopKey::FastForward) {
        pressed_ |= bit & ~heldBack_;
    } else {
        // The desktop layer took this press: it is not the game's until released.
        heldBack_ |= bit;
        pressed_ &= ~bit;
    }
    return action;
}

void KeyboardRouter::holdBackAllDown() {
    heldBack_ |= down_;
    pressed_ = 0;
}

std::uint32_t KeyboardRouter::takeFrame() {
    const std::uint32_t keys = (down_ & ~heldBack_) | pressed_;
    pressed_ = 0;
    return keys;
}

}  // namespace kit::detail
