#pragma once
// The store's own headless fixture: a save folder of its own, a data manager, the day clock, the store manager
// with a test customer template, an audio manager whose effects are clips named after their ids, and on request
// the real heads-up display with the store's panels.
#include "content/Content.h"
#include "content/customers/CounterTemplate.h"
#include "content/player/HudBuilder.h"
#include "content/scenes/SceneRegistry.h"
#include "content/store/StoreSite.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/core/DataManager.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/Customer.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"
#include "game/store/TimeManager.h"
#include "tests/game_core/StoreFixture.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace store_tests {

using testing_support::FindAny;

using namespace Quillmarsh::Aislewise;
using Kind = engine::RecordingAudioBackend::EventKind;

constexpr const char* TestCustomer = "Test Customer";

/// A customer on a navigation agent, without a figure: what the spawner makes of a customer template. Its picks
/// end after the customer's bounded wait for a hand that never comes.
inline void RegisterTestCustomer() {
    if (!engine::World::HasTemplate(TestCustomer))
        engine::World::RegisterTemplate(TestCustomer, [](engine::GameObject& root) {
            auto* agent = root.AddComponent<engine::NavMeshAgent>();
            agent->radius = 0.3f;
            agent->stoppingDistance = 0.15f;
            root.AddComponent<Customer>();
        });
}

struct StoreOptions {
    /// The clock's time at the first frame, in minutes since midnight.
    int32_t minutes = 8 * 60;
    bool withClock = true;
    bool withStore = true;
    int spawnPoints = 2;
    bool withTemplate = true;
    /// One expansion per entry, with that many additional customers.
    std::vector<int32_t> expansionCustomers;
    int32_t expansionLevel = 0;
    bool withHud = false;
    /// The checkout counter, its customers' side facing -x and its line running along +z, as in the store.
    bool withCounter = false;
    /// Builds further scene objects before the store manager (furniture, boxes).
    std::function<void()> scene;
    /// False: the save folder the caller has set up is used, so a second world can load what a first one saved.
    bool ownSaveFolder = true;
};

/// A store scene woken as a scene load wakes it; the options' values are in the record before the first frame.
struct StoreWorld : testing_support::GameFixture {
    explicit StoreWorld(StoreOptions options = {}) {
        if (options.ownSaveFolder)
            WithSaveFolder();
        // Sounds, content and the player, as the game registers them before its first scene.
        WithScenes();
        RegisterTestCustomer();
        engine::RenderSettings::Reset();
        WithScreen();
        engine::World& w = world.World();
        w.BeginBuild();
        WithMessageLog().WithDataManager();
        BuildAudio();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0, -0.1f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {40, 0.2f, 40};
        if (options.withClock) {
            WithClock();
            nightMaterial = std::make_shared<engine::Material>("Night Glow");
            clock->emissiveMaterials = {nightMaterial};
        }
        if (options.scene)
            options.scene();
        if (options.withStore)
            BuildStore(options);
        if (options.withHud) {
            WithHud();
            display = hud;
            StoreSite::BuildHud(HudBuilder::Panels(hud->GetGameObject()), *display);
        }
        w.EndBuild();
        data->Data().TotalMinutes = options.minutes;
        data->Data().ExpansionLevel = options.expansionLevel;
    }

    /// An audio manager whose effects are clips named after their ids.
    void BuildAudio() {
        std::vector<AudioData> effects;
        for (int id = 0; id < kAudioIDCount; ++id) {
            const auto audio = static_cast<AudioID>(id);
            effects.push_back({audio, engine::AudioSynth::MakeClip(std::string(AudioIDName(audio)),
                                                                   engine::AudioSynth::Tone(440.0f, 0.05f,
                                                                                            engine::Waveform::Sine,
                                                                                            0.2f))});
        }
        WithAudioManager(effects);
    }

    void BuildStore(const StoreOptions& options) {
        WithStoreManager(std::nullopt, true);
        store->storeBounds = engine::Bounds::FromMinMax({-5, -1, -5}, {5, 4, 5});
        for (int i = 0; i < options.spawnPoints; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Spawn " + std::to_string(i));
            point->GetTransform().SetPosition({-8.0f + 16.0f * static_cast<float>(i), 0, -8});
            store->spawnPoints.emplace_back(&point->GetTransform());
        }
        if (options.withTemplate)
            store->customerTemplates = {TestCustomer};
        if (options.withCounter) {
            engine::GameObject* counterObject =
                engine::Instantiate(CounterTemplate::Name, {4.5f, 0, -4}, engine::Euler(0, -90, 0));
            counter = counterObject->GetComponent<CheckoutCounter>();
            counter->liningDirection = {0, 0, 1};
            store->checkoutCounter = counter;
        }
        std::vector<testing_support::RoomOffer> rooms;
        for (size_t i = 0; i < options.expansionCustomers.size(); ++i)
            rooms.push_back({std::to_string(i), 0, 0, options.expansionCustomers[i]});
        WithExpansions(rooms);
    }

    size_t EffectCount(const std::string& clip) const { return OneShots(clip); }

    CheckoutCounter* counter = nullptr;
    UIManager* display = nullptr;
    engine::MaterialPtr nightMaterial;
};

} // namespace store_tests
