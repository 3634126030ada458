/*
 * Plays a store through whole days as a player would and checks the game's books against its own.
 * PlayDay runs the phases in order, from ordering to the summary, then saves, reloads and compares
 * the two saves. Frames advance through Step, which lets the observers look at customers, checkout
 * and mission after each one; what they note feeds the money and product books. CheckBooks
 * compares those books with the store, before the save and again after the reload. Game objects
 * belong to the loaded scene, so they are looked up afresh after a load.
 */
#include "tests/soak/SoakBot.h"

#include "tests/soak/SaveComparison.h"
#include "tests/soak/SoakBotShared.h"

#include "content/scenes/SceneRegistry.h"
#include "content/scenes/StoreScene.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/core/Mission.h"
#include "game/core/Product.h"
#include "game/save/SaveSystem.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/CheckoutItem.h"
#include "game/customers/Customer.h"
#include "game/frontend/MainMenu.h"
#include "game/furniture/Rack.h"
#include "game/missions/MissionManager.h"
#include "game/player/IActionUI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"
#include "game/store/Expansion.h"
#include "game/store/ClockSpeedControl.h"
#include "game/store/StoreManager.h"
#include "game/store/SummaryScreen.h"
#include "game/store/TimeManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace soak {

using namespace Quillmarsh::Aislewise;
using engine::Decimal;
namespace fs = std::filesystem;

