/*
 * Drives the store's display widgets in a simulated store and checks the text, fill, visibility
 * and callbacks they end up with. The formatting checks call static functions directly. The others
 * build a HudStore, step its world once so the widgets take up the save data, then change the
 * data, clock or input and read the widgets back. Save data that a widget should show from the
 * start is therefore set before that first step. Sounds are checked by counting played effects,
 * which catches a callback or click that fires twice.
 */
#include "StoreWorld.h"

#include "engine/base/Decimal.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/PanelToggle.h"
#include "game/frontend/ScreenFader.h"
#include "game/store/DayTimeDisplay.h"
#include "game/store/SkipDialog.h"
#include "game/store/StatsDisplay.h"
#include "game/store/SummaryScreen.h"
#include "tests/game_player/HudFixture.h"

namespace {

using namespace store_tests;
using engine::Decimal;

// Dereferences the parse result unchecked, so the text has to be a valid decimal number. Going
// through text keeps cents exact, where a float literal would already be rounded.
Decimal Amount(const char* text) {
    return *Decimal::Parse(text);
}

/// The store with its display, past its first frame.
struct HudStore : StoreWorld {
    // The start time is in minutes since midnight, so the default 8 * 60 is 08:00. The lambda is
    // called on the spot because the base class needs its finished options before this
    // constructor's body runs.
    explicit HudStore(int32_t minutes = 8 * 60)
        : StoreWorld([&] {
              StoreOptions options;
              options.withHud = true;
              options.minutes = minutes;
              return options;
          }()) {}
};

TEST(DisplayTextTest, DayMoneyLevelAndSummaryRead) {
    EXPECT_EQ(DayTimeDisplay::Format(3, "08:15 AM"), "<mspace=0.7em>Day 3, 08:15 AM");
    struct Money {
        const char* amount;
        const char* text;
    } money[] = {{"1234.5", "$ 1,234.50"}, {"0", "$ 0.00"}, {"-12.345", "$ -12.35"}, {"1000000", "$ 1,000,000.00"}};
    for (const Money& m : money)
        EXPECT_EQ(StatsDisplay::FormatMoney(Amount(m.amount)), m.text);
    EXPECT_EQ(StatsDisplay::LevelFraction(3, 6), 0.5f);
    EXPECT_EQ(StatsDisplay::LevelFraction(3, 0), 0.0f) << "no division by a zero requirement";

    // The constructor amount is the opening balance and becomes the second line of the summary.
    // The closing balance is passed separately: 1500 + 12.5 - 1000 = 512.5. Unlike the money
    // counter, the summary puts the sign before the dollar sign and no space after it.
    SummaryData day(Amount("1500"));
    day.TotalCustomers = 7;
    day.TotalRevenues = Amount("12.5");
    day.TotalSpending = Amount("1000");
    EXPECT_EQ(SummaryScreen::FormatValues(day, Amount("512.5")),
              "7\n$1,500.00\n<color=#249061>+$12.50\n<color=#A3333E>-$1,000.00\n<color=white>$512.50");
}

TEST(DayTimeDisplayTest, RefreshesOncePerGameMinuteAndStandsWithTheClock) {
    HudStore store(8 * 60 + 15);
    // Set before the first step, so the label's first refresh already reads day 3.
    store.data->Data().TotalDays = 3;
    store.world.Step();
    auto* label = FindAny("DayTimeText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->text, "<mspace=0.7em>Day 3, 08:15 AM");
    store.clock->SetAllowTimeUpdate(false);
    // SetTime still moves a standing clock, but the label keeps its old text because only a minute
    // event refreshes it. One step after the clock is released is enough to show 09:40.
    store.clock->SetTime(9, 40);
    store.world.RunFor(3.0f);
    EXPECT_EQ(label->text, "<mspace=0.7em>Day 3, 08:15 AM") << "no minute event while the clock stands";
    store.clock->SetAllowTimeUpdate(true);
    store.world.Step();
    EXPECT_EQ(label->text, "<mspace=0.7em>Day 3, 09:40 AM");
}

TEST(StatsDisplayTest, StartsFromTheSaveAndFollowsItsEvents) {
    HudStore store;
    // 2 / 5 gives the fill of 0.4 expected below.
    store.data->Data().CurrentExperience = 2; // of the 5 the first level asks
    store.world.Step();
    // Looks the label up on each call and returns a copy of its text, so each check sees the
    // current value.
    auto text = [](const char* name) { return FindAny(name)->GetComponent<engine::ui::Text>()->text; };
    auto* fill = FindAny("LevelFill")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(text("Money"), "$ 2,000.00");
    EXPECT_EQ(text("Level"), "1");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
    // No step follows, so the label has to change within the setter call itself.
    store.data->SetPlayerMoney(Amount("1234.5"));
    EXPECT_EQ(text("Money"), "$ 1,234.50");
    // 2 + 4 = 6 passes the 5 needed, so the level rises. The bar then measures against the next
    // level, and only its drop below 0.4 is checked.
    store.data->AddExperience(4);
    EXPECT_EQ(text("Level"), "2");
    EXPECT_LT(fill->fillAmount, 0.4f);
}

TEST(SummaryScreenTest, ContinueHandsOverTheToggleClicksAndHides) {
    HudStore store;
    store.world.Step();
    SummaryScreen& screen = *store.display->SummaryScreen();
    EXPECT_FALSE(screen.IsShown());
    // Records each callback with its argument, so one comparison checks both how often it ran and
    // what it was given.
    std::vector<bool> continued;
    SummaryData day(Amount("2000"));
    day.TotalRevenues = Amount("12.5");
    screen.Show(day, [&](bool skip) { continued.push_back(skip); });
    EXPECT_TRUE(screen.IsShown());
    EXPECT_NE(screen.valuesText->text.find("<color=#249061>+$12.50"), std::string::npos);
    EXPECT_FALSE(store.display->crosshair->GetGameObject().IsActiveSelf());

    screen.skipToggle->SetIsOn(true);
    EXPECT_EQ(store.EffectCount("Click"), 1u) << "the toggle clicks";
    ASSERT_TRUE(screen.continueButton->Press());
    EXPECT_EQ(continued, std::vector<bool>{true});
    EXPECT_EQ(store.EffectCount("Click"), 2u);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_TRUE(store.display->crosshair->GetGameObject().IsActiveSelf());

    // A second day: the toggle keeps the player's choice and only the new callback runs.
    screen.Show(day, [&](bool skip) { continued.push_back(!skip); });
    // The toggle is still on, so this callback stores !true, which is false. Had the first
    // callback run again, a third element would show up.
    ASSERT_TRUE(screen.continueButton->Press());
    EXPECT_EQ(continued, (std::vector<bool>{true, false}));
}

TEST(SkipDialogTest, TheKeySkipsOnceOnlyWhileShownAndOnlyWithTheKeyboard) {
    for (const ControlMode mode : {ControlMode::PC, ControlMode::Mobile}) {
        const bool isMobile = mode == ControlMode::Mobile;
        SCOPED_TRACE(isMobile ? "mobile" : "mouse and keyboard");
        // Declared before the store, so the mode is in force while the display is built and until
        // the store is destroyed.
        hud_fixture::ScopedControlMode controls(mode);
        HudStore store;
        store.world.Step();
        SkipDialog& dialog = *store.display->SkipDialog();
        EXPECT_EQ(dialog.keyIcon->GetGameObject().IsActiveSelf(), !isMobile);
        int skips = 0;
        // The first press falls in the two frames run while the dialog is hidden, the second in
        // the three frames run after Show.
        store.ScriptInput(R"({"frame": 1, "type": "keyDown", "key": "Z"}, {"frame": 2, "type": "keyUp", "key": "Z"},
                             {"frame": 4, "type": "keyDown", "key": "Z"}, {"frame": 5, "type": "keyUp", "key": "Z"})");
        store.world.RunFrames(2);
        EXPECT_EQ(store.EffectCount("Click"), 0u) << "a hidden dialog takes no key";
        dialog.Show([&] { ++skips; });
        EXPECT_TRUE(dialog.IsShown());
        store.world.RunFrames(3);
        EXPECT_EQ(skips, isMobile ? 0 : 1);
        EXPECT_EQ(dialog.IsShown(), isMobile);
        if (isMobile) {
            ASSERT_TRUE(dialog.skipButton->Press());
            EXPECT_EQ(skips, 1);
            EXPECT_FALSE(dialog.IsShown());
        }
        // One click in either mode: from the key on PC, from the button on mobile. The press made
        // while hidden adds none.
        EXPECT_EQ(store.EffectCount("Click"), 1u);
        dialog.Hide(); // the end of the night hides it as well: harmless
        EXPECT_EQ(skips, 1);
    }
}

TEST(SkipDialogTest, ItsTabSlidesThePanelAndHideSkipUiTogglesThePrompt) {
    HudStore store;
    store.world.Step();
    SkipDialog& dialog = *store.display->SkipDialog();
    dialog.Show({});
    auto* tab = FindAny("SkipTab")->GetComponent<PanelToggle>();
    ASSERT_NE(tab, nullptr);
    engine::ui::RectTransform& panel = *tab->panel;
    // A copy, because panel is a live reference whose position changes during the slide.
    const engine::Vector2 shown = panel.anchoredPosition;
    EXPECT_EQ(tab->slideOffset, engine::Vector2(panel.sizeDelta.x, 0)) << "slides fully out, its tab still showing";
    engine::ui::PointerEventData click;
    tab->OnPointerClick(click);
    // Runs past the end of the slide, so the panel must rest exactly one offset from where it
    // started.
    store.world.RunFor(0.6f);
    EXPECT_EQ(panel.anchoredPosition, shown - tab->slideOffset);

    EXPECT_TRUE(dialog.button->IsActiveSelf());
    // Despite its name the call is a toggle: the first hides the button and message, the second
    // brings both back.
    dialog.HideSkipUi();
    EXPECT_FALSE(dialog.button->IsActiveSelf());
    EXPECT_FALSE(dialog.message->IsActiveSelf());
    dialog.HideSkipUi();
    EXPECT_TRUE(dialog.button->IsActiveSelf());
    EXPECT_TRUE(dialog.message->IsActiveSelf());
}

TEST(ScreenFaderTest, TheStoreCanvasCarriesTheFaderOverEveryWidget) {
    HudStore store;
    engine::Transform& root = store.display->GetTransform();
    // The last child is drawn over its siblings, so a widget added after the fader would stay
    // visible through the dark.
    engine::Transform* last = root.GetChild(root.ChildCount() - 1);
    ASSERT_NE(last->GetGameObject().GetComponent<ScreenFader>(), nullptr);
    store.world.Step();
    auto* image = last->GetGameObject().GetComponent<engine::ui::Image>();
    EXPECT_TRUE(image->raycastTarget) << "dark at the start and taking the clicks";
    store.world.RunFor(1.1f);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-4f);
    // A transparent image can still catch clicks, so the fader has to give up its raycasts when
    // the fade ends.
    EXPECT_FALSE(image->raycastTarget);
}

} // namespace
