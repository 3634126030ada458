#include "engine/audio/AudioClips.h"

#include "engine/serial/NamedRegistry.h"

#include <cassert>

namespace engine {

namespace {
// The shared registry, so data assets that name a clip resolve against the same entries.
NamedRegistry<AudioClipPtr>& Registry() {
    auto& registry = NamedRegistry<AudioClipPtr>::Shared();
    if (registry.Kind() != "clip")
        registry.SetKind("clip");
    return registry;
}
} // namespace

void AudioClips::Register(AudioClipPtr clip) {
    assert(clip && "register a clip, not nothing");
    if (!clip)
        return;
    std::string name = clip->Name();
    Registry().Register(std::move(name), std::move(clip));
}

AudioClipPtr AudioClips::Find(std::string_view name) {
    const AudioClipPtr* found = Registry().Find(name);
    return found ? *found : nullptr;
}

std::vector<std::string> AudioClips::Names() {
    return Registry().Names();
}

void AudioClips::Clear() {
    Registry().Clear();
}

} // namespace engine
