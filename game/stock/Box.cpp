/*
 * Carries a delivery box through being loose, held, thrown and racked, and moves product models
 * between it and shelves one at a time. Interact starts a hold and offers HUD controls whose
 * callbacks reach Throw and RunLidSequence; Throw, or Store with isPlayer set, ends the hold.
 * Place, Stock and Store bind a receiver that has no product yet, ask it for a position and undo
 * the binding if it refuses; Take binds the box itself in the same way. Tweens do the visible
 * movement, so old tweens on a transform are killed before another holder takes over its pose.
 */
#include "game/stock/Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldText.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Vector3Extensions.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/Hud.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/stock/IBoxStack.h"
#include "game/stock/Shelf.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace Quillmarsh::Aislewise;

namespace {
constexpr float kHoldSeconds = 0.5f;
constexpr float kPhysicsOffDelay = 0.2f;
constexpr float kThrowImpulse = 3.5f;
constexpr float kImpactSpeed = 2.0f;
constexpr float kLidTurnDegrees = 250.0f;
constexpr float kLidOpenPoseDegrees = 160.0f;
constexpr float kLidPairSeconds = 0.3f;
constexpr float kJumpPower = 0.5f;
constexpr float kHandOverSeconds = 0.5f;
/// Squared distance under which two floored box sizes count as the same box.
constexpr float kSameSizeSquared = 1e-10f;

/// One lid's hinge: the local axis it turns about and the sign of its opening turn.
struct Hinge {
    // A pointer to member, so one constant describes the hinge for any box: box.*hinge.lid picks
    // that box's own lid.
    engine::Ref<engine::GameObject> Box::*lid;
    engine::Vector3 axis;
    float openSign;
};
// Opposite lids share an axis and carry opposite signs, so the two of a pair swing apart.
const Hinge kFront{&Box::lidFront, {1, 0, 0}, 1.0f};
const Hinge kBack{&Box::lidBack, {1, 0, 0}, -1.0f};
const Hinge kLeft{&Box::lidLeft, {0, 0, 1}, -1.0f};
const Hinge kRight{&Box::lidRight, {0, 0, 1}, 1.0f};

/// A turn added to the lid's rotation as it stands when the turn starts, so closing exactly undoes opening
/// whatever pose the template gave the closed lid. Empty when the template lacks the lid.
engine::Tween Turn(const engine::Ref<engine::GameObject>& lid, engine::Vector3 axis, float degrees) {
    engine::GameObject* object = lid.Get();
    if (!object)
        return {};
    engine::Ref<engine::Transform> hinge(&object->GetTransform());
    // Shared by both callbacks: the getter stores the lid's rotation as the tween starts, and the
    // setter turns away from that stored value. Copying a plain quaternion into each lambda would
    // leave the setter with the identity.
    auto start = std::make_shared<engine::Quaternion>(engine::QuaternionIdentity);
    return engine::Tweens::To(
               [hinge, start] {
                   if (hinge)
                       *start = hinge->LocalRotation();
                   return 0.0f;
               },
               [hinge, start, axis](float angle) {
                   if (hinge)
                       hinge->SetLocalRotation(*start * engine::AngleAxis(angle, axis));
               },
               degrees, kLidPairSeconds)
        .SetTarget(&object->GetTransform());
}

engine::Tween Turn(const Box& box, const Hinge& hinge, bool isOpening) {
    // The signs multiply: the left lid opens by 1 * -1 * 250 = -250 degrees and closes by -1 * -1
    // * 250 = +250.
    return Turn(box.*hinge.lid, hinge.axis, (isOpening ? 1.0f : -1.0f) * hinge.openSign * kLidTurnDegrees);
}

// Turn returns an empty tween for a missing lid; skipping it leaves the start times of the other
// lids unchanged.
void Insert(engine::Sequence& sequence, float atTime, engine::Tween tween) {
    if (tween.IsValid())
        sequence.Insert(atTime, tween);
}

/// The hand-over between holders: re-parented where it stands, then jumped to its place and turned upright.
void HandOver(engine::Transform& object, engine::Transform& holder, engine::Vector3 localTarget) {
    // An earlier move or jump would go on writing the local position, now measured in the new
    // holder's frame, and fight the jump below.
    engine::Tweens::Kill(&object);
    // Keeping the world pose makes the jump start where the object is seen, while localTarget is
    // read in the holder's frame.
    object.SetParent(&holder, true);
    engine::Tweens::LocalJump(object, localTarget, kJumpPower, 1, kHandOverSeconds);
    engine::Tweens::LocalRotateQuaternion(object, engine::QuaternionIdentity, kHandOverSeconds);
}

void PlaySound(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id, false);
}

