/*
 * Swings a fridge's two doors and keeps the HUD action in step with them. Focus offers the action
 * matching the current state, and losing focus withdraws both. A door movement reports its new
 * state only when the swing completes; a forced one changes the state without offering a follow-up
 * action.
 */
#include "game/furniture/Fridge.h"

#include "engine/tween/Tweens.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/DoorControls.h"

namespace Quillmarsh::Aislewise {

namespace {
constexpr float doorSeconds = 0.3f;

void PlayDoorSound(AudioID sound) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(sound);
}
} // namespace

void Fridge::Awake() {
    ShelvingUnit::Awake();
    SetIsOpen(false);
}

void Fridge::OnFocused() {
    ShelvingUnit::OnFocused();
    DoorControls::ShowFor(*this);
}

void Fridge::OnDefocused() {
    ShelvingUnit::OnDefocused();
    DoorControls::HideBoth();
}

void Fridge::ShowOpenButton() {
    DoorControls::ShowOpen(*this);
}

void Fridge::ShowCloseButton() {
    DoorControls::ShowClose(*this);
}

void Fridge::Open(bool forced, bool playSFX) {
    engine::Ref<Fridge> self(this);
    // The left door's tween alone carries the callback, so the state and the action change once
    // although two doors move.
    if (engine::GameObject* left = doorLeft.Get())
        engine::Tweens::LocalRotate(left->GetTransform(), {0.0f, openAngle, 0.0f}, doorSeconds)
            .OnComplete([self, forced] {
                if (Fridge* fridge = self.Get()) {
                    fridge->SetIsOpen(true);
                    if (!forced)
                        fridge->ShowCloseButton();
                }
            });
    // The right door mirrors the left about the y axis: an angle of 90 turns the left to 90 and
    // the right to -90.
    if (engine::GameObject* right = doorRight.Get())
        engine::Tweens::LocalRotate(right->GetTransform(), {0.0f, -openAngle, 0.0f}, doorSeconds);
    if (playSFX)
        PlayDoorSound(AudioID::DoorOpen);
}

void Fridge::Close(bool forced, bool playSFX) {
    engine::Ref<Fridge> self(this);
    if (engine::GameObject* left = doorLeft.Get())
        engine::Tweens::LocalRotate(left->GetTransform(), {0.0f, 0.0f, 0.0f}, doorSeconds).OnComplete([self, forced] {
            // The fridge may be destroyed during the swing, so it is looked up again before its
            // state is touched.
            if (Fridge* fridge = self.Get()) {
                fridge->SetIsOpen(false);
                if (!forced)
                    fridge->ShowOpenButton();
            }
        });
    if (engine::GameObject* right = doorRight.Get())
        engine::Tweens::LocalRotate(right->GetTransform(), {0.0f, 0.0f, 0.0f}, doorSeconds);
    if (playSFX)
        PlayDoorSound(AudioID::DoorClose);
}

} // namespace Quillmarsh::Aislewise
