// The heads-up display's message log: a line that wraps fits its bar with a margin, and the log stays over the
// pause menu.
#include "tests/game_frontend/FrontendFixture.h"

#include "content/player/HudBuilder.h"
#include "content/frontend/SettingsPanel.h"
#include "engine/ui/Text.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillmarsh::Aislewise;
using engine::ui::RectTransform;

namespace {

// The wrapped line is logged first and the short one second, into the same bar, so the second case
// also shows that a bar which has grown goes back to the height it was built with.
TEST(MessageLog, AWrappedLineFitsItsBarWithAMarginAndAShortOneKeepsTheBar) {
    frontend_fixture::Folders folders;
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    testing_support::TestWorld tw;
    tw.World().BeginBuild();
    engine::GameObject& hud = HudBuilder::Build();
    tw.World().EndBuild();
    tw.Step();
    Message* log = hud.GetComponent<UIManager>()->Message();
    ASSERT_NE(log, nullptr);
    auto* bar = log->GetComponent<RectTransform>();
    auto* text = log->GetComponentInChildren<engine::ui::Text>(true);
    // Read before any line is logged, as the height to compare with afterwards.
    const float built = bar->sizeDelta.y;

    struct Case {
        const char* line;
        int lines;
    } cases[] = {
        {"Your saved game could not be read. A new game was started; the old file is kept.", 2},
        {"Game could not be saved!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log->Log(c.line, Message::LogType::Error, 2.0f);
        // One step lets the log lay out the new line before the text and the bar are measured.
        tw.Step();
        ASSERT_EQ(static_cast<int>(text->GetTextInfo().lines.size()), c.lines);
        const float needed = text->PreferredSize().y;
        // The margin counts twice, once above the text and once below it.
        EXPECT_GE(bar->sizeDelta.y, needed + 2.0f * Message::TextMargin);
        EXPECT_EQ(text->GetComponent<RectTransform>()->sizeDelta.y, bar->sizeDelta.y) << "centred in the bar";
        if (c.lines == 1) {
            EXPECT_EQ(bar->sizeDelta.y, built);
        }
    }

    // Drawn after the pause menu, so a save's line shows over its dark backdrop at full strength.
    const auto& children = hud.GetTransform().Children();
    // Gives a child's place among the HUD's direct children. Siblings are drawn in that order, so
    // the one with the higher place lies on top.
    auto at = [&](const char* name) {
        return std::find_if(children.begin(), children.end(),
                            [&](const engine::Transform* t) { return t->GetGameObject().Name() == name; }) -
               children.begin();
    };
    EXPECT_GT(at("MessageLog"), at(SettingsPanel::RootName));
}

} // namespace
