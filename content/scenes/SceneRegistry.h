#pragma once

namespace Quillmarsh::Aislewise {

/// The game's one entry for scenes: registers the sounds, templates and icons the scenes build from, then the
/// scenes themselves: the main menu (0), where the game starts, and the store (1). Call once before the first
/// scene loads; calling again does nothing.
class SceneRegistry {
public:
    static void RegisterScenes();
};

} // namespace Quillmarsh::Aislewise
