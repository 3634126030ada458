/*
 * Shows the store's name on a board and lets the player edit it in place. The name is read from
 * the saved data at start, after which the board's text is the working copy: the keyboard is
 * opened on it and SaveStoreName copies it back when a save is collected. A tap opens the
 * keyboard, and if a roof camera is set a routine holds that view until the keyboard is closed.
 */
#include "game/store/StoreTitle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/player/Hud.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/store/VirtualKeyboard.h"

#include <algorithm>
#include <functional>

namespace Quillmarsh::Aislewise {

void StoreTitle::Awake() {
    textMeshPro = engine::Ref<engine::ui::WorldText>(GetComponent<engine::ui::WorldText>());
}

void StoreTitle::Start() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    DataManager* data = DataManager::Instance();
    if (!data)
        return;
    if (engine::ui::WorldText* board = textMeshPro.Get())
        board->text = data->Data().StoreName;
}

void StoreTitle::SaveStoreName(GameData& data) const {
    if (const engine::ui::WorldText* board = textMeshPro.Get())
        data.StoreName = board->text;
}

void StoreTitle::Interact(PlayerController& player) {
    UIManager* display = UIManager::Instance();
    VirtualKeyboard* keyboard = display ? display->VirtualKeyboard() : nullptr;
    engine::ui::WorldText* board = textMeshPro.Get();
    if (!keyboard || !board) {
        engine::Log::Warning("'{}': no on-screen keyboard or no board text; the store cannot be renamed",
                             GetGameObject().Name());
        Hud::HideHint();
        return;
    }
    // Opened before the routine starts, since FocusOnTitle waits only while the keyboard's object
    // is active.
    keyboard->Open(*board);
    if (roofCamera)
        StartRoutine(FocusOnTitle(engine::Ref<engine::GameObject>(&keyboard->GetGameObject()),
                                  HandsOf(player).Handle()));
    Hud::HideHint();
}

void StoreTitle::OnFocused() {
    Hud::ShowHint("Tap to rename your store.");
}

void StoreTitle::OnDefocused() {
    Hud::HideHint();
}

engine::Routine StoreTitle::FocusOnTitle(engine::Ref<engine::GameObject> keyboard,
                                         engine::Ref<PlayerController> player) {
    if (engine::VirtualCamera* view = roofCamera.Get())
        view->GetGameObject().SetActive(true);
    // This push is paired with the PopState after the wait. The player is held by handle and
    // resolved again there, because it may be destroyed while the routine is suspended.
    if (PlayerController* busy = player.Get())
        HandsOf(*busy).StateManager().PushState(PlayerState::Busy);
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(false);

    // A destroyed keyboard counts as closed, so the wait ends and the crosshair and camera are
    // still restored.
    const std::function<bool()> isTyping = [keyboard] {
        const engine::GameObject* shown = keyboard.Get();
        return shown && shown->IsActiveInHierarchy();
    };
    co_await engine::WaitWhile(isTyping);

    if (PlayerController* done = player.Get())
        HandsOf(*done).StateManager().PopState();
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(true);
    if (engine::VirtualCamera* view = roofCamera.Get())
        view->GetGameObject().SetActive(false);
}

} // namespace Quillmarsh::Aislewise
