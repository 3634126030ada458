#pragma once
// The game's services and scenes for a headless test, built step by step in the order the test calls the steps,
// since that order is the order objects are created, woken and updated in.
#include "engine/math/Types.h"
#include "game/core/Section.h"
#include "game/core/GameConfig.h"
#include "tests/support/MouseFeed.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/ScratchFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerController;
class UIManager;

namespace engine {
class RecordingAudioBackend;
} // namespace engine

namespace Quillmarsh::Aislewise {
class AudioManager;
struct AudioData;
class DataManager;
class Message;
class Product;
class StoreManager;
class TimeManager;
} // namespace Quillmarsh::Aislewise

namespace testing_support {

/// The first alive object of that name, hidden ones included.
engine::GameObject* FindAny(const std::string& name);
/// Feeds input entries (a JSON array's members) to the world from the next frame on.
void ScriptInput(TestWorld& world, const std::string& entries);
/// What the current world's audio has played so far.
engine::RecordingAudioBackend& Recording();

/// One room expansion of a test store: its name (the object is "Expansion <name>"), price, level and added
/// customers.
struct RoomOffer {
    std::string name;
    int32_t unlockPrice = 0;
    int32_t requiredLevel = 0;
    int32_t additionalCustomers = 0;
};

/// A headless game world with the services a test asks for. Each `With` step builds its part at once and returns
/// the fixture, so a test reads as the list of what its world holds. What a step did not build stays null.
class GameFixture {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit GameFixture(uint32_t seed = 12345);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    /// A scratch save folder (AISLEWISE_DATA_DIR) for the fixture's life.
    GameFixture& WithSaveFolder(ScratchFolder::Made made = ScratchFolder::Made::Now);
    /// A scratch preferences folder (AISLEWISE_CONFIG_DIR) for the fixture's life, the preferences read from it.
    GameFixture& WithConfigFolder(ScratchFolder::Made made = ScratchFolder::Made::Now);
    /// Every template, sound and data type, as the game registers them.
    GameFixture& WithContent();
    /// The game's scenes, with everything they need registered.
    GameFixture& WithScenes();
    /// A 1280x720 screen with a free, visible cursor.
    GameFixture& WithScreen();
    /// The control mode the game reads until the fixture ends, whatever the shipped configuration says.
    GameFixture& WithControlMode(Quillmarsh::Aislewise::ControlMode mode);
    GameFixture& WithMessageLog();
    /// The data manager, which loads the save folder in use at once (a new game when it holds no save).
    GameFixture& WithDataManager();
    /// The store's heads-up display, woken as a scene load wakes it.
    GameFixture& WithHud();
    /// A corner of the store for the player: the mouse feed, a ground floor, the main camera, the heads-up
    /// display and the player template at the origin looking along +Z. Virtual input and the time scale are
    /// reset when the fixture ends.
    GameFixture& WithPlayer();
    /// The audio manager as the scenes carry it: the real template with the game's own clips.
    GameFixture& WithAudioManager();
    /// A hand-built audio manager "Audio" with these effects, its music source at `musicVolume`; without its two
    /// sources when `hasSources` is false.
    GameFixture& WithAudioManager(const std::vector<Quillmarsh::Aislewise::AudioData>& effects,
                                  float musicVolume = 1.0f, bool hasSources = true);
    /// The store manager on an object "StoreManager" (with a walkable surface built on request only, when
    /// `hasSurface`), and a "DeliveryPoint" before it when `delivery` is given.
    GameFixture& WithStoreManager(std::optional<engine::Vector3> delivery = std::nullopt, bool hasSurface = false);
    /// Room expansions of the store manager, each a wall and a hidden floor.
    GameFixture& WithExpansions(const std::vector<RoomOffer>& offers);
    /// The day clock, its night from 20:00 to 6:00.
    GameFixture& WithClock();
    /// The real store scene as the game loads it, from the save folder in use.
    GameFixture& WithStoreScene();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false if `maxSeconds` ran out.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds);
    /// Feeds input entries (a JSON array's members) from the next frame on, in place of the mouse feed.
    void ScriptInput(const std::string& entries);

    /// The clips of the effects played so far, in order.
    std::vector<std::string> Effects() const;
    /// Effects played so far, of one clip or of all.
    size_t OneShots(std::string_view clip = {}) const;
    /// The last line on the on-screen log (the display's when there is one).
    std::string LastMessage() const;
    std::shared_ptr<const Quillmarsh::Aislewise::Product> ProductNamed(const std::string& name) const;
    /// The catalogue's product of that section after skipping `skip` of them.
    std::shared_ptr<const Quillmarsh::Aislewise::Product> ProductOf(Quillmarsh::Aislewise::Section section,
                                                                    int skip = 0) const;

    /// Fixed step of `Step`, `RunFor` and `RunUntil`.
    float dt = kDt;
    std::unique_ptr<ScratchFolder> saveFolder;
    std::unique_ptr<ScratchFolder> configFolder;
    TestWorld world;
    const Quillmarsh::Aislewise::GameConfig* config = nullptr;
    Quillmarsh::Aislewise::Message* message = nullptr;
    Quillmarsh::Aislewise::DataManager* data = nullptr;
    ::UIManager* hud = nullptr;
    ::PlayerController* player = nullptr;
    MouseFeed* mouse = nullptr;
    Quillmarsh::Aislewise::AudioManager* audio = nullptr;
    Quillmarsh::Aislewise::StoreManager* store = nullptr;
    Quillmarsh::Aislewise::TimeManager* clock = nullptr;

private:
    bool hasControlMode = false;
    bool hasPlayer = false;
};

} // namespace testing_support
