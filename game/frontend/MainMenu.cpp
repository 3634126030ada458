#include "game/frontend/MainMenu.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/AsyncOperation.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Folders.h"
#include "engine/platform/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/ScreenFader.h"
#include "game/frontend/SettingsWindow.h"
#include "game/save/SaveSystem.h"

#include <filesystem>

namespace Quillmarsh::Aislewise {

void MainMenu::Awake() {
    // The store may have left the cursor locked to its crosshair; the menu is worked with the pointer.
    engine::Cursor::lockState = engine::CursorLockMode::None;
    engine::Cursor::visible = true;
    // The settings window lives in the store; until the player gets there the stored levels must hold already.
    SettingsWindow::ApplyStoredVolumes(engine::AudioMixer::Main());

    const std::string folder = engine::Folders::SaveFolder();
    if (!engine::FileSystem::DirectoryExists(folder))
        return;
    // A save the game was killed in the middle of leaves its temporary file: it is no saved game.
    if (const int removed = SaveSystem::RemoveInterruptedSaves(folder, DataManager::SaveFileName); removed > 0)
        engine::Log::Info("Removed {} unfinished save file(s) left by an interrupted save", removed);
    if (!engine::FileSystem::HoldsAnyFile(folder))
        return;
    hasSavedGame = true;
    if (engine::GameObject* button = continueButton.Get())
        button->SetActive(true);
}

void MainMenu::ContinueGame() {
    if (hasSavedGame)
        StartGame();
}

void MainMenu::CheckbeforeNewGame() {
    if (!hasSavedGame) {
        StartGame();
        return;
    }
    if (engine::GameObject* popUp = PopUpConfirmation.Get())
        popUp->SetActive(true);
}

void MainMenu::DeleteSave() {
    if (isStarting)
        return;
    const std::string folder = engine::Folders::SaveFolder();
    const engine::Result<int> deleted = engine::FileSystem::DeleteRegularFiles(folder);
    const std::string reason = WhySaveRemains(SaveSystem::PathOf(folder, DataManager::SaveFileName), deleted.Error());
    if (!reason.empty()) {
        // The store would load the old save as if nothing had happened: better to start nothing and say so.
        engine::Log::Error("New game not started: {}", reason);
        ClosePopUp();
        ShowStatus("Could not start a new game: " + reason + ". Remove it by hand from " + folder + ".");
        return;
    }
    if (!deleted.Ok())
        engine::Log::Warning("New game: {}; the saved game itself is gone", deleted.Error());
    StartGame();
}

std::string MainMenu::WhySaveRemains(const std::string& savePath, const std::string& deleteError) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(savePath, error);
    if (!fs::exists(status))
        return {};
    const std::string name = fs::path(savePath).filename().string();
    if (fs::is_symlink(status))
        return name + " is a link, and the game deletes no links";
    if (fs::is_directory(status))
        return name + " is a folder, and the game deletes no folders";
    return deleteError.empty() ? name + " could not be deleted" : deleteError;
}

void MainMenu::ClosePopUp() {
    if (engine::GameObject* popUp = PopUpConfirmation.Get())
        popUp->SetActive(false);
}

void MainMenu::QuitGame() {
    engine::AppLifecycle::Quit();
}

void MainMenu::StartGame() {
    // The fader takes pointer clicks from now on, but keys and scripted clicks still reach the buttons.
    if (isStarting)
        return;
    isStarting = true;
    ShowStatus("");
    engine::Ref<MainMenu> self(this);
    auto beginLoading = [self] {
        if (MainMenu* menu = self.Get())
            menu->StartRoutine(menu->LoadStore());
    };
    if (ScreenFader* fader = screenFader.Get())
        fader->FadeIn(1.0f, beginLoading);
    else
        beginLoading();
    Click();
}

engine::Routine MainMenu::LoadStore() {
    loading = engine::SceneLoader::LoadSceneAsync(StoreSceneIndex);
    loading->allowSceneActivation = false;
    // Polled rather than waited on with a condition holding the operation: the scene switch destroys this routine
    // mid-wait (see the compiler caveat on Routine).
    while (!loading->IsDone()) {
        if (loading->Progress() >= 0.9f)
            loading->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
    if (!loading->HasFailed())
        co_return;
    // Still here: the store could not be built. Give the menu back rather than a black screen for ever.
    engine::Log::Error("The store could not be loaded: {}", loading->Error());
    ShowStatus("The store could not be loaded.");
    isStarting = false;
    if (ScreenFader* fader = screenFader.Get())
        fader->FadeOut(1.0f);
}

void MainMenu::ShowStatus(const std::string& text) const {
    if (engine::ui::Text* label = statusText.Get())
        label->text = text;
}

void MainMenu::Click() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

} // namespace Quillmarsh::Aislewise
