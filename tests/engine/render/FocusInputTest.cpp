// The keyboard and the gamepads as the window hears them: which key or button means what, a
// stick's lean giving one step, and a gamepad plugged in and out while the game runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FocusInput.h"

namespace {

using Command = engine::ControlFocus::Command;
using engine::FocusInput;

TEST(FocusInputTest, KeysAndButtonsStandForTheFocusCommands)
{
    struct Key {
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<Command> command;
    };
    for (const Key& k :
         {Key{SDLK_TAB, 0, Command::Next}, Key{SDLK_TAB, KMOD_LSHIFT, Command::Previous}, Key{SDLK_UP, 0, Command::Up},
          Key{SDLK_DOWN, 0, Command::Down}, Key{SDLK_LEFT, 0, Command::Left}, Key{SDLK_RIGHT, 0, Command::Right},
          Key{SDLK_RETURN, 0, Command::Press}, Key{SDLK_KP_ENTER, 0, Command::Press},
          Key{SDLK_SPACE, 0, Command::Press},
          // Escape stays the window's back key, F11 its fullscreen.
          Key{SDLK_ESCAPE, 0, std::nullopt}, Key{SDLK_F11, 0, std::nullopt}, Key{SDLK_a, 0, std::nullopt}})
        EXPECT_EQ(FocusInput::keyCommand(k.key, k.modifiers), k.command) << SDL_GetKeyName(k.key);
    struct Button {
        Uint8 button;
        std::optional<Command> command;
    };
    for (const Button& b :
         {Button{SDL_CONTROLLER_BUTTON_A, Command::Press}, Button{SDL_CONTROLLER_BUTTON_B, Command::Back},
          Button{SDL_CONTROLLER_BUTTON_START, Command::Menu}, Button{SDL_CONTROLLER_BUTTON_DPAD_UP, Command::Up},
          Button{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Command::Down},
          Button{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Command::Left},
          Button{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Command::Right}, Button{SDL_CONTROLLER_BUTTON_X, std::nullopt}})
        EXPECT_EQ(FocusInput::buttonCommand(b.button), b.command) << static_cast<int>(b.button);
}

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input_.start();
    }
    void TearDown() override { SDL_Quit(); }

    // Hands every waiting event to the input, as the window's loop does.
    void pump()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input_.handle(event);
    }

    FocusInput input_;
};

TEST_F(GamepadTest, APadPluggedInWhileTheGameRunsIsTakenAndLetGoWhenUnplugged)
{
    EXPECT_EQ(input_.padCount(), 0u);
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump();
    EXPECT_EQ(input_.padCount(), 1u) << "taken without a restart";
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    pump();
    EXPECT_EQ(input_.padCount(), 0u) << "let go when unplugged";
}

TEST_F(GamepadTest, AStickLeanGivesOneStepAndTheNextOnlyAfterComingBackToRest)
{
    std::vector<Command> heard;
    FocusInput input([&](Command c) { heard.push_back(c); });
    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = 3;
        event.caxis.axis = which;
        event.caxis.value = value;
        input.handle(event);
    };
    // Right, held (more motion past the edge), back through the dead band's edge (no change),
    // to rest, and right again; then down and up on the other axis.
    for (Sint16 x : {20000, 25000, 32767, 12000, 20000, 3000, 18000}) axis(SDL_CONTROLLER_AXIS_LEFTX, x);
    for (Sint16 y : {30000, 0, -30000}) axis(SDL_CONTROLLER_AXIS_LEFTY, y);
    // The right stick moves nothing.
    axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    EXPECT_EQ(heard, (std::vector<Command>{Command::Right, Command::Right, Command::Down, Command::Up}));
}

TEST_F(GamepadTest, AButtonPressedGivesItsCommandOnce)
{
    std::vector<Command> heard;
    FocusInput input([&](Command c) { heard.push_back(c); });
    for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = SDL_CONTROLLER_BUTTON_START;
        input.handle(event);
    }
    EXPECT_EQ(heard, (std::vector<Command>{Command::Menu}));
}

}  // namespace
