/*
 * Checks that one AudioManager survives scene loads. RegisterScenes defines two scenes that each
 * instantiate the manager's template, so every load after the first brings in a second copy. The
 * tests load scenes in turn and check that the instance, its music and its effects stay with the
 * first manager while the copy disappears.
 */
#include "content/frontend/AudioManagerTemplate.h"
#include "content/frontend/GameSounds.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Scene.h"
#include "tests/game_frontend/AudioManagerFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace audio_manager_tests;
using Quillmarsh::Aislewise::AudioID;
using Quillmarsh::Aislewise::AudioManager;

namespace {

constexpr int kMenu = 0;
constexpr int kStore = 1;

/// Both scenes carry the manager, as the game's own scenes do.
void RegisterScenes() {
    // Sounds and template are registered here too, since the scene builders instantiate the
    // template by name and a test looks up the store tune by clip name.
    Quillmarsh::Aislewise::RegisterGameSounds();
    Quillmarsh::Aislewise::RegisterAudioManagerTemplate();
    engine::World::RegisterScene(kMenu, "Menu", [](engine::Scene&) {
        engine::Instantiate(Quillmarsh::Aislewise::kAudioManagerTemplate);
        engine::GameObject::Create("Menu Canvas");
    });
    engine::World::RegisterScene(kStore, "Store", [](engine::Scene&) {
        engine::GameObject::Create("Store Manager");
        engine::Instantiate(Quillmarsh::Aislewise::kAudioManagerTemplate);
    });
}

// Counts the managers present in the world, so a copy that failed to remove itself shows up as 2.
size_t ManagerCount() {
    return engine::FindObjectsOfType<AudioManager>().size();
}

TEST(AudioManagerLifetime, TheFirstManagerOutlivesSceneSwitchesAndLaterCopiesRemoveThemselves) {
    RegisterScenes();
    testing_support::TestWorld world;
    ASSERT_EQ(AudioManager::Instance(), nullptr) << "no manager before a scene made one";
    ASSERT_TRUE(world.World().LoadScene(kMenu));
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    // A tracked reference, so the loop can ask whether the manager still exists before using the
    // raw pointer.
    engine::Ref<AudioManager> firstRef(first);
    first->PlayBGM(engine::AudioClips::Find(Quillmarsh::Aislewise::kStoreTuneClipName), true, true);
    world.RunFor(2.0f);

    // Starts from the menu and ends in the store, so both scenes get loaded over a living manager.
    // The half second after each load leaves time for the copy to go.
    for (int scene : {kStore, kMenu, kStore}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.World().LoadScene(scene));
        world.RunFor(0.5f);
        ASSERT_TRUE(firstRef.IsAlive());
        EXPECT_EQ(AudioManager::Instance(), first);
        EXPECT_EQ(ManagerCount(), 1u);
        EXPECT_EQ(world.World().Find("AudioManager"), &first->GetGameObject()) << "the copy's object is gone too";
    }
    // Belonging to the persistent scene is what keeps the object alive when the loaded scene is
    // replaced.
    EXPECT_EQ(first->GetGameObject().GetScene(), &world.World().PersistentScene());
    // The music went on untouched through every switch.
    EXPECT_EQ(Recording().EventsOf(Kind::Play).size(), 1u);
    // One Play and no Stop over three loads: the tune was neither restarted nor cut.
    EXPECT_TRUE(Recording().EventsOf(Kind::Stop).empty());
    EXPECT_EQ(Recording().PlayingVoiceCount(), 1u);

    first->PlaySFX(AudioID::Click, false);
    world.Step();
    EXPECT_EQ(Recording().EventsOf(Kind::OneShot, "Click").size(), 1u) << "the survivor still plays effects";
}

TEST(AudioManagerLifetime, AStoreStartedWithoutTheMenuHasItsOwnManager) {
    RegisterScenes();
    testing_support::TestWorld world;
    ASSERT_TRUE(world.World().LoadScene(kStore));
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(ManagerCount(), 1u);
    AudioManager::Instance()->PlaySFX(AudioID::Bell, false);
    world.Step();
    EXPECT_EQ(Recording().EventsOf(Kind::OneShot, "Bell").size(), 1u);
    // Reloading the store keeps that one.
    AudioManager* first = AudioManager::Instance();
    // Loading the same scene again instantiates another copy, which must give way just as it does
    // between different scenes.
    ASSERT_TRUE(world.World().LoadScene(kStore));
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(ManagerCount(), 1u);
}

} // namespace
