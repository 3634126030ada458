/*
 * Checks conversion between Euler angles and quaternions, look and from-to rotations, and the
 * angle, stepping and interpolation helpers. Rotations are mostly compared by where they send the
 * three basis vectors, whereas angles read back are compared as plain numbers. One table of Euler
 * cases serves two tests, first with a loose and then with a tight tolerance. The later tests use
 * Euler as their yardstick, so when it breaks, expect failures there too and look at the Euler
 * tests first.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float Tolerance = 1e-4f;

// The tolerance is absolute and applies per component: degrees when angles are passed, plain
// length when directions are.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move every basis vector alike (q and -q included).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    ExpectNear(actual * Vec3::Right, expected * Vec3::Right);
    ExpectNear(actual * Vec3::Up, expected * Vec3::Up);
    ExpectNear(actual * Vec3::Forward, expected * Vec3::Forward);
}

// Angles are in degrees, with x as pitch, y as yaw and z as roll. The expected triple may differ
// from the input where several triples describe one rotation.
struct EulerCase {
    const char* name;
    Vector3 input;
    Vector3 expected;
};

// Read-back values are exact angles, not angles modulo 360: 359.99999 in place of 0 is a failure.
const EulerCase eulerCases[] = {
    {"identity", {0, 0, 0}, {0, 0, 0}},
    {"yaw 90", {0, 90, 0}, {0, 90, 0}},
    {"yaw 180", {0, 180, 0}, {0, 180, 0}},
    {"yaw 270", {0, 270, 0}, {0, 270, 0}},
    {"yaw -90", {0, -90, 0}, {0, 270, 0}},
    {"yaw 360", {0, 360, 0}, {0, 0, 0}},
    {"yaw a hair below 0", {0, -0.00002f, 0}, {0, 0, 0}},
    {"pitch 90 (pole)", {90, 0, 0}, {90, 0, 0}},
    {"pitch 270 (pole)", {270, 0, 0}, {270, 0, 0}},
    {"pitch -90 (pole)", {-90, 0, 0}, {270, 0, 0}},
    {"pitch 180 reads as yaw and roll", {180, 0, 0}, {0, 180, 180}},
    {"pitch 45", {45, 0, 0}, {45, 0, 0}},
    {"pitch 315", {315, 0, 0}, {315, 0, 0}},
    {"roll 90", {0, 0, 90}, {0, 0, 90}},
    {"roll 180", {0, 0, 180}, {0, 0, 180}},
    {"roll 270", {0, 0, 270}, {0, 0, 270}},
    {"all three", {30, 45, 60}, {30, 45, 60}},
    {"all three past 180", {300, 200, 350}, {300, 200, 350}},
    {"yaw 180 with roll 270", {0, 180, 270}, {0, 180, 270}},
    {"north pole folds roll into yaw", {90, 30, 20}, {90, 10, 0}},
    {"south pole folds roll into yaw", {270, 30, 20}, {270, 50, 0}},
    {"pole with yaw only", {90, 270, 0}, {90, 270, 0}},
    {"near the pole", {89.9f, 30, 20}, {89.9f, 30, 20}},
};

TEST(EulerTest, ReadsBackInRangeAndRebuildsTheSameRotation) {
    for (const EulerCase& c : eulerCases) {
        SCOPED_TRACE(c.name);
        Quaternion q = Euler(c.input);
        // At a pole yaw and roll turn about the same axis, so only their combination survives and
        // roll reads 0. At pitch 90 it is the difference, 30 - 20 = 10; at pitch 270 it is the
        // sum, 30 + 20 = 50.
        Vector3 euler = EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(euler[i], 0.0f);
            // The range is half open: a full turn has to read 0, never 360.
            EXPECT_LT(euler[i], 360.0f);
        }
        // Close to a pole, as with pitch 89.9, a rounding error in the quaternion grows several
        // hundredfold in yaw and roll, hence the wider tolerance.
        ExpectNear(euler, c.expected, 2e-3f);
        ExpectSameRotation(Euler(euler), q);
    }
}

TEST(EulerTest, ExactAxisAnglesReadBackWithinTightTolerance) {
    for (const EulerCase& c : eulerCases) {
        // Keeps only whole-degree inputs, which leaves out pitch 89.9 and the yaw just below 0.
        // The vectors differ as soon as one component does.
        if (c.input != glm::round(c.input))
            continue;
        SCOPED_TRACE(c.name);
        ExpectNear(EulerAngles(Euler(c.input)), c.expected);
    }
}

TEST(EulerTest, RoundTripsOverAGridIncludingThePoles) {
    // Eight steps per axis make 512 rotations, with x = 90 and x = 270 hitting the poles. Only the
    // rotation is compared, because many of these triples read back as another one, as pitch 180
    // reads (0, 180, 180).
    for (int x = 0; x < 360; x += 45)
        for (int y = 0; y < 360; y += 45)
            for (int z = 0; z < 360; z += 45) {
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                Quaternion q = Euler(float(x), float(y), float(z));
                ExpectSameRotation(Euler(EulerAngles(q)), q);
            }
}

TEST(EulerTest, AxisDirectionsFollowTheConventions) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 axis;
        Vector3 expected;
    };
    // The cosine of 30 degrees: forward pitched down by 30 becomes (0, -0.5, s).
    const float s = std::sqrt(3.0f) / 2.0f;
    const Case cases[] = {
        {"positive yaw turns forward toward right", {0, 90, 0}, Vec3::Forward, Vec3::Right},
        {"positive pitch looks down", {30, 0, 0}, Vec3::Forward, {0, -0.5f, s}},
        {"positive roll turns right toward up", {0, 0, 90}, Vec3::Right, Vec3::Up},
        {"pitch is applied before yaw", {30, 90, 0}, Vec3::Forward, {s, -0.5f, 0}},
        {"roll is applied before yaw", {0, 90, 90}, Vec3::Right, Vec3::Up},
        {"roll is applied before pitch", {90, 0, 90}, Vec3::Right, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The combined cases tell the orders apart. For {30, 90, 0}, pitch takes forward to (0,
        // -0.5, s) and yaw then swings z onto x, giving (s, -0.5, 0). With yaw first, forward
        // would become right, which pitch leaves alone, and the result would be (1, 0, 0).
        ExpectNear(Euler(c.euler) * c.axis, c.expected);
    }
    ExpectNear(Forward(Euler(0, 90, 0)), Vec3::Right);
    ExpectNear(Right(Euler(0, 90, 0)), Vec3::Back);
    ExpectNear(Up(Euler(90, 0, 0)), Vec3::Forward);
}

TEST(EulerTest, LargeAnglesKeepTheirPrecision) {
    // A hundred full turns plus 30. Half of that is about 314 radians, where neighbouring floats
    // lie some 0.00003 apart, so whole turns are best removed while still in degrees.
    ExpectSameRotation(Euler(0, 36000 + 30, 0), Euler(0, 30, 0));
    ExpectSameRotation(Euler(-7200 - 45, 0, 0), Euler(-45, 0, 0));
}

TEST(LookRotationTest, PointsForwardAndKeepsUpAsCloseAsPossible) {
    struct Case {
        const char* name;
        Vector3 forward;
        Vector3 expectedEuler;
    };
    // Looking up is pitch 270, not 90, since positive pitch looks down. Straight up and down leave
    // the yaw open, and these cases pin it to 0.
    const Case cases[] = {
        {"forward", Vec3::Forward, {0, 0, 0}},  {"back", Vec3::Back, {0, 180, 0}}, {"right", Vec3::Right, {0, 90, 0}},
        {"left", Vec3::Left, {0, 270, 0}},      {"up", Vec3::Up, {270, 0, 0}},     {"down", Vec3::Down, {90, 0, 0}},
        {"unnormalised", {0, 0, 5}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q = LookRotation(c.forward);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectNear(Forward(q), Vec::Normalized(c.forward));
        ExpectSameRotation(q, Euler(c.expectedEuler));
    }
}

TEST(LookRotationTest, DiagonalKeepsRightLevelAndUpAbove) {
    Vector3 forward = Vec::Normalized({1, 1, 1});
    Quaternion q = LookRotation({1, 1, 1});
    ExpectNear(Forward(q), forward);
    EXPECT_NEAR(Right(q).y, 0.0f, Tolerance);
    EXPECT_GT(Up(q).y, 0.0f);
    // Up is world up with its part along forward removed: (0, 1, 0) less a third of (1, 1, 1)
    // gives (-1/3, 2/3, -1/3) before normalising.
    ExpectNear(Up(q), Vec::Normalized(Vec::ProjectOnPlane(Vec3::Up, forward)));
}

TEST(LookRotationTest, HonoursACustomUpAndDegenerateInput) {
    Quaternion rolled = LookRotation(Vec3::Forward, Vec3::Right);
    ExpectNear(Up(rolled), Vec3::Right);
    ExpectNear(Forward(rolled), Vec3::Forward);

    ExpectSameRotation(LookRotation(Vec3::Zero), QuaternionIdentity);
    // An up parallel to forward fixes no roll, so only unit length and the forward direction are
    // promised here.
    Quaternion parallel = LookRotation(Vec3::Right, Vec3::Right);
    EXPECT_NEAR(glm::length(parallel), 1.0f, 1e-5f);
    ExpectNear(Forward(parallel), Vec3::Right);
}

TEST(FromToRotationTest, TurnsFromOntoToTheShortestWay) {
    struct Case {
        const char* name;
        Vector3 from, to;
    };
    // For opposite vectors the cross product is zero and gives no axis, so one has to be chosen;
    // each main axis gets such a pair.
    const Case cases[] = {
        {"quarter turn", Vec3::Forward, Vec3::Right},    {"same direction", Vec3::Right, {3, 0, 0}},
        {"opposite forward", Vec3::Forward, Vec3::Back}, {"opposite up", Vec3::Up, Vec3::Down},
        {"opposite right", Vec3::Right, Vec3::Left},     {"arbitrary", {1, 2, 3}, {-2, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q = FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectNear(q * Vec::Normalized(c.from), Vec::Normalized(c.to));
        // Landing on the target is not enough: an added twist about it would land there too, but
        // with a larger angle than the one between the vectors.
        EXPECT_NEAR(Angle(QuaternionIdentity, q), Vec::Angle(c.from, c.to), 1e-3f);
    }
    ExpectSameRotation(FromToRotation(Vec3::Forward, Vec3::Back), Euler(0, 180, 0));
    ExpectSameRotation(FromToRotation(Vec3::Zero, Vec3::Up), QuaternionIdentity);
}

TEST(QuaternionTest, AngleIsShortestAndPreciseForTinyTurns) {
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 50, 0)), 40.0f, Tolerance);
    EXPECT_NEAR(Angle(Euler(0, 350, 0), Euler(0, 10, 0)), 20.0f, Tolerance);
    Quaternion q = Euler(20, 30, 40);
    EXPECT_NEAR(Angle(q, -q), 0.0f, Tolerance);
    // The cosine of so small a half angle rounds to 1 in a float, so an angle taken from the dot
    // product alone would come out as 0.
    EXPECT_NEAR(Angle(QuaternionIdentity, Euler(0, 0.01f, 0)), 0.01f, 1e-5f);
}

TEST(QuaternionTest, RotateTowardsStepsAndLandsExactly) {
    Quaternion target = Euler(0, 90, 0);
    Quaternion step = RotateTowards(QuaternionIdentity, target, 30);
    EXPECT_NEAR(Angle(QuaternionIdentity, step), 30.0f, 1e-3f);
    ExpectSameRotation(step, Euler(0, 30, 0));
    Quaternion landed = RotateTowards(QuaternionIdentity, target, 100);
    // A step of 100 exceeds the 90 degrees left, and the result must equal the target component
    // for component, so callers can test for arrival with ==.
    EXPECT_EQ(landed, target);
}

TEST(QuaternionTest, SlerpGoesTheShortWayAndClamps) {
    Quaternion a = Euler(0, 0, 0), b = Euler(0, 350, 0);
    // The short way from 0 to 350 runs back through 360, so the middle is 355 and not 175.
    ExpectSameRotation(Slerp(a, b, 0.5f), Euler(0, 355, 0));
    ExpectSameRotation(Slerp(a, Euler(0, 10, 0), 2.0f), Euler(0, 10, 0));
    ExpectSameRotation(Slerp(a, Euler(0, 10, 0), -1.0f), a);
    ExpectSameRotation(SlerpUnclamped(a, Euler(0, 10, 0), 2.0f), Euler(0, 20, 0));
    // The ends nearly coincide, and the usual formula divides by the sine of the angle between
    // them; a NaN from that would fail here.
    ExpectSameRotation(Slerp(a, Euler(0, 1e-4f, 0), 0.5f), Euler(0, 5e-5f, 0));
}

TEST(QuaternionTest, InverseAndAngleAxis) {
    Quaternion q = Euler(10, 20, 30);
    ExpectSameRotation(q * Inverse(q), QuaternionIdentity);
    ExpectSameRotation(AngleAxis(90, {0, 2, 0}), Euler(0, 90, 0));
    ExpectSameRotation(AngleAxis(-30, Vec3::Right), Euler(-30, 0, 0));
    // A zero axis cannot be normalised, so whatever the angle, the result is no rotation.
    ExpectSameRotation(AngleAxis(45, Vec3::Zero), QuaternionIdentity);
}

} // namespace
