#pragma once

namespace Quillmarsh::Aislewise {

/// The game's one entry for scenes: registers the sounds, templates and icons the scenes build from, then the
/// scenes themselves. Until the main menu exists, scene 0 opens the store directly. Call once before the
/// first scene loads; calling again does nothing.
class SceneRegistry {
public:
    static void RegisterScenes();
};

} // namespace Quillmarsh::Aislewise
