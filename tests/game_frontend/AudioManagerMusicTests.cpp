/*
 * Plays, changes, stops and pauses background music through the audio manager, then checks the
 * recorded audio events and the gain of each voice frame by frame. A test notes Time::frameCount
 * before a request, runs the world long enough for the fades to end, and compares the recording
 * with the curve from Faded. The single-request tests run at two frame steps, because a fade must
 * take the same time at 60 Hz and at quarter-second frames. Overlapping requests, unfaded music
 * and the pause for an effect have tests of their own.
 */
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "tests/game_frontend/AudioManagerFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace audio_manager_tests;
using engine::Time;
using Quillmarsh::Aislewise::AudioManager;

namespace {

// Exactly representable in a float, and different from 1, so a fade that ended at full scale
// instead of at the source volume would show.
constexpr float kMusicVolume = 0.5f;
// Three steps of 0.25 s or 45 steps of 1/60 s; the run lengths in the tests are chosen to outlast
// it.
constexpr float kFade = 0.75f;

/// The music volume `frames` frames into a fade from `from` to `to` with the default easing.
float Faded(float from, float to, int64_t frames, float dt) {
    // Clamped so that frames past the end hold the target. With dt 0.25, frame 1 gives progress
    // 1/3, which OutQuad turns into 5/9, so a fade from 0 to 0.5 stands at about 0.278; frame 3
    // and later give 0.5.
    const float progress = std::min(1.0f, static_cast<float>(frames) * dt / kFade);
    return from + (to - from) * engine::Evaluate(engine::Ease::OutQuad, progress);
}

// The parameter is the frame step in seconds, and every run in these tests must pass dt on, or the
// frame counts computed from it no longer match.
struct MusicTest : ::testing::TestWithParam<float> {
    testing_support::GameFixture game;
    // Members are initialised in declaration order, so game has to stay above manager, which is
    // taken from it.
    AudioManager* manager = game.WithAudioManager({}, kMusicVolume).audio;
    engine::AudioClipPtr day = ToneClip("Day", 20.0f);
    engine::AudioClipPtr evening = ToneClip("Evening", 20.0f);
    float dt = GetParam();

    /// Frames a full fade takes, plus the frame in which the waiting routine picks up.
    int64_t FadeFrames() const { return static_cast<int64_t>(std::ceil(kFade / dt - 1e-4f)); }