namespace {

// Numbers the bots of this process, so that each gets a folder of its own.
int counterOfBots = 0;

/// A whole-number hash step, so that the hash does not depend on the platform's std::hash.
uint64_t Mix(uint64_t hash, uint64_t value) {
    // The shifted old hash is mixed in, so the order of the values counts as well as the values.
    // Unsigned arithmetic wraps on overflow by definition, which keeps the result the same
    // everywhere.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

} // namespace

SoakBot::SoakBot(uint32_t seed, float openClockSpeed) : openClockSpeed(openClockSpeed) {
    // Process ID and counter together keep apart both test processes running side by side and
    // several bots in one process.
    root = fs::temp_directory_path() /
           fmt::format("aislewise-soak-{}-{}", static_cast<long>(::getpid()), counterOfBots++);
    // Process IDs are reused, so a folder of that name may be left from an earlier run; its save
    // would otherwise become the starting state.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "config");
    ::setenv("AISLEWISE_DATA_DIR", (root / "data").c_str(), 1);
    ::setenv("AISLEWISE_CONFIG_DIR", (root / "config").c_str(), 1);
    // Made only once the folders exist and the variables above point to them, so that whatever
    // reads them from here on finds this bot's folders.
    world = std::make_unique<testing_support::TestWorld>(seed);
    engine::Random::InitState(seed);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::Cursor::visible = true;
    engine::Cursor::lockState = engine::CursorLockMode::None;
    auto feed = std::make_unique<BotMouse>();
    // The input system takes ownership of the feed two lines down. This plain pointer is kept for
    // queueing clicks and is good only as long as that system holds the feed.
    mouse = feed.get();
    world->World().System<engine::InputSystem>().SetSource(std::move(feed));
    LoadStoreScene(false);
    // The opening stock can be counted only now that the store is loaded. Later counts are
    // measured against it.
    const ProductCount start = CountProducts();
    products.atStart = start.Total();
}

fs::path SoakBot::SaveFile() const {
    return SaveSystem::PathOf((root / "data").string(), DataManager::SaveFileName);
}

SoakBot::~SoakBot() {
    // The world goes first, while its folders still exist, so that nothing in it is left using a
    // folder already removed. The error code keeps the removal from throwing out of the
    // destructor.
    world.reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// ---- Stepping and observing ----

void SoakBot::Step() {
    // Only the world's own step is timed. The bot's observing comes after the second clock reading
    // and does not weigh on the figures.
    if (isTimingFrames) {
        const auto begin = std::chrono::steady_clock::now();
        world->Step(kDt);
        const auto end = std::chrono::steady_clock::now();
        frameMicros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    } else {
        world->Step(kDt);
    }
    Observe();
}

// Waits in game time, frame by frame, and tells whether the condition came true. It is tested
// before each step, so one that already holds costs no frame, and once more after the last step.
// With 0 seconds it is tested once and nothing moves.
bool SoakBot::WaitFor(const std::function<bool()>& condition, float seconds) {
    for (int frame = 0; static_cast<float>(frame) * kDt < seconds; ++frame) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

void SoakBot::Wait(float seconds) {
    WaitFor([] { return false; }, seconds);
}

void SoakBot::Observe() {
    ObserveCheckout();
    ObserveCustomers();
    ObserveMission();
}

void SoakBot::ObserveCustomers() {
    const StoreManager* store = StoreManager::Instance();
    if (!store)
        return;
    customersAtOnce = std::max(customersAtOnce, static_cast<int>(store->Customers().size()));
    if (store->IsTodayEnded()) {
        // A negative value means the store has not closed yet today; StartDayBooks sets it. The
        // first frame after closing starts the count from zero.
        if (secondsSinceClosing < 0.0f)
            secondsSinceClosing = 0.0f;
        secondsSinceClosing += kDt;
        // True only in the frame that crosses the limit, so a late crowd is reported once and not
        // in every frame that follows.
        if (!store->Customers().empty() && secondsSinceClosing > AfterClosingSeconds &&
            secondsSinceClosing - kDt <= AfterClosingSeconds)
            stayFailures.push_back(fmt::format("{} customers after {:.0f} s past closing", store->Customers().size(),
                                               AfterClosingSeconds));
    }
    const CheckoutCounter* counter = store->checkoutCounter.Get();
    std::map<int64_t, Whereabouts> seen;
    for (const auto& ref : store->Customers()) {
        Customer* customer = ref.Get();
        if (!customer)
            continue;
        const int64_t id = customer->GetInstanceID();
        const engine::Vector3 at = customer->GetTransform().Position();
        Whereabouts spot{at, 0.0f};
        // Standing still is what a customer in line or at the counter should do. Such a customer
        // gets a fresh spot with zero seconds each frame, so time spent queueing never counts as
        // being stuck.
        const bool isQueued =
            std::any_of(store->LiningCustomers().begin(), store->LiningCustomers().end(),
                        [&](const auto& lining) { return lining.Raw() == customer; }) ||
            (counter && counter->CurrentCustomer() == customer);
        if (auto before = customerSpots.find(id); before != customerSpots.end() && !isQueued &&
                                                   glm::length(before->second.position - at) < 0.02f) {
            // The position from when the customer stopped is kept, not the current one. Someone
            // creeping along a few millimetres a frame therefore gets 2 cm away from it before
            // long and counts as walking.
            spot.position = before->second.position;
            spot.stillSeconds = before->second.stillSeconds + kDt;
            // Also reported once, in the frame the limit is passed. A customer who moves on and
            // gets stuck again is reported again.
            if (spot.stillSeconds > StuckSeconds && before->second.stillSeconds <= StuckSeconds)
                stayFailures.push_back(fmt::format("customer '{}' stood at ({:.2f}, {:.2f}) for {:.0f} s",
                                                   customer->GetGameObject().Name(), at.x, at.z, StuckSeconds));
        }
        seen[id] = spot;
    }
    // The new map replaces the old one, so customers who have left the store drop out with their
    // times.
    customerSpots.swap(seen);
}

/// The mission feed pays a finished mission by itself, in the frame it finishes; the bot books the reward when the
/// mission moves on, which only a paid mission does.
void SoakBot::ObserveMission() {
    const DataManager* data = DataManager::Instance();
    MissionManager* missions = MissionManager::Instance();
    // Nothing is noted while no data is loaded, so the last mission survives a scene change and
    // coming back to the same one books no reward.
    if (!data || !missions || !data->IsLoaded())
        return;
    const auto& current = data->Data().CurrentMission;
    const int32_t id = current ? current->MissionID : 0;
    // The reward comes from the frame before, as the current mission is already the next one. Zero
    // stands for no mission: going from 2 to none books the reward of 2, while the first mission
    // seen books nothing.
    if (lastMissionId > 0 && id != lastMissionId)
        money.missionRewards += Decimal(lastMissionReward);
    lastMissionId = id;
    const auto mission = missions->GetCurrentMission();
    lastMissionReward = mission ? mission->reward : 0;
}

// ---- Controls ----

PlayerController* SoakBot::Player() const {
    // Looked up once per scene: a search over every object each frame would cost more than the frame itself.
    if (!cachedPlayer)
        cachedPlayer = engine::Ref<PlayerController>(First<PlayerController>());
    return cachedPlayer.Get();
}

// Puts the player `distance` from the target on the side already stood on, at the same height, and
// turns the body to face it. With the target at (2, 0, 5), the player at (2, 1, 1) and a distance
// of 1.5, the player ends at (2, 1, 3.5) with yaw 0, looking along +Z.
void SoakBot::StandBefore(const engine::GameObject& target, float distance) {
    PlayerController* player = Player();
    if (!player)
        return;
    engine::Transform& body = player->GetTransform();
    const engine::Vector3 goal = target.GetTransform().Position();
    engine::Vector3 away = body.Position() - goal;
    away.y = 0.0f;
    // Directly above or below the target there is no direction to normalise, so a fixed side is
    // taken.
    if (glm::length(away) < 0.01f)
        away = {0, 0, -1};
    away = glm::normalize(away);
    body.SetPosition({goal.x + away.x * distance, body.Position().y, goal.z + away.z * distance});
    const float yaw = glm::degrees(std::atan2(-away.x, -away.z));
    body.SetRotation(engine::Euler(0.0f, yaw, 0.0f));
}

/// Presses the action control of that type, as its key or on-screen button would. A control can be live while
/// hidden (the order program's Return is a key); one withdrawn has no handler and does nothing.
bool SoakBot::ClickAction(ActionType type) {
    UIManager* display = UIManager::Instance();
    if (!display)
        return false;
    for (const auto& ref : display->ActionUIs()) {
        IActionUI* control = ref.Get();
        if (!control || control->ActionType() != type)
            continue;
        // Only the first control of the type is pressed. The result says that one was found, not
        // that the press had an effect.
        control->OnClick().Invoke();
        return true;
    }
    return false;
}

void SoakBot::TapAt(engine::Vector3 at) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    // The lambda runs later, when the feed is read during the step, so it holds its own copy of
    // the screen point. Press and release are queued with a step between them to fall into
    // separate frames.
    mouse->pending.push_back([screen](engine::InputFeed& feed) {
        feed.MousePosition({screen.x, screen.y});
        feed.MouseButtonDown(0);
    });
    Step();
    mouse->pending.push_back([](engine::InputFeed& feed) { feed.MouseButtonUp(0); });
    Step();
}

// ---- Scenes ----

void SoakBot::LoadStoreScene(bool throughMenu) {
    SceneRegistry::RegisterScenes();
    if (throughMenu) {
        world->World().LoadScene(0);
        Step();
        Step();
        if (MainMenu* menu = First<MainMenu>())
            menu->ContinueGame();
    } else {
        world->World().LoadScene(StoreScene::BuildIndex);
    }
    // Gives up after 30 seconds without reporting it. Callers look up the data manager again and
    // deal with its absence themselves.
    WaitFor([this] {
        const DataManager* data = DataManager::Instance();
        return data && data->IsLoaded() && StoreManager::Instance() && Player();
    }, 30.0f);
    Wait(0.5f);
    // Cleared after the waiting, because each step observes customers and fills the spots again.
    // Spots and paying customer from the previous scene must not carry over into this one.
    customerSpots.clear();
    payingCustomer = {};
    SetClockSpeed(MorningClockSpeed);
}

/// Presses the clock-speed switch until the clock runs at `speed` game minutes per second (or gives up after a
/// round of its speeds).
void SoakBot::SetClockSpeed(float speed) {
    ClockSpeedControl* control = First<ClockSpeedControl>();
    if (!control)
        return;
    // One press per available speed goes once round the switch, so a speed it does not offer
    // cannot loop forever. The comparison is exact, so `speed` has to be one of the listed values.
    for (size_t press = 0; press < control->speeds.size() && control->CurrentSpeed() != speed; ++press) {
        // A press the button does not accept falls through to changing the speed directly, so each
        // pass moves on by one either way.
        if (engine::ui::Button* button = control->button.Get(); button && button->Press())
            continue;
        control->NextSpeed();
    }
}

// ---- A day ----

DayReport SoakBot::PlayDay() {
    // The day number goes up first, because the failures carry it and SaveAndReload uses it to
    // choose how to load.
    ++day;
    DayFailures failures(day);
    frameMicros.clear();
    // Comes before any ordering, so that everything bought or earned from here on lands in this
    // day's books.
    StartDayBooks();

    Order();
    WaitForDeliveries();
    Stock();
    PriceNewProducts();
    SetSign(true);
    SetClockSpeed(openClockSpeed);
    Serve();
    ReadSummaryAndSkip(failures);
    SetSign(false);
    SetClockSpeed(MorningClockSpeed);

    DayReport report;
    report.day = day;
    report.served = servedToday;
    report.payments = paymentsToday;
    report.boxesThrownAway = boxesThrownToday;
    report.customersAtOnce = customersAtOnce;
    // Checked before the save, so that a mistake made during the day shows up apart from one made
    // by the reload.
    CheckBooks(failures);
    for (const std::string& stay : stayFailures)
        failures.Add("customers' stay", fmt::format("none past {:.0f} s still or {:.0f} s after closing",
                                                    StuckSeconds, AfterClosingSeconds),
                     stay);
    SaveAndReload(report, failures);

    // Fetched only after the reload: the money, shelves and levels reported are those of the store
    // as loaded again.
    const DataManager* data = DataManager::Instance();
    report.money = data ? data->PlayerMoney() : Decimal(0);
    report.onShelves = CountProducts().onShelves;
    report.expansionLevel = data ? data->Data().ExpansionLevel : 0;
    report.level = data ? data->Data().CurrentLevel : 0;
    report.frameMicros = frameMicros;
    // Joins the world's state with money, clock and customers served, so two runs can be compared
    // by one number. The money goes in as its text, character by character.
    uint64_t hash = world->StateHash();
    if (data) {
        for (char c : data->PlayerMoney().ToString())
            hash = Mix(hash, static_cast<uint64_t>(c));
        hash = Mix(hash, static_cast<uint64_t>(data->Data().TotalMinutes));
    }
    hash = Mix(hash, static_cast<uint64_t>(servedToday));
    report.stateHash = hash;
    // Taken last, because the reload adds failures of its own.
    report.failures = failures.All();
    return report;
}

void SoakBot::StartDayBooks() {
    const DataManager* data = DataManager::Instance();
    const Decimal refunds = money.refundsOnLoad;
    money = MoneyBook{};
    // The opening balance is the one in the game's summary, which ReadSummaryAndSkip later
    // compares with the same figure.
    money.opening = data ? data->Data().CurrentSummary.PreviousBalance : Decimal(0);
    // A reload this morning refunded what was still on its way; the day's summary counts it as revenue.
    money.refundsOnLoad = refunds;
    servedToday = 0;
    paymentsToday = {};
    boxesThrownToday = 0;
    customersAtOnce = 0;
    stayFailures.clear();
    secondsSinceClosing = -1.0f;
}

// ---- Closing, the summary, the night and the save ----

void SoakBot::ReadSummaryAndSkip(DayFailures& failures) {
    UIManager* display = UIManager::Instance();
    SummaryScreen* summary = display ? display->SummaryScreen() : nullptr;
    DataManager* data = DataManager::Instance();
    // Without a summary there is nothing to compare or continue from, so one failure stands for
    // all the checks below.
    if (!summary || !summary->IsShown() || !data) {
        failures.Add("the day ends with its summary", "the summary shown", "no summary after the day");
        return;
    }
    // Leave the counter first: the summary's Continue is the player's.
    if (PlayerController* player = Player(); player && player->StateManager().CurrentState() == PlayerState::Working)
        ClickAction(ActionType::Return);
    const SummaryData& figures = data->Data().CurrentSummary;
    failures.Expect("summary: previous balance", money.opening, figures.PreviousBalance);
    failures.Expect("summary: revenues (customers + rewards + refunds)", money.Revenues(), figures.TotalRevenues);
    failures.Expect("summary: spending (orders + purchases + wages)", money.Spending(), figures.TotalSpending);
    const std::string shown = summary->valuesText ? summary->valuesText->text : std::string();
    // The expected text is built by the screen's own formatter, so this checks that the screen
    // shows the current figures, not how they are laid out.
    const std::string expected = SummaryScreen::FormatValues(figures, data->PlayerMoney());
    if (shown != expected)
        failures.Add("summary: the figures shown", expected, shown);
    // Set only when off, and before Continue is pressed, so that the choice already stands when
    // the day is left.
    if (engine::ui::Toggle* skip = summary->skipToggle.Get(); skip && !skip->IsOn())
        skip->SetIsOn(true);
    if (engine::ui::Button* next = summary->continueButton.Get())
        next->Press();
    Wait(0.5f);
}

// Counts the units in the store by where they are: shelves, loose boxes, rack boxes, customers'
// hands and counter. It reads the live objects and none of the bot's books, which makes it an
// independent check on them.
ProductCount SoakBot::CountProducts() const {
    ProductCount count;
    for (Shelf* shelf : engine::FindObjectsOfType<Shelf>(true))
        count.onShelves += shelf->Quantity();
    const engine::Bounds site = SiteLayout::SiteBounds();
    for (::Box* box : engine::FindObjectsOfType<::Box>(true)) {
        const engine::Vector3 at = box->GetTransform().Position();
        // Units in a box off the site go into none of the sums. The box is only described, so that
        // CheckBooks can name it when units are missing.
        if (!site.Contains(at)) {
            count.boxesOffSite.push_back(
                fmt::format("{} x{} at ({:.2f}, {:.2f}, {:.2f})", box->GetGameObject().Name(), box->Quantity(), at.x,
                            at.y, at.z));
            continue;
        }
        (box->IsStored() ? count.inRackBoxes : count.inLooseBoxes) += box->Quantity();
    }
    if (const StoreManager* store = StoreManager::Instance()) {
        for (const auto& ref : store->Customers())
            if (const Customer* customer = ref.Get())
                count.inCustomersHands += static_cast<int64_t>(customer->Inventory().size());
        if (const CheckoutCounter* counter = store->checkoutCounter.Get())
            count.onCounter += static_cast<int64_t>(counter->CheckoutItems().size());
    }
    return count;
}

void SoakBot::CheckBooks(DayFailures& failures) {
    const DataManager* data = DataManager::Instance();
    if (!data)
        return;
    failures.Expect("money = opening + paid + rewards + refunds - orders - purchases - wages", money.Expected(),
                    data->PlayerMoney());
    const ProductCount count = CountProducts();
    // The message splits both sides into their parts, so a reader can see which place or which
    // entry the difference comes from.
    if (count.Total() != products.ExpectedInStore())
        failures.Add("every delivered unit is accounted for",
                     fmt::format("{} (start {} + delivered {} - sold {} - thrown {})", products.ExpectedInStore(),
                                 products.atStart, products.delivered, products.sold, products.thrownAway),
                     fmt::format("{} (shelves {}, loose boxes {}, rack boxes {}, hands {}, counter {}{}{})",
                                 count.Total(), count.onShelves, count.inLooseBoxes, count.inRackBoxes,
                                 count.inCustomersHands, count.onCounter,
                                 count.boxesOffSite.empty() ? "" : "; boxes off the site: ",
                                 fmt::join(count.boxesOffSite, ", ")));
}

void SoakBot::SaveAndReload(DayReport& report, DayFailures& failures) {
    DataManager* data = DataManager::Instance();
    if (!data)
        return;
    Wait(0.5f);
    const std::string folder = (root / "data").string();
    data->SaveGameClick();
    // With an error code the size query does not throw when there is no file; the read below then
    // reports the failed save.
    std::error_code error;
    report.saveBytes = static_cast<size_t>(fs::file_size(SaveFile(), error));
    // Read back from disk rather than taken from memory, so the comparison covers what was really
    // written. It must be read now, as the second save goes to the same file name.
    const SaveSystem::LoadResult saved = SaveSystem::LoadData(folder, DataManager::SaveFileName);
    if (!saved.Value()) {
        failures.Add("the day's save reads back", "a loaded save", saved.Error());
        return;
    }
    // Taken just before the load, so the difference to the reading afterwards is the time the
    // reload itself used up.
    const int32_t minutesBefore = TimeManager::Instance() ? TimeManager::Instance()->TotalMinutes() : 0;
    // Every other day through the main menu's Continue, else straight into the store again.
    LoadStoreScene(day % 2 == 0);
    data = DataManager::Instance();
    if (!data) {
        failures.Add("the day's save loads", "a store", "no data manager");
        return;
    }
    // What was still on its way is refunded by the load and never arrives.
    money.refundsOnLoad = saved.Value()->PendingOrdersValue;
    pendingUnits.clear();
    const int32_t minutesAfter = TimeManager::Instance() ? TimeManager::Instance()->TotalMinutes() : minutesBefore;
    data->SaveGameClick();
    const SaveSystem::LoadResult again = SaveSystem::LoadData(folder, DataManager::SaveFileName);
    if (!again.Value()) {
        failures.Add("the reloaded store saves again", "a loaded save", again.Error());
        return;
    }
    // The slack is the minutes gone by plus one: 480 before and 482 after allow 3. It is at least
    // 1, even when the clock went back, and Compare reports a backward clock whatever the slack.
    SaveComparison::Compare(*saved.Value(), *again.Value(), std::max(1, minutesAfter - minutesBefore + 1), failures);
    CheckBooks(failures);
}

} // namespace soak
