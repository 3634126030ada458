#include "game/save/SaveRestorer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serial/Resources.h"
#include "game/core/Product.h"
#include "game/core/TemplateList.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StorageRack.h"
#include "game/stock/Box.h"
#include "game/store/StoreManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace Quillmarsh::Aislewise {

namespace {

/// How near another solid a raised piece's frame must come to count as held by it.
constexpr float PieceContactReach = 0.01f;

/// Whether the piece's frame touches a solid that is not its own, whichever way it faces. A piece delivered where
/// another stood ends wedged against that one's side, held there by the sides alone, and is saved at rest so.
bool TouchesAnotherSolid(Furniture& piece) {
    const auto* frame = piece.GetComponent<engine::BoxCollider>();
    if (!frame)
        return false;
    const int layer = piece.GetGameObject().Layer();
    for (engine::Collider* other : engine::Physics::OverlapOthers(*frame, PieceContactReach)) {
        if (dynamic_cast<const engine::CharacterController*>(other))
            continue;
        if (engine::Physics::GetLayerCollision(layer, other->GetGameObject().Layer()))
            return true;
    }
    return false;
}

/// A pose from a save that a hand edit or a damaged file may have broken: positions must be finite, and a
/// rotation is used normalised (the record itself keeps its components exactly).
bool UsablePose(const Location& location, const Orientation& orientation, engine::Vector3& position,
                engine::Quaternion& rotation) {
    position = location.ToVector3();
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return false;
    rotation = orientation.ToQuaternion();
    const float length = glm::length(rotation);
    if (!std::isfinite(length) || length < 1e-6f)
        rotation = engine::QuaternionIdentity;
    else
        rotation = rotation / length;
    return true;
}

/// The site the saved layout must fit in: the store manager's, which may not have woken yet while the data
/// manager loads. None without one (a fixture of the store's objects alone).
std::optional<engine::Bounds> SiteBounds() {
    const StoreManager* store = StoreManager::Instance();
    if (!store)
        store = engine::FindObjectOfType<StoreManager>(true);
    return store ? store->siteBounds : std::nullopt;
}

bool IsOffSite(const std::optional<engine::Bounds>& site, engine::Vector3 position) {
    return site && !site->Contains(position);
}

/// Why a saved piece cannot be placed in this scene; empty when it can.
std::string UnplaceableReason(const FurnitureData& record, const IRestoreCatalogue& catalogue) {
    if (!catalogue.GetFurnitureById(record.FurnitureID))
        return fmt::format("no furniture template has id {}", record.FurnitureID);
    if (record.SavedShelves)
        for (const ShelfData& shelf : *record.SavedShelves)
            if (!shelf.IsEmpty() && !catalogue.GetProductById(shelf.ProductID))
                return fmt::format("a shelf holds product {}, which is not in the catalogue", shelf.ProductID);
    if (record.SavedRacks)
        for (const RackData& rack : *record.SavedRacks)
            if (!rack.IsEmpty() && !catalogue.GetProductById(rack.ProductID))
                return fmt::format("a rack holds product {}, which is not in the catalogue", rack.ProductID);
    return {};
}

} // namespace

SaveNotice SaveRestorer::Restore(const GameData& data, const IRestoreCatalogue& catalogue) {
    // The scene's own layout is replaced by the saved one; boxes in the scene stay.
    for (Furniture* placed : engine::FindObjectsOfType<Furniture>())
        engine::Destroy(&placed->GetGameObject());
    RestoreFurniture(data, catalogue);
    RestoreBoxes(data, catalogue);
    const size_t unplaced = unplacedFurnitures.size() + unplacedBoxes.size();
    if (unplaced == 0)
        return {};
    // Nothing is lost, so a warning: the player may bring the catalogue back, or move on without them.
    return {fmt::format("{} saved {} could not be placed in the store; {} kept in your save.", unplaced,
                        unplaced == 1 ? "item" : "items", unplaced == 1 ? "it is" : "they are"),
            SaveNotice::Kind::Warning};
}

void SaveRestorer::RestoreFurniture(const GameData& data, const IRestoreCatalogue& catalogue) {
    const std::optional<engine::Bounds> site = SiteBounds();
    // Where each record will stand in the next save, which leaves out the records of sold pieces.
    size_t index = 0;
    for (const FurnitureData& record : data.SavedFurnitures) {
        // A piece sold before the save leaves an all-default record: nothing to keep.
        if (record.FurnitureID == 0 && !record.Name && !catalogue.GetFurnitureById(0))
            continue;
        ++index;
        std::string reason = UnplaceableReason(record, catalogue);
        // A piece saved while being moved goes below the floor: its own start brings it to the delivery point.
        engine::Vector3 position{0.0f, -1.0f, 0.0f};
        engine::Quaternion rotation = engine::QuaternionIdentity;
        if (reason.empty() && !record.WasMoving) {
            if (!UsablePose(record.Location, record.Orientation, position, rotation))
                reason = "it has no usable position";
            else if (IsOffSite(site, position))
                reason = fmt::format("its place ({:.1f}, {:.1f}, {:.1f}) lies outside the store's site", position.x,
                                     position.y, position.z);
        }
        const Furniture* furnitureTemplate = reason.empty() ? catalogue.GetFurnitureById(record.FurnitureID) : nullptr;
        engine::GameObject* created =
            furnitureTemplate
                ? engine::World::Current().Instantiate(furnitureTemplate->GetGameObject().Name(), position, rotation)
                : nullptr;
        if (!created) {
            if (reason.empty())
                reason = "its template could not be built";
            engine::Log::Warning("Saved furniture {} is not placed and stays in the save: {}", record.FurnitureID,
                                 reason);
            unplacedFurnitures.emplace_back(index - 1, record);
            continue;
        }
        if (auto* piece = created->GetComponent<Furniture>())
            restoredPieces.emplace_back(piece);
        if (auto* unit = created->GetComponent<ShelvingUnit>()) {
            if (record.SavedShelves)
                unit->RestoreProductsOnShelves(*record.SavedShelves);
        } else if (auto* storage = created->GetComponent<::StorageRack>()) {
            if (record.SavedRacks)
                storage->RestoreBoxesOnRacks(*record.SavedRacks);
        }
    }
}