int NamedLayer(const char* name) {
    // A negative lookup result becomes layer 0, so SetLayer gets no negative index.
    return std::max(0, engine::Layers::NameToLayer(name));
}

int HeldObjectLayer() {
    const GameConfig* config = GameConfig::Instance();
    return config ? std::max(0, LayerMaskExtensions::ToSingleLayer(config->HeldObjectLayer())) : 0;
}

// Null matches nothing, not even another null. Two separate Product objects match when their
// ProductID is equal.
bool IsSameProduct(const std::shared_ptr<const Product>& a, const std::shared_ptr<const Product>& b) {
    return a && b && (a == b || a->ProductID() == b->ProductID());
}

/// The floored size of the product's own delivery box; zero when it names no box template.
engine::Vector3 BoxTemplateSize(const Product& product) {
    // Reads the size from the template itself, so no box has to be created to compare with.
    const engine::GameObject* prototype =
        product.Box().empty() ? nullptr : engine::World::Current().Prototype(product.Box());
    const Box* box = prototype ? prototype->GetComponent<Box>() : nullptr;
    return box ? box->Size() : engine::Vector3(0, 0, 0);
}
} // namespace

// ---- Size ----

engine::Vector3 Box::Size() const {
    // Flooring hides small differences between colliders, so that Take can compare two box sizes
    // almost exactly.
    return Vector3Extensions::FloorToTenth(ProductContainer::Size());
}

float Box::Width() const {
    // Uses the unfloored size, unlike Size(): a collider 0.47 wide at world scale 2 gives 0.94.
    // The world scale includes the parents, so the result can change when the box is re-parented.
    return ProductContainer::Size().x * GetTransform().LossyScale().x;
}

float Box::Height() const {
    return ProductContainer::Size().y * GetTransform().LossyScale().y;
}

float Box::Depth() const {
    return ProductContainer::Size().z * GetTransform().LossyScale().z;
}

// ---- Life in the world ----

void Box::Awake() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    // Must come before SetActivePhysics, which reaches the rigidbody through this handle.
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    SetActivePhysics(false);
    // Boxes come and go; the walkable surface must never be shaped by one.
    if (!GetComponent<engine::NavMeshIgnore>())
        GetGameObject().AddComponent<engine::NavMeshIgnore>();
}

void Box::Start() {
    StartRoutine(WaitForLoadedStore());
}

engine::Routine Box::WaitForLoadedStore() {
    // The box stays kinematic and without a collider while the store loads, so it cannot fall
    // before the load is done.
    co_await engine::WaitUntil([] {
        const DataManager* manager = DataManager::Instance();
        return manager && manager->IsLoaded();
    });
    // A box already marked as stored keeps its physics off, since its rack position is set by the
    // transform and not by contact.
    if (!isStored)
        SetActivePhysics(true);
    UpdateBoxDisplay();
}

void Box::OnCollisionEnter(const engine::Collision& collision) {
    // Both conditions must hold: the window opened by CollisionCheck, and an impact strictly
    // faster than 2, so a slow roll stays silent.
    if (isCheckingCollision && glm::length(collision.relativeVelocity) > kImpactSpeed)
        PlaySound(AudioID::Impact);
}

