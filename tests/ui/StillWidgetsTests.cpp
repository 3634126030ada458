// Work the widgets skip while nothing changes, and the changes that must still be seen at once.
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ui_fixture;

namespace {

/// A plain square that counts how often the pointer search asks it.
class CountingImage : public Graphic {
public:
    mutable int asked = 0;
    void Populate(UiMesh&) const override {}
    bool IsRaycastLocationValid(Vector2) const override {
        ++asked;
        return true;
    }
};

class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    explicit Hover(std::vector<std::string>& log) : log(&log) {}
    void OnPointerEnter(PointerEventData&) override { log->push_back(GetGameObject().Name() + ".Enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(GetGameObject().Name() + ".Exit"); }

private:
    std::vector<std::string>* log;
};

CountingImage* MakeCounting(const std::string& name, Transform& parent, Vector2 position,
                            std::vector<std::string>& log) {
    RectTransform* rt = MakeRect(name, parent, {0, 0}, position, {100, 100});
    rt->GetGameObject().AddComponent<Hover>(log);
    return rt->GetGameObject().AddComponent<CountingImage>();
}

// A pointer that stays where it is searches the widgets once; it searches again when it moves or presses,
// when widgets appear, vanish or slide under it, and then it sees what changed.
TEST(StillPointer, SearchesOnlyWhenThePointerOrTheWidgetsChange) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    std::vector<std::string> log;
    CountingImage* target = MakeCounting("Target", canvas->GetTransform(), {100, 100}, log);
    auto& events = EventSystem::Current();
    const Vector2 at{150, 150};
    events.Process({Hold(at)});
    ASSERT_EQ(log, (std::vector<std::string>{"Target.Enter"}));
    const int first = target->asked;
    for (int i = 0; i < 5; ++i)
        events.Process({Hold(at)});
    EXPECT_EQ(target->asked, first) << "nothing changed, nothing searched";
    events.Process({Press(at)});
    events.Process({Release(at)});
    EXPECT_GT(target->asked, first) << "presses search";

    // A cover appears on top: the pointer leaves the target for it without moving.
    CountingImage* cover = MakeCounting("Cover", canvas->GetTransform(), {100, 100}, log);
    log.clear();
    events.Process({Hold(at)});
    EXPECT_EQ(log, (std::vector<std::string>{"Target.Exit", "Cover.Enter"}));
    // It slides away by tween: the target is under the pointer again.
    UiTweens::AnchorPos(*cover->GetComponent<RectTransform>(), {400, 100}, 0.1f);
    ++Time::frameCount; // tweens begin on the frame after their creation
    tw.World().Tweens().Advance(0.2f, 0.2f);
    log.clear();
    events.Process({Hold(at)});
    EXPECT_EQ(log, (std::vector<std::string>{"Cover.Exit", "Target.Enter"}));
    // The target goes (a destroyed widget hears nothing more), and moving finds the cover where it went.
    log.clear();
    tw.World().Destroy(&target->GetGameObject());
    events.Process({Hold(at)});
    EXPECT_TRUE(log.empty());
    events.Process({Hold({450, 150})});
    EXPECT_EQ(log, (std::vector<std::string>{"Cover.Enter"}));
}

// A layout arranges again whenever something it reads differs, whoever changed it.
TEST(StillLayout, ArrangesAgainOnAnyChangeItReads) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect("List", canvas->GetTransform(), {0, 0}, {0, 0}, {200, 300});
    auto* layout = list->GetGameObject().AddComponent<VerticalLayoutGroup>();
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = MakeRect("Row" + std::to_string(i), list->GetTransform(), {0, 0}, {0, 0}, {50, 30});
        rows.push_back(row);
    }
    auto topOf = [](RectTransform* r) { return r->CanvasRect().Max().y; };
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(topOf(rows[2]), 300 - 60);

    const struct {
        const char* change;
        std::function<void()> apply;
        float thirdTop;
    } cases[] = {
        {"a row's height written by hand", [&] { rows[0]->sizeDelta.y = 50; }, 300 - 80},
        {"the padding", [&] { layout->padding.top = 10; }, 300 - 90},
        {"the spacing", [&] { layout->spacing = 5; }, 300 - 100},
        {"a row hidden", [&] { rows[1]->GetGameObject().SetActive(false); }, 300 - 65},
        {"a row moved by hand",
         [&] {
             rows[2]->anchoredPosition = {7, 7};
         },
         300 - 65},
        {"the rows reordered", [&] { rows[2]->GetTransform().SetAsFirstSibling(); }, 300 - 10},
    };
    for (const auto& c : cases) {
        c.apply();
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(topOf(rows[2]), c.thirdTop) << c.change;
    }
}

} // namespace
