#pragma once
// The order computer in a headless store: the real heads-up display with the order program panel, the player, a
// store manager with a delivery point (and, when asked, room expansions and a checkout counter), the audio
// manager, the data manager on a save folder of the test's own, and the computer built as the store scene builds it.
#include "content/player/HudBuilder.h"
#include "content/scenes/StoreArea.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/customers/CheckoutCounter.h"
#include "game/furniture/Furniture.h"
#include "game/ordering/PC.h"
#include "game/ordering/PCMonitor.h"
#include "game/player/Message.h"
#include "game/stock/Box.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"
#include "tests/game_player/PlayerFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ordering_tests {

using namespace Quillmarsh::Aislewise;
using engine::Decimal;

using testing_support::RoomOffer;

struct OrderingStore {
    struct Options {
        std::vector<RoomOffer> expansions;
        bool hasCounter = false;
        /// False: the test keeps the save folder across two stores.
        bool hasOwnSaveFolder = true;
        float dt = player_tests::kDt;
        ControlMode mode = ControlMode::PC;
    };

    OrderingStore() : OrderingStore(Options{}) {}
    explicit OrderingStore(const Options& options) : dt(options.dt), scene(options.mode, options.hasOwnSaveFolder) {
        scene.dt = dt;
        scene.WithStoreManager(Delivery).WithExpansions(options.expansions);
        store = scene.store;
        if (options.hasCounter) {
            counter = engine::GameObject::Create("CheckoutCounter")->AddComponent<CheckoutCounter>();
            store->checkoutCounter = counter;
        }
        scene.WithDataManager().WithAudioManager();
        OrderingContent.BuildStoreScene(*store);
        OrderingContent.BuildHud(HudBuilder::Panels(scene.hud->GetGameObject()), *scene.hud);
        computer = PC::Instance();
        monitor = scene.hud->PCMonitor();
        Step();
    }

    void Step() { scene.Step(); }
    void RunFor(float seconds) { scene.RunFor(seconds); }

    std::shared_ptr<const Product> ProductNamed(const std::string& name) const { return scene.ProductNamed(name); }
    const Furniture& FurnitureNamed(const std::string& name) const {
        for (const Furniture* piece : scene.data->FurnitureDB())
            if (piece->Name() == name)
                return *piece;
        ADD_FAILURE() << "no furniture " << name;
        return *scene.data->FurnitureDB().front();
    }
    std::shared_ptr<const License> LicenseNamed(const std::string& name) const {
        for (const auto& license : scene.data->LicenseDB())
            if (license->Name() == name)
                return license;
        ADD_FAILURE() << "no licence " << name;
        return nullptr;
    }

    /// The program open on tab `index`, so its buttons take presses.
    void ShowScreen(int index) const {
        monitor->GetGameObject().SetActive(true);
        monitor->ToggleActiveScreen(index);
    }

    void SetMoney(Decimal amount) const { scene.data->SetPlayerMoney(amount); }
    Decimal Money() const { return scene.data->PlayerMoney(); }
    const std::string& LastMessage() const { return scene.hud->Message()->Text(); }
    /// Effects played so far, optionally of one sound.
    size_t Played(std::string_view clip = {}) const { return scene.OneShots(clip); }

    /// Rows of one kind, in their parent's order.
    template <class Row> std::vector<Row*> Rows(const engine::Ref<engine::Transform>& parent) const {
        std::vector<Row*> rows;
        for (engine::Transform* child : parent->Children())
            if (child->GetGameObject().IsAlive())
                if (Row* row = child->GetGameObject().GetComponent<Row>())
                    rows.push_back(row);
        return rows;
    }

    static std::string TextOf(const engine::Ref<engine::ui::Text>& label) { return label ? label->text : "<none>"; }

    static constexpr engine::Vector3 Delivery{3.0f, 0.3f, 6.0f};

    float dt;
    player_tests::PlayerScene scene;
    StoreManager* store = nullptr;
    CheckoutCounter* counter = nullptr;
    PC* computer = nullptr;
    PCMonitor* monitor = nullptr;
};

} // namespace ordering_tests
