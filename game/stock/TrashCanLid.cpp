/*
 * Takes in disposable boxes that touch the lid's trigger. The box leaves the physics at once, then
 * rises and shrinks above the lid while the lid hops, and is destroyed when the shrinking ends.
 * The sound and the mission progress do not wait for the animation.
 */
#include "game/stock/TrashCanLid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Mission.h"
#include "game/frontend/AudioManager.h"
#include "game/missions/MissionManager.h"
#include "game/player/Hud.h"
#include "game/player/UIManager.h"
#include "game/stock/Box.h"

namespace Quillmarsh::Aislewise {

namespace {
constexpr float kHopPower = 0.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kRiseAboveLid = 0.8f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kShrinkDelay = 0.25f;
// Delay and shrinking add up to 0.25 + 0.25 = 0.5 seconds, the length of the rise. The box is
// destroyed when the shrinking completes, so a shorter sum would cut the rise off.
constexpr float kShrinkSeconds = 0.25f;
} // namespace

void TrashCanLid::Awake() {
    if (auto* volume = GetComponent<engine::SphereCollider>())
        volume->SetTrigger(true);
    else
        engine::Log::Warning("{}: the trash can's lid has no sphere collider; it cannot take boxes",
                             GetGameObject().Name());
}

void TrashCanLid::OnTriggerEnter(engine::Collider& other) {
    ::Box* box = other.GetGameObject().GetComponent<::Box>();
    if (!box || !box->IsDisposable())
        return;
    // Off the physics at once, so the swallowed box starts no further contacts or triggers.
    box->SetEnabled(false);
    box->SetActivePhysics(false);

    engine::Transform& lid = GetTransform();
    // A hop still running from the last box would make this one start in mid-air and leave the lid raised.
    engine::Tweens::Kill(&lid, true);
    engine::Tweens::Jump(lid, lid.Position(), kHopPower, 1, kHopSeconds);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::TrashCan, false);

    engine::Transform& swallowed = box->GetTransform();
    // The target is worked out once, before the hop lifts the lid, so the box heads for 0.8 above
    // the lid's resting place and does not follow the hop.
    engine::Tweens::Move(swallowed, lid.Position() + engine::Vector3(0, kRiseAboveLid, 0), kRiseSeconds);
    // The box may be destroyed by something else before the shrinking ends, so the callback looks
    // it up again.
    engine::Ref<engine::GameObject> target(&box->GetGameObject());
    engine::Tweens::Scale(swallowed, 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay).OnComplete([target] {
        if (engine::GameObject* object = target.Get())
            engine::Destroy(object);
    });
    if (MissionManager* missions = MissionManager::Instance())
        missions->UpdateMission(Mission::Goal::Dispose, 1, 0);
}

} // namespace Quillmarsh::Aislewise
