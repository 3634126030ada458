/*
 * Builds a test's world out of separate steps, then drives it with a fixed frame length and reads
 * back sounds, messages and products. The steps share the fixture's raw pointers: one step fills
 * them in, and later steps and queries rely on them, so the store manager must exist before
 * expansions are added and the data manager before products are looked up. Registration and
 * scratch folders belong ahead of the steps that instantiate templates or load a save. Much of
 * what is touched, such as the screen, the cursor, virtual input and the control mode, is static
 * state that outlives the world.
 */
#include "tests/support/game/GameFixture.h"

#include "content/Content.h"
#include "content/frontend/AudioManagerTemplate.h"
#include "content/frontend/GameSounds.h"
#include "content/player/HudBuilder.h"
#include "content/player/PlayerTemplate.h"
#include "content/scenes/SceneRegistry.h"
#include "content/scenes/StoreScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/DataManager.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Message.h"
#include "game/player/PlayerController.h"
#include "game/player/UIManager.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"
#include "game/store/TimeManager.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace Quillmarsh::Aislewise;

// Searches the current world in its object order, so with duplicate names the earliest object in
// that order wins; nullptr when no alive object matches.
engine::GameObject* FindAny(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().Objects())
        if (go->IsAlive() && go->Name() == name)
            return go;
    return nullptr;
}

void ScriptInput(TestWorld& world, const std::string& entries) {
    auto script = engine::ScriptedInputSource::Parse("[" + entries + "]");
    // A failed assertion returns from this function only: the test is marked failed, the world
    // keeps its old input source, and the caller carries on.
    ASSERT_TRUE(script) << script.Error();
    world.World().System<engine::InputSystem>().SetSource(std::move(script).Value());
}

// Needs a current world whose audio system has a recording backend, because the pointer is
// dereferenced directly.
engine::RecordingAudioBackend& Recording() {
    return *engine::World::Current().System<engine::AudioSystem>().Recording();
}

GameFixture::GameFixture(uint32_t seed) : world(seed) {}

// This body runs before the members are destroyed, so the world still exists here. The folders are
// declared before the world and so outlive it: whatever teardown saves or reads still finds the
// scratch folders in the environment.
GameFixture::~GameFixture() {
    if (hasPlayer) {
        // The player's input and the time scale are process-wide: the next test starts from rest.
        for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Look X", "Look Y"})
            engine::Input::SetVirtualAxis(axis, 0.0f);
        engine::Input::SetVirtualButton("Interact", false);
        engine::Time::timeScale = 1.0f;
    }
    // The override is static, so it is lifted here, but only when this fixture set one.
    if (hasControlMode)
        GameConfig::SetControlModeOverride(std::nullopt);
}

// Call this before the data manager or the store scene is built, since they load from the folder
// named in the environment at that moment.
GameFixture& GameFixture::WithSaveFolder(ScratchFolder::Made made) {
    saveFolder = std::make_unique<ScratchFolder>("AISLEWISE_DATA_DIR", made);
    return *this;
}

// Making the folder also rereads the preferences, so values loaded earlier do not leak into the
// test.
GameFixture& GameFixture::WithConfigFolder(ScratchFolder::Made made) {
    configFolder = std::make_unique<ScratchFolder>("AISLEWISE_CONFIG_DIR", made);
    return *this;
}

GameFixture& GameFixture::WithContent() {
    Content::RegisterAll();
    return *this;
}

GameFixture& GameFixture::WithScenes() {
    SceneRegistry::RegisterScenes();
    return *this;
}

GameFixture& GameFixture::WithScreen() {
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::Cursor::visible = true;
    engine::Cursor::lockState = engine::CursorLockMode::None;
    return *this;
}

GameFixture& GameFixture::WithControlMode(ControlMode mode) {
    GameConfig::SetControlModeOverride(mode);
    hasControlMode = true;
    return *this;
}

GameFixture& GameFixture::WithMessageLog() {
    message = engine::GameObject::Create("Message")->AddComponent<Message>();
    return *this;
}

GameFixture& GameFixture::WithDataManager() {
    data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    return *this;
}

GameFixture& GameFixture::WithHud() {
    // Every reference of the display is set before it wakes, as in a scene load.
    world.World().BeginBuild();
    engine::GameObject& root = HudBuilder::Build();
    world.World().EndBuild();
    hud = root.GetComponent<UIManager>();
    return *this;
}

// Includes the display step, so a test that calls this does not need WithHud as well. Sounds,
// content and the player template are registered before anything is instantiated from them.
GameFixture& GameFixture::WithPlayer() {
    RegisterGameSounds();
    Content::RegisterAll();
    RegisterPlayerTemplate();
    config = GameConfig::Instance();
    engine::Cursor::lockState = engine::CursorLockMode::None;
    engine::Cursor::visible = true;

    auto feed = std::make_unique<MouseFeed>();
    // The input system takes ownership of the feed; this raw pointer stays usable only while the
    // feed remains the active source.
    mouse = feed.get();
    world.World().System<engine::InputSystem>().SetSource(std::move(feed));

    engine::GameObject* floor = engine::GameObject::Create("Floor");
    // The configuration holds a layer mask while an object takes one layer index, hence the
    // conversion.
    floor->SetLayer(LayerMaskExtensions::ToSingleLayer(config->GroundLayer()));
    auto* floorCollider = floor->AddComponent<engine::BoxCollider>();
    // A box 1 high centred at -0.5 spans y from -1 to 0, so its top face lies at the height where
    // the player is placed.
    floorCollider->size = {60, 1, 60};
    floorCollider->center = {0, -0.5f, 0};

    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    WithHud();
    // The player comes last, so the floor, camera and display already exist when it is created.
    player = engine::Instantiate("Player", {0, 0, 0}, {1, 0, 0, 0})->GetComponent<PlayerController>();
    hasPlayer = true;
    return *this;
}

