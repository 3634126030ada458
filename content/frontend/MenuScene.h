#pragma once

namespace engine {
class Scene;
}

namespace Quillmarsh::Aislewise {

/// The main menu (scene 0): the store front seen from across the street with the traffic passing, and over it
/// the menu with New Game, Continue (shown when there is a save) and Quit, the pop-up asking before a save is
/// deleted, the privacy policy link, the ad-break panel and, on top, the screen fader. The audio manager that
/// serves both scenes is created here.
class MenuScene {
public:
    static constexpr int BuildIndex = 0;
    static constexpr const char* Name = "MainMenu";

    static constexpr const char* RootName = "MainMenu";
    static constexpr const char* NewGameButtonName = "NewGameButton";
    static constexpr const char* ContinueButtonName = "ContinueButton";
    static constexpr const char* QuitButtonName = "QuitButton";
    static constexpr const char* PopUpName = "PopUpConfirmation";
    static constexpr const char* ConfirmButtonName = "ConfirmNewGameButton";
    static constexpr const char* CancelButtonName = "CancelNewGameButton";
    static constexpr const char* StatusTextName = "MenuStatus";
    static constexpr const char* PrivacyLinkName = "PrivacyLink";
    static constexpr const char* FaderName = "ScreenFader";
    static constexpr const char* AdsServiceName = "AdsService";
    static constexpr const char* AdBreakPanelName = "AdBreakPanel";
    static constexpr const char* WatchAdButtonName = "WatchAdButton";
    static constexpr const char* SkipAdButtonName = "SkipAdButton";

    /// The scene builder; the audio manager and car templates must be registered first (see SceneRegistry).
    static void Build(engine::Scene& scene);
};

} // namespace Quillmarsh::Aislewise
