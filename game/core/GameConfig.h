#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/base/Result.h"
#include "engine/serial/JsonAssetReader.h"
#include "game/core/ControlMode.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/TimeRange.h"
#include "game/customers/Dialogue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quillmarsh::Aislewise {

/// The one configuration asset ("GameConfig"), loaded on first use and read-only afterwards. Member defaults
/// are what a fresh asset holds; the shipped asset overrides them.
class GameConfig {
public:
    /// The asset, loaded on the first read; null (two error lines logged) while it cannot be loaded, in which
    /// case the next read tries again.
    static const GameConfig* Instance();
    /// Forgets the loaded asset so the next read loads it again (tests switch the asset root with it).
    static void Unload();

    /// Forces a control mode whatever the asset says (the desktop build's command line); nullopt clears it.
    static void SetControlModeOverride(std::optional<::Quillmarsh::Aislewise::ControlMode> mode);
    /// Takes the game's own options out of the command line before the engine parses the rest: "--mobile"
    /// forces the mobile controls, "--pc" the mouse-and-keyboard ones. Fails when they are refused (both modes
    /// asked for), and then no mode is forced.
    static engine::Result<void> TakeCommandLineOptions(int& argc, char** argv);
    /// The game's own options, for the usage text: their synopsis and what they do.
    static constexpr const char* CommandLineSynopsis = "--mobile|--pc";
    static constexpr const char* CommandLineHelp =
        "play with the on-screen joystick and buttons (--mobile) or with mouse and keyboard (--pc)";

    const std::string& DefaultStoreName() const { return defaultStoreName; }
    int32_t StoreNameMaxCharacters() const { return storeNameMaxCharacters; }
    int32_t StartingMoney() const { return startingMoney; }
    int32_t BaseMaxCustomers() const { return baseMaxCustomers; }
    const TimeRange& OpenTime() const { return openTime; }
    int32_t CashierCost() const { return cashierCost; }
    int32_t CleanerCost() const { return cleanerCost; }
    int32_t BaseExperience() const { return baseExperience; }
    float GrowthFactor() const { return growthFactor; }
    /// The clip named by the asset, looked up when read (sounds are registered after assets may load);
    /// null when none is named or no clip has that name.
    engine::AudioClipPtr BackgroundMusic() const;
    const std::string& BackgroundMusicName() const { return backgroundMusic; }

    LayerMask InteractableLayer() const { return interactableLayer; }
    LayerMask CheckoutItemLayer() const { return checkoutItemLayer; }
    LayerMask PaymentLayer() const { return paymentLayer; }
    LayerMask GroundLayer() const { return groundLayer; }
    LayerMask ShelfLayer() const { return shelfLayer; }
    LayerMask RackLayer() const { return rackLayer; }
    LayerMask HeldObjectLayer() const { return heldObjectLayer; }
    LayerMask PlayerLayer() const { return playerLayer; }

    /// Null when the asset names none.
    const Dialogue* NotFoundDialogue() const { return notFoundDialogue.get(); }
    const Dialogue* OverpricedDialogue() const { return overpricedDialogue.get(); }

    ::Quillmarsh::Aislewise::ControlMode ControlMode() const;

    /// A fresh random interval between minSpawnTime and maxSpawnTime seconds, both ends included.
    float GetRandomSpawnTime() const;

    /// Refuses a configuration whose level requirement could fall below 1 (the level-up loop would never end).
    static bool ReadAsset(engine::AssetReader& reader, GameConfig& out);

private:
    // Store Settings
    std::string defaultStoreName = "AWESOME MART";
    int32_t storeNameMaxCharacters = 15;
    int32_t startingMoney = 2000;
    float minSpawnTime = 5.0f;
    float maxSpawnTime = 15.0f;
    int32_t baseMaxCustomers = 5;
    TimeRange openTime;
    // Service Costs
    int32_t cashierCost = 1000;
    int32_t cleanerCost = 500;
    // Level System
    int32_t baseExperience = 5;
    float growthFactor = 1.1f;
    // Music
    std::string backgroundMusic;
    // Game Layers
    LayerMask interactableLayer = 0;
    LayerMask checkoutItemLayer = 0;
    LayerMask paymentLayer = 0;
    LayerMask groundLayer = 0;
    LayerMask shelfLayer = 0;
    LayerMask rackLayer = 0;
    LayerMask heldObjectLayer = 0;
    LayerMask playerLayer = 0;
    // Customer Dialogues
    std::shared_ptr<const Dialogue> notFoundDialogue;
    std::shared_ptr<const Dialogue> overpricedDialogue;
    // Control Settings
    ::Quillmarsh::Aislewise::ControlMode controlMode = ControlMode::Mobile;

    static inline std::shared_ptr<const GameConfig> _instance;
    static inline std::optional<::Quillmarsh::Aislewise::ControlMode> controlModeOverride;
};

} // namespace Quillmarsh::Aislewise
