/*
 * Turns keys, gamepad buttons and the left stick into focus commands. start() brings up SDL's
 * gamepad support and opens the pads already there; handle() then maps each event to a command and
 * passes it to perform(), while pads that come and go are opened and closed on the way. The result
 * of handle() says whether the event is used up: a key without a command gives false and is left
 * to the caller. Keys work even when start() failed.
 */
#include "engine/render/FocusInput.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {

// A stick counts as leaning past this (of 32767), and as back at rest under the second.
constexpr int kLean = 16000;
constexpr int kRest = 8000;

// Gives the side the stick leans to (-1, 0 or 1) from its value and the side it had before.
// Starting at rest, the values 12000, 17000, 12000, 7000 give 0, 1, 1, 0.
int leanOf(int value, int was)
{
    if (value > kLean) return 1;
    if (value < -kLean) return -1;
    if (value > -kRest && value < kRest) return 0;
    return was;  // between the two: no change, so a stick near the edge does not flicker
}

}  // namespace

// Hands the command to the sink if one is set, otherwise to the director's focus. The result is
// always true, so handle() can return it as "used up".
bool FocusInput::perform(ControlFocus::Command command)
{
    if (sink_)
        sink_(command);
    else
        Director::instance().controlFocus().perform(command);
    return true;
}

FocusInput::~FocusInput()
{
    closeAll();
}

void FocusInput::start()
{
    // One successful start is matched by one quit in closeAll(). After a failure started_ stays
    // false, so nothing is quit and a later call tries again.
    if (started_) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logLine("window", std::string("no gamepads: ") + SDL_GetError());
        return;
    }
    started_ = true;
    // The pads already plugged in arrive as "added" events too; opening twice is harmless.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void FocusInput::open(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as pads come and go, while the instance id stays with the pad as long
    // as it is connected, so the maps are keyed by the id.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts the opens of a pad; skipping a known one keeps a single open for the single
    // close.
    if (pads_.count(id)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        pads_[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        logLine("window", std::string("gamepad connected: ") + (name ? name : "unnamed"));
    }
}

void FocusInput::closeAll()
{
    // The pads are closed while the subsystem is still up, as quitting it first would leave their
    // handles stale.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    leaning_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

std::optional<ControlFocus::Command> FocusInput::keyCommand(SDL_Keycode key, Uint16 modifiers)
{
    using Command = ControlFocus::Command;
    switch (key) {
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) ? Command::Previous : Command::Next;
        case SDLK_UP:
            return Command::Up;
        case SDLK_DOWN:
            return Command::Down;
        case SDLK_LEFT:
            return Command::Left;
        case SDLK_RIGHT:
            return Command::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return Command::Press;
        default:
            // Escape and F11 end up here, which lets DesktopWindow::handle() act on them.
            return std::nullopt;
    }
}

std::optional<ControlFocus::Command> FocusInput::buttonCommand(Uint8 button)
{
    using Command = ControlFocus::Command;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Command::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Command::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Command::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Command::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Command::Press;
        case SDL_CONTROLLER_BUTTON_B:
            return Command::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Command::Menu;
        default:
            return std::nullopt;
    }
}

bool FocusInput::handleAxis(const SDL_ControllerAxisEvent& axis)
{
    if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
    // Both names refer into the pad's stored entry, made on its first motion, so assigning them
    // below remembers the lean for the next event.
    auto& [x, y] = leaning_[axis.which];
    using Command = ControlFocus::Command;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        int lean = leanOf(axis.value, x);
        // Only a change of side sends a command: a stick held right steps once, and one thrown
        // from right to left sends Left without passing through rest. The axes are judged apart,
        // so a diagonal push can send two commands.
        if (lean != x && lean != 0) perform(lean > 0 ? Command::Right : Command::Left);
        x = lean;
    } else {
        // The stick's y grows downwards.
        int lean = leanOf(axis.value, y);
        if (lean != y && lean != 0) perform(lean > 0 ? Command::Down : Command::Up);
        y = lean;
    }
    return true;
}

bool FocusInput::handle(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_KEYDOWN:
            if (auto command = keyCommand(event.key.keysym.sym, event.key.keysym.mod)) {
                // A held arrow or Tab keeps stepping; a held Enter presses once.
                if (event.key.repeat && *command == ControlFocus::Command::Press) return true;
                return perform(*command);
            }
            return false;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event below it is an instance id.
            open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                // Forgets the lean too, so no entry is left behind for a pad that is gone.
                leaning_.erase(event.cdevice.which);
                logLine("window", "gamepad disconnected");
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto command = buttonCommand(event.cbutton.button)) return perform(*command);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            return handleAxis(event.caxis);
        default:
            return false;
    }
}

}  // namespace engine
