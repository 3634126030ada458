/*
 * Gives a piece of furniture its price, refund and facing, corrects a bad start height and drives
 * move mode. Interact stores the carrier and starts Move, a routine that keeps the piece in front
 * of the carrier frame by frame until isMoving turns false. Meanwhile trigger events fill the
 * shared overlap list, which decides the tint and whether Place goes through. The HUD actions that
 * SetMovingState switches on lead to Place, Rotate or SellFurniture. Place and SellFurniture end
 * the mode, pop the player state that Move pushed and drop the carrier handle, in that order.
 */
#include "game/furniture/Furniture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Hud.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"
#include "game/store/StoreManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {
const engine::Color overlapColor{1.0f, 0.0f, 0.0f, 0.5f};
const engine::Color clearColor{0.0f, 1.0f, 0.0f, 0.5f};
/// Metres below the floor from which a piece counts as sunken. A dropped piece rests a hair into the floor, as
/// resting contacts do; saved there, it must load where it lay.
constexpr float kSunkenDepth = 0.01f;
} // namespace

std::shared_ptr<const engine::Sprite> Furniture::Icon() const {
    return icon.empty() ? nullptr : engine::Sprites::Find(icon);
}

// Both operands become decimals before the division, so the cents survive: 1999 gives 19.99, where
// an integer division would give 19.
engine::Decimal Furniture::Price() const {
    return engine::Decimal(priceInCents) / engine::Decimal(100);
}

// nearbyint follows the current rounding mode, which by default sends ties to the even neighbour:
// a price of 5 halves to 2.5 and refunds 2, while 99.99 halves to about 49.995 and refunds 50.
int32_t Furniture::RefundOf(engine::Decimal price) {
    const float half = price.ToFloat() * 0.5f;
    return static_cast<int32_t>(std::nearbyint(half));
}

Furniture::Direction Furniture::FacingOf(float yawDegrees) {
    // A yaw read back from a rotation carries float noise (45 comes back as 45.0000038): compare the angle the
    // piece was given, to a thousandth of a degree, so the boundaries stay North as intended.
    const float y = static_cast<float>(std::round(static_cast<double>(yawDegrees) * 1e3) / 1e3);
    // North spans the wrap at 360, so it needs "or" where the other quarters need "and": 350 and
    // 10 both land here. The yaw must already lie in 0 to 360, since -90 would also pass as North.
    if (y < 45.0f || y > 315.0f)
        return Direction::North;
    if (y > 45.0f && y < 135.0f)
        return Direction::East;
    if (y > 135.0f && y < 225.0f)
        return Direction::South;
    if (y > 225.0f && y < 315.0f)
        return Direction::West;
    // Reached by the exact boundaries, which the strict comparisons above leave out: 135 is
    // neither below 135 for East nor above it for South.
    return Direction::North;
}

Furniture::Direction Furniture::GetFacingDirection() const {
    return FacingOf(GetTransform().EulerAngles().y);
}

void Furniture::Awake() {
    // The clamp to 0 keeps a negative result of the mask conversion from being used as a layer
    // number.
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    col = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    // Remembered before move mode can swap the material; SetMovingState(false) puts this one back.
    if (engine::MeshRenderer* renderer = mainRenderer.Get())
        defaultMaterial = renderer->SharedMaterial();
    currentDirection = GetFacingDirection();
}

void Furniture::Start() {
    HandlePlacementIssues();
}

void Furniture::HandlePlacementIssues() {
    if (isPlacementHandled)
        return;
    // Set before the repair and whatever the height, so a later call does nothing even if the
    // piece has moved since.
    isPlacementHandled = true;
    const float y = GetTransform().Position().y;
    // Heights from -0.01 to 0.1 count as standing on the floor and are left alone: -0.005 stays,
    // -0.02 goes to the delivery point and 0.5 drops. A raised piece that already has a body is
    // left to that body.
    if (y > 0.1f && !GetComponent<engine::Rigidbody>()) {
        ActivatePhysics();
    } else if (y < -kSunkenDepth) {
        const StoreManager* store = StoreManager::Instance();
        if (const engine::Transform* point = store ? store->DeliveryPoint() : nullptr)
            GetTransform().SetPosition(point->Position());
        else
            engine::Log::Warning("{} lies below the floor and the scene has no delivery point; it drops from "
                                 "where it is",
                                 GetGameObject().Name());
        ActivatePhysics();
    }
}

