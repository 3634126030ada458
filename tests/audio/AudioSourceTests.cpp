/*
 * Drives AudioSource through play, pause, one-shot, looping, destruction and distance, and reads
 * the outcome from the source and from the recording backend. Each test owns a TestWorld and
 * advances it by explicit steps, so positions and gains can be worked out by counting frames.
 * GainAt gives an optional that is empty when the voice does not sound in that frame, so the tests
 * dereference it only where a voice should be heard.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace audio_tests;
using Kind = RecordingAudioBackend::EventKind;

namespace {

// Seconds per frame in the tests that check a playback position.
constexpr float kDt = 0.1f;

TEST(AudioSource, PlayEndsAfterTheClipLengthUnlessLooping) {
    testing_support::TestWorld w;
    AudioSource* once = MakeSource("Once");
    once->clip = ToneClip("short", 0.5f);
    AudioSource* looped = MakeSource("Looped");
    looped->clip = ToneClip("loop", 0.3f);
    looped->loop = true;
    EXPECT_FLOAT_EQ(once->clip->Length(), 0.5f);

    once->Play();
    looped->Play();
    EXPECT_TRUE(once->IsPlaying());
    w.RunFrames(4, kDt);
    EXPECT_NEAR(once->Time(), 0.4f, 1e-4f);
    EXPECT_TRUE(once->IsPlaying());
    w.Step(kDt);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0.0f);
    ASSERT_EQ(Recording().EventsOf(Kind::Finish, "short").size(), 1u);
    // Four frames reach 0.4 s and the fifth reaches the clip's 0.5 s, so the voice finishes in
    // frame 5, counted from a frame counter that begins the test at 0.
    EXPECT_EQ(Recording().EventsOf(Kind::Finish, "short")[0].frame, 5);

    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.2f, 1e-4f) << "0.5 s into a 0.3 s loop";
    EXPECT_TRUE(Recording().EventsOf(Kind::Finish, "loop").empty());
}

TEST(AudioSource, PauseKeepsThePositionAndPlayRestarts) {
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music");
    music->clip = ToneClip("song", 5.0f);
    music->Play();
    w.RunFrames(10, kDt);
    EXPECT_NEAR(music->Time(), 1.0f, 1e-4f);

    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(music->IsPaused());
    w.RunFrames(20, kDt);
    EXPECT_NEAR(music->Time(), 1.0f, 1e-4f);
    VoiceId voice = LastVoice("song");
    // Empty rather than 0: a paused voice leaves no gain entry for the frame, unlike a voice that
    // plays silently.
    EXPECT_FALSE(Recording().GainAt(voice, Time::frameCount).has_value()) << "a paused voice is not sounding";

    music->UnPause();
    w.RunFrames(5, kDt);
    EXPECT_NEAR(music->Time(), 1.5f, 1e-4f);
    EXPECT_EQ(LastVoice("song"), voice) << "resuming continues the same voice";

    music->Play();
    EXPECT_EQ(music->Time(), 0.0f);
    // Play on a sounding source starts over with a new voice, whereas UnPause above kept the old
    // id.
    EXPECT_NE(LastVoice("song"), voice);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());

    std::vector<Kind> kinds;
    for (auto& e : Recording().Events())
        kinds.push_back(e.kind);
    // The full history in order. The first Stop comes from the second Play, which ends the resumed
    // voice before its own Play event; the last one comes from the explicit Stop.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop, Kind::Play, Kind::Stop}));
}

TEST(AudioSource, OneShotsOverlapAndEndWithTheirSource) {
    testing_support::TestWorld w;
    AudioSource* effects = MakeSource("Effects", AudioGroup::SFX);
    effects->volume = 0.5f;
    auto click = ToneClip("click", 1.0f);
    effects->PlayOneShot(click);
    effects->PlayOneShot(click, 0.5f);
    // A null clip starts nothing, which is why two shots are expected below.
    effects->PlayOneShot(nullptr);
    w.Step(kDt);
    auto shots = Recording().EventsOf(Kind::OneShot, "click");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].frame, shots[1].frame);
    EXPECT_FLOAT_EQ(*Recording().GainAt(shots[0].voice, Time::frameCount), 0.5f);
    // The shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(*Recording().GainAt(shots[1].voice, Time::frameCount), 0.25f);

    // The played clip replaces only itself; one-shots keep going.
    effects->clip = ToneClip("bed", 2.0f);
    effects->Play();
    effects->Play();
    w.Step(kDt);
    // Two clicks, 0.2 s into their 1 s, plus one bed voice: the second Play replaced the first.
    EXPECT_EQ(Recording().PlayingVoiceCount(), 3u);

    Destroy(&effects->GetGameObject());
    w.Step(kDt);
    EXPECT_EQ(Recording().PlayingVoiceCount(), 0u) << "the sound ends with its object";
}

TEST(AudioSource, SoundRunsOnUnscaledTimeAndInactiveSourcesStaySilent) {
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music");
    music->clip = ToneClip("song", 5.0f);
    music->Play();
    // Game time stands still from here, yet five frames of 0.1 s still move the music to 0.5 s.
    Time::timeScale = 0.0f;
    w.RunFrames(5, kDt);
    EXPECT_NEAR(music->Time(), 0.5f, 1e-4f);

    AudioSource* hidden = MakeSource("Hidden");
    hidden->clip = ToneClip("never", 1.0f);
    hidden->GetGameObject().SetActive(false);
    hidden->Play();
    hidden->PlayOneShot(hidden->clip);
    EXPECT_TRUE(Recording().EventsOf(Kind::Play, "never").empty());
    EXPECT_TRUE(Recording().EventsOf(Kind::OneShot, "never").empty());
    EXPECT_EQ(w.Log().Count(LogLevel::Warning), 1u) << "one warning, not one per call";

    music->SetEnabled(false);
    EXPECT_FALSE(music->IsPlaying());
}

TEST(AudioSource, ThreeDimensionalSoundFadesLinearlyToTheMaximumDistance) {
    struct Case {
        float distance;
        float blend;
        float gain;
    };
    // The distance factor is 1 - distance / maxDistance, held at 0 from 15 on. The blend mixes it
    // with the full level: at 7.5 the factor is 0.5, and a blend of 0.5 gives 0.5 * 1 + 0.5 * 0.5
    // = 0.75. With blend 0 the distance has no effect, even at 40.
    const Case cases[] = {{0.0f, 1.0f, 1.0f},  {7.5f, 1.0f, 0.5f},  {14.0f, 1.0f, 1.0f / 15.0f}, {15.0f, 1.0f, 0.0f},
                          {40.0f, 1.0f, 0.0f}, {40.0f, 0.0f, 1.0f}, {7.5f, 0.5f, 0.75f}};
    for (const Case& c : cases) {
        // A new world for each case leaves one listener and one "engine" voice to measure.
        testing_support::TestWorld w;
        GameObject::Create("Ears")->AddComponent<AudioListener>();
        AudioSource* engine = MakeSource("Car", AudioGroup::SFX);
        engine->GetTransform().SetPosition({0.0f, 0.0f, c.distance});
        engine->clip = ToneClip("engine", 1.0f);
        engine->loop = true;
        engine->spatialBlend = c.blend;
        engine->maxDistance = 15.0f;
        engine->Play();
        w.Step(kDt);
        EXPECT_NEAR(*Recording().GainAt(LastVoice("engine"), Time::frameCount), c.gain, 1e-5f)
            << "distance " << c.distance << " blend " << c.blend;
    }
}

TEST(AudioSource, AMovingSourceChangesItsGainWhilePlaying) {
    testing_support::TestWorld w;
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioSource* car = MakeSource("Car");
    car->clip = ToneClip("engine", 1.0f);
    car->loop = true;
    car->spatialBlend = 1.0f;
    car->maxDistance = 10.0f;
    car->Play();
    w.Step(kDt);
    EXPECT_NEAR(*Recording().GainAt(LastVoice("engine"), Time::frameCount), 1.0f, 1e-5f);
    // The offset is 6 and 8 on two axes, so the distance is sqrt(36 + 64) = 10, exactly
    // maxDistance, and the gain falls to 0 without a new Play.
    car->GetTransform().SetPosition({6.0f, 0.0f, 8.0f});
    w.Step(kDt);
    EXPECT_NEAR(*Recording().GainAt(LastVoice("engine"), Time::frameCount), 0.0f, 1e-5f);
}

} // namespace
