/*
 * Checks that a world is reproducible: the same seed and the same number of frames must end in the
 * same state hash. Wanderer components draw from Random in both Update and a routine, so a change
 * in the order of calls shifts later draws.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {
/// Wanders randomly and now and then spawns or destroys a sibling: enough to diverge on any difference.
class Wanderer : public Component {
protected:
    void Start() override { StartRoutine(Spawn()); }
    void Update() override {
        Vector3 p = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition(p + Random::InsideUnitSphere() * Time::deltaTime);
    }
    Routine Spawn() {
        for (;;) {
            co_await WaitForSeconds(Random::Range(0.1f, 0.5f));
            // Destroys only while more than one Wanderer is found, so this branch cannot empty the
            // world and leave nothing to compare.
            if (Random::Value() < 0.5f)
                GameObject::Create("spawn" + std::to_string(Random::Range(0, 100)))->AddComponent<Wanderer>();
            else if (auto all = FindObjectsOfType<Wanderer>(); all.size() > 1)
                Destroy(&all[static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())))]->GetGameObject());
        }
    }
};

// Builds a fresh world for each run and takes the hash before that world goes away.
uint64_t RunWorld(uint32_t seed, int frames) {
    TestWorld w(seed);
    GameObject::Create("first")->AddComponent<Wanderer>();
    w.RunFrames(frames);
    return w.StateHash();
}
} // namespace

TEST(Determinism, SameSeedSameStepsSameHash) {
    EXPECT_EQ(RunWorld(7, 300), RunWorld(7, 300));
    // Guards against a hash that ignores its input: another seed or one more frame must change it.
    EXPECT_NE(RunWorld(7, 300), RunWorld(8, 300));
    EXPECT_NE(RunWorld(7, 300), RunWorld(7, 301));
}
