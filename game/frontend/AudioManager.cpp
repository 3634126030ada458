/*
 * Plays music through one source and effects through another, from a single instance that outlives
 * scene changes. Each music request first stops the routine and fade of the one before, then runs
 * as a new routine held in musicRequest, while currentBGM records the clip asked for. Effects are
 * found by id in a table built in Awake, and an effect may pause the music for the length of its
 * clip.
 */
#include "game/frontend/AudioManager.h"

#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace Quillmarsh::Aislewise {

using engine::AudioClipPtr;
using engine::Routine;

AudioManager* AudioManager::Instance() {
    return engine::Singleton<AudioManager>::Instance();
}

void AudioManager::Awake() {
    // Every scene carries a manager so that any scene can be started on its own; the one that came first
    // keeps playing and the newcomer leaves without touching the music.
    if (!engine::Singleton<AudioManager>::Register(this)) {
        // Returning here also skips BuildLookup, so a refused newcomer reports nothing about its
        // effect list.
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
    // Taken before any fade changes the volume; later fades rise to this level, and a reading
    // taken in mid-fade would be too low.
    if (BGMPlayer)
        originalBGMVolume = BGMPlayer->volume;
    BuildLookup();
}

void AudioManager::OnDestroy() {
    engine::Singleton<AudioManager>::Clear(this);
}

void AudioManager::BuildLookup() {
    SFXLookup.clear();
    std::string repeated, withoutClip, missing;
    auto append = [](std::string& list, AudioID id) {
        std::string_view name = AudioIDName(id);
        if (!list.empty())
            list += ", ";
        // An id outside the enumeration has no name and is listed by its number, such as 42.
        list += name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name);
    };
    for (const AudioData& entry : SFXList) {
        // emplace leaves an existing entry alone, so the first one wins, and a repeat is reported
        // without a look at its clip.
        if (!SFXLookup.emplace(entry.id, entry).second)
            append(repeated, entry.id);
        else if (!entry.clip)
            append(withoutClip, entry.id);
    }
    for (int i = 0; i < kAudioIDCount; ++i)
        if (!SFXLookup.contains(static_cast<AudioID>(i)))
            append(missing, static_cast<AudioID>(i));

    // Play time stays silent for these, so scene data mistakes are reported here, once.
    const std::string& object = GetGameObject().Name();
    if (!repeated.empty())
        engine::Log::Warning("AudioManager '{}': effect list repeats {}; the first entry of each is used", object,
                             repeated);
    if (!withoutClip.empty())
        engine::Log::Warning("AudioManager '{}': no clip set for {}; they play nothing", object, withoutClip);
    if (!missing.empty())
        engine::Log::Warning("AudioManager '{}': effect list has no entry for {}; they play nothing", object, missing);
}

bool AudioManager::HasBGMPlayer() {
    if (BGMPlayer)
        return true;
    if (!hasWarnedNoBGMPlayer) {
        hasWarnedNoBGMPlayer = true;
        engine::Log::Warning("AudioManager '{}' has no music source; music stays off", GetGameObject().Name());
    }
    return false;
}

void AudioManager::InterruptMusicRequest() {
    // The routine goes first, so that killing the fade it waits for cannot let it run on and
    // change the clip.
    StopRoutine(musicRequest);
    musicRequest = {};
    if (BGMPlayer)
        engine::Tweens::Kill(BGMPlayer.Get());
}

void AudioManager::PlayBGM(AudioClipPtr clip, bool loop, bool fade) {
    // Compares with the clip last asked for, which may still be waiting for the old one to fade
    // out; asking again does not restart the change.
    if (!clip || clip == currentBGM)
        return;
    currentBGM = clip;
    InterruptMusicRequest();
    musicRequest = StartRoutine(ChangeBGM(std::move(clip), loop, fade));
}

void AudioManager::StopBGM() {
    InterruptMusicRequest();
    musicRequest = StartRoutine(FadeOutAndStopBGM());
}

Routine AudioManager::ChangeBGM(AudioClipPtr clip, bool loop, bool fade) {
    if (!HasBGMPlayer())
        co_return;
    // The fades run one after the other: with a fadeDuration of 1 the change takes two seconds,
    // one down and one up.
    if (fade)
        co_await engine::Tweens::WaitForCompletion(engine::AudioTweens::Fade(*BGMPlayer, 0.0f, fadeDuration));
    // The source may have gone during the wait, so it is checked again before use.
    if (!BGMPlayer)
        co_return;
    BGMPlayer->clip = std::move(clip);
    BGMPlayer->loop = loop;
    BGMPlayer->Play();
    if (fade)
        co_await engine::Tweens::WaitForCompletion(
            engine::AudioTweens::Fade(*BGMPlayer, originalBGMVolume, fadeDuration));
}

Routine AudioManager::FadeOutAndStopBGM() {
    if (!HasBGMPlayer())
        co_return;
    co_await engine::Tweens::WaitForCompletion(engine::AudioTweens::Fade(*BGMPlayer, 0.0f, fadeDuration));
    if (BGMPlayer) {
        BGMPlayer->Stop();
        BGMPlayer->clip = nullptr;
    }
    // Forgets the clip once the music has stopped; otherwise PlayBGM would take a new request for
    // it as a repeat and ignore it.
    currentBGM = nullptr;
}

void AudioManager::PlaySFX(AudioID audioID, bool pauseBGM) {
    auto found = SFXLookup.find(audioID);
    // An id without an entry stays silent here because BuildLookup has already reported it.
    if (found != SFXLookup.end())
        PlaySFX(found->second.clip, pauseBGM);
}

void AudioManager::PlaySFX(AudioClipPtr clip, bool pauseBGM) {
    if (!clip)
        return;
    if (pauseBGM && HasBGMPlayer()) {
        BGMPlayer->Pause();
        // The length is read before the clip is moved away below. A clip of two seconds holds the
        // music for two seconds, after which it fades back in.
        StartRoutine(ResumeBGMAfter(clip->Length()));
    }
    if (!SFXPlayer) {
        if (!hasWarnedNoSFXPlayer) {
            hasWarnedNoSFXPlayer = true;
            engine::Log::Warning("AudioManager '{}' has no effects source; effects stay silent",
                                 GetGameObject().Name());
        }
        return;
    }
    SFXPlayer->PlayOneShot(std::move(clip));
}

Routine AudioManager::ResumeBGMAfter(float delaySeconds) {
    co_await engine::WaitForSeconds(delaySeconds);
    if (!BGMPlayer)
        co_return;
    // Silenced while still paused, so the music rises from nothing instead of bursting in at its
    // old level. The fade is not awaited and runs on after this routine ends.
    BGMPlayer->volume = 0.0f;
    BGMPlayer->UnPause();
    engine::AudioTweens::Fade(*BGMPlayer, originalBGMVolume, fadeDuration);
}

} // namespace Quillmarsh::Aislewise
