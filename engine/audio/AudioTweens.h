#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

/// Volume fades of audio sources as ordinary tweens: the tween belongs to the source (killed with it,
/// found by `Tweens::Kill(&source)`), runs on scaled time with the default easing unless set otherwise.
class AudioTweens {
public:
    /// Tweens `source.volume` from its value when the tween starts to `toVolume` over `duration` seconds.
    static Tween Fade(AudioSource& source, float toVolume, float duration);
};

} // namespace engine
