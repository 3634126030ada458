/*
 * Checks how AudioManager plays effects and reports gaps in its setup. Each test has GameFixture
 * create a manager, with the game's own clips or a short list of test tones, asks for sounds,
 * steps the world and reads the events kept by the recording backend. Warnings from creation and
 * from playing share one log, so tests that tell them apart clear it in between.
 */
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
    testing_support::GameFixture game;
    AudioManager* manager = game.WithAudioManager().audio;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(game.world.Log().Count(LogLevel::Warning), 0u) << "the game's manager has a clip for every id";
    // Ids are cast from a plain counter, so they have to run from 0 without holes. The recording
    // is not cleared between rounds, so after id i it holds i + 1 shots.
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto id = static_cast<AudioID>(i);
        SCOPED_TRACE(std::string(AudioIDName(id)));
        // Taken before the step, which moves the frame counter on; compared with the later value,
        // a punctual effect would look early.
        const int64_t asked = Time::frameCount;
        manager->PlaySFX(id, false);
        game.world.Step();
        auto shots = Recording().EventsOf(Kind::OneShot);
        ASSERT_EQ(shots.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(shots.back().clip, AudioIDName(id));
        EXPECT_EQ(shots.back().source, "SFX Player");
        EXPECT_EQ(shots.back().frame, asked) << "an effect starts when asked, not a frame later";
    }
    EXPECT_TRUE(Recording().EventsOf(Kind::Play).empty()) << "effects never take the music's place";
}

TEST(AudioEffects, EffectsInTheSameFrameAllSound) {
    testing_support::GameFixture game;
    AudioManager* manager = game.WithAudioManager().audio;
    manager->PlaySFX(AudioID::Coin, false);
    manager->PlaySFX(AudioID::Coin, false);
    manager->PlaySFX(AudioID::Kaching, false);
    game.world.Step();
    // Two Coins and one Kaching make three voices: a repeated clip neither replaces nor merges
    // with the one already sounding.
    EXPECT_EQ(Recording().PlayingVoiceCount(), 3u);
    for (const char* clip : {"Coin", "Kaching"})
        EXPECT_GT(*Recording().GainAt(LastVoice(clip), Time::frameCount), 0.0f) << clip;
}

TEST(AudioEffects, GapsInTheListPlayNothingAndOnlyCreationReportsThem) {
    testing_support::GameFixture game;
    auto click = ToneClip("Tick", 0.05f);
    // Covers two kinds of gap: Bell is listed with a null clip, while Pick, Throw and others have
    // no entry at all. Each kind has its own warning text.
    AudioManager* manager = game.WithAudioManager({{AudioID::Click, click}, {AudioID::Bell, nullptr}}).audio;
    EXPECT_TRUE(game.world.Log().Contains(LogLevel::Warning, "no clip set for Bell"));
    EXPECT_TRUE(game.world.Log().Contains(LogLevel::Warning, "no entry for Pick, Throw"));
    // Drops the creation warnings so that the empty-log check below speaks for play time alone.
    game.world.Log().Clear();

    manager->PlaySFX(AudioID::Bell, false);
    manager->PlaySFX(AudioID::Pick, false);
    // A value without an entry in the list, followed by the overload that takes a clip, given a
    // null one.
    manager->PlaySFX(static_cast<AudioID>(99), false);
    manager->PlaySFX(engine::AudioClipPtr(), true);
    game.world.RunFor(1.0f);
    EXPECT_TRUE(Recording().Events().empty());
    EXPECT_TRUE(game.world.Log().Lines().empty()) << "a missing effect is silent at play time";

    // The one valid entry still plays, so the gaps did not disable the manager.
    manager->PlaySFX(AudioID::Click, false);
    game.world.Step();
    EXPECT_EQ(Recording().EventsOf(Kind::OneShot, "Tick").size(), 1u);
}

TEST(AudioEffects, ARepeatedIdKeepsItsFirstClipWithAWarning) {
    testing_support::GameFixture game;
    // The duplicate is reported when the manager is created; playing then uses the earlier entry.
    AudioManager* manager =
        game.WithAudioManager({{AudioID::Click, ToneClip("First", 0.05f)}, {AudioID::Click, ToneClip("Second", 0.05f)}}).audio;
    EXPECT_TRUE(game.world.Log().Contains(LogLevel::Warning, "repeats Click"));
    manager->PlaySFX(AudioID::Click, false);
    game.world.Step();
    EXPECT_EQ(Recording().EventsOf(Kind::OneShot, "First").size(), 1u);
    EXPECT_TRUE(Recording().EventsOf(Kind::OneShot, "Second").empty());
}

TEST(AudioEffects, AManagerWithoutSourcesWarnsOnceEachAndGoesOn) {
    testing_support::GameFixture game;
    AudioManager* manager = game.WithAudioManager({{AudioID::Click, ToneClip("Tick", 0.05f)}}, 0.5f, false).audio;
    // With only Click listed, creation warns about the other ids; clearing keeps those out of the
    // count below.
    game.world.Log().Clear();
    for (int i = 0; i < 3; ++i) {
        // A new clip name each round, so no request repeats the one before it.
        manager->PlayBGM(ToneClip("Day" + std::to_string(i), 5.0f), true, true);
        manager->StopBGM();
        manager->PlaySFX(AudioID::Click, true);
        game.world.RunFor(1.0f);
    }
    EXPECT_TRUE(Recording().Events().empty());
    // Three music and three effect requests give two warnings, not six: one for each missing
    // source.
    EXPECT_EQ(game.world.Log().Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(game.world.Log().Contains(LogLevel::Warning, "no music source"));
    EXPECT_TRUE(game.world.Log().Contains(LogLevel::Warning, "no effects source"));
    EXPECT_EQ(game.world.Log().Count(LogLevel::Error), 0u);
}

} // namespace
