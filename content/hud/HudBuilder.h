#pragma once

namespace engine {
class GameObject;
}

namespace Quillmarsh::Aislewise {

/// Builds the store's heads-up display for both control modes: the root "HUD" carries the `UIManager` and its
/// screen canvas; under it lie the mobile controls (look area, joystick, interact button, one action button per
/// action type), the key prompts (one per action type), the crosshair, the hold progress ring, one hint line
/// per control mode, the message log, the delivery timer, the box information panel and the save button. The
/// manager picks the mode's controls when it wakes.
class HudBuilder {
public:
    static constexpr const char* RootName = "HUD";
    static constexpr const char* SaveButtonName = "SaveButton";

    /// The new root, in the active scene (or the build in progress).
    static engine::GameObject& Build();
};

} // namespace Quillmarsh::Aislewise
