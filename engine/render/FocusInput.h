#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/runtime/ControlFocus.h"

namespace engine {

// The keyboard and the gamepads as the window hears them, turned into the focus's commands:
// Tab and Shift+Tab, the arrow keys, Enter and Space; a gamepad's pad and left stick, A to
// press, B for back and Start for the task menu. Gamepads plugged in or out while the game
// runs are taken or let go as they come.
class FocusInput {
public:
    // Where the commands go: the director's focus, unless a test listens instead.
    using CommandSink = std::function<void(ControlFocus::Command)>;

    FocusInput() = default;
    explicit FocusInput(CommandSink sink) : sink_(std::move(sink)) {}
    FocusInput(const FocusInput&) = delete;
    FocusInput& operator=(const FocusInput&) = delete;
    ~FocusInput();

    // Starts SDL's game controller support and opens the gamepads already plugged in.
    void start();
    // Handles `event` if it is one of ours (true); anything else is left to the window.
    bool handle(const SDL_Event& event);

    // The command a key stands for, if any (Escape is the window's back key, not ours).
    static std::optional<ControlFocus::Command> keyCommand(SDL_Keycode key, Uint16 modifiers);
    static std::optional<ControlFocus::Command> buttonCommand(Uint8 button);
    // How many gamepads are open now.
    size_t padCount() const { return pads_.size(); }

private:
    void open(int deviceIndex);
    void closeAll();
    bool handleAxis(const SDL_ControllerAxisEvent& axis);
    bool perform(ControlFocus::Command command);

    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    // Which way each pad's stick leans now, so a lean gives one step, not one a frame.
    std::map<SDL_JoystickID, std::pair<int, int>> leaning_;
    bool started_ = false;
    CommandSink sink_;
};

}  // namespace engine
