// The store front in the real store scene, as a player uses it: from where one stands to turn the sign, the view
// ray finds the sign whether the entrance doors stand open or shut, and the doors can still be reached from the
// pavement and from the sales floor.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameConfig.h"
#include "game/player/PlayerController.h"
#include "game/store/EntranceDoor.h"
#include "game/store/StoreSign.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Quillmarsh::Aislewise;

constexpr float EyeHeight = 1.6f;

/// What the view ray from an eye at `standing` (feet) aimed at `target` finds first on the interactable layer.
engine::GameObject* Seen(engine::Vector3 standing, engine::Vector3 target, float reach) {
    const engine::Vector3 eye = standing + engine::Vector3{0, EyeHeight, 0};
    engine::RaycastHit hit;
    const GameConfig* config = GameConfig::Instance();
    if (!config || !engine::Physics::Raycast(engine::Ray(eye, glm::normalize(target - eye)), hit, reach,
                                             config->InteractableLayer()))
        return nullptr;
    return hit.gameObject;
}

engine::Vector3 ColliderCentre(const engine::Component& component) {
    const auto* collider = component.GetGameObject().GetComponent<engine::BoxCollider>();
    return component.GetTransform().TransformPoint(collider ? collider->center : engine::Vector3{0, 0, 0});
}

TEST(StoreFrontReach, TheSignAndTheDoorsAreInReachWithTheDoorsOpenOrShut) {
    testing_support::GameFixture game;
    game.WithSaveFolder().WithConfigFolder().WithScenes().WithScreen().WithStoreScene().RunFor(0.5f);
    PlayerController* player = engine::FindObjectOfType<PlayerController>();
    StoreSign* sign = engine::FindObjectOfType<StoreSign>();
    std::vector<EntranceDoor*> doors = engine::FindObjectsOfType<EntranceDoor>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(doors.size(), 2u);
    const float reach = player->interactDistance;
    const engine::Vector3 signAt = sign->GetTransform().Position();

    // On the pavement, stepping out of the doorway and along the front to the sign, within reach of it.
    std::vector<engine::Vector3> spots;
    for (float x = -1.0f; x <= 3.5f; x += 0.5f)
        for (float z = -9.0f; z <= -6.6f; z += 0.4f) {
            const engine::Vector3 spot{x, 0, z};
            if (glm::length(signAt - (spot + engine::Vector3{0, EyeHeight, 0})) < reach - 0.3f)
                spots.push_back(spot);
        }
    ASSERT_GT(spots.size(), 10u);

    for (bool isOpen : {false, true}) {
        SCOPED_TRACE(isOpen ? "doors open" : "doors shut");
        if (isOpen) {
            doors.front()->Interact(*player);
            game.RunFor(0.8f);
        }
        for (EntranceDoor* door : doors)
            ASSERT_EQ(door->IsOpen(), isOpen);
        for (const engine::Vector3& spot : spots) {
            engine::GameObject* seen = Seen(spot, signAt, reach);
            EXPECT_EQ(seen, &sign->GetGameObject())
                << "from (" << spot.x << ", " << spot.z << ") the view finds "
                << (seen ? seen->Name() : std::string("nothing"));
        }
        // Each leaf is in reach from the pavement before the doorway and from the floor behind it.
        for (EntranceDoor* door : doors)
            for (const engine::Vector3 spot : {engine::Vector3{0, 0, -7.4f}, engine::Vector3{0, 0, -4.0f}}) {
                engine::GameObject* seen = Seen(spot, ColliderCentre(*door), reach);
                EXPECT_TRUE(seen && seen->GetComponent<EntranceDoor>())
                    << door->GetGameObject().Name() << " from (" << spot.x << ", " << spot.z << ") finds "
                    << (seen ? seen->Name() : std::string("nothing"));
            }
    }
}

} // namespace
