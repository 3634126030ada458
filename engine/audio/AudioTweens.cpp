/*
 * Builds a volume fade from a getter, a setter and an end value, and leaves the timing to the
 * tween.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween AudioTweens::Fade(AudioSource& source, float toVolume, float duration) {
    // Both lambdas hold this Ref, so once the source is gone they read 0 and write nothing.
    Ref<AudioSource> target(&source);
    return Tweens::To([target] { return target ? target->volume : 0.0f; },
                      [target](float value) {
                          if (target)
                              target->volume = value;
                      },
                      toVolume, duration)
        .SetTarget(&source);
}

} // namespace engine
