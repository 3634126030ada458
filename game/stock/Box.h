#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/player/IInteractable.h"
#include "game/stock/ProductContainer.h"

#include <vector>

namespace engine {
class Rigidbody;
class BoxCollider;
class SpriteRenderer;
namespace ui {
class WorldText;
}
} // namespace engine

class PlayerController;
class Rack;
class Shelf;

/// The box products are delivered in: a product container with four lids that the player picks up, carries,
/// opens, throws, empties onto shelves and stores on racks. Loose boxes save themselves and are re-created by
/// their template's name when the store loads; a box stored on a rack is saved by the rack, and a box whose
/// component is disabled (being swallowed by the trash can) is not saved at all.
class Box : public Quillmarsh::Aislewise::ProductContainer, public Quillmarsh::Aislewise::IInteractable {
public:
    static constexpr const char* PickUpHint = "Tap to pick up this box";

    // Set in the template.
    engine::Ref<engine::GameObject> lidFront, lidBack, lidLeft, lidRight;
    /// Seconds impacts sound after a throw.
    float collisionCheckDuration = 3.0f;
    /// The product icon printed on the sides.
    std::vector<engine::Ref<engine::SpriteRenderer>> productIconRenderer;
    /// The printed quantity.
    std::vector<engine::Ref<engine::ui::WorldText>> quantityText;

    /// The box collider's local size floored to tenths: what sets the grid, box quantities and rack stacking.
    engine::Vector3 Size() const override;
    /// The collider's local size times the world scale, per axis.
    float Width() const;
    float Height() const;
    float Depth() const;

    /// The box lies on a storage rack.
    bool IsStored() const { return isStored; }
    void SetIsStored(bool value) { isStored = value; }
    /// The lids are open (or opening).
    bool IsOpen() const { return isOpen; }
    /// The trash can may take it: thrown and not picked up or stored since.
    bool IsDisposable() const { return isDisposable; }
    /// Impacts make a sound: within the window after a throw.
    bool IsCheckingCollision() const { return isCheckingCollision; }
    /// The player carrying the box; null when it is not held.
    PlayerController* Player() const { return player.Get(); }

    /// Picks the box up into `holder`'s hands.
    void Interact(PlayerController& holder) override;
    void OnFocused() override;
    void OnDefocused() override;

    /// True: a dynamic body and an enabled collider; false: kinematic and no collider.
    void SetActivePhysics(bool value);
    /// Puts all four lids in their open pose at once, with no sound, and marks the box open.
    void SetLidsOpen();
    /// Opens the lids pair by pair without sound or controls; marks the box open only once they are up.
    engine::RoutineHandle OpenLidsSmooth();
    /// Closes open lids without sound or controls; the box counts as closed at once.
    void CloseIfOpened();

    /// Moves the last model onto the shelf; false (with the refusal's message) when none moved.
    bool Place(Shelf& shelf);
    /// Moves the shelf's last model into the box; false (with the refusal's message) when none moved.
    bool Take(Shelf& shelf);
    /// Puts the box on the rack; `isPlayer` means it comes from the player's hands, who gets the messages and
    /// stops holding it. False when the rack refused it.
    bool Store(Rack& rack, bool isPlayer);
    /// Moves the last model onto a labelled shelf or one already holding the product, with no feedback at all.
    void Stock(Shelf& shelfToStock);

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine WaitForLoadedStore();
    engine::Routine DisablePhysicsDelayed();
    engine::Routine CollisionCheck();
    engine::Routine OpenLidsSmoothly();
    void StartCollisionCheck();

    void Throw();
    void Open();
    void Close();
    /// Opens or closes with the lid sequence, its sounds and controls; ignored while a sequence runs.
    void RunLidSequence(bool isOpening);

    void UpdateBoxDisplay();
    void UpdateLayerHold();
    void UpdateLayerDefault();
    void SetLabelLayers(int layer);
    void SetChildrenLayer(int layer);
    /// The last model held, dropping handles to models destroyed behind the box's back.
    engine::GameObject* LastModel();

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<PlayerController> player;
    engine::Sequence lidSequence;
    engine::RoutineHandle disablePhysicsRoutine;
    bool isStored = false;
    bool isOpen = false;
    bool isDisposable = false;
    bool isCheckingCollision = false;
};
