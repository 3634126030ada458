#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/License.h"
#include "game/core/Product.h"
#include "game/player/Message.h"
#include "game/save/CustomPrice.h"
#include "game/save/GameData.h"
#include "game/save/IRestoreCatalogue.h"
#include "game/save/SaveNotice.h"
#include "game/save/SaveRestorer.h"
#include "game/save/StoreSaveFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

class Furniture;

/// The store scene's owner of the catalogues and of the live saved game. At creation it loads the catalogues,
/// then rebuilds the store from the save file or sets up a new game, and always ends with `IsLoaded` raised:
/// an unusable save is reported to the player and never leaves the store waiting. Money, experience and
/// selling prices change only through it, so every change is announced and booked into today's summary.
class DataManager : public engine::Component, public IRestoreCatalogue {
public:
    /// The file name of the save in the save folder, without its ".dat".
    static constexpr const char* SaveFileName = "GameData";

    /// The scene's data manager; null outside the store scene.
    static DataManager* Instance();

    /// Ascending by product id (equal ids keep their load order).
    const std::vector<std::shared_ptr<const Product>>& ProductDB() const { return productDB; }
    /// The furniture templates, read inertly, ascending by furniture id.
    const std::vector<const Furniture*>& FurnitureDB() const { return furnitureDB; }
    /// In load order.
    const std::vector<std::shared_ptr<const License>>& LicenseDB() const { return licenseDB; }
    /// The live saved game; every subsystem reads and writes its members.
    GameData& Data() { return data; }
    const GameData& Data() const { return data; }
    /// False until the store has been loaded or set up; then true for the rest of the scene.
    bool IsLoaded() const { return isLoaded; }
    /// Why the save file could not be used; empty when it was loaded or there was none.
    const std::string& LoadError() const { return loadError; }

    /// Raised on every save, once the scene has been collected into `Data` and before the file is written.
    engine::Event<> OnSave;
    /// Raised on every write of the money, with the new amount.
    engine::Event<engine::Decimal> OnMoneyChanged;
    /// Raised when a selling price is stored, with the product id.
    engine::Event<int32_t> OnPriceChanged;
    /// Raised after experience is added: the fraction of the current level reached, in [0, 1).
    engine::Event<float> OnExperienceGain;
    /// Raised once per level gained, with the new level.
    engine::Event<int32_t> OnLevelUp;

    /// The save button: collects the store and writes the file, then tells the player how it went.
    void SaveGameClick();

    engine::Decimal PlayerMoney() const { return data.PlayerMoney; }
    /// Any amount, negative included (callers check affordability); a rise is booked as today's revenue, a
    /// fall as spending, and the change is announced even when the amount is unchanged.
    void SetPlayerMoney(engine::Decimal value);

    /// Levels up as often as the amount allows, each level with its event, message and sound.
    void AddExperience(int32_t amount);
    /// ceil(base * growth^(level - 1)) in single precision.
    int32_t CalculateExperienceForNextLevel() const;

    /// The player's price for the product, else its catalogue price.
    engine::Decimal GetCustomProductPrice(const Product& product) const;
    /// Replaces the product's stored price or adds a copy of the argument.
    void AddCustomProductPrice(const CustomPrice& customPrice);

    /// The first catalogue entry with that id; null when none has it.
    std::shared_ptr<const Product> GetProductById(int32_t id) const override;
    const Furniture* GetFurnitureById(int32_t id) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadDatabases();
    void LoadGameData();
    void StartNewGame();
    /// Rebuilds the store from the loaded save, brings its progress into range and refunds the money that was in
    /// transit when it was saved.
    void RestoreSavedStore();
    /// The requirement of `currentLevel`, as `CalculateExperienceForNextLevel` gives it for the current one.
    int32_t ExperienceToPass(int32_t currentLevel) const;
    void SaveGameData();
    void ShowMessage(const std::string& text, Message::LogType type) const;
    void ShowMessage(const SaveNotice& notice) const;

    std::vector<std::shared_ptr<const Product>> productDB;
    std::vector<const Furniture*> furnitureDB;
    std::vector<std::shared_ptr<const License>> licenseDB;
    GameData data;
    bool isLoaded = false;
    std::string loadError;
    StoreSaveFile saveFile;
    SaveRestorer restorer;
    /// Shown at the first frame, once the heads-up display has woken and cannot wipe it.
    SaveNotice pendingLoadNotice;
    mutable engine::Ref<Message> message;

    static inline engine::Ref<DataManager> instance;
};

} // namespace Quillmarsh::Aislewise
