#pragma once

class UIManager;

namespace engine {
class Transform;
}

namespace Quillmarsh::Aislewise {

class SettingsWindow;

/// Builds the pause menu under the display's root and hands it to the display as its settings window: a dimmed
/// full-screen backdrop and, in its middle, a panel with the music and effect volume sliders, the interact-hint
/// check box, a save button, the privacy policy (a button, and its address as a link), the way back to the menu and
/// a close button. It is built active and hides itself at its first frame.
class SettingsPanel {
public:
    static constexpr const char* RootName = "SettingsWindow";
    static constexpr const char* SaveButtonName = "SaveGameButton";
    /// The line under the buttons with the policy's address as a link.
    static constexpr const char* PrivacyLinkName = "PrivacyLink";
    /// Where the privacy policy is published.
    static constexpr const char* PrivacyPolicyUrl = "https://quillmarsh.example/aislewise/privacy";

    static SettingsWindow& Build(engine::Transform& hudRoot, UIManager& hud);
};

} // namespace Quillmarsh::Aislewise