    // The count covers the whole recording, not the time since the call: a clip that has played
    // once before needs a count of 2 to wait for its next start.
    void RunUntilPlays(const char* clip, size_t count) {
        ASSERT_TRUE(game.world.RunUntil([&] { return EventsOf(Kind::Play, clip).size() >= count; }, 5.0f, dt));
    }
    /// A fade in is checked one frame past its end (it must hold there); a fade out up to its end, after
    /// which the voice is gone.
    void ExpectGains(engine::VoiceId voice, int64_t fromFrame, float from, float to) {
        // At quarter-second steps this samples frames +0 to +4 for a fade in and +0 to +3 for a
        // fade out. The run before the call must already have reached the last of them, since the
        // gains are read back from the recording.
        const int64_t last = FadeFrames() + (to > from ? 1 : 0);
        for (int64_t k = 0; k <= last; ++k) {
            // An empty result means that the voice has no gain in that frame, so it is ruled out
            // before the value is read.
            auto gain = Recording().GainAt(voice, fromFrame + k);
            ASSERT_TRUE(gain.has_value()) << "frame +" << k;
            EXPECT_NEAR(*gain, Faded(from, to, k, dt), 2e-3f) << "frame +" << k;
        }
    }
};

// Both changes go through the same steps: fade to silence, swap the clip, fade in. The gains are
// compared only after the run, from the recording.
TEST_P(MusicTest, ChangeFadesOutSwapsAndFadesBackToTheSourceVolume) {
    const int64_t asked = Time::frameCount;
    manager->PlayBGM(day, true, true);
    RunUntilPlays("Day", 1);
    // Even the first track waits out the fade to silence before it starts.
    const int64_t firstPlay = EventsOf(Kind::Play, "Day")[0].frame;
    // At quarter-second steps the start must come 3 to 5 frames after the request, at 60 Hz 45 to
    // 47. The small slack absorbs float rounding in the product.
    EXPECT_GE(static_cast<float>(firstPlay - asked) * dt, kFade - 1e-4f);
    EXPECT_LE(firstPlay - asked, FadeFrames() + 2);
    // Twice the fade, so the recording reaches beyond the one extra frame that ExpectGains reads.
    game.world.RunFor(1.5f, dt);
    ExpectGains(LastVoice("Day"), firstPlay, 0.0f, kMusicVolume);

    const int64_t changed = Time::frameCount;
    manager->PlayBGM(evening, true, true);
    RunUntilPlays("Evening", 1);
    game.world.RunFor(1.5f, dt);
    // The old voice must still have a gain in the last frame of its fade, so a swap that came
    // early fails here as well.
    ExpectGains(LastVoice("Day"), changed, kMusicVolume, 0.0f);

    auto stops = EventsOf(Kind::Stop, "Day");
    auto plays = EventsOf(Kind::Play, "Evening");
    ASSERT_EQ(stops.size(), 1u);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].frame, stops[0].frame) << "the new track replaces the old one in one frame";
    EXPECT_EQ(plays[0].frame - changed, firstPlay - asked) << "every change takes the same fade out";
    ExpectGains(LastVoice("Evening"), plays[0].frame, 0.0f, kMusicVolume);
}

TEST_P(MusicTest, StopFadesOutThenStopsAndClearsTheMusic) {
    manager->PlayBGM(day, true, true);
    // The wait for silence and the fade in take 0.75 s each, which leaves about half a second for
    // the music to settle at its full volume before the stop.
    game.world.RunFor(2.0f, dt);
    const int64_t stopped = Time::frameCount;
    manager->StopBGM();
    game.world.RunFor(1.5f, dt);

    ExpectGains(LastVoice("Day"), stopped, kMusicVolume, 0.0f);
    auto stops = EventsOf(Kind::Stop, "Day");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_GE(static_cast<float>(stops[0].frame - stopped) * dt, kFade - 1e-4f);
    EXPECT_FALSE(manager->BGMPlayer->clip);
    EXPECT_FLOAT_EQ(manager->BGMPlayer->volume, 0.0f) << "the volume waits at 0 for the next fade in";

    // The same clip again after a completed stop is new music: it fades in from silence.
    manager->PlayBGM(day, true, true);
    // The first start is still in the recording, hence the count of 2 and the index 1 below.
    RunUntilPlays("Day", 2);
    game.world.RunFor(1.0f, dt);
    auto plays = EventsOf(Kind::Play, "Day");
    ASSERT_EQ(plays.size(), 2u);
    ExpectGains(LastVoice("Day"), plays[1].frame, 0.0f, kMusicVolume);
}

TEST_P(MusicTest, RequestsForTheCurrentClipAreIgnoredEvenMidFade) {
    manager->PlayBGM(day, true, true);
    RunUntilPlays("Day", 1);
    const int64_t firstPlay = EventsOf(Kind::Play, "Day")[0].frame;
    game.world.Step(dt); // the fade in has begun, not finished
    manager->PlayBGM(day, true, true);
    // Long enough for the running fade to finish, and for a second start to appear if the repeated
    // request had been accepted.
    game.world.RunFor(1.5f, dt);
    EXPECT_EQ(EventsOf(Kind::Play, "Day").size(), 1u);
    // Measured from the first start, so a fade that the second request had restarted would fall
    // behind the curve and fail.
    ExpectGains(LastVoice("Day"), firstPlay, 0.0f, kMusicVolume);

    // While a stop fades out, the clip still counts as current: asking for it changes nothing.
    manager->StopBGM();
    game.world.Step(dt);
    manager->PlayBGM(day, true, true);
    // Outlasts the stop's fade out plus a whole change, so a request that had been queued instead
    // of ignored would be heard by now.
    game.world.RunFor(3.0f, dt);
    EXPECT_EQ(EventsOf(Kind::Play, "Day").size(), 1u);
    EXPECT_EQ(EventsOf(Kind::Stop, "Day").size(), 1u);
    EXPECT_EQ(Recording().PlayingVoiceCount(), 0u) << "the music ends stopped";
}

