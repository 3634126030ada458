#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "game/core/IPurchasable.h"
#include "game/player/IInteractable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerController;

namespace engine {
class BoxCollider;
class Collider;
class MeshRenderer;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// A piece of store furniture the player can buy and arrange, on the root object of the piece. Its template's
/// fields are the furniture catalogue's entry; every placed piece writes its own save record. Held to move, it
/// follows the player, turns in quarter turns, shows red while it overlaps anything but the floor and green
/// while it is clear, and is placed only when clear or sold back for half its price.
class Furniture : public engine::Component, public IPurchasable, public IInteractable {
public:
    enum class Direction : int32_t { North = 0, East = 1, South = 2, West = 3 };

    /// The hint shown while a piece is focused.
    static constexpr const char* MoveHint = "Hold to move this furniture around the store";

    // Set per template.
    /// Unique in the catalogue; never 0, which stands for a piece destroyed before a save.
    int32_t furnitureId = 0;
    std::string name;
    std::string icon;
    int32_t priceInCents = 0;
    int32_t orderTime = 5;
    ::Quillmarsh::Aislewise::Section section = Section::General;
    engine::Ref<engine::MeshRenderer> mainRenderer;
    /// Translucent, with a "_Color" property; shown while the piece is moved.
    engine::MaterialPtr movingMaterial;

    int32_t FurnitureID() const { return furnitureId; }
    const std::string& Name() const final { return name; }
    std::shared_ptr<const engine::Sprite> Icon() const final;
    /// priceInCents / 100.
    engine::Decimal Price() const final;
    int32_t OrderTime() const final { return orderTime; }
    ::Quillmarsh::Aislewise::Section Section() const final { return section; }

    /// Starts move mode for `player`; reached after the player held the use input on the piece.
    void Interact(PlayerController& player) final;
    void OnFocused() override;
    void OnDefocused() override;

    /// Gives the piece a falling rigid body; a piece that already has one keeps that one.
    void ActivatePhysics();

    /// A repair for pieces that start above the floor (they drop) or below it (they go to the delivery point).
    /// Done once: the start leaves it be when a restore has done it before.
    void HandlePlacementIssues();

    /// The piece is in move mode.
    bool IsMoving() const { return isMoving; }
    Direction CurrentDirection() const { return currentDirection; }
    /// Colliders overlapping the piece in move mode.
    size_t OverlapCount() const { return others.size(); }

    /// The quarter a world yaw (degrees, 0 to 360) faces; the boundaries 45, 135, 225 and 315 count as North,
    /// also when the yaw carries the float noise of a rotation read back (within a thousandth of a degree).
    static Direction FacingOf(float yawDegrees);
    /// Whole currency units a sale refunds: half the price in single precision, ties to even (150 gives 75,
    /// 25 gives 12, 75 gives 38).
    static int32_t RefundOf(engine::Decimal price);

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Enters (true) or leaves move mode: body, trigger, material and the move-mode controls.
    virtual void SetMovingState(bool isMoving);
    /// Sells the piece back; refunds, says so, leaves move mode and destroys the piece.
    virtual void SellFurniture();
    /// Leaves move mode where the piece stands, unless it overlaps something ("Can't place furnitures here!").
    virtual void Place();

    Direction GetFacingDirection() const;

    engine::Ref<engine::BoxCollider> col;
    engine::MaterialPtr defaultMaterial;
    Direction currentDirection = Direction::North;
    engine::Ref<PlayerController> player;

private:
    engine::Routine Move();
    void Rotate();
    bool ShouldIgnoreTrigger(const engine::Collider& other) const;
    void ToggleColor();
    /// Drops overlaps whose collider is gone or switched off, in case no leave notice came for it.
    void PruneOthers();

    std::vector<engine::Ref<engine::Collider>> others;
    bool isMoving = false;
    bool isPlacementHandled = false;
};

} // namespace Quillmarsh::Aislewise
