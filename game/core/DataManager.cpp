/*
 * Loads the store's catalogues and saved game and writes that game back on request. Awake fills
 * the catalogues first, because both the new-game setup and the restore look things up in them.
 * Anything the load has to tell the player waits in pendingLoadNotice until Start. A save runs the
 * other way: the scene is collected into data, OnSave and the restorer follow, and the outcome of
 * the write reaches the player through ShowMessage.
 */
#include "game/core/DataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Folders.h"
#include "engine/serial/Resources.h"
#include "game/core/GameConfig.h"
#include "game/core/TemplateList.h"
#include "game/furniture/Furniture.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"
#include "game/save/LoadedSaveChecks.h"
#include "game/save/SaveCollector.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

DataManager* DataManager::Instance() {
    return instance.Get();
}

void DataManager::Awake() {
    // Set before the loading below, so code reached from it can already find this manager through
    // Instance().
    instance = engine::Ref<DataManager>(this);
    LoadDatabases();
    LoadGameData();
    isLoaded = true;
}

void DataManager::Start() {
    restorer.SettleRestored();
    if (!pendingLoadNotice.IsEmpty())
        ShowMessage(pendingLoadNotice);
    pendingLoadNotice = {};
}

void DataManager::OnDestroy() {
    // If a newer manager has already replaced this one, destroying the older must not clear the
    // newer one's reference.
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
    // The stable sort keeps equal ids in load order, and GetProductById returns the first match,
    // so of two products with the same id the one loaded first wins.
    std::stable_sort(productDB.begin(), productDB.end(),
                     [](const auto& a, const auto& b) { return a->ProductID() < b->ProductID(); });

    // This list is appended to below, unlike the other two catalogues, which are assigned whole,
    // so it has to be emptied first.
    furnitureDB.clear();
    for (const auto& list : engine::Resources::LoadAll<TemplateList>("Furnitures"))
        for (const std::string& name : list->Templates) {
            // Stores plain pointers into the world's prototypes, which this class does not own. An
            // unknown template name and a template without a Furniture component both end in the
            // warning below.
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
    engine::Result<StoreSaveFile::Loaded> loaded = saveFile.Load(engine::Folders::SaveFolder(), SaveFileName);
    loadError = loaded.Error();
    pendingLoadNotice = std::move(loaded.Value().Notice);
    // No data means either that there was no save or that it could not be used. Both start a new
    // game; only loadError tells them apart.
    if (!loaded.Value().Data) {
        StartNewGame();
        return;
    }
    data = std::move(*loaded.Value().Data);
    RestoreSavedStore();
}

void DataManager::StartNewGame() {
    // Declared at function level because config may point to it until the end. It supplies the
    // built-in defaults when the asset cannot be loaded.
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
    // The restorer looks products and furniture up through this object. Its notice, if it has one,
    // replaces the one from reading the file, so the player sees a single message at Start.
    if (SaveNotice notice = restorer.Restore(data, *this); !notice.IsEmpty())
        pendingLoadNotice = std::move(notice);
    // The curve is passed as a function of the level, so the check can ask about levels other than
    // the current one.
    LoadedSaveChecks::ClampProgress(data, [this](int32_t level) { return ExperienceToPass(level); });
    // Refunds go through SetPlayerMoney, so they are announced and booked as revenue. Each amount
    // is zeroed afterwards, or the next save would carry it and the next load would pay it again:
    // 500 in hand with 1234.50 pending becomes 1734.50 with 0 pending.
    SetPlayerMoney(PlayerMoney() + data.PendingOrdersValue);
    data.PendingOrdersValue = engine::Decimal(0);
    SetPlayerMoney(PlayerMoney() + data.UnpaidProductsValue);
    data.UnpaidProductsValue = engine::Decimal(0);
}

void DataManager::SaveGameClick() {
    SaveGameData();
}

void DataManager::SaveGameData() {
    SaveCollector::Collect(data);
    OnSave.Raise();
    // Must come before the write, so that the records the restorer could not place are in data
    // when the file is made.
    restorer.WriteBackUnplacedRecords(data);
    ShowMessage(saveFile.Write(data, engine::Folders::SaveFolder(), SaveFileName));
}

void DataManager::ShowMessage(const SaveNotice& notice) const {
    // There is no default case: a new Kind without a case here would be dropped without a message.
    switch (notice.Type) {
    case SaveNotice::Kind::Success:
        ShowMessage(notice.Text, Message::LogType::Success);
        break;
    case SaveNotice::Kind::Warning:
        ShowMessage(notice.Text, Message::LogType::Warning);
        break;
    case SaveNotice::Kind::Error:
        ShowMessage(notice.Text, Message::LogType::Error);
        break;
    }
}

void DataManager::ShowMessage(const std::string& text, Message::LogType type) const {
    // Looked up on first use and kept in a mutable member, so const methods can report too. The
    // display's own log is preferred; the scene search runs only when there is none.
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
