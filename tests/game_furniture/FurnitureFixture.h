#pragma once
#include "content/stock/PricePanel.h"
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
/// looking along +Z, a delivery point, the audio manager and a data manager on a save folder of the test's own,
/// all from the shared builder (a new
/// game unless one is written).
struct FurnitureStore {
    /// `hasOwnSaveFolder` false: the save folder the test set up itself, for a save and a load in turn.
    explicit FurnitureStore(bool hasOwnSaveFolder = true, ControlMode mode = ControlMode::PC)
        : scene(mode, hasOwnSaveFolder) {
        panel = &PricePanel::Build(scene.hud->GetTransform(), *scene.hud);
        scene.WithStoreManager(Delivery).WithDataManager().WithAudioManager();
        store = scene.store;
        storeObject = &store->GetGameObject();
        scene.world.Step(kDt);
    }

    template <class T = ShelvingUnit> T& Spawn(const char* name, engine::Vector3 position, float yaw = 0.0f) {
        engine::GameObject* object = engine::World::Current().Instantiate(name, position, engine::Euler(0, yaw, 0));
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }

    std::shared_ptr<const Product> ProductOf(Section section, int skip = 0) const {
        return scene.ProductOf(section, skip);
    }

    /// Sounds played as one-shots so far (effects).
    size_t OneShots() const { return scene.OneShots(); }

    Message& Log() const { return *scene.hud->Message(); }
    bool IsShown(ActionType type) const { return scene.IsShown(type); }
    void Click(ActionType type) const { scene.Click(type); }
    PlayerState State() const { return scene.player->StateManager().CurrentState(); }

    /// Where the scene's delivery point stands.
    static constexpr engine::Vector3 Delivery{7.0f, 0.2f, -4.0f};

    player_tests::PlayerScene scene;
    PriceCustomizer* panel = nullptr;
    /// Owns the walkable surface when a test adds one to its object.
    engine::GameObject* storeObject = nullptr;
    StoreManager* store = nullptr;
};

inline std::string PriceLabel(const Shelf& shelf) {
    return shelf.priceText ? shelf.priceText->text : "";
}

inline std::string QuantityLabel(const Shelf& shelf) {
    return shelf.qtyText ? shelf.qtyText->text : "";
}

} // namespace furniture_tests