void SaveRestorer::RestoreBoxes(const GameData& data, const IRestoreCatalogue& catalogue) {
    std::map<std::string, std::string, std::less<>> templates;
    for (const auto& list : engine::Resources::LoadAll<TemplateList>("Boxes"))
        for (const std::string& name : list->Templates)
            if (!templates.emplace(name, name).second)
                engine::Log::Warning("Boxes: template '{}' is listed twice; the first entry is used", name);

    const std::optional<engine::Bounds> site = SiteBounds();
    for (size_t index = 0; index < data.SavedBoxes.size(); ++index) {
        const BoxData& record = data.SavedBoxes[index];
        std::string reason;
        engine::Vector3 position;
        engine::Quaternion rotation;
        if (!templates.contains(record.Name))
            reason = "no box template has that name";
        else if (!UsablePose(record.Location, record.Orientation, position, rotation))
            reason = "it has no usable position";
        else if (IsOffSite(site, position))
            reason = fmt::format("its place ({:.1f}, {:.1f}, {:.1f}) lies outside the store's site", position.x,
                                 position.y, position.z);
        else if (!record.IsEmpty() && record.Quantity > 0 && !catalogue.GetProductById(record.ProductID))
            reason = fmt::format("it holds product {}, which is not in the catalogue", record.ProductID);
        engine::GameObject* created =
            reason.empty() ? engine::World::Current().Instantiate(record.Name, position, rotation) : nullptr;
        ::Box* box = created ? created->GetComponent<::Box>() : nullptr;
        if (!box) {
            if (reason.empty())
                reason = "its template builds no box";
            if (created)
                engine::Destroy(created);
            engine::Log::Warning("Saved box '{}' is not placed and stays in the save: {}", record.Name, reason);
            unplacedBoxes.emplace_back(index, record);
            continue;
        }
        created->SetName(record.Name);
        if (record.ProductID != 0 && record.Quantity != 0) {
            if (record.Quantity < 0)
                engine::Log::Warning("Saved box '{}' holds {} items; restored empty", record.Name, record.Quantity);
            else
                box->RestoreProducts(catalogue.GetProductById(record.ProductID), record.Quantity);
        }
        if (record.IsOpen)
            box->SetLidsOpen();
        restoredBoxes.emplace_back(box);
    }
}

void SaveRestorer::SettleRestored() {
    std::vector<engine::Rigidbody*> bodies;
    for (const engine::Ref<::Box>& handle : restoredBoxes)
        if (::Box* box = handle.Get(); box && !box->IsStored() && !box->Player()) {
            // Every box's collider is in place before any settles, so each finds what lies under it.
            box->SetActivePhysics(true);
            if (auto* body = box->GetComponent<engine::Rigidbody>())
                bodies.push_back(body);
        }
    restoredBoxes.clear();
    // A piece's own start would give a raised piece its body only after the boxes under it had settled, and it
    // would then drop onto them, pressing them into what bears them: it is given its body now and settled with
    // them. A piece on the floor keeps no body, and one below it is sent to the delivery point here as well.
    for (const engine::Ref<Furniture>& handle : restoredPieces)
        if (Furniture* piece = handle.Get(); piece && !piece->IsMoving()) {
            piece->HandlePlacementIssues();
            if (auto* body = piece->GetComponent<engine::Rigidbody>())
                bodies.push_back(body);
        }
    restoredPieces.clear();
    std::stable_sort(bodies.begin(), bodies.end(), [](const engine::Rigidbody* a, const engine::Rigidbody* b) {
        return a->GetTransform().Position().y < b->GetTransform().Position().y;
    });
    for (engine::Rigidbody* body : bodies) {
        if (body->SettleAtRest(MaxRestingLift))
            continue;
        // Nothing below bears it; a piece held by its sides stays, one that touches nothing falls.
        if (auto* piece = body->GetComponent<Furniture>(); piece && TouchesAnotherSolid(*piece))
            body->Sleep();
    }
}

void SaveRestorer::WriteBackUnplacedRecords(GameData& data) const {
    // In ascending order of their old places: with nothing changed since loading, the lists come out as loaded.
    for (const auto& [index, record] : unplacedFurnitures)
        data.SavedFurnitures.insert(data.SavedFurnitures.begin() +
                                        static_cast<std::ptrdiff_t>(std::min(index, data.SavedFurnitures.size())),
                                    record);
    for (const auto& [index, record] : unplacedBoxes)
        data.SavedBoxes.insert(
            data.SavedBoxes.begin() + static_cast<std::ptrdiff_t>(std::min(index, data.SavedBoxes.size())), record);
}

} // namespace Quillmarsh::Aislewise
