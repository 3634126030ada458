/*
 * Swings the entrance leaves with tweens, each leaf keeping its own collider and open flag.
 * Interact and OpenIfClosed decide by this leaf's flag alone and then drive the pair as well,
 * while Open and Close move a single leaf through Swing.
 */
#include "game/store/EntranceDoor.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Hud.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

namespace {
void Play(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id);
}
} // namespace

void EntranceDoor::Awake() {
    // A negative layer result is raised to 0, so the object still gets a usable index.
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    // The leaves swing into the walkway; the walkable surface must not be cut around them.
    if (!GetComponent<engine::NavMeshIgnore>())
        GetGameObject().AddComponent<engine::NavMeshIgnore>();
    boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
}

void EntranceDoor::Interact(PlayerController&) {
    EntranceDoor* pair = pairDoor.Get();
    // This is the state of the last finished swing: a leaf still on its way open for the first
    // time counts as shut here.
    if (isOpen) {
        Close();
        if (pair)
            pair->Close();
        Play(AudioID::EntranceClose);
    } else {
        Open();
        if (pair)
            pair->Open();
        Play(AudioID::EntranceOpen);
    }
    Hud::HideHint();
}

void EntranceDoor::OnFocused() {
    Hud::ShowHint(std::string("Tap to ") + (isOpen ? "close" : "open") + " the entrance doors.");
}

void EntranceDoor::OnDefocused() {
    Hud::HideHint();
}

void EntranceDoor::Open() {
    Swing(openAngle, true);
}

void EntranceDoor::Close() {
    Swing({0, 0, 0}, false);
}

void EntranceDoor::Swing(engine::Vector3 angle, bool opens) {
    // The collider stays off while the leaf moves and comes back in the completion callback. When
    // a swing is cut short, the one replacing it takes over that duty.
    if (engine::BoxCollider* collider = boxCollider.Get())
        collider->SetEnabled(false);
    engine::Transform& leaf = GetTransform();
    // A new swing takes over from where the leaf is; the old one must not finish it with its own state.
    engine::Tweens::Kill(&leaf);
    // The callback runs half a second later, when the door may already be destroyed, so it holds a
    // reference it can test.
    engine::Ref<EntranceDoor> self(this);
    engine::Tweens::LocalRotate(leaf, angle, 0.5f).OnComplete([self, opens] {
        EntranceDoor* door = self.Get();
        if (!door)
            return;
        door->isOpen = opens;
        if (engine::BoxCollider* collider = door->boxCollider.Get())
            collider->SetEnabled(true);
    });
}

void EntranceDoor::OpenIfClosed() {
    if (isOpen)
        return;
    Open();
    if (EntranceDoor* pair = pairDoor.Get())
        pair->Open();
}

} // namespace Quillmarsh::Aislewise
