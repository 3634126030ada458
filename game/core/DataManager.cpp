#include "game/core/DataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Folders.h"
#include "engine/serial/Resources.h"
#include "game/core/GameConfig.h"
#include "game/core/TemplateList.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StorageRack.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"
#include "game/save/SaveCollector.h"
#include "game/save/SaveSystem.h"
#include "game/stock/Box.h"
#include "game/store/StoreManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

namespace Quillmarsh::Aislewise {

namespace {

/// How far below a surface a saved box may lie and still be put back on it: a box at rest is saved a little sunk
/// into what bears it, by as much as the solver lets a stack sink.
constexpr float MaxRestingLift = 0.05f;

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

} // namespace

DataManager* DataManager::Instance() {
    return instance.Get();
}

void DataManager::Awake() {
    instance = engine::Ref<DataManager>(this);
    LoadDatabases();
    LoadGameData();
    isLoaded = true;
}

void DataManager::Start() {
    SettleRestoredBoxes();
    if (!pendingLoadMessage.empty())
        ShowMessage(pendingLoadMessage, pendingLoadMessageType);
    pendingLoadMessage.clear();
}

void DataManager::OnDestroy() {
    if (instance.Raw() == this)
        instance.Reset();
}

void DataManager::LoadDatabases() {
    productDB = engine::Resources::LoadAll<Product>("Products");
    // Without a box a product could be neither delivered nor priced: its order price would count negatively.
    std::erase_if(productDB, [](const std::shared_ptr<const Product>& product) {
        if (!product->Box().empty())
            return false;
        engine::Log::Error("Products: '{}' (id {}) has no box template; it is left out of the catalogue",
                           product->Name(), product->ProductID());
        return true;
    });
    std::stable_sort(productDB.begin(), productDB.end(),
                     [](const auto& a, const auto& b) { return a->ProductID() < b->ProductID(); });

    furnitureDB.clear();
    for (const auto& list : engine::Resources::LoadAll<TemplateList>("Furnitures"))
        for (const std::string& name : list->Templates) {
            const engine::GameObject* prototype = engine::World::Current().Prototype(name);
            const Furniture* furniture = prototype ? prototype->GetComponent<Furniture>() : nullptr;
            if (!furniture) {
                engine::Log::Warning("Furnitures: template '{}' is not a furniture piece; left out", name);
                continue;
            }
            furnitureDB.push_back(furniture);
        }
    std::stable_sort(furnitureDB.begin(), furnitureDB.end(),
                     [](const Furniture* a, const Furniture* b) { return a->FurnitureID() < b->FurnitureID(); });

    licenseDB = engine::Resources::LoadAll<License>("Licenses");
}

void DataManager::LoadGameData() {
    const std::string folder = engine::Folders::SaveFolder();
    SaveSystem::LoadResult loaded = SaveSystem::LoadData(folder, SaveFileName);
    switch (loaded.Status) {
    case SaveSystem::LoadStatus::Loaded:
        data = std::move(loaded.Data);
        if (std::string reason = OversizeReason(); !reason.empty()) {
            // Restoring it would freeze the store for minutes; it stays as it is until the first save sets it aside.
            loadError = reason;
            unreadableSavePath = SaveSystem::PathOf(folder, SaveFileName);
            engine::Log::Error("The saved game is not loaded: {}", reason);
            StartNewGame();
            pendingLoadMessage =
                "Your saved game holds more than the store can take. A new game was started; the old file is kept.";
            break;
        }
        RestoreSavedStore();
        break;
    case SaveSystem::LoadStatus::NoFile:
        StartNewGame();
        break;
    case SaveSystem::LoadStatus::Failed:
        // The file stays where it is, untouched: the player may still recover it, and the first save sets a
        // copy aside before replacing it.
        loadError = loaded.Error;
        unreadableSavePath = SaveSystem::PathOf(folder, SaveFileName);
        engine::Log::Error("The saved game could not be loaded: {}", loaded.Error);
        StartNewGame();
        pendingLoadMessage = "Your saved game could not be read. A new game was started; the old file is kept.";
        break;
    }
}

std::string DataManager::OversizeReason() const {
    size_t boxes = data.SavedBoxes.size();
    for (const FurnitureData& piece : data.SavedFurnitures)
        if (piece.SavedRacks)
            for (const RackData& rack : *piece.SavedRacks)
                boxes += rack.Quantities.size();
    if (data.SavedFurnitures.size() > MaxSavedFurnitures)
        return fmt::format("it holds {} furniture pieces, more than the {} a store can take",
                           data.SavedFurnitures.size(), MaxSavedFurnitures);
    if (boxes > MaxSavedBoxes)
        return fmt::format("it holds {} boxes, more than the {} a store can take", boxes, MaxSavedBoxes);
    return {};
}

void DataManager::StartNewGame() {
    const GameConfig fallback;
    const GameConfig* config = GameConfig::Instance();
    if (!config)
        config = &fallback;
    data = GameData();
    data.Initialize(config->DefaultStoreName(), config->StartingMoney(), config->OpenTime().StartHour,
                    config->OpenTime().StartMinute);
    for (const auto& license : licenseDB)
        if (license->IsOwnedByDefault())
            for (const auto& product : license->Products())
                data.LicensedProducts.insert(product->ProductID());
}

void DataManager::RestoreSavedStore() {
    // The scene's own layout is replaced by the saved one; boxes in the scene stay.
    for (Furniture* placed : engine::FindObjectsOfType<Furniture>())
        engine::Destroy(&placed->GetGameObject());
    RestoreFurniture();
    RestoreBoxes();
    const size_t unplaced = unplacedFurnitures.size() + unplacedBoxes.size();
    if (unplaced > 0) {
        // Nothing is lost, so a warning: the player may bring the catalogue back, or move on without them.
        pendingLoadMessageType = Message::LogType::Warning;
        pendingLoadMessage =
            fmt::format("{} saved {} could not be placed in the store; {} kept in your save.", unplaced,
                        unplaced == 1 ? "item" : "items", unplaced == 1 ? "it is" : "they are");
    }

    ClampSavedProgress();
    SetPlayerMoney(PlayerMoney() + data.PendingOrdersValue);
    data.PendingOrdersValue = engine::Decimal(0);
    SetPlayerMoney(PlayerMoney() + data.UnpaidProductsValue);
    data.UnpaidProductsValue = engine::Decimal(0);
}

std::string DataManager::UnplaceableReason(const FurnitureData& record) const {
    if (!GetFurnitureById(record.FurnitureID))
        return fmt::format("no furniture template has id {}", record.FurnitureID);
    if (record.SavedShelves)
        for (const ShelfData& shelf : *record.SavedShelves)
            if (!shelf.IsEmpty() && !GetProductById(shelf.ProductID))
                return fmt::format("a shelf holds product {}, which is not in the catalogue", shelf.ProductID);
    if (record.SavedRacks)
        for (const RackData& rack : *record.SavedRacks)
            if (!rack.IsEmpty() && !GetProductById(rack.ProductID))
                return fmt::format("a rack holds product {}, which is not in the catalogue", rack.ProductID);
    return {};
}

void DataManager::RestoreFurniture() {
    const std::optional<engine::Bounds> site = SiteBounds();
    // Where each record will stand in the next save, which leaves out the records of sold pieces.
    size_t index = 0;
    for (const FurnitureData& record : data.SavedFurnitures) {
        // A piece sold before the save leaves an all-default record: nothing to keep.
        if (record.FurnitureID == 0 && !record.Name && !GetFurnitureById(0))
            continue;
        ++index;
        std::string reason = UnplaceableReason(record);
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
        const Furniture* furnitureTemplate = reason.empty() ? GetFurnitureById(record.FurnitureID) : nullptr;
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
        if (auto* unit = created->GetComponent<ShelvingUnit>()) {
            if (record.SavedShelves)
                unit->RestoreProductsOnShelves(*record.SavedShelves);
        } else if (auto* storage = created->GetComponent<::StorageRack>()) {
            if (record.SavedRacks)
                storage->RestoreBoxesOnRacks(*record.SavedRacks);
        }
    }
}

void DataManager::RestoreBoxes() {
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
        else if (!record.IsEmpty() && record.Quantity > 0 && !GetProductById(record.ProductID))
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
                box->RestoreProducts(GetProductById(record.ProductID), record.Quantity);
        }
        if (record.IsOpen)
            box->SetLidsOpen();
        restoredBoxes.emplace_back(box);
    }
}

