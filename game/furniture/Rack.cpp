/*
 * Keeps a slot's boxes as a stack of handles and works out how many fit and where each one stands.
 * Initialize must come first: it fixes the product and derives the capacity from the box template
 * and the collider. CanStoreBox then pushes a box and returns its grid position, and RetrieveBox
 * pops the top one. The counting and retrieving methods first run DropDeadBoxes, so boxes
 * destroyed elsewhere do not count. The label is refreshed whenever the stack changes.
 */
#include "game/furniture/Rack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldText.h"
#include "game/core/GameConfig.h"
#include "game/player/Hud.h"
#include "game/player/IPlayerHands.h"
#include "game/stock/Box.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Quillmarsh::Aislewise;

namespace {
/// The gap the stacking grid leaves between neighbouring boxes; the capacity ignores it.
constexpr float kGap = 0.02f;

// Any missing link (no box name, no prototype, no Box component) yields a zero size, which
// FloorCount turns into a capacity of 0.
engine::Vector3 BoxTemplateSize(const Quillmarsh::Aislewise::Product& product) {
    const engine::GameObject* prototype =
        product.Box().empty() ? nullptr : engine::World::Current().Prototype(product.Box());
    const ::Box* box = prototype ? prototype->GetComponent<::Box>() : nullptr;
    return box ? box->Size() : engine::Vector3(0, 0, 0);
}

int FloorCount(float room, float size) {
    // Written as a negation so that NaN is refused along with zero and negative sizes, before the
    // division.
    if (!(size > 0.0f))
        return 0;
    return std::max(0, static_cast<int>(std::floor(room / size)));
}

/// Boxes per row (or column) of the gapped grid; at least one, so a box that fits the capacity always gets a
/// place even where the gaps leave no room for a second one.
int GappedCount(float room, float size) {
    // A row of n boxes has n - 1 gaps, so n * size + (n - 1) * gap must fit the room, which gives
    // n = (room + gap) / (size + gap). With a room of 1.0 and a size of 0.3 that is 1.02 / 0.32,
    // so 3. The minimum of 1 also keeps StackPosition from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((room + kGap) / (size + kGap))));
}
} // namespace

void Rack::Awake() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->RackLayer())));
    Collider();
    UpdateLabel();
}

// Looked up on first use and kept, so methods that run before Awake get the collider too.
engine::BoxCollider* Rack::Collider() const {
    if (!boxCollider)
        boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    return boxCollider.Get();
}

// Without a collider the room is zero, and so is the capacity.
engine::Vector3 Rack::Room() const {
    const engine::BoxCollider* collider = Collider();
    return collider ? collider->size * GetTransform().LossyScale() : engine::Vector3(0);
}

// Returns a reference to the member, which a later call may reset when the last box is found dead;
// copy the pointer to keep the product.
const std::shared_ptr<const Quillmarsh::Aislewise::Product>& Rack::Product() const {
    DropDeadBoxes();
    return product;
}

int Rack::BoxQuantity() const {
    DropDeadBoxes();
    return static_cast<int>(boxes.size());
}

int Rack::ProductQuantity() const {
    DropDeadBoxes();
    int total = 0;
    for (const auto& box : boxes)
        total += box->Quantity();
    return total;
}

std::vector<int> Rack::GetProductQuantities() const {
    DropDeadBoxes();
    std::vector<int> quantities;
    quantities.reserve(boxes.size());
    for (const auto& box : boxes)
        quantities.push_back(box->Quantity());
    return quantities;
}

void Rack::DropDeadBoxes() const {
    const size_t before = boxes.size();
    std::erase_if(boxes, [](const engine::Ref<Box>& box) { return !box; });
    // Leaving here also protects a slot that was just initialized: it has a product but no boxes
    // yet, and the empty test further down would clear that product.
    if (boxes.size() == before)
        return;
    engine::Log::Warning("{}: {} stored box(es) vanished; the stack closes up over the gap", GetGameObject().Name(),
                         before - boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        engine::Transform& transform = boxes[i]->GetTransform();
        // A tween still running on the box would go on moving it and undo the position set next.
        engine::Tweens::Kill(&transform);
        transform.SetLocalPositionAndRotation(StackPosition(static_cast<int>(i), boxes[i]->Size()),
                                              engine::QuaternionIdentity);
    }
    if (boxes.empty())
        product.reset();
    // UpdateLabel comes back here through ProductQuantity, but the dead handles are already
    // erased, so the inner call returns at the size check and the recursion ends.
    UpdateLabel();
}

void Rack::Initialize(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct) {
    product = std::move(newProduct);
    boxCapacity = 0;
    if (!product)
        return;
    const engine::Vector3 s = BoxTemplateSize(*product);
    const engine::Vector3 c = Room();
    stackHeight = s.y;
    // Whole boxes per axis, multiplied: a room of 1.0 x 0.7 x 1.0 and a box of 0.3 on every side
    // give 3 * 2 * 3 = 18.
    boxCapacity = FloorCount(c.y, s.y) * FloorCount(c.x, s.x) * FloorCount(c.z, s.z);
}