void Box::SetActivePhysics(bool value) {
    if (engine::Rigidbody* rigidbody = body.Get())
        rigidbody->SetKinematic(!value);
    if (engine::BoxCollider* collider = boxCollider())
        collider->SetEnabled(value);
}

// ---- Focus, pick-up and throw ----

void Box::OnFocused() {
    Hud::ShowHint(PickUpHint);
}

void Box::OnDefocused() {
    if (UIManager* display = UIManager::Instance())
        display->HideBoxInfo();
    Hud::HideHint();
}

void Box::Interact(PlayerController& holder) {
    IPlayerHands& hands = HandsOf(holder);
    engine::Transform* holdPoint = hands.HoldPoint();
    if (!holdPoint) {
        // The player has already reported the missing hold point; a box with nowhere to go stays where it is.
        return;
    }
    // Throw and Store find the holder through this handle, and a null handle means the box is not
    // held.
    player = hands.Handle();
    isDisposable = false;

    // Keeps at most one delayed switch-off pending.
    if (disablePhysicsRoutine.IsRunning())
        StopRoutine(disablePhysicsRoutine);
    disablePhysicsRoutine = StartRoutine(DisablePhysicsDelayed());

    SetChildrenLayer(HeldObjectLayer());

    // The HUD may keep these callbacks longer than the box lives, so they hold a Ref and test it
    // instead of capturing this.
    engine::Ref<Box> self(this);
    Hud::ToggleAction(ActionType::Throw, true, [self] {
        if (self)
            self->Throw();
    });
    // The state is captured so that the control does what its name says: a box picked up open
    // offers Close, which runs RunLidSequence(false). After that, RunLidSequence swaps the two
    // controls itself.
    const bool wasOpen = isOpen;
    Hud::ToggleAction(wasOpen ? ActionType::Close : ActionType::Open, true, [self, wasOpen] {
        if (self)
            self->RunLidSequence(!wasOpen);
    });
    if (UIManager* display = UIManager::Instance())
        display->HideBoxInfo();

    engine::Transform& transform = GetTransform();
    // A box taken from a rack may still be jumping there: the hand-over owns the pose from now on.
    engine::Tweens::Kill(&transform);
    // The world pose is kept, so the box glides from where it lay to the hold point's origin in
    // half a second.
    transform.SetParent(holdPoint, true);
    engine::Tweens::LocalMove(transform, {0, 0, 0}, kHoldSeconds).SetEase(engine::Ease::OutQuint);
    engine::Tweens::LocalRotateQuaternion(transform, engine::QuaternionIdentity, kHoldSeconds)
        .SetEase(engine::Ease::OutQuint);

    PlaySound(AudioID::Pick);
    // Pairs with the PopState in Throw and in the player's branch of Store; each hold must end in
    // exactly one of them.
    hands.StateManager().PushState(PlayerState::Holding);
    UpdateLayerHold();
    Hud::HideHint();
}

engine::Routine Box::DisablePhysicsDelayed() {
    co_await engine::WaitForSeconds(kPhysicsOffDelay);
    SetActivePhysics(false);
}

