/*
 * Checks the scalar and vector maths helpers at the values where such code tends to go wrong: wrap
 * points, exact halves, zero lengths, numbers beyond the int range and factors outside 0 to 1.
 * Most tests are tables or single calls with results worked out by hand. Tolerances appear where
 * float rounding is expected, and exact comparison where the result has to be exact.
 */
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// The result lies above -180 and goes up to 180 inclusive, so a half turn is +180 whichever way it
// is asked. From 350 to 10 the plain difference is -340, and adding 360 gives the short way, 20.
TEST(MathfTest, DeltaAngleIsShortestSignedInHalfOpenRange) {
    struct Case {
        float current, target, expected;
    };
    const Case cases[] = {
        {0, 90, 90},
        {0, 270, -90},
        {350, 10, 20},
        {10, 350, -20},
        {0, 180, 180},
        {180, 0, 180},
        {0, -180, 180},
        {720, 0, 0},
        {-10, 370, 20},
        {90, 90, 0},
        {0, 180.001f, -179.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-3f);
    }
}

TEST(MathfTest, MoveTowardsAngleStepsTheShortWayAndLandsOnTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // Results are not wrapped into 0 to 360: 0 towards -90 by 45 gives -45. When the step covers
    // the whole way the target comes back as written, so 350 towards 10 by 30 gives 10 and not
    // 370.
    const Case cases[] = {
        {350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5},  {0, 180, 90, 90},
        {0, 90, 0, 0},     {0, -90, 45, -45}, {90, 90, 10, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected);
    }
    // Half of the 20 degree way from 350 is 360, left unwrapped. In the second call the factor 2
    // is clamped to 1, giving 10 - 20 = -10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.0f), -10.0f);
}

TEST(MathfTest, RoundingHalvesToEvenOrAwayFromZero) {
    struct Case {
        float value;
        int even;
        float awayFromZero;
    };
    // The last row lies where floats have no fractional part. Rounding by adding 0.5 would turn
    // 8388609 into 8388610 there.
    const Case cases[] = {
        {2.5f, 2, 3},
        {3.5f, 4, 4},
        {-2.5f, -2, -3},
        {-3.5f, -4, -4},
        {0.5f, 0, 1},
        {1.5f, 2, 2},
        {-0.5f, 0, -1},
        {2.4999f, 2, 2},
        {2.5001f, 3, 3},
        {-2.6f, -3, -3},
        {0.0f, 0, 0},
        {7.0f, 7, 7},
        {8388609.0f, 8388609, 8388609.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.even);
        // Rounding -0.5 may give negative zero, which compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.even));
        EXPECT_EQ(Mathf::RoundAwayFromZero(c.value), c.awayFromZero);
    }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
    // Floor goes down and not towards zero, where a plain cast would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    // Casting such values straight to int is undefined in C++, so the helpers have to pin them to
    // the int limits and turn NaN into 0.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, RepeatAndPingPongWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    // Negative input wraps upward, -90 + 360 = 270, where fmod would keep the sign.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-90, 360), 270);
    EXPECT_FLOAT_EQ(Mathf::Repeat(720, 360), 0);
    // A tiny negative wraps to just under 360 in exact arithmetic, which rounds to 360 in float.
    float wrapped = Mathf::Repeat(-1e-6f, 360);
    EXPECT_GE(wrapped, 0.0f);
    // The upper end is excluded, so the rounded-up value must not be returned as 360.
    EXPECT_LT(wrapped, 360.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 2), 1);
    // With length 2 the pattern repeats every 4: 3 is on the way back down at 1, and -1 matches 3.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
}

TEST(MathfTest, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // Equal ends would divide by zero, so the answer is fixed at 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 30), 10);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0);
}

TEST(MathfTest, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the values. A gap of about 0.0001 passes near 1000, while the
    // smaller gap of 0.000001 fails next to zero.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(VectorMathTest, DirectionsOfZeroAndNearZeroVectorsStayZero) {
    EXPECT_EQ(Vec::Normalized(Vec3::Zero), Vec3::Zero);
    // A vector this short is treated as having no direction, which avoids dividing by a length
    // near zero.
    EXPECT_EQ(Vec::Normalized({1e-7f, 0, 0}), Vec3::Zero);
    EXPECT_FLOAT_EQ(Vec::Magnitude(Vec::Normalized({3, 4, 0})), 1.0f);
    EXPECT_FLOAT_EQ(Vec::Angle(Vec3::Zero, Vec3::Up), 0.0f);
    EXPECT_EQ(Vec::Project(Vec3::One, Vec3::Zero), Vec3::Zero);
    // A zero normal defines no plane, so nothing is taken away from the vector.
    EXPECT_EQ(Vec::ProjectOnPlane(Vec3::One, Vec3::Zero), Vec3::One);
}

TEST(VectorMathTest, AnglesProjectionsAndSteps) {
    EXPECT_NEAR(Vec::Angle(Vec3::Forward, Vec3::Right), 90.0f, 1e-4f);
    // The cosine of an angle this small rounds to 1 in float, so an arc cosine of the dot product
    // would give 0 and fail here.
    EXPECT_NEAR(Vec::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-7f);
    EXPECT_NEAR(Vec::Angle(Vec3::Forward, Vec3::Back), 180.0f, 1e-4f);
    // Signed like a positive yaw: forward to right about up is positive.
    EXPECT_NEAR(Vec::SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vec3::Forward, Vec3::Left, Vec3::Up), -90.0f, 1e-4f);
    // The normal has length 5, so the projection must not rely on a unit vector.
    EXPECT_EQ(Vec::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), Vector3(1, 0, 3));
    EXPECT_EQ(Vec::Project({1, 2, 3}, {0, 5, 0}), Vector3(0, 2, 0));
    EXPECT_EQ(Vec::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), Vector3(0, 0, 4));
    EXPECT_EQ(Vec::MoveTowards({0, 0, 0}, {0, 0, 10}, 40), Vector3(0, 0, 10));
    // The length is 10, so each part is halved to reach 5. The shorter vector below stays as it
    // is.
    EXPECT_EQ(Vec::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vec::ClampMagnitude({0, 3, 4}, 6), Vector3(0, 3, 4));
    EXPECT_EQ(Vec::Lerp(Vec3::Zero, Vec3::One, 3), Vec3::One);
    EXPECT_EQ(Vec::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_FLOAT_EQ(Vec::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

} // namespace
