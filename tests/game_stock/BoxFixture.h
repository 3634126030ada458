#pragma once
// The player's store corner with the parts boxes live among: a data manager on a fresh save folder, the real
// audio manager, real box templates resting on tables in view, shelves inside shelving units, racks and the
// trash can.
#include "content/stock/TrashCanTemplate.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataManager.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/Message.h"
#include "tests/game_core/StoreFixture.h"
#include "tests/game_player/PlayerFixture.h"

#include <cmath>
#include <string>

namespace box_tests {

using namespace player_tests;
using Quillmarsh::Aislewise::DataManager;
using Quillmarsh::Aislewise::Message;
using Quillmarsh::Aislewise::Product;
using Quillmarsh::Aislewise::Section;
using Quillmarsh::Aislewise::ShelvingUnit;

/// Degrees between two rotations.
inline float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    return engine::Angle(a, b);
}

class BoxScene {
public:
    BoxScene() : scene(ControlMode::PC, true) {
        Quillmarsh::Aislewise::TrashCanTemplate::Register();
        scene.WithAudioManager().WithDataManager();
        world().Step(kDt);
    }

    testing_support::TestWorld& world() { return scene.world; }

    std::shared_ptr<const Product> ProductById(int id) const { return scene.data->GetProductById(id); }

    /// A table whose top is just under the eye line `distance` ahead, so a box on it is in view.
    void AddTable(float distance) {
        engine::GameObject* table = engine::GameObject::Create("Table");
        table->GetTransform().SetPosition({0, (kEyeHeight - 0.1f) * 0.5f, distance});
        table->AddComponent<engine::BoxCollider>()->size = {1.0f, kEyeHeight - 0.1f, 0.8f};
    }

    /// A box built from its template, standing at `position` and filled with `models` of `product`.
    Box& SpawnBox(const std::string& name, engine::Vector3 position, std::shared_ptr<const Product> product,
                  int models) {
        engine::GameObject* object = engine::Instantiate(name, position, engine::QuaternionIdentity);
        Box* box = object->GetComponent<Box>();
        if (product)
            box->RestoreProducts(product, models);
        return *box;
    }

    /// A loose box on a table in view, after its first frame (physics on, labels printed).
    Box& BoxOnTable(std::shared_ptr<const Product> product, int models, bool isOpen = false,
                    const std::string& name = "Box_Medium") {
        AddTable(1.2f);
        Box& box = SpawnBox(name, {0, kEyeHeight - 0.1f, 1.2f}, std::move(product), models);
        if (isOpen)
            box.SetLidsOpen();
        world().Step(kDt);
        return box;
    }

    /// A box picked up through the player's own hand-over (what a rack uses), fully settled at the hold point.
    Box& HeldBox(std::shared_ptr<const Product> product, int models, bool isOpen,
                 const std::string& name = "Box_Medium") {
        Box& box = SpawnBox(name, {3, 0, -3}, std::move(product), models);
        if (isOpen)
            box.SetLidsOpen();
        world().Step(kDt);
        scene.player->SetInteractable(&box);
        world().RunFor(0.6f);
        return box;
    }

    /// A shelf of `size` inside a unit of `section` standing on the floor, the shelf's bottom just under the view ray
    /// `distance` ahead.
    Shelf& AddShelf(Section section, float distance, engine::Vector3 size = {1.0f, 0.4f, 0.4f}) {
        world().World().BeginBuild();
        engine::GameObject* unitObject = engine::GameObject::Create("Unit");
        unitObject->GetTransform().SetPosition({0, 0, distance});
        engine::GameObject* shelfObject = engine::GameObject::Create("Shelf", &unitObject->GetTransform());
        shelfObject->GetTransform().SetLocalPosition({0, kEyeHeight - 0.2f, 0});
        auto* collider = shelfObject->AddComponent<engine::BoxCollider>();
        collider->size = size;
        collider->center = {0, size.y * 0.5f, 0};
        auto* shelf = shelfObject->AddComponent<Shelf>();
        engine::GameObject::Create("Board", &shelfObject->GetTransform())
            ->AddComponent<engine::Outline>()
            ->SetEnabled(false);
        auto* unit = unitObject->AddComponent<ShelvingUnit>();
        unit->section = section;
        world().World().EndBuild();
        return *shelf;
    }

    /// Lets the player's searches see what is now in view.
    void Look() { world().Step(kDt); }

    const std::string& LastMessage() const { return scene.hud->Message()->Text(); }

    int Sounds(const char* clip) const { return static_cast<int>(scene.OneShots(clip)); }

    PlayerScene scene;
};

/// Cereal (Shelf section, Box_Medium, 10 to a box); milk (Fridge section); frozen peas (Freezer, Box_Flat).
constexpr int kCereal = 101;
constexpr int kMilk = 701;

} // namespace box_tests
