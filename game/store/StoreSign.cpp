/*
 * Turns a tap on the sign into the store's open or closed state. Interact flips the sign's own
 * flag, passes it to the store manager, then lets UpdateSignRotation turn the sign to match. The
 * flag changes first because both later steps work from it.
 */
#include "game/store/StoreSign.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Hud.h"
#include "game/store/StoreManager.h"

#include <algorithm>
#include <cmath>

namespace Quillmarsh::Aislewise {

void StoreSign::Awake() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
}

void StoreSign::Interact(PlayerController&) {
    if (engine::Tweens::IsTweening(&GetTransform()))
        return;
    isOpen = !isOpen;
    if (StoreManager* store = StoreManager::Instance())
        store->ToggleOpenState(isOpen);
    UpdateSignRotation();
    Hud::HideHint();
}

void StoreSign::OnFocused() {
    Hud::ShowHint("Tap to close or open the store");
}

void StoreSign::OnDefocused() {
    Hud::HideHint();
}

void StoreSign::UpdateSignRotation() {
    const float target = isOpen ? 270.0f : 90.0f;
    const float current = std::fmod(GetTransform().LocalEulerAngles().y, 360.0f);
    // Signed shortest turn, from -180 to 180. With target 90 and current 90.005 the sum wraps to
    // 359.995, becomes -0.005 and counts as already there; without the wrap the sign would turn
    // and sound again for nothing.
    float difference = std::fmod(target - current + 360.0f, 360.0f);
    if (difference > 180.0f)
        difference -= 360.0f;
    if (std::abs(difference) < 0.01f)
        return;
    engine::Tweens::LocalRotate(GetTransform(), {0.0f, target, 0.0f}, 0.1f).SetEase(engine::Ease::OutCubic);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Flip);
}

} // namespace Quillmarsh::Aislewise
