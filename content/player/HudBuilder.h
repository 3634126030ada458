#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// Builds the store's heads-up display for both control modes: the root "HUD" carries the `UIManager` and its
/// screen canvas; under it lie the mobile controls (look area, joystick, interact button, one action button per
/// action type), the key prompts (one per action type), the crosshair, the hold progress ring, one hint line
/// per control mode, the delivery timer, the box information panel, the save button (mobile controls), a layer
/// for the display's readouts, a layer for the store's panels, the settings window and, over everything, the
/// message log. The manager picks the mode's controls when it wakes.
class HudBuilder {
public:
    static constexpr const char* RootName = "HUD";
    static constexpr const char* SaveButtonName = "SaveButton";
    static constexpr const char* DisplayName = "Display";
    static constexpr const char* PanelsName = "Panels";
    /// Canvas units at the top of the screen kept for the message log: no panel puts a control there.
    static constexpr float MessageBandHeight = 120.0f;

    /// The new root, in the active scene (or the build in progress).
    static engine::GameObject& Build();
    /// The layer the store's panels go in: beneath the settings window and the message log.
    static engine::Transform& Panels(engine::GameObject& hudRoot);
    /// The layer of the display's readouts (clock, money, mission tracker) beside a panels layer: beneath every
    /// panel. The panels layer itself when it has no such sibling.
    static engine::Transform& DisplayBeside(engine::Transform& panels);
    /// What both save buttons do: save through the scene's data manager, or say that nothing was saved.
    static void SaveGame();
};

} // namespace Quillmarsh::Aislewise
