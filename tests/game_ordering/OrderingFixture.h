#pragma once
// The order computer in a headless store: the real heads-up display with the order program panel, the player, a
// store manager with a delivery point (and, when asked, room expansions and a checkout counter), the audio
// manager, the data manager on a save folder of the test's own, and the computer built as the store scene builds it.
#include "content/frontend/AudioManagerTemplate.h"
#include "content/player/HudBuilder.h"
#include "content/scenes/StoreArea.h"
#include "content/store/SiteLayout.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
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
#include "tests/game_core/StoreFixture.h"
#include "tests/game_player/PlayerFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ordering_tests {

using namespace Quillmarsh::Aislewise;
using engine::Decimal;

/// One room expansion of a test store: its name, price, level and added customers.
struct RoomOffer {
    std::string name;
    int32_t unlockPrice = 0;
    int32_t requiredLevel = 0;
    int32_t additionalCustomers = 0;
};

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
    explicit OrderingStore(const Options& options)
        : folder(options.hasOwnSaveFolder ? std::make_unique<store_fixture::TempSaveFolder>() : nullptr),
          dt(options.dt), scene(options.mode) {
        engine::GameObject* delivery = engine::GameObject::Create("DeliveryPoint");
        delivery->GetTransform().SetPosition(Delivery);
        engine::GameObject* storeObject = engine::GameObject::Create("StoreManager");
        store = storeObject->AddComponent<StoreManager>();
        store->deliveryPoint = engine::Ref<engine::Transform>(&delivery->GetTransform());
        for (const RoomOffer& offer : options.expansions) {
            engine::GameObject* room = engine::GameObject::Create("Expansion " + offer.name);
            auto* expansion = room->AddComponent<Expansion>();
            expansion->name = offer.name;
            expansion->unlockPrice = offer.unlockPrice;
            expansion->requiredLevel = offer.requiredLevel;
            expansion->additionalCustomers = offer.additionalCustomers;
            engine::GameObject::Create("Wall", &room->GetTransform());
            engine::GameObject::Create("Floor", &room->GetTransform())->SetActive(false);
            store->expansions.emplace_back(expansion);
        }
        if (options.hasCounter) {
            counter = engine::GameObject::Create("CheckoutCounter")->AddComponent<CheckoutCounter>();
            store->checkoutCounter = counter;
        }
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        RegisterAudioManagerTemplate();
        engine::Instantiate(kAudioManagerTemplate);
        OrderingContent.BuildStoreScene(*store);
        OrderingContent.BuildHud(HudBuilder::Panels(scene.hud->GetGameObject()), *scene.hud);
        computer = PC::Instance();
        monitor = scene.hud->PCMonitor();
        Step();
    }

    void Step() { scene.world.Step(dt); }
    void RunFor(float seconds) { scene.world.RunFor(seconds, dt); }

    std::shared_ptr<const Product> ProductNamed(const std::string& name) const {
        for (const auto& product : manager->ProductDB())
            if (product->Name() == name)
                return product;
        ADD_FAILURE() << "no product " << name;
        return nullptr;
    }
    const Furniture& FurnitureNamed(const std::string& name) const {
        for (const Furniture* piece : manager->FurnitureDB())
            if (piece->Name() == name)
                return *piece;
        ADD_FAILURE() << "no furniture " << name;
        return *manager->FurnitureDB().front();
    }
    std::shared_ptr<const License> LicenseNamed(const std::string& name) const {
        for (const auto& license : manager->LicenseDB())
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

    void SetMoney(Decimal amount) const { manager->SetPlayerMoney(amount); }
    Decimal Money() const { return manager->PlayerMoney(); }
    const std::string& LastMessage() const { return scene.hud->Message()->Text(); }
    /// Effects played so far, optionally of one sound.
    size_t Played(std::string_view clip = {}) const {
        return engine::World::Current()
            .System<engine::AudioSystem>()
            .Recording()
            ->EventsOf(engine::RecordingAudioBackend::EventKind::OneShot, clip)
            .size();
    }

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

    std::unique_ptr<store_fixture::TempSaveFolder> folder;
    float dt;
    player_tests::PlayerScene scene;
    StoreManager* store = nullptr;
    CheckoutCounter* counter = nullptr;
    DataManager* manager = nullptr;
    PC* computer = nullptr;
    PCMonitor* monitor = nullptr;
};

} // namespace ordering_tests
