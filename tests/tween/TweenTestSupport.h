/*
 * Gives the tween tests a small scene, counters and comparison helpers. TweenFixture owns the
 * world, and its tweens write to the fixture's own fields or to the child's transform, which the
 * tests read back after stepping.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace tween_tests {

// Compares by distance, with the tolerance itself still accepted. A NaN coordinate makes the
// comparison false and so fails. Returning an AssertionResult puts both vectors into the failure
// message.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    if (glm::length(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Compares the angle between the orientations instead of the components; 0.05 degrees or more is a
// failure.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected) {
    float angle = engine::Angle(actual, expected);
    if (angle < 0.05f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

/// A world with a parent at (10, 0, 0) and a child object at local (1, 2, 3), plus plain values to tween.
struct TweenFixture {
    // Declared first because members are initialized in this order, and the two objects below are
    // created in it.
    testing_support::TestWorld world;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* object = engine::GameObject::Create("Object", &parent->GetTransform());
    float number = 0.0f;
    engine::Vector2 vector2{0.0f};
    engine::Vector3 vector3{0.0f};
    engine::Color color = engine::Color::black;
    int completions = 0;
    int kills = 0;

    TweenFixture() {
        parent->GetTransform().SetPosition({10, 0, 0});
        object->GetTransform().SetLocalPosition({1, 2, 3});
    }
    engine::Transform& T() { return object->GetTransform(); }
    /// Counts OnComplete and OnKill of the tween.
    engine::Tween Track(engine::Tween tween) {
        // The callbacks hold this, so the fixture must not move or die before the tween does. The
        // returned handle refers to the same tween.
        tween.OnComplete([this] { ++completions; }).OnKill([this] { ++kills; });
        return tween;
    }
    // Reads number when the tween asks for it, so a test can still change the start value after
    // creating the tween.
    engine::Tween Number(float to, float duration) {
        return engine::Tweens::To([this] { return number; }, [this](float v) { number = v; }, to, duration);
    }
};

} // namespace tween_tests
