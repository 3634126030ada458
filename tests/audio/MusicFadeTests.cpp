/*
 * Runs a fade out, clip swap and fade in as a routine and checks the gains and events that the
 * recording backend kept for each frame. MusicChanger waits on each tween, so the swap depends on
 * the fade out having completed. Gains are looked up relative to the frame in which the routine
 * was started.
 */
#include "engine/audio/AudioTweens.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace audio_tests;
using Kind = RecordingAudioBackend::EventKind;

namespace {

// The game's music change, reduced to its audio steps: fade out, swap the clip, fade back in.
class MusicChanger : public Component {
public:
    AudioSource* music = nullptr;
    float fadeSeconds = 0.75f;
    float fullVolume = 0.6f;

    // The clip is taken by value so that the coroutine holds its own pointer across the waits; a
    // reference to the caller's temporary would dangle. The music pointer must be set before the
    // routine starts.
    Routine Change(AudioClipPtr next) {
        Tween out = AudioTweens::Fade(*music, 0.0f, fadeSeconds).SetEase(Ease::Linear);
        co_await Tweens::WaitForCompletion(out);
        music->clip = next;
        music->loop = true;
        // The volume is still 0 here, so the new voice starts silent. Play also ends the old
        // clip's voice.
        music->Play();
        Tween in = AudioTweens::Fade(*music, fullVolume, fadeSeconds).SetEase(Ease::Linear);
        co_await Tweens::WaitForCompletion(in);
    }
};

TEST(MusicFade, RecordingShowsTheFadeOutTheSwitchAndTheFadeIn) {
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music", AudioGroup::BGM);
    music->clip = ToneClip("day", 5.0f);
    music->loop = true;
    music->volume = 0.6f;
    music->Play();
    auto* changer = music->GetGameObject().AddComponent<MusicChanger>();
    changer->music = music;
    w.Step(0.25f);

    const int64_t changeFrame = Time::frameCount;
    changer->StartRoutine(changer->Change(ToneClip("evening", 5.0f)));
    // Twelve frames, enough for both fades of three frames each and the checks after them.
    w.RunFor(3.0f, 0.25f);

    VoiceId day = LastVoice("day"), evening = LastVoice("evening");
    auto gain = [&](VoiceId v, int64_t offset) { return Recording().GainAt(v, changeFrame + offset); };
    // Linear 0.75 s fades at 0.25 s frames: three steps down, the swap, three steps up.
    EXPECT_NEAR(*gain(day, 1), 0.4f, 1e-5f);
    // From 0.6 each frame takes off 0.2: 0.4, 0.2, 0.
    EXPECT_NEAR(*gain(day, 2), 0.2f, 1e-5f);
    EXPECT_NEAR(*gain(day, 3), 0.0f, 1e-5f);
    EXPECT_FALSE(gain(evening, 3).has_value());

    auto stops = Recording().EventsOf(Kind::Stop, "day");
    auto plays = Recording().EventsOf(Kind::Play, "evening");
    ASSERT_EQ(stops.size(), 1u);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].frame, stops[0].frame) << "the old music stops as the new one starts";
    EXPECT_GE(plays[0].frame, changeFrame + 3) << "no swap before the fade out completed";
    // The swap's frame is measured, not fixed, because the test demands only that it is no earlier
    // than the third frame.
    const int64_t swap = plays[0].frame - changeFrame;
    // Makes sure the run got as far as the last offset read below.
    ASSERT_LE(changeFrame + swap + 5, Time::frameCount);
    EXPECT_FALSE(gain(day, swap + 1).has_value());

    // Below any gain, so even a first value of 0 counts as a rise.
    float previous = -1.0f;
    for (int64_t offset = swap + 1; offset <= swap + 3; ++offset) {
        float g = *gain(evening, offset);
        EXPECT_GT(g, previous);
        previous = g;
    }
    EXPECT_NEAR(previous, 0.6f, 1e-5f);
    EXPECT_NEAR(*gain(evening, swap + 5), 0.6f, 1e-5f);

    // The group level multiplies the fade's volume.
    AudioMixer::Main().SetFloat("BGM Volume", -6.0206f);
    w.Step(0.25f);
    // -6.0206 dB is a gain of about 0.5, and 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(*Recording().GainAt(evening, Time::frameCount), 0.3f, 1e-4f);
}

TEST(MusicFade, AFadeDiesWithItsSource) {
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music");
    Tween fade = AudioTweens::Fade(*music, 0.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(music));
    Destroy(&music->GetGameObject());
    // This covers 0.75 s of a 1 s fade, so the tween cannot have ended by running out; it must
    // have gone with the source.
    w.RunFrames(3, 0.25f);
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
