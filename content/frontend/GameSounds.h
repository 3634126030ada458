#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The store's looping music; the configuration's background music names it.
inline constexpr std::string_view kStoreTuneClipName = "Music/Store";
inline constexpr int kFootstepVariants = 4;

/// "Footstep1" to "Footstep4": the player's footstep clips.
std::vector<std::string> FootstepClipNames();

/// Synthesises the game's sounds and registers them with `engine::AudioClips`: one clip per `AudioID`,
/// named like the id ("Pick" ... "Bell"), the footsteps and the store tune. Call once at start-up before
/// any scene or asset names a clip; names already registered are kept, so a second call builds nothing.
void RegisterGameSounds();

} // namespace Quillmarsh::Aislewise
