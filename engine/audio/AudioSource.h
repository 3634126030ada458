#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays clips from a scene object: one played clip at a time (`Play`) plus any number of overlapping
/// one-shots. Sound runs on unscaled time, so a zero time scale does not stop the music.
///
/// Settings are read at every mix, so a volume fade or a group level change reaches voices already
/// playing. Disabling or destroying the source stops its voices.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    /// 0 to 1 (clamped when mixed).
    float volume = 1.0f;
    bool loop = false;
    /// 0 = 2D (no distance effect), 1 = fully 3D; values between blend the two.
    float spatialBlend = 0.0f;
    /// Metres: the 3D gain falls linearly from 1 at the listener to 0 at this distance and beyond.
    float maxDistance = 500.0f;
    AudioGroup outputGroup = AudioGroup::Master;

    /// Plays `clip` from the start, replacing what `Play` started before (one-shots go on).
    /// Nothing without a clip; nothing but a warning on a disabled source or an inactive object.
    void Play();
    /// Stops the played clip and every one-shot; the position returns to 0.
    void Stop();
    /// Holds every voice where it is.
    void Pause();
    /// Continues paused voices from where they were held.
    void UnPause();
    /// Plays `oneShotClip` once at `volume * volumeScale`, overlapping everything else on this source.
    void PlayOneShot(AudioClipPtr oneShotClip, float volumeScale = 1.0f);

    /// Some voice of this source is sounding (not paused).
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip started by `Play`; 0 when none is playing or paused.
    float Time() const;

protected:
    void OnDisable() override;

private:
    /// False, with one warning per source, when the source cannot sound.
    bool CanPlay();
    bool warnedInactive = false;
};

} // namespace engine
