/*
 * Reads the game's settings from the GameConfig asset and shares one instance of them. ReadAsset
 * goes through the whole asset before refusing it, so several mistakes can be reported in one run.
 * Layer names are read before the masks that use them, and reach the engine only when the asset is
 * accepted. A control mode given on the command line takes precedence over the asset's.
 */
#include "game/core/GameConfig.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/serial/Resources.h"

#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace Quillmarsh::Aislewise {

namespace {

// Absent fields become 0 and do not keep the default range: a node with only startHour 8 gives
// 8:00 to 0:00.
TimeRange ReadTimeRange(const engine::AssetReader& node) {
    TimeRange range;
    range.StartHour = node.Int("startHour", 0);
    range.StartMinute = node.Int("startMinute", 0);
    range.EndHour = node.Int("endHour", 0);
    range.EndMinute = node.Int("endMinute", 0);
    return range;
}

/// The asset names the layers it uses (index and name); masks then list layer names. Naming them here keeps
/// the numbers in one place, and boxes find "HeldObject" and "Default" by name.
std::map<std::string, int> ReadLayerNames(const engine::AssetReader& reader) {
    std::map<std::string, int> byName;
    std::set<int> indices;
    for (const engine::AssetReader& entry : reader.OptionalObjects("layers")) {
        const int index = entry.Int("index");
        const std::string name = entry.String("name");
        if (index < 1 || index > 31) {
            entry.Error("index", "a game layer must be one of 1 to 31 (0 is the engine's Default)");
            continue;
        }
        // The index is claimed before the name is tried, so an entry refused for its name still
        // holds its index. After 8 "A" and 9 "A", an entry 9 "B" is reported too.
        if (name.empty() || !indices.insert(index).second || !byName.emplace(name, index).second) {
            entry.Error("every game layer needs its own index and its own, non-empty name");
            continue;
        }
    }
    return byName;
}

// An absent field gives an empty mask, which selects no layer. Layers 8 and 10 give 256 + 1024 =
// 1280.
LayerMask ReadMask(const engine::AssetReader& reader, std::string_view field, const std::map<std::string, int>& names) {
    LayerMask mask = 0;
    if (!reader.Has(field))
        return mask;
    for (const engine::AssetReader& element : reader.Array(field)) {
        const std::string name = element.AsString();
        auto it = names.find(name);
        // The asset's own names come first, since they are not registered with the engine until
        // ReadAsset succeeds. The engine lookup covers names the list cannot define, such as the
        // one for layer 0.
        int layer = it != names.end() ? it->second : engine::Layers::NameToLayer(name);
        if (layer < 0) {
            reader.Error(field, "unknown layer '" + name + "'");
            continue;
        }
        mask |= LayerMask{1} << layer;
    }
    return mask;
}

// An absent or empty path means no dialogue and is accepted; a path that loads nothing is an
// error. Both return null.
std::shared_ptr<const Dialogue> ReadDialogue(const engine::AssetReader& reader, std::string_view field) {
    const std::string path = reader.String(field, "");
    if (path.empty())
        return nullptr;
    auto dialogue = engine::Resources::Load<Dialogue>(path);
    if (!dialogue)
        reader.Error(field, "no dialogue asset '" + path + "'");
    return dialogue;
}

} // namespace

const GameConfig* GameConfig::Instance() {
    // Only a successful load is kept. After a failure each call tries again and logs again, and
    // returns null, which callers must handle.
    if (!_instance)
        _instance = engine::Resources::Load<GameConfig>("GameConfig");
    if (!_instance) {
        engine::Log::Error("GameConfig not found in Resources!");
        // There is no editor here to make one: the asset ships with the game, so say where it is looked for.
        engine::Log::Error("Please restore '{}' from the game's files, or set AISLEWISE_ASSETS_DIR to the folder "
                           "that holds Resources.",
                           (engine::Resources::Root() / "GameConfig.json").string());
    }
    return _instance.get();
}

void GameConfig::Unload() {
    // Pointers handed out by Instance() must not be used after this; the next call to it loads the
    // asset again.
    _instance.reset();
}

// An empty value withdraws the override, so the asset's mode applies again. The enum is written
// with its full name because the method ControlMode hides it inside the class.
void GameConfig::SetControlModeOverride(std::optional<::Quillmarsh::Aislewise::ControlMode> mode) {
    controlModeOverride = mode;
}

