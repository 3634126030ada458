#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
class GameObject;
} // namespace engine
namespace engine::ui {
class Text;
}

namespace Quillmarsh::Aislewise {

class ScreenFader;

/// The menu scene's component: finds out at creation whether the save folder holds a saved game (any file
/// directly in it), offers Continue only then, asks before a new game deletes a save, and starts the store
/// behind a fade to black, loading it in the background with its activation held until it is ready.
///
/// A new game deletes only the regular files directly in the game's own save folder, never a link, a subfolder
/// or anything outside; when the save itself is still there afterwards, nothing starts and the menu says why.
class MainMenu : public engine::Component {
public:
    /// The build index of the store scene.
    static constexpr int StoreSceneIndex = 1;

    // Scene data.
    engine::Ref<ScreenFader> screenFader;
    /// The pop-up asking whether a new game may replace the saved one; hidden until asked.
    engine::Ref<engine::GameObject> PopUpConfirmation;
    /// Hidden unless a save was found.
    engine::Ref<engine::GameObject> continueButton;
    /// Where the menu tells why a new game could not start; may be empty.
    engine::Ref<engine::ui::Text> statusText;

    /// Continue: starts the store when a save was found, else nothing.
    void ContinueGame();
    /// New Game: asks first when a save was found, else starts at once.
    void CheckbeforeNewGame();
    /// The pop-up's confirmation: deletes the save files, then starts a new game.
    void DeleteSave();
    /// The pop-up's cancel button.
    void ClosePopUp();
    void QuitGame();
    /// Fades to black, plays the click and then loads the store. Only the first call of a menu's life counts.
    void StartGame();

    bool HasSavedGame() const { return hasSavedGame; }
    /// StartGame has run (the fade or the load is under way).
    bool IsStarting() const { return isStarting; }
    /// The load of the store scene once it has begun; null before.
    const std::shared_ptr<engine::AsyncOperation>& Loading() const { return loading; }

protected:
    void Awake() override;

private:
    engine::Routine LoadStore();
    /// Why the save is still in the folder after deleting; empty when it is gone.
    static std::string WhySaveRemains(const std::string& savePath, const std::string& deleteError);
    void ShowStatus(const std::string& text) const;
    static void Click();

    bool hasSavedGame = false;
    bool isStarting = false;
    std::shared_ptr<engine::AsyncOperation> loading;
};

} // namespace Quillmarsh::Aislewise
