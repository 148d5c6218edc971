// A gamepad as the window layer meets one: a controller that arrives while the game runs (SDL's
// virtual controller stands in for a pad plugged in) is opened, and its buttons and left stick reach
// the game as the keys and stick values the pages and the match read.
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hf {
namespace {

class Gamepad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        Input::Reset();
        InstallSdlInput();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX,
                                                    0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        Frame();  // the controller's arrival
    }
    void TearDown() override {
        RemoveSdlInput();
        if (pad) SDL_JoystickClose(pad);
        SDL_Quit();
        Input::Reset();
    }
    // One frame: the window layer's poll hands what SDL queued to the game.
    void Frame() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::BeginFrame(1.0f / 60);
    }
    SDL_Joystick* pad = nullptr;
};

TEST_F(Gamepad, ItsButtonsArriveAsTheKeysAPageReads) {
    struct Case {
        SDL_GameControllerButton button;
        KeyCode key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, KeyCode::GamepadA},      {SDL_CONTROLLER_BUTTON_B, KeyCode::Back},
                          {SDL_CONTROLLER_BUTTON_BACK, KeyCode::Back},       {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Up},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Down},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Left},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::Right}};
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_PRESSED);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GameControllerGetStringForButton(c.button);
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_RELEASED);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GameControllerGetStringForButton(c.button);
        EXPECT_FALSE(Input::GetKey(c.key)) << SDL_GameControllerGetStringForButton(c.button);
    }
}

TEST_F(Gamepad, ItsLeftStickMovesBothWaysAndRestsInsideTheDeadZone) {
    struct Case {
        Sint16 x, y;  // as the pad reports them: y grows downwards
        float stickX, stickY;
    };
    const Case cases[] = {{32767, 0, 1, 0}, {-32767, 0, -1, 0}, {0, -32767, 0, 1}, {0, 32767, 0, -1}, {2000, -2000, 0, 0}};
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Frame();
        EXPECT_NEAR(Input::stickX(), c.stickX, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(Input::stickY(), c.stickY, 1e-3) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace hf
