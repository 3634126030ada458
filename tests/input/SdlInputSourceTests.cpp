// The window's event queue, fed by hand through SDL's dummy video driver (no display needed).
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInputSource.h"
#include "tests/support/TestWorld.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {
// Gives each test a world that reads SDL's own event queue. A test pushes events by hand, and the
// next Step turns them into the state that Input reports.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver during initialisation, so the variable has to be set first.
        // The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The expected mouse and touch positions below are worked out from this size.
        Screen::width = 1280;
        Screen::height = 720;
        world.World().System<InputSystem>().SetSource(std::make_unique<SdlInputSource>());
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // SDL copies the event into its queue, so a caller may change or reuse its own. A result of 1
    // means queued; 0 means that a filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Zero initialisation leaves the repeat flag at 0, so the event counts as a fresh press.
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }

    testing_support::TestWorld world;
};
} // namespace

TEST_F(SdlEvents, KeysMouseTextWheelAndTouchReachInput) {
    Push(Key(SDL_KEYDOWN, SDLK_a));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    // Backspace also has to reach the typed text as "\b", ahead of the "z" pushed later.
    Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    motion.motion.xrel = 3;
    motion.motion.yrel = 4;
    Push(motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 10;
    button.button.y = 20;
    Push(button);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "z", sizeof(text.text.text));
    Push(text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    Push(wheel);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives touch positions as fractions of the window, from the top left. Here x is 0.5 *
    // 1280 = 640 and y is (1 - 0.25) * 720 = 540 from the bottom.
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    world.Step();

    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::InputString(), "\bz");
    // Window rows count from the top; the game's from the bottom. SDL's y grows downward too.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 720 - 1 - 20));
    // Three pixels give 3 * 0.1 = 0.3 at sensitivity 1. Four pixels downward give -0.4.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0.3f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -0.4f);
    // SDL numbers the right button 3, while the game calls it 1 and keeps 0 for the left.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -1));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Push(Key(SDL_KEYUP, SDLK_a));
    // The copy keeps the finger id, which ties the lift to the touch that began before.
    SDL_Event lift = finger;
    lift.type = SDL_FINGERUP;
    Push(lift);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and is gone on the next.
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(world.World().System<InputSystem>().IsCloseRequested());
}

TEST_F(SdlEvents, CloseRequestIsKeptAndAutoRepeatIsNotAPress) {
    Push(Key(SDL_KEYDOWN, SDLK_m));
    world.Step();
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_m);
    // SDL marks the key events made by holding a key down. Such an event must keep M held without
    // a second down edge.
    repeat.key.repeat = 1;
    Push(repeat);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    world.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::M));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
    // This frame brings no quit event, so the request has to be remembered from the Step before.
    world.Step();
    EXPECT_TRUE(world.World().System<InputSystem>().IsCloseRequested());
}

TEST_F(SdlEvents, WindowOnlySourceDropsUserInput) {
    // Replaces the source from SetUp with one that ignores the user's keys but still passes on the
    // window's close request.
    world.World().System<InputSystem>().SetSource(std::make_unique<SdlInputSource>(true));
    Push(Key(SDL_KEYDOWN, SDLK_w));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    world.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(world.World().System<InputSystem>().IsCloseRequested());
}