void Box::Throw() {
    // A control left over from a hold that has ended must not fling a box lying elsewhere.
    PlayerController* holder = player.Get();
    if (!holder)
        return;
    engine::Transform& transform = GetTransform();
    const engine::BoxCollider* collider = boxCollider();
    const engine::Vector3 halfExtents = (collider ? collider->size : engine::Vector3(0)) * 0.5f;
    const GameConfig* config = GameConfig::Instance();
    // Tests every layer but the player's, who stands right beside the box. Without a config the
    // mask is ~0, which is all layers.
    const uint32_t mask = ~(config ? config->PlayerLayer() : 0u);
    // Refusing here, before anything has changed, leaves the box held with its controls intact.
    if (engine::Physics::CheckBox(transform.Position(), halfExtents, transform.Rotation(), mask)) {
        Hud::Log("Can't throw object here!", Message::LogType::Error);
        return;
    }
    // A box thrown 0.1 s after pick-up still has a switch-off due 0.1 s later, which would freeze
    // it in mid-air.
    if (disablePhysicsRoutine.IsRunning())
        StopRoutine(disablePhysicsRoutine);
    disablePhysicsRoutine = {};

    // The hold tweens aim at local zero, which without a parent is the world origin, so they must
    // stop before the box is detached.
    engine::Tweens::Kill(&transform);
    transform.SetParent(nullptr, true);

    // Must precede AddForce, because a kinematic body does not respond to forces.
    SetActivePhysics(true);
    if (engine::Rigidbody* rigidbody = body.Get())
        rigidbody->AddForce(transform.Forward() * kThrowImpulse, engine::ForceMode::Impulse);

    UpdateLayerDefault();
    StartCollisionCheck();
    PlaySound(AudioID::Throw);
    SetChildrenLayer(NamedLayer("Default"));

    // Interact offers only Throw and one lid control, but Place and Take may have been offered
    // since by work at a shelf, so all five are hidden.
    for (ActionType type :
         {ActionType::Throw, ActionType::Open, ActionType::Close, ActionType::Place, ActionType::Take})
        Hud::ToggleAction(type, false);

    HandsOf(*holder).StateManager().PopState();
    player.Reset();
    isDisposable = true;
}

void Box::StartCollisionCheck() {
    StartRoutine(CollisionCheck());
}

engine::Routine Box::CollisionCheck() {
    // The flag is raised at once, so an impact in the first frame already counts. With a duration
    // of zero or less the loop is skipped and the flag drops again without a wait.
    isCheckingCollision = true;
    float timer = collisionCheckDuration;
    while (timer > 0.0f) {
        co_await engine::NextFrame();
        timer -= engine::Time::deltaTime;
    }
    isCheckingCollision = false;
}

// ---- Lids ----

void Box::Open() {
    RunLidSequence(true);
}

void Box::Close() {
    RunLidSequence(false);
}

void Box::RunLidSequence(bool isOpening) {
    // Turns are relative to the lid's current rotation, so a second sequence begun halfway would
    // start from a half-open pose and never return to the closed one.
    if (lidSequence.IsActive())
        return;
    // Set at the start, not the end: IsOpen() reports the state the lids are heading for.
    isOpen = isOpening;
    engine::Ref<Box> self(this);
    const ActionType offered = isOpening ? ActionType::Close : ActionType::Open;
    Hud::ToggleAction(offered, true, [self, isOpening] {
        if (self)
            self->RunLidSequence(!isOpening);
    });
    Hud::ToggleAction(isOpening ? ActionType::Open : ActionType::Close, false);
    // Closing runs the pairs in the opposite order, so it exactly undoes opening.
    const Hinge& first = isOpening ? kFront : kLeft;
    const Hinge& second = isOpening ? kBack : kRight;
    const Hinge& third = isOpening ? kLeft : kFront;
    const Hinge& fourth = isOpening ? kRight : kBack;
    // The timeline lasts 0.6 s: the first pair turns from 0 to 0.3 and the second from 0.3 to 0.6,
    // with a flip sound at the start of each.
    lidSequence = engine::Tweens::NewSequence();
    lidSequence.SetTarget(this);
    Insert(lidSequence, 0.0f, Turn(*this, first, isOpening));
    Insert(lidSequence, 0.0f, Turn(*this, second, isOpening));
    Insert(lidSequence, kLidPairSeconds, Turn(*this, third, isOpening));
    Insert(lidSequence, kLidPairSeconds, Turn(*this, fourth, isOpening));
    lidSequence.InsertCallback(0.0f, [] { PlaySound(AudioID::Flip); });
    lidSequence.InsertCallback(kLidPairSeconds, [] { PlaySound(AudioID::Flip); });
}