// With a floor of 1.0 by 1.0 and boxes of 0.3, three fit each way. Index 10 then has column 10 % 3
// = 1, row (10 / 3) % 3 = 0 and layer 10 / 9 = 1. The first column's centre lies at 0.15 - 0.94 /
// 2 = -0.32, so this box stands at x 0, z -0.32 and one layer up.
engine::Vector3 Rack::StackPosition(int index, engine::Vector3 s) const {
    const engine::Vector3 c = Room();
    const int perRow = GappedCount(c.x, s.x);
    const int perCol = GappedCount(c.z, s.z);
    const int xi = index % perRow;
    const int zi = (index / perRow) % perCol;
    const int layer = index / (perRow * perCol);
    const float x0 = s.x / 2.0f - (static_cast<float>(perRow) * s.x + static_cast<float>(perRow - 1) * kGap) / 2.0f;
    const float z0 = s.z / 2.0f - (static_cast<float>(perCol) * s.z + static_cast<float>(perCol - 1) * kGap) / 2.0f;
    return {x0 + static_cast<float>(xi) * (s.x + kGap), stackOffset + static_cast<float>(layer) * (s.y + kGap),
            z0 + static_cast<float>(zi) * (s.z + kGap)};
}

bool Rack::CanStoreBox(Box& box, engine::Vector3& boxPosition, bool isPlayer) {
    boxPosition = {0, 0, 0};
    // Dead boxes are dropped by this call, so n is both the live count and the index of the next
    // free place. Before any Initialize the capacity is 0 and the test below refuses the box.
    const int n = BoxQuantity();
    if (n >= boxCapacity) {
        if (isPlayer)
            Hud::Log("Rack is full!", Message::LogType::Warning, 2.0f);
        return false;
    }
    boxPosition = StackPosition(n, box.Size());
    // Records the box without moving it; the caller applies boxPosition and sets the stored and
    // physics states, as RestoreBoxes does.
    boxes.emplace_back(&box);
    UpdateLabel();
    return true;
}

void Rack::RestoreBoxes(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct,
                        const std::vector<int>& quantities) {
    Initialize(std::move(newProduct));
    if (!product)
        return;
    for (int quantity : quantities) {
        engine::GameObject* copy = engine::World::Current().Instantiate(product->Box(), &GetTransform());
        ::Box* box = copy ? copy->GetComponent<::Box>() : nullptr;
        if (!box) {
            engine::Log::Warning("{}: the box template of {} cannot be built; its stored boxes are lost",
                                 GetGameObject().Name(), product->Name());
            if (copy)
                engine::Destroy(copy);
            // Ends the whole restore, since the remaining boxes would come from the same template.
            return;
        }
        copy->SetName(product->Box());
        // Filled before CanStoreBox, which refreshes the label from the quantities of the boxes on
        // the slot. A saved count of 0 restores an empty box.
        if (quantity > 0)
            box->RestoreProducts(product, quantity);
        engine::Vector3 position;
        if (CanStoreBox(*box, position, false)) {
            copy->GetTransform().SetLocalPositionAndRotation(position, engine::QuaternionIdentity);
            box->SetIsStored(true);
            box->SetActivePhysics(false);
        }
    }
}

void Rack::RetrieveBox(PlayerController& player) {
    // A player with nowhere to carry a box (already reported by the player) leaves it on the slot.
    IPlayerHands& hands = HandsOf(player);
    // Checked before the pop, because nothing here puts a box back once it has left the stack.
    if (!hands.HoldPoint())
        return;
    if (Box* top = RetrieveBox())
        hands.SetInteractable(top);
}

// Lets code that knows Rack by a forward declaration reach the stack interface; the conversion
// needs the full class.
IBoxStack& StackOf(Rack& rack) {
    return rack;
}

Box* Rack::RetrieveBox() {
    DropDeadBoxes();
    if (boxes.empty())
        return nullptr;
    // Cannot be null, since the dead handles were dropped just above.
    Box* top = boxes.back().Get();
    boxes.pop_back();
    top->SetIsStored(false);
    if (boxes.empty())
        product.reset();
    UpdateLabel();
    return top;
}

// Room reads the collider's size and not its enabled state, so capacity and positions stay the
// same while the slot is switched off.
void Rack::ToggleInteraction(bool enabled) {
    if (engine::BoxCollider* collider = Collider())
        collider->SetEnabled(enabled);
}

void Rack::UpdateLabel() const {
    engine::GameObject* plate = label.Get();
    if (!product) {
        if (plate)
            plate->SetActive(false);
        return;
    }
    if (plate)
        plate->SetActive(true);
    if (engine::SpriteRenderer* icon = iconRenderer.Get())
        icon->SetSprite(product->Icon());
    if (engine::ui::WorldText* amount = amountText.Get())
        amount->text = std::to_string(ProductQuantity());
}
