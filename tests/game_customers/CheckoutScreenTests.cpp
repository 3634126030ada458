// The counter's own screen as the player reads it through a card payment and a cash one: what each line says at
// each step, and that every line's ink stays inside its rect, inside the screen and clear of the other lines.
#include "tests/game_customers/CustomersFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace customers_tests {
namespace {

using engine::ui::Rect;

/// What the seven fields of the screen read, top to bottom.
struct ScreenTexts {
    std::string state, total, method, paid, change, given, line;
};

ScreenTexts Read(const CheckoutCounter& counter) {
    const auto of = [](const engine::Ref<engine::ui::Text>& text) { return text ? text->text : "<missing>"; };
    return {of(counter.computerState), of(counter.totalAmount), of(counter.payMethod), of(counter.payAmount),
            of(counter.changeAmount),  of(counter.giveAmount),  of(counter.monitorText)};
}

void ExpectTexts(const ScreenTexts& seen, const ScreenTexts& wanted) {
    EXPECT_EQ(seen.state, wanted.state);
    EXPECT_EQ(seen.total, wanted.total);
    EXPECT_EQ(seen.method, wanted.method);
    EXPECT_EQ(seen.paid, wanted.paid);
    EXPECT_EQ(seen.change, wanted.change);
    EXPECT_EQ(seen.given, wanted.given);
    EXPECT_EQ(seen.line, wanted.line);
}

/// The ink of a label's visible characters in the screen canvas's units; empty when nothing is drawn.
Rect Ink(const engine::ui::Text& text) {
    const engine::ui::CanvasMapping toCanvas = text.Rect()->Mapping();
    bool any = false;
    engine::Vector2 lo{0, 0}, hi{0, 0};
    for (const engine::ui::CharacterInfo& c : text.GetTextInfo().characters) {
        if (!c.isVisible)
            continue;
        const engine::Vector2 a = toCanvas.Apply({c.glyph.x, c.glyph.y}), b = toCanvas.Apply(c.glyph.Max());
        lo = any ? glm::min(lo, glm::min(a, b)) : glm::min(a, b);
        hi = any ? glm::max(hi, glm::max(a, b)) : glm::max(a, b);
        any = true;
    }
    return any ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{};
}

/// Lines of the counter's screen whose ink leaves their rect or the screen, or runs into another line.
std::vector<std::string> Misfits(const CheckoutCounter& counter) {
    std::vector<std::string> faults;
    const engine::ui::Text* anyLabel = counter.totalAmount.Get();
    if (!anyLabel)
        return {"the screen has no total"};
    const engine::ui::RectTransform* screen = anyLabel->Rect()->ParentRect();
    const Rect area = screen->CanvasRect();
    constexpr float margin = 4.0f;   // canvas units kept free along the screen's edge
    constexpr float slack = 1.0f;    // anti-aliasing at a glyph's edge
    std::vector<std::pair<std::string, Rect>> inks;
    for (const engine::Transform* child : screen->GetTransform().Children()) {
        const auto* text = child->GetGameObject().GetComponent<engine::ui::Text>();
        if (!text || text->text.empty())
            continue;
        const Rect ink = Ink(*text);
        if (ink.width <= 0)
            continue;
        const std::string name = child->GetGameObject().Name() + " \"" + text->text + "\"";
        const Rect own = text->Rect()->CanvasRect();
        if (ink.x < own.x - slack || ink.y < own.y - slack || ink.Max().x > own.Max().x + slack ||
            ink.Max().y > own.Max().y + slack)
            faults.push_back(name + " runs out of its rect");
        if (ink.x < area.x + margin || ink.y < area.y + margin || ink.Max().x > area.Max().x - margin ||
            ink.Max().y > area.Max().y - margin)
            faults.push_back(name + " is cut by the screen's edge");
        for (const auto& [otherName, other] : inks) {
            const Rect shared = ink.Intersect(other);
            if (shared.width > 0 && shared.height > 0)
                faults.push_back(name + " runs into " + otherName);
        }
        inks.emplace_back(name, ink);
    }
    return faults;
}

void ExpectFits(const CheckoutCounter& counter) {
    for (const std::string& fault : Misfits(counter))
        ADD_FAILURE() << fault;
}

TEST(CheckoutScreen, ACardPaymentShowsTheCardThenClearsOnceAccepted) {
    Checkout checkout({199, 230});
    CheckoutCounter& counter = *checkout.scene.counter;
    checkout.WorkTheCounter();
    checkout.Place({0.2f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f});
    ExpectTexts(Read(counter), {"Scanning...", "$0.00", "", "", "$0", "$0", ""});
    engine::Random::Script({0.9f}); // card
    checkout.ScanAll();
    ASSERT_EQ(counter.CurrentState(), CheckoutCounter::State::CardPay);
    // While the customer holds the card out the screen still shows the scan.
    ExpectTexts(Read(counter), {"Scanning...", "$4.29", "", "", "$0", "$0", ""});
    ExpectFits(counter);

    checkout.TakeHandOver();
    ExpectTexts(Read(counter),
                {"Scanning...", "$4.29", "Card", "", "$0", "$0", "\nInput total amount in the payment terminal."});
    ExpectFits(counter);

    PaymentTerminal& terminal = checkout.scene.terminal();
    for (const char* key : {"4", ".", "2", "9"})
        terminal.Append(key);
    terminal.confirmButton->Press();
    // Paid: from the next frame on the screen no longer asks for the amount, while the counter waits for the
    // terminal to slide away before it takes the next customer.
    checkout.scene.Step();
    EXPECT_NE(counter.CurrentState(), CheckoutCounter::State::Standby);
    ExpectTexts(Read(counter), {"", "$0", "", "", "$0", "$0", ""});
    checkout.scene.RunFor(0.4f);
    ASSERT_EQ(counter.CurrentState(), CheckoutCounter::State::Standby);
    ExpectTexts(Read(counter), {"", "$0", "", "", "$0", "$0", ""});
}

TEST(CheckoutScreen, EveryLineOfACashPaymentFitsTheScreenThenClearsOnceAccepted) {
    // The widest figures a counter sees in a day: a large basket paid with notes, change counted out.
    Checkout checkout({99999, 99999, 99999});
    CheckoutCounter& counter = *checkout.scene.counter;
    checkout.scene.data().SetPlayerMoney(engine::Decimal(100000));
    checkout.WorkTheCounter();
    checkout.Place({0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f});
    engine::Random::Script({0.1f, 0.9f}); // cash: the next multiple of five dollars
    checkout.ScanAll();
    checkout.TakeHandOver();
    ASSERT_EQ(counter.CurrentState(), CheckoutCounter::State::CashPay);
    CashRegister& reg = checkout.scene.cashRegister();
    for (int32_t cents : {100, 1})
        reg.Draw(cents);
    ExpectTexts(Read(counter), {"Scanning...", "$2,999.97", "Cash", "$3,000.00", "$0.03", "<color=green>$1.01", ""});
    ExpectFits(counter);

    // The change covers what is owed: paid, and the screen says so while the change flies to the customer.
    ASSERT_NE(reg.confirmButton.Get(), nullptr);
    reg.confirmButton->Press();
    checkout.scene.Step();
    EXPECT_NE(counter.CurrentState(), CheckoutCounter::State::Standby);
    ExpectTexts(Read(counter), {"", "$0", "", "", "$0", "$0", ""});
}

} // namespace
} // namespace customers_tests
