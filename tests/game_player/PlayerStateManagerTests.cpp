/*
 * Checks the player's state stack together with the two things a state change drives: the global
 * time scale and the crosshair with its cursor. The table test replays a list of pushes and pops
 * on a scene's own manager and looks only at where it ends. The other tests cover a newly built
 * manager, which must cause no side effects until a state is pushed, and a manager whose heads-up
 * display has been destroyed.
 */
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Image.h"
#include "tests/game_player/PlayerFixture.h"

#include <gtest/gtest.h>

using namespace player_tests;

namespace {

// A display without a crosshair counts as not showing one, so callers need no null check of their
// own.
bool IsCrosshairShown(const UIManager& hud) {
    return hud.crosshair && hud.crosshair->GetGameObject().IsActiveSelf();
}

enum class Op { Push, Pop };
// The state matters only for Push; the default lets a row write a pop as {Op::Pop}.
struct Step {
    Op op;
    PlayerState state = PlayerState::Free;
};

// One row of the table: the steps to replay, then the state, stack depth, time scale and crosshair
// expected after the last of them. Free with nothing pushed has depth 0, so one push gives 1.
struct StackCase {
    const char* name;
    std::vector<Step> steps;
    PlayerState state;
    size_t depth;
    float timeScale;
    bool isCrosshairShown;
};

class StateStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(StateStack, EndsInTheExpectedStateWithItsSideEffects) {
    PlayerScene scene;
    PlayerStateManager& states = scene.player->StateManager();
    for (const Step& step : GetParam().steps) {
        if (step.op == Op::Push)
            states.PushState(step.state);
        else
            states.PopState();
    }
    EXPECT_EQ(states.CurrentState(), GetParam().state);
    EXPECT_EQ(states.StateStack().size(), GetParam().depth);
    EXPECT_EQ(engine::Time::timeScale, GetParam().timeScale);
    EXPECT_EQ(IsCrosshairShown(*scene.hud), GetParam().isCrosshairShown);
    // With mouse and keyboard the cursor is free exactly while the crosshair is hidden.
    EXPECT_EQ(engine::Cursor::lockState == engine::CursorLockMode::Locked, GetParam().isCrosshairShown);
    EXPECT_EQ(engine::Cursor::visible, !GetParam().isCrosshairShown);
}

// The repeated push shows why depth is checked too: Holding, Holding, Pop ends in Free at depth 0,
// while a stack that kept both pushes would end in Holding at depth 1. Only Paused stops time, and
// popping it has to bring the scale back from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    PlayerStateManager, StateStack,
    ::testing::Values(
        StackCase{"HoldingThenPop", {{Op::Push, PlayerState::Holding}, {Op::Pop}}, PlayerState::Free, 0, 1.0f, true},
        StackCase{"Working", {{Op::Push, PlayerState::Working}}, PlayerState::Working, 1, 1.0f, false},
        StackCase{"WorkingThenPop", {{Op::Push, PlayerState::Working}, {Op::Pop}}, PlayerState::Free, 0, 1.0f, true},
        StackCase{"BusyOverMovingKeepsBothLevels",
                  {{Op::Push, PlayerState::Moving}, {Op::Push, PlayerState::Busy}},
                  PlayerState::Busy,
                  2,
                  1.0f,
                  false},
        StackCase{"SecondPushOfTheCurrentStateIsLost",
                  {{Op::Push, PlayerState::Holding}, {Op::Push, PlayerState::Holding}, {Op::Pop}},
                  PlayerState::Free,
                  0,
                  1.0f,
                  true},
        StackCase{"Paused", {{Op::Push, PlayerState::Paused}}, PlayerState::Paused, 1, 0.0f, false},
        StackCase{"PausedThenPop", {{Op::Push, PlayerState::Paused}, {Op::Pop}}, PlayerState::Free, 0, 1.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerStateManager, FreshManagerAndEmptyPopTouchNeitherTimeScaleNorCrosshair) {
    PlayerScene scene;
    // Put both side effects somewhere no state would: a call to either would show.
    engine::Time::timeScale = 0.5f;
    scene.hud->ToggleCrosshair(false);

    // A second manager for the same player. The scene's own manager is not used here, so any
    // change to the scale or the crosshair comes from this one.
    PlayerStateManager fresh(*scene.player);
    EXPECT_EQ(fresh.CurrentState(), PlayerState::Free);
    EXPECT_TRUE(fresh.StateStack().empty());
    fresh.PopState();
    EXPECT_EQ(fresh.CurrentState(), PlayerState::Free);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_FALSE(IsCrosshairShown(*scene.hud));

    // Writing the state directly only stores it.
    fresh.SetCurrentState(PlayerState::Working);
    EXPECT_EQ(fresh.CurrentState(), PlayerState::Working);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_FALSE(IsCrosshairShown(*scene.hud));
}

// Pausing and resuming both have the crosshair to switch, so a warning for each change would give
// two lines; one is expected. State and time scale must still work without the display.
TEST(PlayerStateManager, WithoutDisplayChangesStateAndWarnsOnce) {
    PlayerScene scene;
    // scene.hud must not be used after this line.
    engine::Destroy(&scene.hud->GetGameObject());
    PlayerStateManager& states = scene.player->StateManager();
    states.PushState(PlayerState::Paused);
    states.PopState();
    EXPECT_EQ(states.CurrentState(), PlayerState::Free);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    size_t warnings = 0;
    for (const auto& line : scene.world.Log().Lines())
        warnings += line.text.find("without a heads-up display") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

} // namespace
