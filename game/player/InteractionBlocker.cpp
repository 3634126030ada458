/*
 * Puts its object on the configured interactable layer, where the view ray looks, and answers
 * focus by switching the interact button off.
 */
#include "game/player/InteractionBlocker.h"

#include "engine/core/GameObject.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/player/UIManager.h"

namespace Quillmarsh::Aislewise {

void InteractionBlocker::Awake() {
    const GameConfig* config = GameConfig::Instance();
    // Without a config the layer is -1 and the object keeps the one it already has.
    const int layer = config ? LayerMaskExtensions::ToSingleLayer(config->InteractableLayer()) : -1;
    if (layer >= 0)
        GetGameObject().SetLayer(layer);
}

void InteractionBlocker::OnFocused() {
    if (UIManager* display = UIManager::Instance())
        display->ToggleInteractButton(false);
}

} // namespace Quillmarsh::Aislewise
