/*
 * Builds small widget trees in a test world, lets layout or tweens run, and compares the resulting
 * rects, scroll offsets, mesh triangles and colours with values worked out by hand. The layout
 * tests share a row template that has to be registered before rows are instantiated by its name,
 * and the scrolling tests also share one viewport. Canvas y grows upward from the lower-left
 * corner, so rows stacked downward have falling y values. Rects are read after a forced canvas
 * update or a world step, because the layout groups need a pass to place their children.
 */
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace ui_fixture;

namespace {

// The button makes a row clickable and the image gives it a quad to draw, which the click and
// triangle counts of the scroll test rely on.
void RegisterRowTemplate() {
    World::RegisterTemplate("TestListRow", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        // A vertical group keeps the height of 30 but replaces the width (190 in the first test).
        // A grid replaces both with its cell size.
        rt->sizeDelta = {50, 30};
        root.AddComponent<Image>();
        root.AddComponent<Button>();
    });
}

struct ScrollList {
    ScrollRect* scroll;
    RectTransform* content;
};

/// A 200x100 viewport at (100, 100) with a top-anchored content rect that fits its rows.
ScrollList MakeScrollList(Canvas& canvas) {
    Image* view = MakeImage("View", canvas.GetTransform(), {100, 100}, {200, 100});
    view->GetGameObject().AddComponent<RectMask>();
    auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
    GameObject* contentObject = GameObject::Create("Content", &view->GetTransform());
    auto* content = contentObject->AddComponent<RectTransform>();
    // The anchors span the viewport's top edge and the pivot sits on that edge. Content therefore
    // takes the viewport's width, and anchoredPosition.y is the distance scrolled: 0 at the top,
    // growing as the content moves up.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // The height stays zero until a layout group with fitContent sets it from the rows.
    content->sizeDelta = {0, 0};
    scroll->content = content;
    return {scroll, content};
}

TEST(Layout, VerticalGroupStacksTemplateRowsAndFitsContent) {
    testing_support::TestWorld tw;
    RegisterRowTemplate();
    Canvas* canvas = MakeCanvas();
    ScrollList list = MakeScrollList(*canvas);
    auto* layout = list.content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    // The first two values inset the sides and the last two the top and bottom: rows start at x
    // 100 + 5 and are 200 - 5 - 5 = 190 wide.
    layout->padding = {5, 5, 10, 10};
    layout->spacing = 4;
    layout->fitContent = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(
            tw.World().Instantiate("TestListRow", &list.content->GetTransform())->GetComponent<RectTransform>());
    rows[1]->GetGameObject().SetActive(false); // hidden rows take no room
    // Runs layout at once, without stepping a frame. The hidden row has to be switched off before
    // this, or it would be counted.
    Canvas::ForceUpdateCanvases();

    // Top padding, row 0, one gap, row 2, bottom padding: 84. The hidden row adds neither its
    // height nor a second gap.
    EXPECT_FLOAT_EQ(list.content->Size().y, 10 + 30 + 4 + 30 + 10);
    Rect first = rows[0]->CanvasRect(), third = rows[2]->CanvasRect();
    // The viewport's top edge is at y 100 + 100 = 200, and a rect's y is its lower edge, so row 0
    // starts at 160 and row 2 at 126.
    EXPECT_EQ(first, (Rect{105, 200 - 10 - 30, 190, 30}));
    EXPECT_EQ(third, (Rect{105, 200 - 10 - 30 - 4 - 30, 190, 30}));
}