void Furniture::ActivatePhysics() {
    // A second body on one piece would fight the first one and double its weight.
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body)
        body = GetGameObject().AddComponent<engine::Rigidbody>();
    // A body reused from move mode is kinematic and would hang in the air, so both switches are
    // set for a found body as well as for a new one.
    body->SetKinematic(false);
    body->SetUseGravity(true);
}

void Furniture::Interact(PlayerController& carrier) {
    // Must come before the routine starts, because Move reads this handle to push the player state
    // and to follow the carrier.
    player = HandsOf(carrier).Handle();
    StartRoutine(Move());
    Hud::HideHint();
}

void Furniture::OnFocused() {
    Hud::ShowHint(MoveHint);
}

void Furniture::OnDefocused() {
    Hud::HideHint();
}

engine::Routine Furniture::Move() {
    SetMovingState(true);
    if (PlayerController* carrier = player.Get())
        HandsOf(*carrier).StateManager().PushState(PlayerState::Moving);
    // Straightens a piece that stands slightly askew: a yaw of 30 counts as North and turns to 0.
    // Pieces facing another quarter keep their exact yaw until Rotate is used.
    if (currentDirection == Direction::North)
        engine::Tweens::Rotate(GetTransform(), {0.0f, 0.0f, 0.0f}, 0.5f);
    // Place and SellFurniture end this loop by way of SetMovingState(false). The carrier is looked
    // up anew in each pass, so a carrier that is gone leaves the piece where it is instead of
    // being dereferenced.
    while (isMoving) {
        if (PlayerController* carrier = player.Get())
            GetTransform().SetPosition(HandsOf(*carrier).GetFrontPosition());
        co_await engine::NextFrame();
    }
}

void Furniture::SetMovingState(bool moving) {
    // Changed first, because ShouldIgnoreTrigger reads it: from here on, trigger events count when
    // entering the mode and are dropped when leaving it.
    isMoving = moving;
    engine::MeshRenderer* renderer = mainRenderer.Get();
    // The HUD callbacks hold this handle instead of a bare pointer, so an action used after the
    // piece is destroyed finds null and does nothing.
    engine::Ref<Furniture> self(this);
    if (moving) {
        engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
        if (!body)
            body = GetGameObject().AddComponent<engine::Rigidbody>();
        // Kinematic, so that gravity and contacts do not compete with the position Move sets every
        // frame. As a trigger, the collider reports overlaps instead of pushing things away.
        body->SetKinematic(true);
        if (engine::BoxCollider* collider = col.Get())
            collider->SetTrigger(true);
        if (renderer && movingMaterial)
            renderer->SetSharedMaterial(movingMaterial);
        Hud::ToggleAction(ActionType::PlaceFurniture, true, [self] {
            if (Furniture* piece = self.Get())
                piece->Place();
        });
        Hud::ToggleAction(ActionType::SellFurniture, true, [self] {
            if (Furniture* piece = self.Get())
                piece->SellFurniture();
        });
        Hud::ToggleAction(ActionType::Rotate, true, [self] {
            if (Furniture* piece = self.Get())
                piece->Rotate();
        });
    } else {
        // Removes the body whether move mode or ActivatePhysics added it, so a placed piece stays
        // put and does not fall or get pushed.
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
            engine::Destroy(body);
        if (engine::BoxCollider* collider = col.Get())
            collider->SetTrigger(false);
        if (renderer)
            renderer->SetSharedMaterial(defaultMaterial);
        // Exit events are ignored once isMoving is false, so entries left here would never be
        // erased by them and would block the next Place.
        others.clear();
        Hud::ToggleAction(ActionType::PlaceFurniture, false);
        Hud::ToggleAction(ActionType::SellFurniture, false);
        Hud::ToggleAction(ActionType::Rotate, false);
    }
}

