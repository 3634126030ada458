/*
 * Checks axis-aligned boxes and the transform matrix against values worked out by hand. A box
 * stores its centre and its half sizes, while its constructor takes the centre and the full size,
 * so the two must not be mixed up. Most box tests start from the same 2 x 4 x 6 box around the
 * origin. Exact comparison is used where the numbers are exact in float, and a tolerance where a
 * rotation brings in rounding.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 2 x 4 x 6 box from (-1, -2, -3) to (1, 2, 3).
Bounds Box() {
    return Bounds(Vec3::Zero, {2, 4, 6});
}

TEST(BoundsTest, CentreSizeAndMinMaxAgree) {
    // On x the centre is (1 + 3) / 2 = 2 and the half size (3 - 1) / 2 = 1.
    Bounds b = Bounds::FromMinMax({1, 2, 3}, {3, 6, 9});
    EXPECT_EQ(b.center, Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
    EXPECT_EQ(b, Bounds({2, 4, 6}, {2, 4, 6}));
    EXPECT_NE(b, Box());
}

TEST(BoundsTest, EncapsulateGrowsOnlyWhenNeeded) {
    Bounds b = Box();
    b.Encapsulate(Vector3(0.5f, 0, 0));
    EXPECT_EQ(b, Box());
    // Only the sides that the point lies beyond move: the upper x goes from 1 to 5 and the lower y
    // from -2 to -4.
    b.Encapsulate(Vector3(5, -4, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -4, -3));
    EXPECT_EQ(b.Max(), Vector3(5, 2, 3));

    Bounds c = Box();
    // The added box spans 9 to 11 on z, so the upper z moves to 11 and the gap between the boxes
    // is swallowed.
    c.Encapsulate(Bounds({0, 0, 10}, {2, 2, 2}));
    EXPECT_EQ(c.Min(), Vector3(-1, -2, -3));
    EXPECT_EQ(c.Max(), Vector3(1, 2, 11));

    Bounds d = Box();
    // The amount is added to the full size, which moves each face out by 1.
    d.Expand(2);
    EXPECT_EQ(d.Size(), Vector3(4, 6, 8));
    EXPECT_EQ(d.center, Vec3::Zero);
}

TEST(BoundsTest, ContainsIsInclusive) {
    struct Case {
        const char* name;
        Vector3 point;
        bool expected;
    };
    const Case cases[] = {
        {"centre", {0, 0, 0}, true},
        {"on a face", {1, 0, 0}, true},
        {"on a corner", {-1, -2, -3}, true},
        {"just outside a face", {1.0001f, 0, 0}, false},
        {"outside on y only", {0, 2.5f, 0}, false},
        {"outside on z only", {0, 0, -3.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Box().Contains(c.point), c.expected);
    }
}

TEST(BoundsTest, IntersectsCountsTouching) {
    struct Case {
        const char* name;
        Bounds other;
        bool expected;
    };
    // A box of size 2 centred at x = 2 begins at x = 1, just where the shared box ends, and that
    // counts as a hit. Centred at 2.1 it begins at 1.1 and misses.
    const Case cases[] = {
        {"overlapping", Bounds({1, 1, 1}, {2, 2, 2}), true},
        {"touching a face", Bounds({2, 0, 0}, {2, 2, 2}), true},
        {"touching an edge", Bounds({2, 3, 0}, {2, 2, 2}), true},
        {"inside", Bounds(Vec3::Zero, {0.5f, 0.5f, 0.5f}), true},
        {"enclosing", Bounds(Vec3::Zero, {10, 10, 10}), true},
        {"apart on x", Bounds({2.1f, 0, 0}, {2, 2, 2}), false},
        {"apart on z only", Bounds({0, 0, 4.5f}, {2, 2, 2}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Box().Intersects(c.other), c.expected);
        // The answer must not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(Box()), c.expected);
    }
}

TEST(BoundsTest, ClosestPointClampsOntoTheBox) {
    // Each axis is clamped on its own: x from 5 to 1, z from -10 to -3, and y is kept. A point
    // inside comes back unchanged and is not pushed to a face.
    EXPECT_EQ(Box().ClosestPoint({5, 0.5f, -10}), Vector3(1, 0.5f, -3));
    EXPECT_EQ(Box().ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
}

TEST(BoundsTest, TransformedEnclosesRotatedAndScaledCorners) {
    struct Case {
        const char* name;
        Bounds box;
        Matrix4 m;
        Vector3 min, max;
    };
    const float r2 = std::sqrt(2.0f);
    // In the scaled yaw case x spans 0 to 2, grows to 0 to 6 and turns into z from -6 to 0, while
    // y moves up by 5 to span 4 to 6. At 45 degrees a corner at (1, 1) lands sqrt(2) from the
    // centre along an axis. A negative scale must still leave min below max.
    const Case cases[] = {
        {"identity", Box(), Matrix4(1.0f), {-1, -2, -3}, {1, 2, 3}},
        {"translated", Box(), TRS({10, 0, 0}, QuaternionIdentity, Vec3::One), {9, -2, -3}, {11, 2, 3}},
        // Yaw 90 sends +X to -Z and +Z to +X.
        {"yaw 90, scaled and moved",
         Bounds({1, 0, 0}, {2, 2, 2}),
         TRS({0, 5, 0}, Euler(0, 90, 0), {3, 1, 1}),
         {-1, 4, -6},
         {1, 6, 0}},
        {"yaw 45 widens the box",
         Bounds(Vec3::Zero, {2, 2, 2}),
         TRS(Vec3::Zero, Euler(0, 45, 0), Vec3::One),
         {-r2, -1, -r2},
         {r2, 1, r2}},
        {"negative scale", Box(), TRS(Vec3::Zero, QuaternionIdentity, {-2, 1, 1}), {-2, -2, -3}, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bounds t = c.box.Transformed(c.m);
        ExpectNear(t.Min(), c.min);
        ExpectNear(t.Max(), c.max);
    }
}

TEST(MatrixTest, TrsScalesThenRotatesThenMoves) {
    Matrix4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
    // Right is scaled to 2 on x, turned to -2 on z and then moved by (1, 2, 3), which gives (1, 2,
    // 1). Moving before turning would give another point.
    ExpectNear(MultiplyPoint(m, Vec3::Right), Vector3(1, 2, 1));
    ExpectNear(MultiplyPoint(m, Vec3::Forward), Vector3(3, 2, 3));
    // A vector is a direction, so it is scaled and turned but not moved.
    ExpectNear(MultiplyVector(m, Vec3::Forward), Vector3(2, 0, 0));
    EXPECT_EQ(ExtractPosition(m), Vector3(1, 2, 3));
    ExpectNear(MultiplyPoint(glm::inverse(m), MultiplyPoint(m, {4, 5, 6})), Vector3(4, 5, 6));
}

} // namespace