// The generator is needed because test names allow no dots, as a printed float would have. It
// tells the steps apart by the 0.1 threshold, so a third step needs a name of its own: names in a
// suite must be unique.
INSTANTIATE_TEST_SUITE_P(FrameSteps, MusicTest, ::testing::Values(1.0f / 60.0f, 0.25f), [](const auto& info) {
    return info.param < 0.1f ? std::string("At60Hz") : std::string("AtQuarterSeconds");
});

// Overlapping requests: the newest one decides where the music ends up.
struct MusicOverlap : ::testing::Test {
    // These tests use a fixed step of 0.25 s, where a fade takes three steps; a single Step after
    // a request therefore lands in the middle of its fade.
    testing_support::GameFixture game;
    AudioManager* manager = game.WithAudioManager({}, kMusicVolume).audio;
    engine::AudioClipPtr day = ToneClip("Day", 20.0f);
    engine::AudioClipPtr evening = ToneClip("Evening", 20.0f);
};

TEST_F(MusicOverlap, PlayDuringAStopWinsAndLaterKeepsPlaying) {
    manager->PlayBGM(day, true, true);
    game.world.RunFor(2.0f, 0.25f);
    manager->StopBGM();
    game.world.Step(0.25f);
    manager->PlayBGM(evening, true, true);
    game.world.RunFor(3.0f, 0.25f);

    ASSERT_EQ(EventsOf(Kind::Play, "Evening").size(), 1u);
    EXPECT_TRUE(EventsOf(Kind::Stop, "Evening").empty()) << "the older stop must not cut the newer music";
    // Full volume at the end shows that the older fade out no longer pulls the level down either.
    EXPECT_NEAR(*Recording().GainAt(LastVoice("Evening"), Time::frameCount), kMusicVolume, 1e-5f);
    // The music is still known as current, so the next day's request leaves it running.
    manager->PlayBGM(evening, true, true);
    game.world.RunFor(2.0f, 0.25f);
    EXPECT_EQ(EventsOf(Kind::Play, "Evening").size(), 1u);
}

TEST_F(MusicOverlap, StopDuringAChangeOrAFadeInEndsStopped) {
    manager->PlayBGM(day, true, true);
    game.world.RunFor(2.0f, 0.25f);
    manager->PlayBGM(evening, true, true);
    // One step of three: the day track is still fading out and the evening track has not started
    // when the stop arrives.
    game.world.Step(0.25f);
    manager->StopBGM();
    game.world.RunFor(3.0f, 0.25f);
    EXPECT_TRUE(EventsOf(Kind::Play, "Evening").empty()) << "the overtaken change must not start its track";
    EXPECT_EQ(Recording().PlayingVoiceCount(), 0u);

    // A stop halfway through a fade in fades down from where the volume got to, never back up.
    manager->PlayBGM(day, true, true);
    // Waits for the second start, as the first one came from the request at the top of the test.
    ASSERT_TRUE(game.world.RunUntil([&] { return EventsOf(Kind::Play, "Day").size() == 2; }, 5.0f, 0.25f));
    game.world.Step(0.25f);
    // Read from the player instead of computed, as it depends on how many fade steps have run; the
    // two checks below make sure that it lies strictly inside the fade.
    const float reached = manager->BGMPlayer->volume;
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, kMusicVolume);
    manager->StopBGM();
    const int64_t stopped = Time::frameCount;
    game.world.RunFor(2.0f, 0.25f);
    const engine::VoiceId voice = LastVoice("Day");
    // The voice ends somewhere in this range, so frames without a gain are skipped. Each sample is
    // held against the level at the stop, which catches a fade in that goes on.
    for (int64_t frame = stopped + 1; frame < Time::frameCount; ++frame)
        if (auto gain = Recording().GainAt(voice, frame)) {
            EXPECT_LE(*gain, reached + 1e-5f) << "frame " << frame;
        }
    // One stop ended the first playing, when it overtook the change, and one ended this one.
    EXPECT_EQ(EventsOf(Kind::Stop, "Day").size(), 2u);
    EXPECT_EQ(Recording().PlayingVoiceCount(), 0u);
}

