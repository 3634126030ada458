/*
 * Checks how a jointed figure poses its limbs from the animator's current state. A small figure is
 * built from named child objects, the world runs to a chosen moment of a clip, and the limbs'
 * directions are compared in the figure's own space.
 */
#include "engine/anim/JointedFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "tests/anim/AnimatorFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace anim_tests;

namespace {

// A body with a torso holding the head and arms, and the legs under the root, all hanging along -Y.
GameObject* BuildFigure(bool withLegs = true) {
    return World::Current().InstantiateWith("Figure", [withLegs](GameObject& root) {
        root.AddComponent<Animator>(CustomerController());
        GameObject* torso = GameObject::Create("Torso", &root.GetTransform());
        for (const char* name : {"Head", "LeftArm", "RightArm"})
            GameObject::Create(name, &torso->GetTransform());
        if (withLegs)
            for (const char* name : {"LeftLeg", "RightLeg"})
                GameObject::Create(name, &root.GetTransform());
        // Added last, so that the animator and the named limbs already exist when this component
        // joins the figure.
        root.AddComponent<JointedFigure>();
    });
}

// Where a limb hanging along -Y points after its rotation, in the figure's space.
Vector3 LimbDirection(const GameObject& figure, FigureLimb limb) {
    // The limb is dereferenced unchecked, so callers may ask only for limbs the figure was built
    // with.
    Transform* t = figure.GetComponent<JointedFigure>()->Limb(limb);
    return figure.GetTransform().InverseTransformDirection(t->TransformDirection({0, -1, 0}));
}

TEST(JointedFigure, LimbsFollowTheCurrentState) {
    testing_support::TestWorld w;
    GameObject* figure = BuildFigure();
    auto* animator = figure->GetComponent<Animator>();

    animator->SetBool("IsMoving", true);
    w.RunFor(0.25f); // a quarter of the walk cycle: the widest stride
    ASSERT_EQ(animator->CurrentStateName(), "Walk");
    float left = LimbDirection(*figure, FigureLimb::LeftLeg).z, right = LimbDirection(*figure, FigureLimb::RightLeg).z;
    EXPECT_GT(std::fabs(left), 0.3f);
    EXPECT_NEAR(left, -right, 1e-4f) << "the legs swing against each other";
    // A negative product means the two z values have opposite signs, whichever leg happens to be
    // in front.
    EXPECT_LT(left * LimbDirection(*figure, FigureLimb::LeftArm).z, 0.0f) << "each arm swings against its leg";

    // With IsMoving cleared, the end of the pick leads to Idle and stays there instead of going on
    // to Walk.
    animator->SetBool("IsMoving", false);
    animator->SetTrigger("PickHigh");
    w.RunFor(0.5f);
    ASSERT_EQ(animator->CurrentStateName(), "PickHigh");
    Vector3 arm = LimbDirection(*figure, FigureLimb::RightArm);
    EXPECT_GT(arm.y, 0.5f) << "reaching up at the middle of a high pick";
    EXPECT_GT(arm.z, 0.0f) << "and forward";

    // 0.5 s plus 0.6 s is past the one-second pick, with 0.1 s left for Idle.
    w.RunFor(0.6f);
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    // Straight down is y = -1; -0.95 allows the idle pose a tilt of about 18 degrees.
    EXPECT_LT(LimbDirection(*figure, FigureLimb::RightArm).y, -0.95f) << "the arm hangs again";
}

TEST(JointedFigure, MissingLimbsAreSkipped) {
    testing_support::TestWorld w;
    GameObject* figure = BuildFigure(false);
    figure->GetComponent<Animator>()->SetBool("IsMoving", true);
    // The walk has to run frame after frame with no legs to turn.
    w.RunFor(0.5f);
    EXPECT_EQ(figure->GetComponent<JointedFigure>()->Limb(FigureLimb::LeftLeg), nullptr);
    EXPECT_NE(figure->GetComponent<JointedFigure>()->Limb(FigureLimb::Head), nullptr);
}

} // namespace
