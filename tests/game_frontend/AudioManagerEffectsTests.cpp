#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/game_frontend/AudioManagerFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace audio_manager_tests;
using engine::LogLevel;
using engine::Time;
using Quillmarsh::Aislewise::AudioData;
using Quillmarsh::Aislewise::AudioID;
using Quillmarsh::Aislewise::AudioIDName;
using Quillmarsh::Aislewise::AudioManager;
using Quillmarsh::Aislewise::kAudioIDCount;

namespace {

TEST(AudioEffects, EveryIdPlaysItsOwnClipOnTheEffectsSource) {
    testing_support::TestWorld world;
    AudioManager* manager = SpawnGameManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 0u) << "the game's manager has a clip for every id";
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto id = static_cast<AudioID>(i);
        SCOPED_TRACE(std::string(AudioIDName(id)));
        const int64_t asked = Time::frameCount;
        manager->PlaySFX(id, false);
        world.Step();
        auto shots = Recording().EventsOf(Kind::OneShot);
        ASSERT_EQ(shots.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(shots.back().clip, AudioIDName(id));
        EXPECT_EQ(shots.back().source, "SFX Player");
        EXPECT_EQ(shots.back().frame, asked) << "an effect starts when asked, not a frame later";
    }
    EXPECT_TRUE(Recording().EventsOf(Kind::Play).empty()) << "effects never take the music's place";
}

TEST(AudioEffects, EffectsInTheSameFrameAllSound) {
    testing_support::TestWorld world;
    AudioManager* manager = SpawnGameManager();
    manager->PlaySFX(AudioID::Coin, false);
    manager->PlaySFX(AudioID::Coin, false);
    manager->PlaySFX(AudioID::Kaching, false);
    world.Step();
    EXPECT_EQ(Recording().PlayingVoiceCount(), 3u);
    for (const char* clip : {"Coin", "Kaching"})
        EXPECT_GT(*Recording().GainAt(LastVoice(clip), Time::frameCount), 0.0f) << clip;
}

TEST(AudioEffects, GapsInTheListPlayNothingAndOnlyCreationReportsThem) {
    testing_support::TestWorld world;
    auto click = ToneClip("Tick", 0.05f);
    AudioManager* manager = SpawnManager({{AudioID::Click, click}, {AudioID::Bell, nullptr}});
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "no clip set for Bell"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "no entry for Pick, Throw"));
    world.Log().Clear();

    manager->PlaySFX(AudioID::Bell, false);
    manager->PlaySFX(AudioID::Pick, false);
    manager->PlaySFX(static_cast<AudioID>(99), false);
    manager->PlaySFX(engine::AudioClipPtr(), true);
    world.RunFor(1.0f);
    EXPECT_TRUE(Recording().Events().empty());
    EXPECT_TRUE(world.Log().Lines().empty()) << "a missing effect is silent at play time";

    manager->PlaySFX(AudioID::Click, false);
    world.Step();
    EXPECT_EQ(Recording().EventsOf(Kind::OneShot, "Tick").size(), 1u);
}

TEST(AudioEffects, ARepeatedIdKeepsItsFirstClipWithAWarning) {
    testing_support::TestWorld world;
    AudioManager* manager =
        SpawnManager({{AudioID::Click, ToneClip("First", 0.05f)}, {AudioID::Click, ToneClip("Second", 0.05f)}});
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "repeats Click"));
    manager->PlaySFX(AudioID::Click, false);
    world.Step();
    EXPECT_EQ(Recording().EventsOf(Kind::OneShot, "First").size(), 1u);
    EXPECT_TRUE(Recording().EventsOf(Kind::OneShot, "Second").empty());
}

TEST(AudioEffects, AManagerWithoutSourcesWarnsOnceEachAndGoesOn) {
    testing_support::TestWorld world;
    AudioManager* manager = SpawnManager({{AudioID::Click, ToneClip("Tick", 0.05f)}}, 0.5f, false);
    world.Log().Clear();
    for (int i = 0; i < 3; ++i) {
        manager->PlayBGM(ToneClip("Day" + std::to_string(i), 5.0f), true, true);
        manager->StopBGM();
        manager->PlaySFX(AudioID::Click, true);
        world.RunFor(1.0f);
    }
    EXPECT_TRUE(Recording().Events().empty());
    EXPECT_EQ(world.Log().Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "no music source"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "no effects source"));
    EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
}

} // namespace