TEST(Layout, GridGroupFillsRowsOfCells) {
    testing_support::TestWorld tw;
    RegisterRowTemplate();
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Grid", canvas->GetTransform(), {0, 0}, {0, 0}, {230, 300});
    auto* grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {70, 40};
    grid->spacing = {10, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(tw.World().Instantiate("TestListRow", &panel->GetTransform())->GetComponent<RectTransform>());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(grid->Columns(), 3); // 3 * 70 + 2 * 10 = 230
    // The third cell starts at x 2 * (70 + 10) = 160. Its y is the panel height less one cell, 300
    // - 40 = 260. The fourth wraps to x 0 and drops by another 40 + 5 to 215.
    EXPECT_EQ(cells[2]->CanvasRect(), (Rect{160, 260, 70, 40}));
    EXPECT_EQ(cells[3]->CanvasRect(), (Rect{0, 215, 70, 40}));
}

TEST(Layout, ScrollListScrollsWithinBoundsAndClipsRows) {
    testing_support::TestWorld tw;
    RegisterRowTemplate();
    Canvas* canvas = MakeCanvas();
    ScrollList list = MakeScrollList(*canvas);
    auto* layout = list.content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Ten rows of 30 make the content 300 high in a viewport of 100, which leaves a scroll range
    // of 200.
    layout->fitContent = true;
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(tw.World().Instantiate("TestListRow", &list.content->GetTransform())->GetComponent<Button>());
    int clicked = -1;
    // The index is captured by value so that each listener reports its own row, while clicked is
    // shared by reference.
    for (int i = 0; i < 10; ++i)
        rows[i]->onClick.AddListener([&clicked, i] { clicked = i; });
    tw.Step();
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 1.0f);

    // Row 4 lies below the viewport: it is neither hit nor drawn until scrolled into view.
    Click({150, 150});
    // Row 1 covers y 140 to 170, so the click at y 150 lands on it.
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(rows[4]->GetComponent<RectTransform>()->CanvasRect().Max().y, 200 - 4 * 30);
    // Row 4 covers y 50 to 80, so this point is inside its rect but below the viewport's lower
    // edge at 100. The mask has to reject the hit, and clicked keeps its old value.
    Click({150, 65});
    EXPECT_EQ(clicked, 1);

    auto& events = EventSystem::Current();
    events.Process({{EventSystem::MousePointer, {150, 150}, false, false, false, {0, -1}}}); // wheel toward the user
    // One wheel notch moves the content by 40 units.
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 40);
    events.Process({{EventSystem::MousePointer, {150, 150}, false, false, false, {0, -100}}});
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 300 - 100); // clamped at the bottom
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 0.0f);

    // Dragging the list over a row scrolls and does not click the row.
    clicked = -1;
    // The pointer goes down 40 pixels and the content follows by the same amount. Row 8 is under
    // the pointer at the press and still under it at the release, so a click would fire if
    // dragging did not cancel it.
    events.Process({Press({150, 150})});
    events.Process({Hold({150, 130})});
    events.Process({Hold({150, 110})});
    events.Process({Release({150, 110})});
    EXPECT_EQ(clicked, -1);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 200 - 40);

    UiMesh mesh;
    canvas->BuildMesh(mesh);
    // The viewport's own quad plus at most the four or five rows that overlap it, two triangles each.
    EXPECT_LE(mesh.TriangleCount(), 2u + 5u * 2u);
    // At offset 160 the viewport shows content from 160 to 260, which touches rows 5 to 8. That is
    // four rows, the lower bound.
    EXPECT_GE(mesh.TriangleCount(), 2u + 4u * 2u);
}

TEST(DrawList, FilledImagesDrawTheirShareAndGroupsFade) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage("Bar", canvas->GetTransform(), {0, 0}, {200, 20});
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.25f;
    bar->GetGameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    UiMesh mesh;
    canvas->BuildMesh(mesh);
    // An assert rather than an expect, since the loop below indexes the first batch.
    ASSERT_EQ(mesh.batches.size(), 1u);
    float maxX = 0;
    for (const UiVertex& v : mesh.batches[0].vertices) {
        maxX = std::max(maxX, v.position.x);
        EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    }
    // A quarter of the 200 wide bar ends at x 50. The quad itself is shortened, and the fill grows
    // from the left when no method is chosen.
    EXPECT_FLOAT_EQ(maxX, 50);

    bar->fillMethod = FillMethod::Radial360;
    bar->fillAmount = 0.0f;
    // A new mesh keeps the first build's triangles out of this count. An empty radial fill must
    // give no triangles at all.
    UiMesh empty;
    canvas->BuildMesh(empty);
    EXPECT_EQ(empty.TriangleCount(), 0u);
}

TEST(UiTweens, FadesAndSlidesWidgets) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Fader", canvas->GetTransform(), {0, 0}, {10, 10});
    auto* group = image->GetGameObject().AddComponent<CanvasGroup>();
    RectTransform* panel = MakeRect("Panel", canvas->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Linear easing makes the halfway values easy to derive: the image goes from 1 to 0 and is at
    // 0.5, the group goes from 1 to 0.25 and is at 1 - 0.75 / 2 = 0.625.
    UiTweens::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(*group, 0.25f, 0.5f).SetEase(Ease::Linear);
    UiTweens::AnchorPos(*panel, {100, -40}, 0.5f).SetEase(Ease::Linear);
    tw.Step(0.25f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(group->alpha, 0.625f, 1e-4);
    tw.Step(0.25f);
    // At the end the tweens must land on their targets, so the tolerance of the halfway checks is
    // dropped.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(panel->anchoredPosition, Vector2(100, -40));
    EXPECT_FALSE(Tweens::IsTweening(image));

    // A tween dies with its widget.
    UiTweens::AnchorPosX(*panel, 0, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(panel));
    tw.World().Destroy(&panel->GetGameObject());
    // The tween lasts a full second and only a quarter of it passes here, so it ends because its
    // panel was destroyed and not because it ran out.
    tw.Step(0.25f);
    EXPECT_FALSE(Tweens::IsTweening(panel));
}

} // namespace
