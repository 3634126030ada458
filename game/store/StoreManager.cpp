/*
 * Runs the store's day as routines on one shared component: start-up, timed spawning, the queue,
 * checkout and departure. Startup waits for the loaded data, lays out the bought rooms, builds the
 * navigation surface and then starts spawning if it is opening time. The customers list counts
 * against the cap and liningCustomers holds the order at the counter. Both hold references that
 * can go empty, so they are pruned before they are counted or numbered.
 */
#include "game/store/StoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/Customer.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/store/Expansion.h"
#include "game/store/TimeManager.h"

#include <algorithm>
#include <functional>

namespace Quillmarsh::Aislewise {

StoreManager* StoreManager::Instance() {
    return instance.Get();
}

void StoreManager::Awake() {
    instance = engine::Ref<StoreManager>(this);
    navMeshSurface = engine::Ref<engine::NavMeshSurface>(GetComponent<engine::NavMeshSurface>());
    engine::Time::vSyncCount = 0;
    engine::Time::targetFrameRate = 60;
    if (const GameConfig* config = GameConfig::Instance()) {
        backgroundMusic = config->BackgroundMusic();
        openTime = config->OpenTime();
    }
}

void StoreManager::Start() {
    if (spawnPoints.empty() || customerTemplates.empty()) {
        // Once set, this makes SpawnOneCustomer return at once, so the random picks there are not
        // made on an empty list.
        hasSceneFault = true;
        engine::Log::Error("'{}': the scene has {} customer spawn points and {} customer templates; nobody will "
                           "come to the store",
                           GetGameObject().Name(), spawnPoints.size(), customerTemplates.size());
    }
    StartRoutine(Startup());
}

void StoreManager::Update() {
    // This is tested on each update, so without the flag a new EndDay routine would start every
    // time while the store is outside its hours.
    if (!isTodayEnded && !IsOpenTime())
        StartRoutine(EndDay());
}

void StoreManager::OnDestroy() {
    // Clears the shared reference only if it still names this object; a newer manager that has
    // taken over in Awake keeps its place.
    if (instance.Raw() == this)
        instance.Reset();
}

engine::Routine StoreManager::Startup() {
    const std::function<bool()> isLoaded = [] {
        const DataManager* data = DataManager::Instance();
        return data && data->IsLoaded();
    };
    co_await engine::WaitUntil(isLoaded);

    DataManager& data = *DataManager::Instance();
    data.OnSave.Subscribe(*this, [this] { SaveUnpaidProductsValue(); });
    const int32_t level = data.Data().ExpansionLevel;
    // Level 2 marks expansions 0 and 1 as bought. SetPurchasedState flips the children rather than
    // setting them, so this pass must run once on the authored layout; a second run would bring
    // the unbought rooms back.
    for (size_t i = 0; i < expansions.size(); ++i)
        if (Expansion* expansion = expansions[i].Get())
            expansion->SetPurchasedState(static_cast<int32_t>(i) < level);

    // The bought rooms' walls and floors switch this frame; the surface is built from them once they have. The
    // whole site is built once here; later changes rebuild only the tiles they touch.
    co_await engine::EndOfFrame();
    if (engine::NavMeshSurface* surface = NavigationSurface())
        surface->BuildNavMesh();

    if (IsOpenTime()) {
        StartSpawning();
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayBGM(backgroundMusic, true, true);
    }
}

bool StoreManager::IsOpenTime() const {
    // Without a clock there is no day to end (a fixture of the store alone).
    const TimeManager* clock = TimeManager::Instance();
    return !clock || openTime.IsWithinRange(clock->TotalMinutes());
}

void StoreManager::StartSpawning() {
    // Stops the earlier loop first, as two running side by side would double the rate of arrivals.
    spawnRoutine.Stop();
    spawnRoutine = StartRoutine(SpawnCustomer());
}

// Waits before each attempt, so the first customer comes after one full delay. The loop goes on
// while the sign says closed or the store is full; those only skip the attempt, and a later one
// can succeed without a restart.
engine::Routine StoreManager::SpawnCustomer() {
    while (true) {
        const GameConfig* config = GameConfig::Instance();
        co_await engine::WaitForSeconds(config ? config->GetRandomSpawnTime() : 10.0f);
        // Pruning comes before the test below, or destroyed customers would fill the cap and
        // destroyed shelves would pass for stock to visit.
        ForgetDestroyedCustomers();
        std::erase_if(shelvingUnits, [](const engine::Ref<ShelvingUnit>& unit) { return !unit; });
        if (isOpen && static_cast<int32_t>(customers.size()) < MaxCustomers() && !shelvingUnits.empty())
            SpawnOneCustomer();
    }
}

void StoreManager::SpawnOneCustomer() {
    if (hasSceneFault)
        return;
    const std::string& templateName =
        customerTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(customerTemplates.size())))];
    engine::Transform* point = SpawnPointAt(engine::Random::Range(0, static_cast<int>(spawnPoints.size())));
    if (!point)
        return;
    engine::GameObject* object = engine::Instantiate(templateName, point->Position(), point->Rotation());
    Customer* customer = object ? object->GetComponent<Customer>() : nullptr;
    if (!customer) {
        // A template that is no customer would stand in the street for ever; the scene is at fault.
        engine::Log::Error("'{}': customer template '{}' builds no customer; none is spawned", GetGameObject().Name(),
                           templateName);
        // One bad template stops all further spawning, not just this attempt, so the error is not
        // logged again at each interval.
        hasSceneFault = true;
        if (object)
            engine::Destroy(object);
        return;
    }
    customers.emplace_back(customer);
    if (DataManager* data = DataManager::Instance())
        ++data->Data().CurrentSummary.TotalCustomers;
}

