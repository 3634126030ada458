/*
 * Checks the arithmetic that turns anchors, pivot, position and size into a rectangle, first in
 * canvas units and then in screen pixels. A table of cases runs through one parameterized test,
 * and separate tests cover point containment, the canvas scale factor and placing a widget at a
 * screen position. Rects are read right after the fields are set, without a layout pass or a world
 * step. The numbers assume a screen of 1280 x 720.
 */
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

using namespace ui_fixture;

namespace {

struct RectCase {
    // Also becomes the suffix of the generated test's name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // in canvas pixels, under a 400x200 parent whose lower-left is at (100, 50)
};

// Needs no members: it exists to give the parameterized test its fixture type.
class RectTransformLayout : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformLayout, ComputesCanvasRectFromAnchorsAndPivot) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = MakeRect("Parent", canvas->GetTransform(), {0, 0}, {100, 50}, {400, 200});
    const RectCase& c = GetParam();
    GameObject* go = GameObject::Create("Child", &parent->GetTransform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    Rect r = rt->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// Size is the anchor span plus sizeDelta, and the pivot is placed at its share of that span plus
// anchoredPosition. For TopRightPivotOffset the anchor is (500, 250), the offset gives (490, 245),
// and taking off the full size gives (450, 225). For StretchWithInsets the width is 400 - 20 = 380
// around a centre of 300, so x is 110. A negative size is cut to zero, not flipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformLayout,
    ::testing::Values(
        RectCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        RectCase{"TopRightPivotOffset", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {450, 225, 40, 20}},
        RectCase{"LowerLeftPivotAtCentre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 10}, {40, 20}, {100, 50, 40, 20}},
        RectCase{"StretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        RectCase{"StretchWidthOnlyTopEdge", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
        RectCase{"NegativeSizeCollapses", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-5, 10}, {300, 150, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, ContainsScreenPointHonoursAnchorsPivotAndScale) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    // Anchored at the top-right corner, pivot at its own top-right: the rect spans x 1180..1280, y 670..720.
    RectTransform* rt = MakeRect("Corner", canvas->GetTransform(), {1, 1}, {0, 0}, {100, 50});
    // The lower-left corner itself counts as inside, while one pixel further left or down is
    // outside.
    struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1200, 700}, true}, {{1180, 670}, true}, {{1179, 700}, false}, {{1200, 669}, false}, {{640, 360}, false}};
    for (auto& c : cases)
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*rt, c.point), c.inside)
            << c.point.x << "," << c.point.y;

    // Doubling the scale grows the rect about its pivot, so it reaches further down and left.
    rt->GetTransform().SetLocalScale({2, 2, 1});
    // The pivot stays at (1280, 720), so the doubled rect covers x 1080 to 1280 and y 620 to 720.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {1100, 630}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {1079, 630}));
}

TEST(RectTransform, ReferenceResolutionScalesCanvasUnits) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    // The screen is exactly twice this size in both directions, so the scale is 2 whatever the
    // balance between width and height.
    canvas->referenceResolution = {640, 360};
    canvas->matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    RectTransform* rt = MakeRect("Box", canvas->GetTransform(), {0, 0}, {10, 10}, {20, 20});
    // The box runs from 10 to 30 canvas units, which is 20 to 60 pixels. The points at 59 and 61
    // lie on either side of that edge.
    Rect screen = rt->ScreenRect();
    EXPECT_FLOAT_EQ(screen.x, 20);
    EXPECT_FLOAT_EQ(screen.width, 40);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {59, 59}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {61, 30}));
}

TEST(RectTransform, SetScreenPositionMovesThePivotThere) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->GetTransform(), {0.5f, 0.5f}, {0, 0}, {400, 300});
    RectTransform* bubble = MakeRect("Bubble", panel->GetTransform(), {0, 1}, {0, 0}, {80, 40});
    // Has to be set before the call below. A later change of pivot would shift the rect, because
    // the stored position refers to the pivot.
    bubble->pivot = {0.5f, 0};
    // The bubble hangs from the panel's top-left corner at (440, 510), so its stored position has
    // to become (260, -110) for the pivot to land on this point.
    bubble->SetScreenPosition({700, 400});
    Rect r = bubble->ScreenRect();
    EXPECT_FLOAT_EQ(r.Center().x, 700);
    EXPECT_FLOAT_EQ(r.y, 400);
}

} // namespace