void Box::SetLidsOpen() {
    // This pose is absolute while the turns are relative. They agree for a front lid whose closed
    // pose is -90 degrees about its axis, since -90 + 250 = 160, and closing takes it back by 160
    // - 250 = -90.
    for (const Hinge& hinge : {kFront, kBack, kLeft, kRight})
        if (engine::GameObject* lid = (this->*hinge.lid).Get())
            lid->GetTransform().SetLocalRotation(engine::AngleAxis(hinge.openSign * kLidOpenPoseDegrees, hinge.axis));
    isOpen = true;
}

engine::RoutineHandle Box::OpenLidsSmooth() {
    return StartRoutine(OpenLidsSmoothly());
}

engine::Routine Box::OpenLidsSmoothly() {
    // The returned tweens are not kept, as they run on their own; the waits only space the two
    // pairs.
    Turn(*this, kFront, true);
    Turn(*this, kBack, true);
    co_await engine::WaitForSeconds(kLidPairSeconds);
    Turn(*this, kLeft, true);
    Turn(*this, kRight, true);
    co_await engine::WaitForSeconds(kLidPairSeconds);
    // Until this point, 0.6 s after the start, CloseIfOpened still sees a closed box and does
    // nothing.
    isOpen = true;
}

void Box::CloseIfOpened() {
    if (!isOpen)
        return;
    Turn(*this, kLeft, false);
    Turn(*this, kRight, false);
    // The delay puts the front and back lids after the left and right ones, the reverse of
    // opening. Each turn reads its starting rotation when it begins, not when it is created.
    Turn(*this, kFront, false).SetDelay(kLidPairSeconds);
    Turn(*this, kBack, false).SetDelay(kLidPairSeconds);
    isOpen = false;
}

// ---- Labels and layers ----

void Box::UpdateBoxDisplay() {
    const bool hasProduct = product != nullptr;
    const int count = Quantity();
    for (const auto& renderer : productIconRenderer)
        if (engine::SpriteRenderer* icon = renderer.Get()) {
            icon->SetSprite(hasProduct ? product->Icon() : nullptr);
            icon->SetEnabled(hasProduct);
        }
    for (const auto& label : quantityText)
        if (engine::ui::WorldText* text = label.Get()) {
            // A dash stands for both no product and a product with no models left.
            text->text = hasProduct && count != 0 ? std::to_string(count) : "-";
            text->GetGameObject().SetActive(true);
        }
}

void Box::UpdateLayerHold() {
    SetLabelLayers(NamedLayer("HeldObject"));
}

void Box::UpdateLayerDefault() {
    SetLabelLayers(NamedLayer("Default"));
}

void Box::SetLabelLayers(int layer) {
    for (const auto& renderer : productIconRenderer)
        if (engine::SpriteRenderer* icon = renderer.Get())
            icon->GetGameObject().SetLayer(layer);
    for (const auto& label : quantityText)
        if (engine::ui::WorldText* text = label.Get()) {
            text->GetGameObject().SetLayer(layer);
            // A layer is not inherited, so the text's direct children are set one by one.
            for (engine::Transform* child : text->GetTransform().Children())
                child->GetGameObject().SetLayer(layer);
        }
}

void Box::SetChildrenLayer(int layer) {
    // Reaches direct children only; the box's own object keeps the layer given in Awake.
    for (engine::Transform* child : GetTransform().Children())
        child->GetGameObject().SetLayer(layer);
}

engine::GameObject* Box::LastModel() {
    // With handles live, dead, dead, two are dropped and the first is returned. A dead handle
    // below a live one stays until it becomes the last.
    while (!productModels.empty() && !productModels.back())
        productModels.pop_back();
    return productModels.empty() ? nullptr : productModels.back().Get();
}

// ---- Filling shelves and racks ----

