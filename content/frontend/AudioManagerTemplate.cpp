#include "content/frontend/AudioManagerTemplate.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/frontend/AudioManager.h"

#include <string>

namespace Quillmarsh::Aislewise {

namespace {
// The music sits under the effects so that a beep or the till stays clear over it at equal sliders.
constexpr float kMusicVolume = 0.55f;
constexpr float kEffectsVolume = 1.0f;

void BuildAudioManager(engine::GameObject& root) {
    auto* music = engine::GameObject::Create("BGM Player", &root.GetTransform())->AddComponent<engine::AudioSource>();
    music->outputGroup = engine::AudioGroup::BGM;
    music->loop = true;
    music->volume = kMusicVolume;

    auto* effects = engine::GameObject::Create("SFX Player", &root.GetTransform())->AddComponent<engine::AudioSource>();
    effects->outputGroup = engine::AudioGroup::SFX;
    effects->volume = kEffectsVolume;

    auto* manager = root.AddComponent<AudioManager>();
    manager->BGMPlayer = music;
    manager->SFXPlayer = effects;
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto id = static_cast<AudioID>(i);
        // A clip that is not registered stays out of the list; the manager reports the gap when it wakes.
        if (engine::AudioClipPtr clip = engine::AudioClips::Find(AudioIDName(id)))
            manager->SFXList.push_back({id, std::move(clip)});
    }
}
} // namespace

void RegisterAudioManagerTemplate() {
    if (!engine::World::HasTemplate(kAudioManagerTemplate))
        engine::World::RegisterTemplate(std::string(kAudioManagerTemplate), BuildAudioManager);
}

} // namespace Quillmarsh::Aislewise
