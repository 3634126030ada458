/*
 * Runs a freezer's two lids and the HUD action that goes with them. Focusing offers the action
 * that fits the current state; pressing it comes back here as an unforced Open or Close. The open
 * state changes only when the slide ends, and an unforced move then offers the opposite action.
 */
#include "game/furniture/Freezer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/DoorControls.h"

namespace Quillmarsh::Aislewise {

namespace {
constexpr float lidSeconds = 0.3f;
/// How far the player's view reaches for the lid to open.
constexpr float viewReach = 3.5f;

void PlaySlidingSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::SlidingDoor);
}
} // namespace

void Freezer::Awake() {
    ShelvingUnit::Awake();
    SetIsOpen(false);
}

void Freezer::OnFocused() {
    ShelvingUnit::OnFocused();
    DoorControls::ShowFor(*this);
}

void Freezer::OnDefocused() {
    ShelvingUnit::OnDefocused();
    DoorControls::HideBoth();
}

void Freezer::ShowOpenButton() {
    DoorControls::ShowOpen(*this);
}

void Freezer::ShowCloseButton() {
    DoorControls::ShowClose(*this);
}

void Freezer::Open(bool forced, bool playSFX) {
    // A customer has no view: it always takes the right lid. A view that misses the freezer does the same.
    bool isLeftLid = false;
    if (playSFX) {
        engine::RaycastHit hit;
        const engine::Camera* camera = engine::Camera::Main();
        // The ray tests only the freezer's own layer, so colliders on other layers neither stop it
        // nor count as hits. Layer 8, for example, gives the mask 256.
        const uint32_t ownLayer = 1u << static_cast<uint32_t>(GetGameObject().Layer());
        if (camera && engine::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}), hit, viewReach, ownLayer))
            isLeftLid = GetTransform().InverseTransformPoint(hit.point).x > 0.0f;
    }
    // The lids slide in opposite directions. With the default offset, a hit at local x 0.4 sends
    // the left lid to -0.85; a hit at -0.4, or exactly 0, sends the right lid to 0.85.
    engine::GameObject* lid = isLeftLid ? doorLeft.Get() : doorRight.Get();
    engine::Ref<Freezer> self(this);
    if (lid)
        engine::Tweens::LocalMoveX(lid->GetTransform(), isLeftLid ? -openOffset : openOffset, lidSeconds)
            .OnComplete([self, forced] {
                if (Freezer* freezer = self.Get()) {
                    freezer->SetIsOpen(true);
                    if (!forced)
                        freezer->ShowCloseButton();
                }
            });
    if (playSFX)
        PlaySlidingSound();
}

void Freezer::Close(bool forced, bool playSFX) {
    engine::Ref<Freezer> self(this);
    // Either lid may be the open one, so both are sent back to 0. Only the right lid's tween
    // carries the callback, so the state changes once per closing.
    if (engine::GameObject* right = doorRight.Get())
        engine::Tweens::LocalMoveX(right->GetTransform(), 0.0f, lidSeconds).OnComplete([self, forced] {
            if (Freezer* freezer = self.Get()) {
                freezer->SetIsOpen(false);
                if (!forced)
                    freezer->ShowOpenButton();
            }
        });
    if (engine::GameObject* left = doorLeft.Get())
        engine::Tweens::LocalMoveX(left->GetTransform(), 0.0f, lidSeconds);
    if (playSFX)
        PlaySlidingSound();
}

} // namespace Quillmarsh::Aislewise
