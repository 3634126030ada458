#pragma once
#include "content/frontend/AudioManagerTemplate.h"
#include "content/stock/PricePanel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/core/DataManager.h"
#include "game/furniture/Freezer.h"
#include "game/furniture/Fridge.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/InteractMessage.h"
#include "game/player/Message.h"
#include "game/stock/PriceCustomizer.h"
#include "game/store/StoreManager.h"
#include "tests/game_core/StoreFixture.h"
#include "tests/game_player/PlayerFixture.h"

#include <memory>
#include <string>

namespace furniture_tests {

using namespace Quillmarsh::Aislewise;
using player_tests::kDt;
using player_tests::kEyeHeight;

/// The store as the furniture sees it: floor, camera, display with its price panel, the player at the origin
/// looking along +Z, a delivery point, the audio manager and a data manager on a save folder of the test's own (a new
/// game unless one is written).
struct FurnitureStore {
    /// `hasOwnSaveFolder` false: the save folder the test set up itself, for a save and a load in turn.
    explicit FurnitureStore(bool hasOwnSaveFolder = true, ControlMode mode = ControlMode::PC)
        : folder(hasOwnSaveFolder ? std::make_unique<store_fixture::TempSaveFolder>() : nullptr), scene(mode) {
        panel = &PricePanel::Build(scene.hud->GetTransform(), *scene.hud);
        engine::GameObject* delivery = engine::GameObject::Create("DeliveryPoint");
        delivery->GetTransform().SetPosition(Delivery);
        storeObject = engine::GameObject::Create("StoreManager");
        store = storeObject->AddComponent<StoreManager>();
        store->deliveryPoint = engine::Ref<engine::Transform>(&delivery->GetTransform());
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        RegisterAudioManagerTemplate();
        engine::Instantiate(kAudioManagerTemplate);
        scene.world.Step(kDt);
    }

    template <class T = ShelvingUnit> T& Spawn(const char* name, engine::Vector3 position, float yaw = 0.0f) {
        engine::GameObject* object = engine::World::Current().Instantiate(name, position, engine::Euler(0, yaw, 0));
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }

    std::shared_ptr<const Product> ProductOf(Section section, int skip = 0) const {
        for (const auto& product : manager->ProductDB())
            if (product->Section() == section && skip-- == 0)
                return product;
        return nullptr;
    }

    /// Sounds played as one-shots so far (effects).
    size_t OneShots() const {
        return engine::World::Current()
            .System<engine::AudioSystem>()
            .Recording()
            ->EventsOf(engine::RecordingAudioBackend::EventKind::OneShot)
            .size();
    }

    Message& Log() const { return *scene.hud->Message(); }
    bool IsShown(ActionType type) const { return scene.IsShown(type); }
    void Click(ActionType type) const { scene.Click(type); }
    PlayerState State() const { return scene.player->StateManager().CurrentState(); }

    /// Where the scene's delivery point stands.
    static constexpr engine::Vector3 Delivery{7.0f, 0.2f, -4.0f};

    std::unique_ptr<store_fixture::TempSaveFolder> folder;
    player_tests::PlayerScene scene;
    PriceCustomizer* panel = nullptr;
    /// Owns the walkable surface when a test adds one to its object.
    engine::GameObject* storeObject = nullptr;
    StoreManager* store = nullptr;
    DataManager* manager = nullptr;
};

inline std::string PriceLabel(const Shelf& shelf) {
    return shelf.priceText ? shelf.priceText->text : "";
}

inline std::string QuantityLabel(const Shelf& shelf) {
    return shelf.qtyText ? shelf.qtyText->text : "";
}

} // namespace furniture_tests
