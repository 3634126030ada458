#pragma once
// A player bot for the real store scene, headless at the fixed 1/60 s step. It plays whole business days through
// the calls the controls make (the order program's buttons, the player's use of the sign, boxes, racks and the
// counter, the action controls, the register's notes and the terminal's keys, the price panel's confirm, the
// summary's Continue, the save button, the main menu's Continue) and never writes a field of the game. It may
// set the player down in front of what it uses instead of walking there. At the end of every day it checks its
// own books against the game: money, product units, customers' stay, and a reload of the day's save.
#include "engine/base/Decimal.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/save/GameData.h"
#include "game/player/ActionType.h"
#include "tests/soak/DayFailures.h"
#include "tests/soak/SoakLedger.h"
#include "tests/support/MouseFeed.h"
#include "tests/support/TestWorld.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class Box;
class PlayerController;

namespace Quillmarsh::Aislewise {
class Customer;
}

namespace soak {


/// How the day's customers paid.
struct PaymentWays {
    int cash = 0;
    int card = 0;
    int byCashier = 0;
};

/// What one day gave, for the runner's line and the tests.
struct DayReport {
    int day = 0;
    int served = 0;
    PaymentWays payments;
    /// Empty boxes the trash can took.
    int boxesThrownAway = 0;
    engine::Decimal money;
    int64_t onShelves = 0;
    int customersAtOnce = 0;
    int expansionLevel = 0;
    int level = 0;
    size_t saveBytes = 0;
    /// Wall time of every frame of the day in microseconds (the runner prints mean and p99).
    std::vector<double> frameMicros;
    /// A hash of the scene's objects and random generator (the test world's), the money, the clock and the day's
    /// customers served, at the day's end after the reload.
    uint64_t stateHash = 0;
    std::vector<std::string> failures;
};

class SoakBot {
public:
    /// The seed the bot plays with when "AISLEWISE_SEED" is unset.
    static constexpr uint32_t FallbackSeed = 20270104u;
    /// Simulated seconds a customer may stand on one spot outside the line (a minute of game time at the clock's
    /// normal speed), and may still be in the store after closing time.
    static constexpr float StuckSeconds = 60.0f;
    static constexpr float AfterClosingSeconds = 120.0f;
    /// Game minutes per second: the morning's work at the clock's own pace, the open store ten times faster, so
    /// that a business day is under a simulated minute and a half and still sees its customers served.
    static constexpr float MorningClockSpeed = 1.0f;
    static constexpr float OpenClockSpeed = 10.0f;

    /// Starts a new game in save and preference folders of its own, removed with the bot; the open store's clock
    /// runs at `openClockSpeed`, one of the clock-speed switch's speeds.
    explicit SoakBot(uint32_t seed, float openClockSpeed = OpenClockSpeed);
    /// The save file of the bot's folder.
    std::filesystem::path SaveFile() const;
    ~SoakBot();
    SoakBot(const SoakBot&) = delete;
    SoakBot& operator=(const SoakBot&) = delete;

    /// Plays the next day from its morning to the next morning's save and reload, and checks it.
    DayReport PlayDay();
    /// Timing each frame costs a clock read; the runner asks for it, the tests do not.
    void SetTimingFrames(bool value) { isTimingFrames = value; }

private:
    // Stepping and observing.
    void Step();
    bool WaitFor(const std::function<bool()>& condition, float seconds);
    void Wait(float seconds);
    void Observe();
    void ObserveCheckout();
    void ObserveCustomers();
    void ObserveMission();

    // The day's work.
    void LoadStoreScene(bool throughMenu);
    void SetClockSpeed(float speed);
    void Order();
    void WaitForDeliveries();
    void Stock();
    void StockBox(::Box& box);
    bool ThrowAway(::Box& box);
    void PriceNewProducts();
    void SetSign(bool open);
    void Serve();
    void WorkCounter();
    void ReadSummaryAndSkip(DayFailures& failures);
    void SaveAndReload(DayReport& report, DayFailures& failures);

    // Controls.
    PlayerController* Player() const;
    void StandBefore(const engine::GameObject& target, float distance);
    bool ClickAction(Quillmarsh::Aislewise::ActionType type);
    void TapAt(engine::Vector3 world);

    // Books and checks.
    ProductCount CountProducts() const;
    void CheckBooks(DayFailures& failures);
    void StartDayBooks();

    std::filesystem::path root;
    mutable engine::Ref<PlayerController> cachedPlayer;
    std::unique_ptr<testing_support::TestWorld> world;
    testing_support::MouseFeed* mouse = nullptr;
    float openClockSpeed;
    int day = 0;
    bool isTimingFrames = false;
    std::vector<double> frameMicros;

    MoneyBook money;
    ProductBook products;
    int servedToday = 0;
    PaymentWays paymentsToday;
    int boxesThrownToday = 0;
    int customersAtOnce = 0;
    /// Box units of orders paid for but not yet delivered, by product id.
    std::map<int32_t, int64_t> pendingUnits;

    // The payment being watched at the counter.
    engine::Ref<Quillmarsh::Aislewise::Customer> payingCustomer;
    engine::Decimal payingTotal;
    int payingItems = 0;
    int PaymentWays::*payingWay = &PaymentWays::cash;
    bool hasTapped = false;
    bool hasPaid = false;
    int32_t lastMissionId = -1;
    int32_t lastMissionReward = 0;

    struct Whereabouts {
        engine::Vector3 position;
        float stillSeconds = 0.0f;
    };
    std::map<int64_t, Whereabouts> customerSpots;
    std::vector<std::string> stayFailures;
    float secondsSinceClosing = -1.0f;
};

} // namespace soak
