#pragma once
// The furniture store with a warehouse: the player at the origin looking along +Z, the display with its price
// and label panels, and the warehouse index over z 2 to 30 (3 m ahead of the player, where carried pieces go,
// is inside; anything behind the player is outside).
#include "content/stock/LabelPanel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game_core/StoreFixture.h"
#include "game/furniture/Rack.h"
#include "game/furniture/StorageRack.h"
#include "game/furniture/WarehouseManager.h"
#include "game/stock/LabelCustomizer.h"
#include "game/stock/StorageProductUI.h"
#include "tests/game_furniture/FurnitureFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace warehouse_tests {

using namespace furniture_tests;

/// Catalogue products by section: milk and yoghurt (Fridge), cereal and rice (Shelf), pizza (Freezer).
constexpr int kMilk = 701;
constexpr int kYogurt = 702;
constexpr int kCereal = 101;
constexpr int kRice = 103;

struct Warehouse : FurnitureStore {
    Warehouse() {
        warehouse = engine::GameObject::Create("WarehouseManager")->AddComponent<::WarehouseManager>();
        warehouse->warehouseBounds = engine::Bounds::FromMinMax({-20, -1, 2}, {20, 4, 30});
        labels = &LabelPanel::Build(scene.hud->GetTransform(), *scene.hud);
    }

    std::shared_ptr<const Product> Item(int id) const { return scene.data->GetProductById(id); }

    /// A storage rack (three slots, the top one at eye height), started so it has checked in with the index.
    ::StorageRack& AddRack(engine::Vector3 position, float yaw = 0.0f) {
        auto& rack = Spawn<::StorageRack>("StorageRack", position, yaw);
        scene.world.Step(kDt);
        return rack;
    }

    /// The slot's boxes, bottom first, as they stand under it.
    static std::vector<Box*> StoredBoxes(const Rack& slot) {
        std::vector<Box*> boxes;
        for (Box* box : engine::FindObjectsOfType<Box>())
            if (box->IsStored() && box->GetTransform().Parent() == &slot.GetTransform())
                boxes.push_back(box);
        return boxes;
    }

    static std::string Amount(const Rack& slot) { return slot.amountText ? slot.amountText->text : ""; }
    static bool IsLabelShown(const Rack& slot) { return slot.label && slot.label->IsActiveSelf(); }

    ::WarehouseManager* warehouse = nullptr;
    ::LabelCustomizer* labels = nullptr;
};

} // namespace warehouse_tests
