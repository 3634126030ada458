/*
 * Passes a source's calls on to the current world's AudioSystem, which keeps the voices; the
 * source itself holds just its settings and a warning flag. Play and PlayOneShot check CanPlay
 * before reaching for the system. The other calls look for an existing system and, without one, do
 * nothing or return false or 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
AudioSystem& Audio() {
    return World::Current().System<AudioSystem>();
}
// Queries and stops never create the system: without one nothing is playing.
AudioSystem* AudioIfAny() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<AudioSystem>() : nullptr;
}
} // namespace

bool AudioSource::CanPlay() {
    if (IsActiveAndEnabled())
        return true;
    if (!warnedInactive && IsAlive())
        Log::Warning("AudioSource on '{}' cannot play: it is disabled or its object is inactive",
                     GetGameObject().Name());
    // The flag is not cleared when the source is enabled again, so later refusals stay quiet.
    warnedInactive = true;
    return false;
}

void AudioSource::Play() {
    // The clip is tested first, so a disabled source without a clip returns silently and does not
    // use up its one warning.
    if (!clip || !CanPlay())
        return;
    Audio().Play(*this, clip, loop);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioIfAny())
        audio->StopVoices(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* audio = AudioIfAny())
        audio->PauseVoices(*this);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = AudioIfAny())
        audio->ResumeVoices(*this);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShotClip, float volumeScale) {
    if (!oneShotClip || !CanPlay())
        return;
    Audio().PlayOneShot(*this, std::move(oneShotClip), volumeScale);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = AudioIfAny();
    return audio && audio->IsSounding(*this);
}

bool AudioSource::IsPaused() const {
    AudioSystem* audio = AudioIfAny();
    return audio && audio->IsPaused(*this);
}

float AudioSource::Time() const {
    AudioSystem* audio = AudioIfAny();
    return audio ? audio->PlayedPosition(*this) : 0.0f;
}

void AudioSource::OnDisable() {
    // This ends one-shots too, so enabling the source again resumes nothing; it takes a new Play.
    Stop();
}

} // namespace engine
