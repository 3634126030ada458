/*
 * Checks how group levels in decibels become linear gains, first on a local AudioMixer and then
 * through AudioMixer::Main() with voices playing in a TestWorld. In the world test each level
 * change is followed by a step, because the gain is read from the recorded frame numbered
 * Time::frameCount.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace audio_tests;

namespace {

TEST(AudioMixer, GroupLevelsMapDecibelsToGain) {
    struct Case {
        float decibels;
        float storedDecibels;
        float gain;
    };
    // The gain is 10^(dB/20), so -20 gives 0.1. Levels are clamped to -80..20 before they are
    // stored: 35 reads back as 20 and gives 10. The floor of -80 counts as full silence, while
    // -79.9 still follows the formula.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f},
        {-20.0f, -20.0f, 0.1f},
        {20.0f * std::log10(0.8f), 20.0f * std::log10(0.8f), 0.8f},
        {-6.0206f, -6.0206f, 0.5f},
        {-79.9f, -79.9f, std::pow(10.0f, -79.9f / 20.0f)},
        {-80.0f, -80.0f, 0.0f}, // silent, not 0.0001
        {-200.0f, -80.0f, 0.0f},
        {-INFINITY, -80.0f, 0.0f},
        {35.0f, 20.0f, 10.0f},
    };
    AudioMixer mixer;
    for (const Case& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("BGM Volume", c.decibels)) << c.decibels;
        // No case expects this value, so a GetFloat that reports success without writing fails the
        // comparison.
        float read = 1234.0f;
        ASSERT_TRUE(mixer.GetFloat("BGM Volume", read));
        EXPECT_FLOAT_EQ(read, c.storedDecibels) << c.decibels;
        EXPECT_NEAR(mixer.GroupGain(AudioGroup::BGM), c.gain, 1e-5f) << c.decibels;
        EXPECT_FLOAT_EQ(mixer.GroupGain(AudioGroup::SFX), 1.0f) << "the other group is untouched";
    }
    EXPECT_FLOAT_EQ(mixer.GroupGain(AudioGroup::Master), 1.0f);
}

TEST(AudioMixer, UnknownParametersAndNaNAreRefused) {
    LogCapture log;
    AudioMixer mixer;
    float value = 7.0f;
    EXPECT_FALSE(mixer.SetFloat("Music Volume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("Music Volume", value));
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(mixer.SetFloat("SFX Volume", NAN));
    ASSERT_TRUE(mixer.GetFloat("SFX Volume", value));
    // The refused NaN did not replace the initial level of 0 dB.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(AudioMixer, LevelChangesReachVoicesAlreadyPlaying) {
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music", AudioGroup::BGM);
    AudioSource* effects = MakeSource("Effects", AudioGroup::SFX);
    music->clip = ToneClip("song", 10.0f);
    music->volume = 0.5f;
    music->Play();
    effects->clip = ToneClip("hum", 10.0f);
    effects->Play();
    w.Step();
    VoiceId song = LastVoice("song"), hum = LastVoice("hum");
    EXPECT_FLOAT_EQ(*Recording().GainAt(song, Time::frameCount), 0.5f);

    AudioMixer::Main().SetFloat("BGM Volume", -20.0f);
    w.Step();
    // The source's volume of 0.5 times the group's 0.1; the SFX voice stays at 1.
    EXPECT_NEAR(*Recording().GainAt(song, Time::frameCount), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(*Recording().GainAt(hum, Time::frameCount), 1.0f);

    AudioMixer::Main().SetFloat("SFX Volume", -80.0f);
    w.Step();
    EXPECT_EQ(*Recording().GainAt(hum, Time::frameCount), 0.0f);
    EXPECT_TRUE(effects->IsPlaying()) << "a silent group keeps its voices going";
}

} // namespace
