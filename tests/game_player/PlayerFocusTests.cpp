/*
 * Checks what the player's view focuses on and when a press or a hold uses it. Tests place objects
 * at eye height ahead of a PlayerScene, step a frame so the view finds them, then feed input and
 * read counters, outline and display. Where a test runs in both control modes, UseInput hides the
 * difference between the mouse and the on-screen button. Input and moved objects take effect in a
 * following step, so checks come after one; a direct SetInteractable call acts at once.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "game/player/InteractionBlocker.h"
#include "tests/game_player/PlayerFixture.h"

#include <gtest/gtest.h>

using namespace player_tests;

namespace {

using engine::Input;

// A missing reference reads as not shown.
bool IsInteractButtonShown(const UIManager& hud) {
    return hud.interactButton && hud.interactButton->GetGameObject().IsActiveSelf();
}
bool IsHoldBarShown(const UIManager& hud) {
    return hud.holdProgressImage && hud.holdProgressImage->GetGameObject().IsActiveSelf();
}

/// The use input of a control mode: the left mouse button, or the on-screen interact button.
struct UseInput {
    PlayerScene& scene;
    ControlMode mode;
    // The mouse press waits in the feed until a frame runs; the virtual button is set at once and
    // stays down until Release.
    void Press() {
        if (mode == ControlMode::PC)
            scene.PressMouse();
        else
            Input::SetVirtualButton("Interact", true);
    }
    void Release() {
        if (mode == ControlMode::PC)
            scene.ReleaseMouse();
        else
            Input::SetVirtualButton("Interact", false);
    }
};

class FocusAndUse : public ::testing::TestWithParam<ControlMode> {};

TEST_P(FocusAndUse, LookingAwayDefocusesAndClearsOutlineButtonAndProgress) {
    PlayerScene scene(GetParam());
    Usable& box = scene.AddUsable("Box", 2.0f);
    scene.world.Step(kDt);
    EXPECT_EQ(box.focuses, 1);
    EXPECT_TRUE(PlayerScene::IsOutlined(box));
    EXPECT_EQ(scene.player->LastInteractable(), &box);
    // In PC mode the interact button stays hidden even while the box is focused, hence the
    // comparison with the mode.
    EXPECT_EQ(IsInteractButtonShown(*scene.hud), GetParam() == ControlMode::Mobile);

    scene.world.RunFrames(5, kDt);
    EXPECT_EQ(box.focuses, 1) << "focus changes only when the object in view changes";

    // 20 m is out of the player's reach, so this stands for looking away.
    box.GetTransform().SetPosition({0, kEyeHeight, 20});
    scene.world.Step(kDt);
    EXPECT_EQ(box.defocuses, 1);
    EXPECT_FALSE(PlayerScene::IsOutlined(box));
    EXPECT_EQ(scene.player->LastInteractable(), nullptr);
    EXPECT_FALSE(IsInteractButtonShown(*scene.hud));
    EXPECT_FALSE(IsHoldBarShown(*scene.hud));
    EXPECT_EQ(box.interactions, 0);
}

TEST_P(FocusAndUse, PressUsesAnythingButFurnitureOnce) {
    PlayerScene scene(GetParam());
    Usable& box = scene.AddUsable("Box", 2.0f);
    scene.world.Step(kDt);
    UseInput use{scene, GetParam()};
    use.Press();
    // 90 frames are 1.5 s, longer than the 1 s hold that moves furniture, so a repeated use or a
    // hold timer would show in the count.
    scene.world.RunFrames(90, kDt);
    EXPECT_EQ(box.interactions, 1) << "a press uses once, however long it is held";
    EXPECT_FALSE(PlayerScene::IsOutlined(box)) << "using drops the outline";
    EXPECT_FALSE(IsInteractButtonShown(*scene.hud));
    use.Release();
    scene.world.Step(kDt);
    EXPECT_EQ(box.interactions, 1);
}

TEST_P(FocusAndUse, FurnitureMovesOnlyAfterAFullHold) {
    PlayerScene scene(GetParam());
    MovableFurniture& unit = scene.AddFurniture(2.5f);
    scene.world.Step(kDt);
    ASSERT_EQ(scene.player->LastInteractable(), &unit);
    UseInput use{scene, GetParam()};

    // 0.9 s and let go: nothing, and the bar that showed after 0.2 s is gone.
    use.Press();
    // 15 frames are 0.25 s: past the 0.2 s at which the bar appears, and a quarter of the 1 s
    // hold.
    scene.world.RunFrames(15, kDt);
    EXPECT_TRUE(IsHoldBarShown(*scene.hud));
    EXPECT_NEAR(scene.hud->holdProgressImage->fillAmount, 0.25f, 1e-4f);
    // 15 + 39 = 54 frames, 0.9 s in all.
    scene.world.RunFrames(39, kDt);
    use.Release();
    scene.world.Step(kDt);
    EXPECT_EQ(unit.interactions, 0);
    EXPECT_FALSE(IsHoldBarShown(*scene.hud));
    EXPECT_EQ(scene.player->InteractHoldDuration(), 0.0f);

    // A full second (the sixtieth frame's sum falls a hair short of 1): moved once, and the bar starts over.
    use.Press();
    scene.world.RunFrames(61, kDt);
    EXPECT_EQ(unit.interactions, 1);
    EXPECT_FALSE(IsHoldBarShown(*scene.hud));
    // The button is still down, so a frame of the next hold may already be counted; the sum
    // restarts from zero after a use.
    EXPECT_LT(scene.player->InteractHoldDuration(), 2 * kDt);
}

INSTANTIATE_TEST_SUITE_P(PlayerFocus, FocusAndUse, ::testing::Values(ControlMode::PC, ControlMode::Mobile),
                         [](const auto& info) { return info.param == ControlMode::PC ? "PC" : "Mobile"; });

TEST(PlayerFocus, BlockerStopsTheViewAndOffersNothingInTheMobileMode) {
    PlayerScene scene(ControlMode::Mobile);
    Usable& behind = scene.AddUsable("Behind", 3.0f);
    engine::GameObject& wall = scene.Block("Glass", 1.5f, {2, 2, 0.1f}, 0);
    wall.AddComponent<Quillmarsh::Aislewise::InteractionBlocker>();
    // The wall was created on layer 0; adding the blocker has moved it to the interactable layer,
    // where the view ray meets it before the object behind.
    EXPECT_EQ(wall.Layer(), PlayerScene::Layer(scene.config->InteractableLayer()));
    scene.world.Step(kDt);
    EXPECT_EQ(behind.focuses, 0);
    EXPECT_FALSE(IsInteractButtonShown(*scene.hud));

    Input::SetVirtualButton("Interact", true);
    scene.world.Step(kDt);
    Input::SetVirtualButton("Interact", false);
    scene.world.Step(kDt);
    EXPECT_EQ(behind.interactions, 0);

    engine::Destroy(&wall);
    scene.world.Step(kDt);
    EXPECT_EQ(behind.focuses, 1);
    EXPECT_TRUE(IsInteractButtonShown(*scene.hud));
}

TEST(PlayerFocus, ClickOnAWidgetIsNotAUseOfTheWorld) {
    PlayerScene scene(ControlMode::PC);
    Usable& box = scene.AddUsable("Box", 2.0f);
    MovableFurniture& unit = scene.AddFurniture(3.0f);
    scene.world.Step(kDt);
    ASSERT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked) << "the click lands at the crosshair";

    // A panel button right where the crosshair points.
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->AddComponent<engine::ui::RectTransform>();
    panel->AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
    engine::GameObject* button = engine::GameObject::Create("Slider", &panel->GetTransform());
    button->AddComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>();
    scene.ClickOnce();
    EXPECT_EQ(box.interactions, 0);

    // A press that starts on the widget stays the widget's while held, even once the view finds furniture.
    box.GetTransform().SetPosition({0, kEyeHeight, 20});
    scene.world.Step(kDt);
    ASSERT_EQ(scene.player->LastInteractable(), &unit);
    scene.PressMouse();
    scene.world.Step(kDt);
    // The widget goes away while the button is still down. The 90 frames that follow exceed the 1
    // s hold, so the furniture would move if the owner of the press were judged anew each frame.
    engine::Destroy(panel);
    scene.world.RunFrames(90, kDt);
    EXPECT_EQ(unit.interactions, 0);
    scene.ReleaseMouse();
    scene.world.Step(kDt);

    // Away from widgets the same click uses.
    box.GetTransform().SetPosition({0, kEyeHeight, 2});
    scene.world.Step(kDt);
    scene.ClickOnce();
    EXPECT_EQ(box.interactions, 1);
}

TEST(PlayerFocus, HitWithoutAnInteractableIsIgnoredWithOneWarning) {
    PlayerScene scene(ControlMode::PC);
    scene.Block("Stray", 2.0f, {1, 1, 1}, PlayerScene::Layer(scene.config->InteractableLayer()));
    scene.world.RunFrames(10, kDt);
    scene.ClickOnce();
    EXPECT_EQ(scene.player->LastInteractable(), nullptr);
    size_t warnings = 0;
    // The stray block is in view for 12 frames, the click included. Each match adds 1, so the
    // total shows a repeated warning that a plain search would miss.
    for (const auto& line : scene.world.Log().Lines())
        warnings += line.text.find("\"Stray\" on the interactable layer") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST(PlayerFocus, SetInteractableUsesAtOnce) {
    PlayerScene scene(ControlMode::PC);
    Usable& handed = scene.AddUsable("Handed", 20.0f);
    handed.pushOnUse = PlayerState::Holding;
    // At 20 m the view would not find this object, and no frame runs after it is created: the use
    // and the push to Holding happen inside this call.
    scene.player->SetInteractable(&handed);
    EXPECT_EQ(handed.interactions, 1);
    EXPECT_EQ(scene.player->LastInteractable(), &handed);
    EXPECT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Holding);
}

} // namespace