bool Box::Place(Shelf& shelf) {
    engine::GameObject* model = product ? LastModel() : nullptr;
    if (!model) {
        // Nothing left to place (the models went elsewhere since the control was offered).
        product.reset();
        Hud::ToggleAction(ActionType::Place, false);
        return false;
    }
    // The label is checked before the contents, so an empty shelf labelled for another product
    // refuses as well.
    if (shelf.AssignedProduct() && !IsSameProduct(shelf.AssignedProduct(), product)) {
        Hud::Log("This shelf is assigned to a different product.", Message::LogType::Info);
        return false;
    }
    const ShelvingUnit* unit = shelf.ShelvingUnit.Get();
    if (!unit || unit->Section() != product->Section()) {
        Hud::Log("Product doesn't belong in this section.", Message::LogType::Info);
        return false;
    }
    // Remembered so that a refusal below clears only a binding made by this call and leaves a
    // shelf that already had a product alone.
    const bool isInitializedHere = !shelf.Product();
    if (isInitializedHere)
        shelf.Initialize(product);
    else if (!IsSameProduct(shelf.Product(), product)) {
        Hud::Log("Shelf contains a different product.", Message::LogType::Info);
        return false;
    }
    // Has to be read before PlaceProductModel, which may add to the shelf's quantity.
    const bool wasShelfEmpty = shelf.Quantity() == 0;
    engine::Vector3 position{0, 0, 0};
    if (!shelf.PlaceProductModel(model, position)) {
        // A product too big for the shelf must not leave it holding a product with no models.
        if (isInitializedHere)
            shelf.Initialize(nullptr);
        return false;
    }
    HandOver(model->GetTransform(), shelf.GetTransform(), position);
    PlaySound(AudioID::Draw);
    model->SetLayer(NamedLayer("Default"));
    // LastModel has trimmed the dead handles, so the last entry is the model just handed over.
    productModels.pop_back();
    if (productModels.empty()) {
        // An emptied box forgets its product, which lets a later Take bind it to another one.
        product.reset();
        Hud::ToggleAction(ActionType::Place, false);
    }
    // Take is offered only when the shelf goes from empty to stocked; later placements find the
    // control already there.
    if (wasShelfEmpty) {
        engine::Ref<Box> self(this);
        engine::Ref<Shelf> target(&shelf);
        Hud::ToggleAction(ActionType::Take, true, [self, target] {
            if (self && target)
                self->Take(*target);
        });
    }
    UpdateBoxDisplay();
    return true;
}

bool Box::Take(Shelf& shelf) {
    if (!shelf.Product() || shelf.Quantity() == 0) {
        // Emptied by someone else (a customer) since the control was offered.
        Hud::ToggleAction(ActionType::Take, false);
        return false;
    }
    // Without a product there is no capacity worth testing yet; that case is checked after
    // Initialize below.
    if (product && Quantity() >= Capacity()) {
        Hud::Log("Box is full.", Message::LogType::Info);
        return false;
    }
    const bool isEmpty = Quantity() == 0;
    if (!isEmpty && !IsSameProduct(shelf.Product(), product)) {
        Hud::Log("Box contains a different product.", Message::LogType::Info);
        return false;
    }
    if (isEmpty) {
        const engine::Vector3 difference = Size() - BoxTemplateSize(*shelf.Product());
        // Sizes floored to tenths differ by about 0.1 or not at all, so the squared gap is near
        // 0.01 or near 0, and the limit only absorbs float rounding. The negated test also refuses
        // a NaN.
        if (!(glm::dot(difference, difference) < kSameSizeSquared)) {
            Hud::Log("Incompatible box size.", Message::LogType::Info);
            return false;
        }
        Initialize(shelf.Product());
        if (Capacity() == 0) {
            // The product does not fit its own box: stay an empty box rather than one of a product it cannot hold.
            Initialize(nullptr);
            Hud::Log("Box is full.", Message::LogType::Info);
            return false;
        }
    }
    // The current quantity is the index of the next free place: with 3 models inside, index 3 is
    // the fourth. It must be read before the new model is added.
    const engine::Vector3 target = productPositions[static_cast<size_t>(Quantity())];
    engine::GameObject* model = shelf.TakeProductModel();
    if (!model) {
        // Only a box that was empty on entry is unbound; one that already held models keeps its
        // product.
        if (isEmpty)
            Initialize(nullptr);
        Hud::ToggleAction(ActionType::Take, false);
        return false;
    }
    productModels.emplace_back(model);
    model->SetLayer(HeldObjectLayer());
    HandOver(model->GetTransform(), GetTransform(), target);
    PlaySound(AudioID::Draw);
    UpdateBoxDisplay();
    // The first model makes the box something to place from, so the control appears on the step
    // from 0 to 1 only.
    if (Quantity() == 1) {
        engine::Ref<Box> self(this);
        engine::Ref<Shelf> source(&shelf);
        Hud::ToggleAction(ActionType::Place, true, [self, source] {
            if (self && source)
                self->Place(*source);
        });
    }
    if (shelf.Quantity() == 0)
        Hud::ToggleAction(ActionType::Take, false);
    return true;
}