// Returns null for an index out of range, without a log line, and for a point that has been
// destroyed, with one.
engine::Transform* StoreManager::SpawnPointAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(spawnPoints.size()))
        return nullptr;
    engine::Transform* point = spawnPoints[static_cast<size_t>(index)].Get();
    if (!point)
        engine::Log::Error("'{}': customer spawn point {} is gone", GetGameObject().Name(), index);
    return point;
}

void StoreManager::ForgetDestroyedCustomers() {
    std::erase_if(customers, [](const engine::Ref<Customer>& customer) { return !customer; });
    std::erase_if(liningCustomers, [](const engine::Ref<Customer>& customer) { return !customer; });
}

engine::Transform* StoreManager::DeliveryPoint() const {
    return deliveryPoint.Get();
}

// The base cap plus the extra customers of each bought expansion. With a base of 10, level 2 and
// expansions adding 3, 5 and 8, the cap is 10 + 3 + 5 = 18. A negative level counts as 0, and a
// level beyond the list adds only what the list holds.
int32_t StoreManager::MaxCustomers() const {
    const GameConfig* config = GameConfig::Instance();
    int32_t cap = config ? config->BaseMaxCustomers() : GameConfig().BaseMaxCustomers();
    const DataManager* data = DataManager::Instance();
    const size_t bought = data ? static_cast<size_t>(std::max(0, data->Data().ExpansionLevel)) : 0;
    for (size_t i = 0; i < expansions.size() && i < bought; ++i)
        if (const Expansion* expansion = expansions[i].Get())
            cap += expansion->AdditionalCustomers();
    return cap;
}

void StoreManager::RegisterShelvingUnit(ShelvingUnit& unit) {
    const engine::Ref<ShelvingUnit> ref(&unit);
    // Each unit is held once; a duplicate would make GetShelvingUnit pick it more often than the
    // others.
    if (std::find(shelvingUnits.begin(), shelvingUnits.end(), ref) == shelvingUnits.end())
        shelvingUnits.push_back(ref);
}

void StoreManager::UnregisterShelvingUnit(ShelvingUnit& unit) {
    std::erase(shelvingUnits, engine::Ref<ShelvingUnit>(&unit));
}

// Brings the list in line with where the unit stands now. Repeating the call is harmless, because
// registering skips duplicates and unregistering an absent unit does nothing.
void StoreManager::ValidateShelvingUnit(ShelvingUnit& unit) {
    if (IsWithinStore(unit.GetTransform().Position()))
        RegisterShelvingUnit(unit);
    else
        UnregisterShelvingUnit(unit);
}

ShelvingUnit* StoreManager::GetShelvingUnit() {
    std::erase_if(shelvingUnits, [](const engine::Ref<ShelvingUnit>& unit) { return !unit; });
    if (shelvingUnits.empty())
        return nullptr;
    return shelvingUnits[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shelvingUnits.size())))].Get();
}

bool StoreManager::IsWithinStore(engine::Vector3 position) const {
    return storeBounds.Contains(position);
}