// Removes the options it knows and closes the gaps, so later parsing never meets them: "game --pc
// file" becomes "game file" with argc 2 and the PC mode set.
engine::Result<void> GameConfig::TakeCommandLineOptions(int& argc, char** argv) {
    std::optional<::Quillmarsh::Aislewise::ControlMode> asked;
    bool isContradictory = false;
    // The program name stays in place without being examined; an argc of 0 keeps nothing.
    int kept = argc > 0 ? 1 : 0;
    for (int i = 1; i < argc; ++i) {
        std::optional<::Quillmarsh::Aislewise::ControlMode> mode;
        if (std::strcmp(argv[i], "--mobile") == 0)
            mode = ControlMode::Mobile;
        else if (std::strcmp(argv[i], "--pc") == 0)
            mode = ControlMode::PC;
        if (!mode) {
            // kept never exceeds i, so moving an argument forward cannot overwrite one that is
            // still to be read.
            argv[kept++] = argv[i];
            continue;
        }
        // Repeating the same option is fine. The flag stays set once two differ, so "--pc --mobile
        // --pc" is refused although the last two are not the only pair compared.
        isContradictory = isContradictory || (asked && *asked != *mode);
        asked = mode;
    }
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
    // On failure the options are already gone from argv, but no override has been set.
    if (isContradictory)
        return engine::Failure("--mobile and --pc cannot both be given: choose one control mode");
    if (asked)
        SetControlModeOverride(asked);
    return {};
}

engine::AudioClipPtr GameConfig::BackgroundMusic() const {
    return backgroundMusic.empty() ? nullptr : engine::AudioClips::Find(backgroundMusic);
}

::Quillmarsh::Aislewise::ControlMode GameConfig::ControlMode() const {
    return controlModeOverride ? *controlModeOverride : controlMode;
}

float GameConfig::GetRandomSpawnTime() const {
    return engine::Random::Range(minSpawnTime, maxSpawnTime);
}

// Most fields pass their current value as the default, so an absent one keeps it. A refused asset
// can leave out partly filled, so the caller should not use it after false.
bool GameConfig::ReadAsset(engine::AssetReader& reader, GameConfig& out) {
    out.defaultStoreName = reader.String("defaultStoreName", out.defaultStoreName);
    out.storeNameMaxCharacters = reader.Int("storeNameMaxCharacters", out.storeNameMaxCharacters);
    out.startingMoney = reader.Int("startingMoney", out.startingMoney);
    out.minSpawnTime = reader.Float("minSpawnTime", out.minSpawnTime);
    out.maxSpawnTime = reader.Float("maxSpawnTime", out.maxSpawnTime);
    out.baseMaxCustomers = reader.Int("baseMaxCustomers", out.baseMaxCustomers);
    if (auto open = reader.OptionalObject("openTime"))
        out.openTime = ReadTimeRange(*open);
    out.cashierCost = reader.Int("cashierCost", out.cashierCost);
    out.cleanerCost = reader.Int("cleanerCost", out.cleanerCost);
    out.baseExperience = reader.Int("baseExperience", out.baseExperience);
    out.growthFactor = reader.Float("growthFactor", out.growthFactor);
    // The requirement is ceil(base * growth^(level - 1)); with base >= 1 and growth >= 1 it never drops below
    // 1, and a requirement below 1 would let one addition of experience level up forever.
    if (out.baseExperience < 1)
        reader.Error("baseExperience", "must be at least 1, or a level would need no experience");
    // The comparison is negated so that NaN fails it as well; infinity passes it and is caught by
    // isfinite.
    if (!(out.growthFactor >= 1.0f) || !std::isfinite(out.growthFactor))
        reader.Error("growthFactor", "must be at least 1, or higher levels would need less than 1 experience");
    out.backgroundMusic = reader.String("backgroundMusic", "");

    const auto names = ReadLayerNames(reader);
    out.interactableLayer = ReadMask(reader, "interactableLayer", names);
    out.checkoutItemLayer = ReadMask(reader, "checkoutItemLayer", names);
    out.paymentLayer = ReadMask(reader, "paymentLayer", names);
    out.groundLayer = ReadMask(reader, "groundLayer", names);
    out.shelfLayer = ReadMask(reader, "shelfLayer", names);
    out.rackLayer = ReadMask(reader, "rackLayer", names);
    out.heldObjectLayer = ReadMask(reader, "heldObjectLayer", names);
    out.playerLayer = ReadMask(reader, "playerLayer", names);

    out.notFoundDialogue = ReadDialogue(reader, "notFoundDialogue");
    out.overpricedDialogue = ReadDialogue(reader, "overpricedDialogue");
    out.controlMode = reader.Enum<::Quillmarsh::Aislewise::ControlMode>(
        "controlMode", {{"Mobile", ControlMode::Mobile}, {"PC", ControlMode::PC}}, out.controlMode);

    if (reader.HasErrors())
        return false;
    // Layer names are engine-wide, so they are set only after every check above has passed and a
    // refused asset changes none of them.
    for (const auto& [name, index] : names)
        engine::Layers::SetName(index, name);
    return true;
}

} // namespace Quillmarsh::Aislewise