bool Box::Store(Rack& slot, bool isPlayer) {
    if (!product || Quantity() == 0)
        return false;
    IBoxStack& rack = StackOf(slot);
    const bool isInitializedHere = !rack.Product();
    // An unbound slot must get its product before CanStoreBox, because Initialize also settles how
    // many boxes fit.
    if (isInitializedHere)
        rack.Initialize(product);
    else if (!IsSameProduct(rack.Product(), product)) {
        if (isPlayer)
            Hud::Log("Rack contains a different product.", Message::LogType::Info);
        return false;
    }
    engine::Vector3 position{0, 0, 0};
    if (!rack.CanStoreBox(*this, position, isPlayer)) {
        // A box too big for the slot must not leave the slot bound to a product it holds none of.
        if (isInitializedHere)
            rack.Initialize(nullptr);
        return false;
    }
    isStored = true;
    isDisposable = false;
    HandOver(GetTransform(), rack.StackTransform(), position);
    UpdateLayerDefault();
    SetChildrenLayer(NamedLayer("Default"));
    // What follows concerns the player's controls, sound and state, which a box stored by someone
    // else must not touch.
    if (!isPlayer)
        return true;
    // Must run before the controls are hidden, because closing offers Open again and the loop then
    // removes it.
    if (isOpen)
        Close();
    for (ActionType type : {ActionType::Throw, ActionType::Open, ActionType::Close, ActionType::Place})
        Hud::ToggleAction(type, false);
    PlaySound(AudioID::Throw);
    // The holder is read before the handle is reset, or the Holding state would never be popped.
    if (PlayerController* holder = player.Get())
        HandsOf(*holder).StateManager().PopState();
    player.Reset();
    return true;
}

void Box::Stock(Shelf& shelfToStock) {
    // The caller must pass a shelf that suits the box, since unlike Place this compares neither
    // label nor contents with the box's product.
    engine::GameObject* model = product ? LastModel() : nullptr;
    if (!model)
        return;
    const bool isInitializedHere = !shelfToStock.Product();
    if (isInitializedHere) {
        // An unlabelled shelf with no product gives nothing to initialize it with, so the call
        // ends before any change.
        if (!shelfToStock.AssignedProduct()) {
            engine::Log::Warning("{}: cannot stock {}, which is neither labelled nor stocked", GetGameObject().Name(),
                                 shelfToStock.GetGameObject().Name());
            return;
        }
        shelfToStock.Initialize(shelfToStock.AssignedProduct());
    }
    engine::Vector3 position{0, 0, 0};
    if (!shelfToStock.PlaceProductModel(model, position)) {
        if (isInitializedHere)
            shelfToStock.Initialize(nullptr);
        return;
    }
    model->SetLayer(NamedLayer("Default"));
    HandOver(model->GetTransform(), shelfToStock.GetTransform(), position);
    productModels.pop_back();
    if (productModels.empty())
        product.reset();
}