GameFixture& GameFixture::WithAudioManager() {
    RegisterGameSounds();
    RegisterAudioManagerTemplate();
    engine::GameObject* root = engine::Instantiate(kAudioManagerTemplate);
    // If the template yields no object, audio is left null instead of being dereferenced, and the
    // test has to check it.
    audio = root ? root->GetComponent<AudioManager>() : nullptr;
    return *this;
}

GameFixture& GameFixture::WithAudioManager(const std::vector<AudioData>& effects, float musicVolume, bool hasSources) {
    engine::GameObject* root = world.World().InstantiateWith("Audio", [&](engine::GameObject& object) {
        auto* manager = object.AddComponent<AudioManager>();
        manager->SFXList = effects;
        // Leaving here keeps the effect list but creates no child sources, which lets a test cover
        // a manager without players.
        if (!hasSources)
            return;
        // Both sources are children of the manager's object. The volume argument applies to the
        // music source alone.
        auto* music = engine::GameObject::Create("Music", &object.GetTransform())->AddComponent<engine::AudioSource>();
        music->outputGroup = engine::AudioGroup::BGM;
        music->volume = musicVolume;
        auto* sfx = engine::GameObject::Create("Effects", &object.GetTransform())->AddComponent<engine::AudioSource>();
        sfx->outputGroup = engine::AudioGroup::SFX;
        manager->BGMPlayer = music;
        manager->SFXPlayer = sfx;
    });
    audio = root->GetComponent<AudioManager>();
    return *this;
}

GameFixture& GameFixture::WithStoreManager(std::optional<engine::Vector3> delivery, bool hasSurface) {
    engine::GameObject* deliveryPoint = nullptr;
    // The delivery point is created and positioned before the manager's object, so it comes first
    // in creation order.
    if (delivery) {
        deliveryPoint = engine::GameObject::Create("DeliveryPoint");
        deliveryPoint->GetTransform().SetPosition(*delivery);
    }
    engine::GameObject* object = engine::GameObject::Create("StoreManager");
    if (hasSurface)
        object->AddComponent<engine::NavMeshSurface>()->buildOnStart = false;
    store = object->AddComponent<StoreManager>();
    if (deliveryPoint)
        store->deliveryPoint = engine::Ref<engine::Transform>(&deliveryPoint->GetTransform());
    return *this;
}

// Requires the store manager step first, as each room is appended to its list. A second call adds
// further rooms and keeps the earlier ones.
GameFixture& GameFixture::WithExpansions(const std::vector<RoomOffer>& offers) {
    for (const RoomOffer& offer : offers) {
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
    return *this;
}

GameFixture& GameFixture::WithClock() {
    clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    // Start hour and minute, then end hour and minute: the night crosses midnight, from 20:00 to
    // 6:00.
    clock->nightTime = {20, 0, 6, 0};
    clock->dayFogColor = {0.7f, 0.8f, 0.9f, 1.0f};
    clock->nightFogColor = {0.1f, 0.1f, 0.2f, 1.0f};
    return *this;
}

// Builds the whole scene between BeginBuild and EndBuild, and looks up the services once the build
// has ended. It replaces pointers set by earlier steps, while audio, message, config and mouse are
// left as they were.
GameFixture& GameFixture::WithStoreScene() {
    world.World().BeginBuild();
    StoreScene::Build(world.World().ActiveScene());
    world.World().EndBuild();
    data = DataManager::Instance();
    store = StoreManager::Instance();
    clock = TimeManager::Instance();
    hud = UIManager::Instance();
    player = engine::FindObjectOfType<PlayerController>();
    return *this;
}

void GameFixture::Step(int frames) {
    world.RunFrames(frames, dt);
}

void GameFixture::RunFor(float seconds) {
    world.RunFor(seconds, dt);
}

bool GameFixture::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return world.RunUntil(condition, maxSeconds, dt);
}

void GameFixture::ScriptInput(const std::string& entries) {
    // Replacing the source destroys the mouse feed it owned, so the pointer is dropped before it
    // can dangle.
    mouse = nullptr;
    // The qualified name is needed because this member hides the free function of the same name.
    testing_support::ScriptInput(world, entries);
}

std::vector<std::string> GameFixture::Effects() const {
    std::vector<std::string> names;
    for (const auto& event : Recording().EventsOf(engine::RecordingAudioBackend::EventKind::OneShot))
        names.push_back(event.clip);
    return names;
}

size_t GameFixture::OneShots(std::string_view clip) const {
    return Recording().EventsOf(engine::RecordingAudioBackend::EventKind::OneShot, clip).size();
}

std::string GameFixture::LastMessage() const {
    // The display's log takes precedence, so a separate message object is read only when there is
    // no display or the display has no log. With neither, the result is empty.
    if (hud && hud->Message())
        return hud->Message()->Text();
    return message ? message->Text() : std::string();
}

std::shared_ptr<const Product> GameFixture::ProductNamed(const std::string& name) const {
    for (const auto& product : data->ProductDB())
        if (product->Name() == name)
            return product;
    // Marks the test as failed without ending it, so the caller still receives nullptr.
    ADD_FAILURE() << "no product " << name;
    return nullptr;
}

std::shared_ptr<const Product> GameFixture::ProductOf(Section section, int skip) const {
    // The counter drops only on products of the right section, because && stops at a mismatch.
    // With skip 1, the first match compares 1 and moves on, and the second compares 0 and is
    // returned. Too few matches give nullptr with no test failure.
    for (const auto& product : data->ProductDB())
        if (product->Section() == section && skip-- == 0)
            return product;
    return nullptr;
}

} // namespace testing_support