bool Furniture::ShouldIgnoreTrigger(const engine::Collider& other) const {
    // Outside move mode the overlap list is not kept. Within it the ground layer is skipped, since
    // a piece standing on the floor would otherwise count as overlapping.
    if (!isMoving)
        return true;
    const GameConfig* config = GameConfig::Instance();
    return config && LayerMaskExtensions::Contains(config->GroundLayer(), other.GetGameObject());
}

void Furniture::OnTriggerEnter(engine::Collider& other) {
    if (ShouldIgnoreTrigger(other))
        return;
    engine::Ref<engine::Collider> handle(&other);
    // A collider is listed once however many enter events arrive, so OverlapCount counts colliders
    // and not events.
    if (std::find(others.begin(), others.end(), handle) == others.end())
        others.push_back(handle);
    ToggleColor();
}

void Furniture::OnTriggerExit(engine::Collider& other) {
    if (ShouldIgnoreTrigger(other))
        return;
    std::erase(others, engine::Ref<engine::Collider>(&other));
    ToggleColor();
}

void Furniture::PruneOthers() {
    std::erase_if(others, [](const engine::Ref<engine::Collider>& other) {
        const engine::Collider* collider = other.Get();
        return !collider || !collider->IsEnabled() || !collider->GetGameObject().IsActiveInHierarchy();
    });
}

void Furniture::ToggleColor() {
    PruneOthers();
    if (engine::MeshRenderer* renderer = mainRenderer.Get())
        renderer->Material().SetColor("_Color", others.empty() ? clearColor : overlapColor);
}

void Furniture::Place() {
    // Pruned again here, because an obstacle may have been destroyed or switched off since the
    // last trigger event refreshed the list.
    PruneOthers();
    if (!others.empty()) {
        Hud::Log("Can't place furnitures here!", Message::LogType::Error, 2.0f);
        // Move mode, the carrier and the HUD actions all stay as they are, so the player can carry
        // on and try another spot.
        return;
    }
    SetMovingState(false);
    if (PlayerController* carrier = player.Get())
        HandsOf(*carrier).StateManager().PopState();
    player.Reset();
    // Comes after SetMovingState(false), when the collider is solid again and no longer a trigger.
    if (StoreManager* store = StoreManager::Instance())
        store->UpdateNavigationSurface();
}

void Furniture::Rotate() {
    // Wraps from West back to North: (3 + 1) % 4 is 0. The target angle comes from this value and
    // not from the yaw in mid-turn, so a second press during the tween still aims at a whole
    // quarter, such as 2 * 90 = 180 for South.
    currentDirection = static_cast<Direction>((static_cast<int32_t>(currentDirection) + 1) % 4);
    engine::Tweens::Rotate(GetTransform(), {0.0f, static_cast<float>(currentDirection) * 90.0f, 0.0f}, 0.5f);
}

void Furniture::SellFurniture() {
    const int32_t refund = RefundOf(Price());
    if (DataManager* manager = DataManager::Instance())
        manager->SetPlayerMoney(manager->PlayerMoney() + engine::Decimal(refund));
    Hud::Log(fmt::format("Furniture sold ${}", refund), Message::LogType::Success, 2.0f);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Kaching);
    // Leaves move mode before the piece is destroyed, so the HUD actions are withdrawn and the
    // player state is popped while the carrier handle is still set.
    SetMovingState(false);
    if (PlayerController* carrier = player.Get())
        HandsOf(*carrier).StateManager().PopState();
    player.Reset();
    engine::Destroy(&GetGameObject());
    if (StoreManager* store = StoreManager::Instance())
        store->UpdateNavigationSurface();
}

} // namespace Quillmarsh::Aislewise
