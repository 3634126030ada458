/*
 * Drives the cash register and payment terminal straight from the HUD, with no customer or
 * checkout involved. Handlers subscribed to the panels' events record what gets through, while the
 * tests place each input before, during or after the opening slide.
 */
#include "tests/game_customers/CustomersFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace customers_tests {
namespace {

TEST(CashRegisterPanel, DrawsCountOnlyOnceTheSlideHasEnded) {
    CustomerStore scene;
    CashRegister& reg = scene.cashRegister();
    std::vector<int32_t> draws;
    int clears = 0, confirms = 0;
    reg.OnDraw.Subscribe([&](int32_t cents) { draws.push_back(cents); });
    reg.OnClear.Subscribe([&] { ++clears; });
    reg.OnConfirm.Subscribe([&] { ++confirms; });

    reg.Open();
    // Still inside the opening slide; the further 0.3 s below brings the total to 0.55 s, when the
    // slide is over.
    scene.RunFor(0.25f);
    const size_t sounds = scene.base.OneShots();
    reg.Draw(2000);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(scene.base.OneShots(), sounds) << "no sound either";
    reg.clearButton->Press();
    reg.confirmButton->Press();
    EXPECT_EQ(clears, 1) << "clear and confirm are not held back by the slide";
    EXPECT_EQ(confirms, 1);

    scene.RunFor(0.3f);
    reg.Draw(25);
    reg.Draw(100);
    EXPECT_EQ(draws, (std::vector<int32_t>{25, 100}));
    // Exactly the two accepted draws add a sound; the clear and confirm presses since the baseline
    // added none.
    EXPECT_EQ(scene.base.OneShots(), sounds + 2);
}

TEST(CashRegisterPanel, ClosingDuringTheOpeningSlideKeepsItShut) {
    CustomerStore scene;
    CashRegister& reg = scene.cashRegister();
    // Read before opening, as the reference for the fully shut position.
    const float hidden = reg.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y;
    int draws = 0;
    reg.OnDraw.Subscribe([&](int32_t) { ++draws; });
    reg.Open();
    scene.RunFor(0.2f);
    reg.Close();
    // Long enough for an opening slide that was not cancelled to finish, which would raise the
    // panel and allow drawing again.
    scene.RunFor(1.0f);
    reg.Draw(500);
    EXPECT_EQ(draws, 0);
    EXPECT_FALSE(reg.AllowsDrawing());
    EXPECT_FLOAT_EQ(reg.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, hidden);
}

TEST(PaymentTerminalPanel, KeysBuildTheEntryAndReopeningClearsIt) {
    CustomerStore scene;
    PaymentTerminal& terminal = scene.terminal();
    std::vector<engine::Decimal> confirmed;
    terminal.OnConfirm.Subscribe([&](engine::Decimal amount) { confirmed.push_back(amount); });
    terminal.Append("1"); // not open yet
    terminal.Open();
    scene.RunFor(0.6f);
    EXPECT_EQ(terminal.displayText->text, "$");
    // Deleting from an empty entry is harmless but redraws the display, hence the trailing space
    // that the freshly opened panel lacks.
    terminal.Append("back");
    EXPECT_EQ(terminal.displayText->text, "$ ");
    // The second point is dropped: 1, 2, point, 3, 4 leaves 12.34.
    for (const char* key : {"1", "2", ".", "3", ".", "4"})
        terminal.Append(key);
    EXPECT_EQ(terminal.displayText->text, "$ 12.34");
    terminal.confirmButton->Press();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed.front(), *engine::Decimal::Parse("12.34"));
    EXPECT_EQ(terminal.EnteredAmount(), "12.34") << "the entry stays after confirming";

    terminal.Close();
    // No frame runs between closing and reopening, so the entry must be cleared by the calls
    // themselves, not by a later update.
    terminal.Open();
    EXPECT_EQ(terminal.EnteredAmount(), "");
    EXPECT_EQ(terminal.displayText->text, "$");
}

} // namespace
} // namespace customers_tests
