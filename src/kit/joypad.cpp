/*
 * Opens one SDL device and turns its state into the game's direction and button bits and a hat
 * angle. A device SDL knows as a game controller is read by its named buttons, another joystick by
 * raw axis, button and hat numbers; joystick_ is set in both cases, controller_ just in the first.
 * The constructor makes the first search, and handleEvent() must then see the device events so
 * that a lost pad is let go and another found. The reading methods change nothing.
 */
#include "kit/joypad.h"

#include <cstdio>
#include <filesystem>

namespace kit::detail {
namespace {

// How far a stick must lean to count as a direction (of 32767).
constexpr int kStickThreshold = 16384;
// Bounds both button loops in buttons(), so button bits run from 16 (k = 0) to 16 << 9 = 8192.
constexpr int kButtonCount = 10;

// A standard pad's buttons in the order that makes "button 1" and "button 2"
// its two main face buttons.
constexpr SDL_GameControllerButton kControllerButtons[kButtonCount] = {SDL_CONTROLLER_BUTTON_A,
                                                                       SDL_CONTROLLER_BUTTON_B,
                                                                       SDL_CONTROLLER_BUTTON_X,
                                                                       SDL_CONTROLLER_BUTTON_Y,
                                                                       SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                       SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                       SDL_CONTROLLER_BUTTON_BACK,
                                                                       SDL_CONTROLLER_BUTTON_START,
                                                                       SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                                       SDL_CONTROLLER_BUTTON_RIGHTSTICK};

// SDL's y axis grows downwards, so a positive y is down. The comparisons are strict: a lean of
// exactly 16384 gives no direction. x = 20000, y = -20000 gives 4 | 8 = 12, right and up.
std::uint32_t stickBits(int x, int y) {
    std::uint32_t bits = 0;
    if (y > kStickThreshold) bits |= 1;
    if (x < -kStickThreshold) bits |= 2;
    if (x > kStickThreshold) bits |= 4;
    if (y < -kStickThreshold) bits |= 8;
    return bits;
}

}  // namespace

Joypad::Joypad(const std::string& extraMappingsFile) {
    // On failure joystick_ stays null, and the reading methods answer 0, -1 and false.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) return;
    std::error_code error;
    // Mappings are added before openFirst(), since they decide which devices SDL_IsGameController
    // accepts. The error_code overload keeps a path that cannot be examined from throwing, and a
    // bad file costs a message, not the pad.
    if (!extraMappingsFile.empty() && std::filesystem::is_regular_file(extraMappingsFile, error) &&
        SDL_GameControllerAddMappingsFromFile(extraMappingsFile.c_str()) < 0)
        std::fprintf(stderr, "morvaine: %s: %s\n", extraMappingsFile.c_str(), SDL_GetError());
    openFirst();
}

Joypad::~Joypad() {
    close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
}

void Joypad::openFirst() {
    for (int index = 0; index < SDL_NumJoysticks() && !joystick_; ++index) {
        // A controller that fails to open is tried as a plain joystick; if that fails too,
        // joystick_ stays null and the loop goes on to the next index.
        if (SDL_IsGameController(index) && (controller_ = SDL_GameControllerOpen(index)))
            joystick_ = SDL_GameControllerGetJoystick(controller_);
        else
            joystick_ = SDL_JoystickOpen(index);
    }
    // Device indexes shift as pads come and go, so the instance id is kept to recognise this pad
    // later.
    instance_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
}

void Joypad::close() {
    // The joystick of a controller belongs to it and goes with it, so just one of the two is
    // closed.
    if (controller_)
        SDL_GameControllerClose(controller_);
    else if (joystick_)
        SDL_JoystickClose(joystick_);
    controller_ = nullptr;
    joystick_ = nullptr;
    instance_ = -1;
}

void Joypad::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED && !joystick_) {
        // The event carries a device index here, but an instance id on removal, hence the
        // comparison with instance_ below.
        openFirst();
    } else if (event.type == SDL_JOYDEVICEREMOVED && event.jdevice.which == instance_) {
        close();
        openFirst();  // another pad still plugged in takes over
    }
}

std::uint32_t Joypad::buttons() const {
    if (!joystick_) return 0;
    std::uint32_t bits = 0;
    if (controller_) {
        auto held = [this](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(controller_, b) != 0; };
        if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= 1;
        if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= 2;
        if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= 4;
        if (held(SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= 8;
        // Stick and D-pad are merged, so opposite directions can both be set: D-pad left with the
        // stick right gives 2 | 4 = 6.
        bits |= stickBits(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                          SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
        for (int k = 0; k < kButtonCount; ++k)
            if (held(kControllerButtons[k])) bits |= 16u << k;
        return bits;
    }
    // A plain joystick may have fewer axes or buttons than expected, so both counts are checked
    // before reading.
    if (SDL_JoystickNumAxes(joystick_) >= 2)
        bits |= stickBits(SDL_JoystickGetAxis(joystick_, 0), SDL_JoystickGetAxis(joystick_, 1));
    for (int k = 0; k < kButtonCount && k < SDL_JoystickNumButtons(joystick_); ++k)
        if (SDL_JoystickGetButton(joystick_, k)) bits |= 16u << k;
    return bits;
}

// The same shoulder button is also button 6 in buttons(), bit 16 << 5 = 512.
bool Joypad::fastForwardHeld() const {
    return controller_ && SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) != 0;
}

int Joypad::hat() const {
    // A controller reports no hat, because its D-pad already counts in buttons().
    if (!joystick_ || controller_ || SDL_JoystickNumHats(joystick_) < 1) return -1;
    switch (SDL_JoystickGetHat(joystick_, 0)) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        default: return -1;
    }
}

}  // namespace kit::detail
