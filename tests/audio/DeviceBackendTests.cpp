/*
 * Covers the choice between device output and recording, and the move of live voices from one
 * backend to another. DeviceOutput sets the driver variable and the device switch, and has to be
 * declared before the TestWorld: the settings are then in place when the world is built and are
 * put back after it is gone. A null AudioSystem::Recording() tells the tests that a device is in
 * use.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;
using namespace audio_tests;

namespace {

// Asks for device output with a chosen SDL driver for one test, and puts the defaults back.
class DeviceOutput {
public:
    explicit DeviceOutput(const char* driver) {
        // The text is copied into a string because a later setenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            previous = old;
        // The last argument of 1 replaces a value that is already set.
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioSystem::SetDeviceOutput(true);
    }
    ~DeviceOutput() {
        AudioSystem::SetDeviceOutput(false);
        if (previous)
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty means the variable was not set, so the destructor removes it; a variable set to an
    // empty text is restored as such.
    std::optional<std::string> previous;
};

TEST(AudioDevice, NoDeviceFallsBackToRecordingWithOneInfoLine) {
    DeviceOutput output("no-such-driver");
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music");
    music->clip = ToneClip("song", 1.0f);
    music->Play();
    w.Step();
    AudioSystem& audio = World::Current().System<AudioSystem>();
    ASSERT_NE(audio.Recording(), nullptr);
    EXPECT_EQ(audio.Recording()->PlayingVoiceCount(), 1u);
    EXPECT_TRUE(w.Log().Contains(LogLevel::Info, "recording sounds instead"));
    EXPECT_EQ(w.Log().Count(LogLevel::Warning) + w.Log().Count(LogLevel::Error), 0u);
}

// SDL's silent driver runs the whole device path (conversion, channels, pause, stop) without a sound card.
TEST(AudioDevice, TheMixerBackendPlaysOnASilentDevice) {
    DeviceOutput output("dummy");
    testing_support::TestWorld w;
    AudioSystem& audio = World::Current().System<AudioSystem>();
    // A recording backend here means the fallback took over, so there is no device path to test
    // and the test is skipped instead of failed.
    if (audio.Recording())
        GTEST_SKIP() << "SDL's dummy audio driver is not available here";
    EXPECT_EQ(audio.Backend().Name(), "SDL2_mixer");

    AudioSource* effects = MakeSource("Effects", AudioGroup::SFX);
    auto click = ToneClip("click", 0.2f);
    for (int i = 0; i < 40; ++i)
        effects->PlayOneShot(click); // more than the first channel allocation
    AudioSource* music = MakeSource("Music", AudioGroup::BGM);
    music->clip = ToneClip("song", 2.0f);
    music->loop = true;
    music->Play();
    w.RunFrames(3, 0.1f);
    music->Pause();
    w.RunFrames(3, 0.1f);
    // Three frames of 0.1 s before the pause count; the three during it add nothing.
    EXPECT_NEAR(music->Time(), 0.3f, 1e-4f);
    music->UnPause();
    AudioMixer::Main().SetFloat("BGM Volume", -10.0f);
    w.RunFrames(3, 0.1f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(effects->IsPlaying()) << "the 0.2 s clicks have ended";
    EXPECT_EQ(w.Log().Count(LogLevel::Warning) + w.Log().Count(LogLevel::Error), 0u);
}

} // namespace

namespace {

TEST(AudioDevice, ABackendSwapCarriesThePlayingVoicesOver) {
    testing_support::TestWorld w;
    AudioSource* music = MakeSource("Music");
    music->clip = ToneClip("song", 5.0f);
    music->Play();
    w.Step();
    music->Pause();
    AudioSystem& audio = World::Current().System<AudioSystem>();
    audio.SetBackend(std::make_unique<RecordingAudioBackend>());
    // The new backend begins with its own history, so this one Play event is the swap handing over
    // the voice. Recording() is asked again each time, since it now yields the new backend.
    EXPECT_EQ(audio.Recording()->EventsOf(RecordingAudioBackend::EventKind::Play, "song").size(), 1u);
    EXPECT_EQ(audio.Recording()->PlayingVoiceCount(), 0u) << "still paused on the new backend";
    music->UnPause();
    w.Step();
    EXPECT_EQ(audio.Recording()->PlayingVoiceCount(), 1u);
}

} // namespace
