#pragma once
#include "engine/audio/AudioClip.h"
#include "game/frontend/AudioID.h"

namespace Quillmarsh::Aislewise {

/// One entry of the audio manager's effect list: the clip played for a sound id.
struct AudioData {
    AudioID id = AudioID::Pick;
    engine::AudioClipPtr clip;
};

} // namespace Quillmarsh::Aislewise
