#pragma once
#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Clips by name for the whole process, kept in `NamedRegistry<AudioClipPtr>::Shared()`: content code
/// registers the synthesised sounds once, data assets refer to them by name.
class AudioClips {
public:
    /// Replaces a clip registered under the same name.
    static void Register(AudioClipPtr clip);
    /// nullptr when no clip has that name.
    static AudioClipPtr Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    /// Sorted.
    static std::vector<std::string> Names();
    /// Tests only: forgets every clip.
    static void Clear();
};

} // namespace engine