engine::NavMeshSurface* StoreManager::NavigationSurface() {
    // Looks the component up again while the reference is empty, so a call does not depend on
    // Awake having found it.
    if (!navMeshSurface)
        navMeshSurface = engine::Ref<engine::NavMeshSurface>(GetComponent<engine::NavMeshSurface>());
    return navMeshSurface.Get();
}

void StoreManager::UpdateNavigationSurface() {
    if (engine::NavMeshSurface* surface = NavigationSurface())
        surface->UpdateNavMesh();
}

// Joins the line on the first call and reports the current place on later ones, so a customer can
// ask again as the line moves: third in line gets 2, then 1 after someone ahead has left. Without
// a counter the slot keeps its default position.
StoreManager::QueueSlot StoreManager::GetQueueNumber(Customer& customer) {
    // A customer destroyed without leaving must not hold a place in the line.
    ForgetDestroyedCustomers();
    const engine::Ref<Customer> ref(&customer);
    auto it = std::find(liningCustomers.begin(), liningCustomers.end(), ref);
    if (it == liningCustomers.end()) {
        liningCustomers.push_back(ref);
        it = liningCustomers.end() - 1;
    }
    QueueSlot slot;
    slot.QueueNumber = static_cast<int32_t>(it - liningCustomers.begin());
    if (CheckoutCounter* counter = checkoutCounter.Get())
        slot.Position = counter->GetQueuePosition(slot.QueueNumber, slot.LookDirection);
    return slot;
}

// The customer is passed as a reference by value, because the routine outlives the call and the
// customer may be destroyed during any of its waits.
engine::Routine StoreManager::Checkout(engine::Ref<Customer> customer) {
    if (CheckoutCounter* counter = checkoutCounter.Get()) {
        co_await counter->PlaceProducts(customer);
        const engine::Ref<CheckoutCounter> waitingAt = checkoutCounter;
        const std::function<bool()> isStandby = [waitingAt] {
            const CheckoutCounter* at = waitingAt.Get();
            // A counter destroyed during the wait also ends it; otherwise the customer would stand
            // there for good.
            return !at || at->CurrentState() == CheckoutCounter::State::Standby;
        };
        co_await engine::WaitUntil(isStandby);
    }
    co_await CustomerLeave(customer);
}

engine::Routine StoreManager::CustomerLeave(engine::Ref<Customer> customer) {
    // Taken off both lists before the walk, so someone on the way out neither holds a place in the
    // line nor counts against the cap.
    if (Customer* leaving = customer.Get())
        RemoveCustomer(*leaving);
    if (!spawnPoints.empty()) {
        engine::Transform* point = SpawnPointAt(engine::Random::Range(0, static_cast<int>(spawnPoints.size())));
        if (Customer* walking = customer.Get(); walking && point)
            co_await walking->MoveTo(point->Position());
    }
    // Resolved afresh, since the customer may have been destroyed while walking. If no point was
    // available, the customer is removed without a walk.
    if (Customer* gone = customer.Get())
        engine::Destroy(&gone->GetGameObject());
}

void StoreManager::RemoveCustomer(Customer& customer) {
    const engine::Ref<Customer> ref(&customer);
    std::erase(liningCustomers, ref);
    std::erase(customers, ref);
}

void StoreManager::ToggleOpenState(bool value) {
    // The sign is the only way in or out of business hours: the log says when it turned.
    if (value != isOpen)
        engine::Log::Info("The store is now {}", value ? "open" : "closed");
    isOpen = value;
    if (!isOpen)
        AskCustomersToLeave();
}

void StoreManager::AskCustomersToLeave() {
    // Works on a copy, because a customer asked to leave may be taken off the list, and erasing
    // during the loop would break the iteration.
    const std::vector<engine::Ref<Customer>> present = customers;
    for (const engine::Ref<Customer>& customer : present)
        if (Customer* c = customer.Get())
            c->AskToLeave();
}

void StoreManager::SaveUnpaidProductsValue() {
    DataManager* data = DataManager::Instance();
    if (!data)
        return;
    // Summed from zero at each save and then overwritten, so repeated saves do not pile up.
    // Customers holding goods at 2.50, 4.00 and 1.25 give 7.75; those already leaving are off the
    // list and add nothing.
    engine::Decimal total(0);
    for (const engine::Ref<Customer>& customer : customers)
        if (const Customer* present = customer.Get())
            for (const auto& product : present->Inventory())
                if (product)
                    total = total + data->GetCustomProductPrice(*product);
    data->Data().UnpaidProductsValue = total;
}

} // namespace Quillmarsh::Aislewise
