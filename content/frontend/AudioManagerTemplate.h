#pragma once
#include <string_view>

namespace Quillmarsh::Aislewise {

inline constexpr std::string_view kAudioManagerTemplate = "AudioManager";

/// Registers the "AudioManager" template: the manager with its music source ("BGM Player", BGM group) and
/// effects source ("SFX Player", SFX group) as children, and an effect list of the clips registered under
/// the effect names at the time it is built. Both scenes instantiate it: the first copy lives on, later
/// ones remove themselves.
void RegisterAudioManagerTemplate();

} // namespace Quillmarsh::Aislewise