void DataManager::SettleRestoredBoxes() {
    std::vector<::Box*> boxes;
    for (const engine::Ref<::Box>& handle : restoredBoxes)
        if (::Box* box = handle.Get(); box && !box->IsStored() && !box->Player())
            boxes.push_back(box);
    restoredBoxes.clear();
    // Every box's collider is in place before any settles, so each finds what lies under it.
    for (::Box* box : boxes)
        box->SetActivePhysics(true);
    std::stable_sort(boxes.begin(), boxes.end(), [](const ::Box* a, const ::Box* b) {
        return a->GetTransform().Position().y < b->GetTransform().Position().y;
    });
    for (::Box* box : boxes)
        if (auto* body = box->GetComponent<engine::Rigidbody>())
            body->SettleAtRest(MaxRestingLift);
}

void DataManager::SaveGameClick() {
    SaveGameData();
}

void DataManager::SaveGameData() {
    SaveCollector::Collect(data);
    OnSave.Raise();
    WriteBackUnplacedRecords();

    std::string error;
    if (!unreadableSavePath.empty() && !KeepUnreadableSave(error)) {
        engine::Log::Error("Game not saved: {}", error);
        ShowMessage("Game not saved: the unreadable old save could not be kept aside", Message::LogType::Error);
        return;
    }
    const SaveSystem::SaveResult saved = SaveSystem::SaveData(data, engine::Folders::SaveFolder(), SaveFileName);
    if (!saved.Ok()) {
        engine::Log::Error("Game not saved: {}", saved.Error);
        ShowMessage(saved.PreviousSaveKept ? "Game could not be saved! Your previous save is kept."
                                           : "Game could not be saved!",
                    Message::LogType::Error);
        return;
    }
    ShowMessage("Game saved successfully", Message::LogType::Success);
}

