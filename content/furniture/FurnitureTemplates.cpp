#include "content/furniture/FurnitureTemplates.h"

#include "content/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/furniture/Freezer.h"
#include "game/furniture/Fridge.h"
#include "game/furniture/Rack.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StorageRack.h"
#include "game/stock/Shelf.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

namespace {

const engine::Color metal{0.78f, 0.80f, 0.82f, 1.0f};
const engine::Color board{0.93f, 0.93f, 0.90f, 1.0f};
const engine::Color glass{0.75f, 0.88f, 0.95f, 0.45f};
constexpr float panel = 0.03f;

engine::MaterialPtr MovingMaterial() {
    return Shapes::SharedMaterial("Furniture Moving", {0.0f, 1.0f, 0.0f, 0.5f});
}

struct Catalogue {
    int id;
    const char* name;
    const char* icon;
    int priceInCents;
    int orderTime;
    Section section;
};

void SetCatalogue(Furniture& furniture, const Catalogue& entry) {
    furniture.furnitureId = entry.id;
    furniture.name = entry.name;
    furniture.icon = entry.icon;
    furniture.priceInCents = entry.priceInCents;
    furniture.orderTime = entry.orderTime;
    furniture.section = entry.section;
    furniture.movingMaterial = MovingMaterial();
    furniture.mainRenderer = furniture.GetGameObject().GetComponent<engine::MeshRenderer>();
    // What the player's focus lights up.
    furniture.GetGameObject().AddComponent<engine::Outline>()->SetEnabled(false);
    furniture.GetGameObject().AddComponent<engine::ContactShadow>();
}

/// The body of a piece `size` large standing on its origin, with a solid collider over it.
void Body(engine::GameObject& root, engine::Vector3 size, std::vector<engine::MeshPart> parts, const char* material,
          engine::Color color) {
    Shapes::AddRenderer(root, engine::Meshes::Combine(parts), material, color);
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = size;
    collider->center = {0, size.y * 0.5f, 0};
}

/// A child volume `size` large whose origin is its bottom centre, at local `position`.
engine::GameObject& Volume(engine::GameObject& root, const std::string& name, engine::Vector3 position,
                           engine::Vector3 size) {
    engine::GameObject* child = engine::GameObject::Create(name, &root.GetTransform());
    child->GetTransform().SetLocalPosition(position);
    auto* collider = child->AddComponent<engine::BoxCollider>();
    collider->size = size;
    collider->center = {0, size.y * 0.5f, 0};
    return *child;
}

const engine::Color labelPaper{0.98f, 0.97f, 0.92f, 1.0f};
const engine::Color labelInk{0.12f, 0.12f, 0.16f, 1.0f};
const engine::Color tagColor{1.0f, 0.83f, 0.25f, 1.0f};

/// A child facing the shopper: turned so its prints read from the unit's front. Its local +Z then points into
/// the unit, so what stands nearer the shopper has the smaller local z.
engine::GameObject& FrontPrint(engine::GameObject& parent, const char* name, engine::Vector3 position) {
    engine::GameObject* print = engine::GameObject::Create(name, &parent.GetTransform());
    print->GetTransform().SetLocalPositionAndRotation(position, engine::Euler(0, 180, 0));
    return *print;
}

/// Makes a volume a shelf: an outline for the player's aim, the price label (icon, price, quantity) at
/// `labelAt` in the shelf's frame, and the product tag beside it, hidden until the shelf is labelled.
::Shelf& MakeShelf(engine::GameObject& volume, engine::Vector3 labelAt) {
    auto* shelf = volume.AddComponent<::Shelf>();
    volume.AddComponent<engine::Outline>()->SetEnabled(false);

    // Sized to be read from two metres: the price in bold across the middle, the icon on the left, the count in
    // the lower right corner.
    const float w = 0.36f, h = 0.1f;
    engine::GameObject& label = FrontPrint(volume, "Price Label", labelAt);
    Shapes::AddRenderer(
        label, engine::Meshes::Combine({Shapes::BoxPart({w, h, 0.006f}, {0, 0, 0.004f}, engine::Color::white)}),
        "Shelf Label", labelPaper);
    auto& icon = FrontPrint(label, "Product Icon", {-w * 0.5f + 0.042f, 0, -0.001f});
    icon.GetTransform().SetLocalRotation(engine::QuaternionIdentity);
    auto* iconProduct = icon.AddComponent<engine::SpriteRenderer>();
    iconProduct->size = {0.068f, 0.068f};
    auto& price = FrontPrint(label, "Price", {0.03f, 0.012f, -0.001f});
    price.GetTransform().SetLocalRotation(engine::QuaternionIdentity);
    auto* priceText = price.AddComponent<engine::ui::WorldText>();
    priceText->fontSize = 0.058f;
    priceText->fontStyle = engine::ui::FontStyle::Bold;
    priceText->size = {0.24f, 0.07f};
    priceText->color = labelInk;
    auto& quantity = FrontPrint(label, "Quantity", {w * 0.5f - 0.045f, -0.033f, -0.001f});
    quantity.GetTransform().SetLocalRotation(engine::QuaternionIdentity);
    auto* qtyText = quantity.AddComponent<engine::ui::WorldText>();
    qtyText->fontSize = 0.03f;
    qtyText->size = {0.08f, 0.032f};
    qtyText->alignment = engine::ui::TextAlignment::Right;
    qtyText->color = {0.3f, 0.3f, 0.36f, 1.0f};

    engine::GameObject& tag = FrontPrint(volume, "Product Tag", labelAt + engine::Vector3(-(w * 0.5f + 0.05f), 0, 0));
    Shapes::AddRenderer(
        tag, engine::Meshes::Combine({Shapes::BoxPart({0.075f, h, 0.006f}, {0, 0, 0.004f}, engine::Color::white)}),
        "Shelf Tag", tagColor);
    auto& tagIcon = FrontPrint(tag, "Tag Icon", {0, 0, -0.001f});
    tagIcon.GetTransform().SetLocalRotation(engine::QuaternionIdentity);
    auto* iconRenderer = tagIcon.AddComponent<engine::SpriteRenderer>();
    iconRenderer->size = {0.055f, 0.055f};
    tag.SetActive(false);

    shelf->priceText = priceText;
    shelf->qtyText = qtyText;
    shelf->iconProduct = iconProduct;
    shelf->restockLabel = &tag;
    shelf->iconRenderer = iconRenderer;
    return *shelf;
}

/// An open-fronted frame: back, sides, top and a board under every level.
std::vector<engine::MeshPart> Frame(engine::Vector3 size, const std::vector<float>& levels) {
    const float w = size.x, h = size.y, d = size.z;
    std::vector<engine::MeshPart> parts = {
        Shapes::BoxPart({w, h, panel}, {0, h * 0.5f, -d * 0.5f + panel * 0.5f}, engine::Color::white),
        Shapes::BoxPart({panel, h, d}, {-w * 0.5f + panel * 0.5f, h * 0.5f, 0}, engine::Color::white),
        Shapes::BoxPart({panel, h, d}, {w * 0.5f - panel * 0.5f, h * 0.5f, 0}, engine::Color::white),
        Shapes::BoxPart({w, panel, d}, {0, h - panel * 0.5f, 0}, engine::Color::white),
    };
    for (float y : levels)
        parts.push_back(Shapes::BoxPart({w - 2 * panel, panel, d - panel}, {0, y - panel * 0.5f, panel * 0.5f}, board));
    return parts;
}

template <class Unit>
Unit& ShelvingBody(engine::GameObject& root, engine::Vector3 size, engine::Vector3 shelf,
                   const std::vector<float>& levels, engine::Color color) {
    Body(root, size, Frame(size, levels), "Shelving Frame", color);
    // Labels hang from the front edge of each board.
    for (size_t i = 0; i < levels.size(); ++i)
        MakeShelf(Volume(root, "Shelf " + std::to_string(i + 1), {0, levels[i], panel * 0.5f}, shelf),
                  {0, -0.052f, shelf.z * 0.5f + 0.03f});
    return *root.AddComponent<Unit>();
}

void SmallShelvingUnit(engine::GameObject& root) {
    auto& unit =
        ShelvingBody<ShelvingUnit>(root, {1.1f, 1.5f, 0.5f}, {1.0f, 0.34f, 0.44f}, {0.12f, 0.58f, 1.04f}, metal);
    SetCatalogue(unit, {1, "Small Shelf", "Icon/ShelvingUnit_Small", 15000, 10, Section::Shelf});
}

void LargeShelvingUnit(engine::GameObject& root) {
    auto& unit =
        ShelvingBody<ShelvingUnit>(root, {1.6f, 1.9f, 0.5f}, {1.5f, 0.34f, 0.44f}, {0.12f, 0.54f, 0.96f, 1.38f}, metal);
    SetCatalogue(unit, {2, "Large Shelf", "Icon/ShelvingUnit_Large", 25000, 15, Section::Shelf});
}

/// A glass-door fridge; `isDoubleDoor` false gives a single door hinged on the left.
void FridgeBody(engine::GameObject& root, float width, bool isDoubleDoor, const Catalogue& entry) {
    const engine::Vector3 size{width, 2.0f, 0.65f};
    auto& fridge = ShelvingBody<Fridge>(root, size, {width - 0.1f, 0.34f, 0.5f}, {0.15f, 0.58f, 1.01f, 1.44f},
                                        {0.85f, 0.87f, 0.9f, 1.0f});
    // Doors hinge on the outer front edges; their closed pose is the template's pose. They swing into the aisle,
    // so the walkable surface must not be cut around them.
    const float doorWidth = isDoubleDoor ? size.x * 0.5f : size.x;
    auto door = [&](const char* name, float hingeX, float direction) {
        engine::GameObject* object = engine::GameObject::Create(name, &root.GetTransform());
        object->GetTransform().SetLocalPosition({hingeX, 0.05f, size.z * 0.5f + 0.015f});
        auto mesh = engine::Meshes::Combine(
            {Shapes::BoxPart({doorWidth - 0.01f, size.y - 0.1f, 0.02f},
                             {direction * doorWidth * 0.5f, (size.y - 0.1f) * 0.5f, 0}, engine::Color::white),
             Shapes::BoxPart({0.03f, 0.5f, 0.04f}, {direction * (doorWidth - 0.06f), size.y * 0.5f, 0.03f},
                             {0.3f, 0.3f, 0.32f, 1})});
        Shapes::AddRenderer(*object, mesh, "Fridge Glass", glass);
        object->AddComponent<engine::NavMeshIgnore>();
        return object;
    };
    fridge.doorLeft = door("Door Left", -size.x * 0.5f, 1.0f);
    if (isDoubleDoor)
        fridge.doorRight = door("Door Right", size.x * 0.5f, -1.0f);
    SetCatalogue(fridge, entry);
}

void FridgeUnit(engine::GameObject& root) {
    FridgeBody(root, 1.0f, true, {3, "Fridge", "Icon/Fridge", 75000, 20, Section::Fridge});
}

void SingleDoorFridgeUnit(engine::GameObject& root) {
    FridgeBody(root, 0.7f, false, {7, "Single Door Fridge", "Icon/Fridge", 45000, 15, Section::Fridge});
}

void FreezerUnit(engine::GameObject& root) {
    const engine::Vector3 size{1.8f, 0.9f, 0.8f};
    const float rim = 0.08f;
    std::vector<engine::MeshPart> parts = {
        Shapes::BoxPart({size.x, rim, size.z}, {0, rim * 0.5f, 0}, engine::Color::white),
        Shapes::BoxPart({size.x, size.y, panel}, {0, size.y * 0.5f, size.z * 0.5f - panel * 0.5f},
                        engine::Color::white),
        Shapes::BoxPart({size.x, size.y, panel}, {0, size.y * 0.5f, -size.z * 0.5f + panel * 0.5f},
                        engine::Color::white),
        Shapes::BoxPart({panel, size.y, size.z}, {size.x * 0.5f - panel * 0.5f, size.y * 0.5f, 0},
                        engine::Color::white),
        Shapes::BoxPart({panel, size.y, size.z}, {-size.x * 0.5f + panel * 0.5f, size.y * 0.5f, 0},
                        engine::Color::white),
    };
    Body(root, size, parts, "Freezer Body", {0.92f, 0.94f, 0.96f, 1.0f});
    // Two bins side by side below the sliding lids; their labels sit on the outside of the front wall.
    const float binTop = size.y - (rim + 0.2f);
    MakeShelf(Volume(root, "Shelf Left", {-0.42f, rim + 0.2f, 0}, {0.8f, 0.3f, 0.7f}),
              {0, binTop - 0.1f, size.z * 0.5f + 0.005f});
    MakeShelf(Volume(root, "Shelf Right", {0.42f, rim + 0.2f, 0}, {0.8f, 0.3f, 0.7f}),
              {0, binTop - 0.1f, size.z * 0.5f + 0.005f});
    auto& freezer = *root.AddComponent<Freezer>();
    // Each lid covers one half and slides over the other on its own track; closed, both sit at local x 0. Seen
    // from the front, the left lid covers the unit's +x half.
    auto lid = [&](const char* name, float halfX, float track) {
        engine::GameObject* object = engine::GameObject::Create(name, &root.GetTransform());
        object->GetTransform().SetLocalPosition({0, size.y + track, 0});
        auto mesh = engine::Meshes::Combine(
            {Shapes::BoxPart({size.x * 0.5f, 0.02f, size.z - 0.04f}, {halfX, 0.01f, 0}, engine::Color::white)});
        Shapes::AddRenderer(*object, mesh, "Freezer Glass", glass);
        return object;
    };
    freezer.doorLeft = lid("Lid Left", size.x * 0.25f, 0.0f);
    freezer.doorRight = lid("Lid Right", -size.x * 0.25f, 0.025f);
    SetCatalogue(freezer, {4, "Freezer", "Icon/Freezer", 90000, 20, Section::Freezer});
}

void WideShelvingUnit(engine::GameObject& root) {
    auto& unit =
        ShelvingBody<ShelvingUnit>(root, {2.2f, 1.9f, 0.5f}, {2.1f, 0.34f, 0.44f}, {0.12f, 0.54f, 0.96f, 1.38f}, metal);
    SetCatalogue(unit, {6, "Wide Shelf", "Icon/ShelvingUnit_Large", 35000, 20, Section::Shelf});
}

void LowShelvingUnit(engine::GameObject& root) {
    auto& unit = ShelvingBody<ShelvingUnit>(root, {1.1f, 0.95f, 0.5f}, {1.0f, 0.34f, 0.44f}, {0.12f, 0.52f},
                                            {0.72f, 0.62f, 0.48f, 1.0f});
    SetCatalogue(unit, {8, "Low Shelf", "Icon/ShelvingUnit_Small", 8000, 5, Section::Shelf});
}

/// Slots of every storage rack: wide, deep and high enough for one of every delivery box, and a little larger
/// than whole multiples of the boxes, so the 0.02 gaps of the stacking grid never push a box over the next
/// level.
constexpr float rackSlotHeight = 0.67f;
constexpr float rackSlotDepth = 0.65f;
constexpr float rackLevelPitch = 0.72f;
constexpr float rackPost = 0.05f;

/// Makes a volume a rack slot: its board (what the player's outline shows on an empty slot) and the stock label
/// on the board's front edge, hidden until the slot holds a product.
::Rack& MakeRackSlot(engine::GameObject& volume, float width) {
    Shapes::AddRenderer(volume,
                        engine::Meshes::Combine({Shapes::BoxPart({width, panel, rackSlotDepth + 0.04f},
                                                                 {0, -panel * 0.5f, 0}, engine::Color::white)}),
                        "Rack Board", {0.62f, 0.5f, 0.36f, 1.0f});
    auto* outline = volume.AddComponent<engine::Outline>();
    outline->color = engine::Color::FromBytes(255, 180, 20);
    outline->SetEnabled(false);

    const float w = 0.22f, h = 0.08f;
    engine::GameObject& label = FrontPrint(volume, "Stock Label", {0, -0.05f, rackSlotDepth * 0.5f + 0.03f});
    Shapes::AddRenderer(
        label, engine::Meshes::Combine({Shapes::BoxPart({w, h, 0.006f}, {0, 0, 0.004f}, engine::Color::white)}),
        "Shelf Label", labelPaper);
    auto& icon = FrontPrint(label, "Product Icon", {-w * 0.5f + 0.04f, 0, -0.001f});
    icon.GetTransform().SetLocalRotation(engine::QuaternionIdentity);
    auto* iconRenderer = icon.AddComponent<engine::SpriteRenderer>();
    iconRenderer->size = {0.065f, 0.065f};
    auto& amount = FrontPrint(label, "Amount", {0.035f, 0.0f, -0.001f});
    amount.GetTransform().SetLocalRotation(engine::QuaternionIdentity);
    auto* amountText = amount.AddComponent<engine::ui::WorldText>();
    amountText->fontSize = 0.055f;
    amountText->fontStyle = engine::ui::FontStyle::Bold;
    amountText->size = {0.13f, 0.07f};
    amountText->color = labelInk;

    auto* rack = volume.AddComponent<::Rack>();
    rack->label = &label;
    rack->iconRenderer = iconRenderer;
    rack->amountText = amountText;
    return *rack;
}

/// An open steel rack: four posts and a cross-braced back, with `levels` slots `slotWidth` wide.
void StorageRackBody(engine::GameObject& root, float slotWidth, int levels, const Catalogue& entry) {
    const float w = slotWidth + 2 * rackPost + 0.02f, d = rackSlotDepth + 0.05f;
    const float h = 0.08f + rackLevelPitch * static_cast<float>(levels - 1) + rackSlotHeight + 0.06f;
    const engine::Color steel{0.93f, 0.45f, 0.12f, 1.0f};
    std::vector<engine::MeshPart> parts;
    for (float x : {-w * 0.5f + rackPost * 0.5f, w * 0.5f - rackPost * 0.5f})
        for (float z : {-d * 0.5f + rackPost * 0.5f, d * 0.5f - rackPost * 0.5f})
            parts.push_back(Shapes::BoxPart({rackPost, h, rackPost}, {x, h * 0.5f, z}, steel));
    const engine::Color brace{0.2f, 0.24f, 0.3f, 1.0f};
    parts.push_back(Shapes::BoxPart({w, 0.04f, 0.02f}, {0, h - 0.02f, -d * 0.5f + 0.01f}, brace));
    parts.push_back(Shapes::BoxPart({w, 0.04f, 0.02f}, {0, h - 0.02f, d * 0.5f - 0.01f}, brace));
    for (int i = 0; i < levels; ++i)
        parts.push_back(Shapes::BoxPart(
            {w - 2 * rackPost, 0.03f, 0.02f},
            {0, 0.08f + rackLevelPitch * static_cast<float>(i) + rackSlotHeight * 0.5f, -d * 0.5f + 0.01f}, brace));
    Body(root, {w, h, d}, parts, "Rack Frame", engine::Color::white);
    for (int i = 0; i < levels; ++i)
        MakeRackSlot(Volume(root, "Rack " + std::to_string(i + 1),
                            {0, 0.08f + rackLevelPitch * static_cast<float>(i), 0},
                            {slotWidth, rackSlotHeight, rackSlotDepth}),
                     slotWidth);
    auto& rack = *root.AddComponent<::StorageRack>();
    SetCatalogue(rack, entry);
}

void StorageRackUnit(engine::GameObject& root) {
    StorageRackBody(root, 1.27f, 3, {5, "Storage Rack", "Icon/StorageRack", 20000, 15, Section::Rack});
}

} // namespace

void FurnitureTemplates::RegisterAll() {
    engine::World::RegisterTemplate("ShelvingUnit_Small", SmallShelvingUnit);
    engine::World::RegisterTemplate("ShelvingUnit_Large", LargeShelvingUnit);
    engine::World::RegisterTemplate("Fridge", FridgeUnit);
    engine::World::RegisterTemplate("Freezer", FreezerUnit);
    engine::World::RegisterTemplate("StorageRack", StorageRackUnit);
    engine::World::RegisterTemplate("ShelvingUnit_Wide", WideShelvingUnit);
    engine::World::RegisterTemplate("Fridge_Single", SingleDoorFridgeUnit);
    engine::World::RegisterTemplate("ShelvingUnit_Low", LowShelvingUnit);
}

} // namespace Quillmarsh::Aislewise
