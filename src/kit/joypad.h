// Joypad 1: the first game controller or joystick connected, found again
// when it is unplugged and plugged back in.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace kit::detail {

class Joypad {
public:
    // Reads SDL's controller database plus `extraMappingsFile` when it exists.
    explicit Joypad(const std::string& extraMappingsFile);
    ~Joypad();
    Joypad(const Joypad&) = delete;
    Joypad& operator=(const Joypad&) = delete;

    // Device arrivals and departures.
    void handleEvent(const SDL_Event& event);
    // Raw bits: 1 down, 2 left, 4 right, 8 up, 16 << k for button k + 1.
    std::uint32_t buttons() const;
    // The first hat in hundredths of a degree; -1 centred or absent.
    int hat() const;
    // The right shoulder button of a game controller: fast-forward while held.
    bool fastForwardHeld() const;

private:
    void openFirst();
    void close();

    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;  // the controller's own, or a plain joystick
    SDL_JoystickID instance_ = -1;
};

}  // namespace kit::detail