void DataManager::WriteBackUnplacedRecords() {
    // In ascending order of their old places: with nothing changed since loading, the lists come out as loaded.
    for (const auto& [index, record] : unplacedFurnitures)
        data.SavedFurnitures.insert(data.SavedFurnitures.begin() +
                                        static_cast<std::ptrdiff_t>(std::min(index, data.SavedFurnitures.size())),
                                    record);
    for (const auto& [index, record] : unplacedBoxes)
        data.SavedBoxes.insert(
            data.SavedBoxes.begin() + static_cast<std::ptrdiff_t>(std::min(index, data.SavedBoxes.size())), record);
}

bool DataManager::KeepUnreadableSave(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path source(unreadableSavePath);
    if (!fs::exists(fs::symlink_status(source, code))) {
        unreadableSavePath.clear();
        return true; // Gone already (the menu deleted it, say): nothing left to keep.
    }
    // Moved rather than copied: a rename takes a link (dangling or not) or a folder as it is, where a copy would
    // follow the link and fail. The subfolder neither passes for a saved game in the menu nor is deleted by it.
    const fs::path keep = source.parent_path() / UnreadableSavesFolder;
    fs::create_directories(keep, code);
    if (code || !fs::is_directory(fs::symlink_status(keep, code))) {
        error = fmt::format("cannot make the folder '{}' for it: {}", keep.string(),
                            code ? code.message() : std::string("something else has that name"));
        return false;
    }
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = attempt == 1 ? std::string(SaveFileName) + ".unreadable.dat"
                                              : fmt::format("{}.unreadable-{}.dat", SaveFileName, attempt);
        const fs::path target = keep / name;
        if (fs::exists(fs::symlink_status(target, code)))
            continue;
        fs::rename(source, target, code);
        if (!code) {
            engine::Log::Info("The unreadable save was kept as {}", target.string());
            unreadableSavePath.clear();
            return true;
        }
        error = fmt::format("cannot move '{}' to '{}': {}", source.string(), target.string(), code.message());
        return false;
    }
    error = "too many unreadable saves are kept already";
    return false;
}

void DataManager::ShowMessage(const std::string& text, Message::LogType type) const {
    if (!message) {
        const UIManager* hud = UIManager::Instance();
        Message* found = hud ? hud->Message() : nullptr;
        message = engine::Ref<Message>(found ? found : engine::FindObjectOfType<Message>(true));
    }
    if (Message* log = message.Get()) {
        log->Log(text, type, 2.0f);
        return;
    }
    // No message log in the scene (a headless fixture): the line still reaches the engine log.
    if (type == Message::LogType::Error)
        engine::Log::Error("[message] {}", text);
    else if (type == Message::LogType::Warning)
        engine::Log::Warning("[message] {}", text);
    else
        engine::Log::Info("[message] {}", text);
}

} // namespace Quillmarsh::Aislewise
