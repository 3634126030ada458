/*
 * Checks the easing curves against a table of expected values and for steady growth. Both tests
 * walk the same table, so a curve added there is covered by both, and the trace names the failing
 * one.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float atQuarter;
    float atHalf;
};

// The values follow from the formulas: OutCubic at a quarter is 1 - 0.75^3 = 0.578125, and
// InOutQuint there is 16 * 0.25^5 = 0.015625.
const EaseCase kEases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f},
    {"InQuint", Ease::InQuint, 0.0009765625f, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.7626953f, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.015625f, 0.5f},
    {"InSine", Ease::InSine, 0.0761205f, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.3826834f, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.1464466f, 0.5f},
};

TEST(Ease, EndpointsAreExactAndMidpointsFollowTheCurve) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly so that a finished tween lands on its target; the inner
        // points allow for float rounding.
        EXPECT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Progress outside [0, 1] is clamped, so overshooting frames never overshoot values.
        EXPECT_EQ(engine::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(c.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, EveryCurveRisesMonotonically) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        float previous = 0.0f;
        // Progress is computed from the integer, so no error builds up and the last sample is
        // exactly 1. Equal neighbours pass, as the flat start of a curve may round to the same
        // value.
        for (int i = 1; i <= 100; ++i) {
            float value = engine::Evaluate(c.ease, i / 100.0f);
            EXPECT_GE(value, previous);
            previous = value;
        }
    }
}

} // namespace