TEST(MusicWithoutFade, StartsAtOnceAtTheSourceVolumeWithTheLoopFlag) {
    testing_support::GameFixture game;
    AudioManager* manager = game.WithAudioManager({}, kMusicVolume).audio;
    const int64_t asked = Time::frameCount;
    manager->PlayBGM(ToneClip("Jingle", 2.0f), false, false);
    game.world.Step();
    auto plays = EventsOf(Kind::Play, "Jingle");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].frame, asked);
    EXPECT_FALSE(manager->BGMPlayer->loop);
    EXPECT_NEAR(*Recording().GainAt(LastVoice("Jingle"), Time::frameCount), kMusicVolume, 1e-5f);
    // The clip lasts 2 s, so the run passes its end with half a second to spare.
    game.world.RunFor(2.5f);
    EXPECT_EQ(EventsOf(Kind::Finish, "Jingle").size(), 1u) << "a track played without looping ends";
}

TEST(MusicPause, EffectThatPausesHoldsTheMusicForItsLengthThenFadesItBackIn) {
    testing_support::GameFixture game;
    AudioManager* manager = game.WithAudioManager({}, kMusicVolume).audio;
    manager->PlayBGM(ToneClip("Day", 20.0f), true, true);
    game.world.RunFor(2.0f, 0.25f);
    // Of the 3 s run below, 1 s is spent paused, so the position should end about 2 s further on;
    // the check allows roughly one step of 0.25 s.
    const float heldAt = manager->BGMPlayer->Time();
    const int64_t paused = Time::frameCount;
    manager->PlaySFX(ToneClip("Fanfare", 1.0f), true);
    game.world.RunFor(3.0f, 0.25f);

    const engine::VoiceId music = LastVoice("Day");
    auto pauses = EventsOf(Kind::Pause, "Day");
    auto resumes = EventsOf(Kind::Resume, "Day");
    ASSERT_EQ(pauses.size(), 1u);
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_EQ(pauses[0].frame, paused);
    EXPECT_EQ(resumes[0].frame, paused + 4) << "silent for the effect's 1 s";
    EXPECT_EQ(EventsOf(Kind::OneShot, "Fanfare").size(), 1u);
    // Starts one frame after the pause and ends before the resume: with a pause at frame 8 and a
    // resume at 12, it checks frames 9, 10 and 11.
    for (int64_t frame = paused + 1; frame < resumes[0].frame; ++frame)
        EXPECT_FALSE(Recording().GainAt(music, frame).has_value()) << "frame " << frame;
    // Resumed where it was held, from volume 0, back to full over the fade.
    EXPECT_NEAR(manager->BGMPlayer->Time(), heldAt + 3.0f - 1.0f, 0.26f);
    // Counted from the resume: about 0, 0.278, 0.444, 0.5 and 0.5 again, the last one showing that
    // the volume holds.
    for (int64_t k = 0; k <= 4; ++k)
        EXPECT_NEAR(*Recording().GainAt(music, resumes[0].frame + k), Faded(0.0f, kMusicVolume, k, 0.25f), 2e-3f)
            << "frame +" << k;
}

} // namespace
