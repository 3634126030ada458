#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "game/core/TimeRange.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class NavMeshSurface;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

class CheckoutCounter;
class Customer;
class Expansion;
class License;
class ShelvingUnit;
struct GameData;

/// The store scene's manager of store operations: starts the store once the save is loaded, spawns customers
/// up to the cap while the store is open, keeps the customers present and the checkout line, runs each
/// customer's checkout and leaving, keeps the free shelving units, answers whether a point is in the store and
/// rebuilds the walkable surface. It also buys licences and expansions, hires staff, and ends each business day.
class StoreManager : public engine::Component {
public:
    // Scene data.
    /// The store's interior: decides which shelving units customers may use and when a customer is inside.
    engine::Bounds storeBounds;
    engine::Ref<CheckoutCounter> checkoutCounter;
    /// Where deliveries appear (position and rotation).
    engine::Ref<engine::Transform> deliveryPoint;
    /// Where customers appear and where they walk back to when they leave; at least one is expected.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    /// Names of the customer templates; at least one is expected.
    std::vector<std::string> customerTemplates;
    /// Every room expansion, in buying order: index i is bought when the saved expansion level exceeds i.
    std::vector<engine::Ref<Expansion>> expansions;
    /// Everything the site holds, street and back room included: a saved piece or box outside it is not placed
    /// but kept in the save. None: no such check (a fixture without a site).
    std::optional<engine::Bounds> siteBounds;

    /// Queue slot answer of `GetQueueNumber`.
    struct QueueSlot {
        /// 0 is the head of the line.
        int32_t QueueNumber = 0;
        engine::Vector3 Position{0, 0, 0};
        engine::Vector3 LookDirection{0, 0, 0};
    };

    /// The scene's store manager; null where a scene (or a test fixture) has none.
    static StoreManager* Instance();

    /// Null when the scene set none.
    engine::Transform* DeliveryPoint() const;
    const std::vector<engine::Ref<Expansion>>& Expansions() const { return expansions; }
    /// True while a modal panel (the day's summary, the settings window) is up.
    bool IsUIBlockingActions() const { return isUIBlockingActions; }
    /// Clearing is ignored while the day's summary is up: a settings window closed over it must not unblock it.
    void SetIsUIBlockingActions(bool value) { isUIBlockingActions = value || isShowingSummary; }

    /// Raised by `PurchaseLicense` with the licence bought.
    engine::Event<std::shared_ptr<const License>> OnLicensePurchased;
    /// Raised by `PurchaseExpansion` with the new expansion level.
    engine::Event<int32_t> OnExpansionPurchased;

    // Shelving-unit registry: the units inside the store that no customer has claimed.
    /// No effect when the unit is already registered.
    void RegisterShelvingUnit(ShelvingUnit& unit);
    /// No effect when the unit is not registered.
    void UnregisterShelvingUnit(ShelvingUnit& unit);
    /// Registers the unit when `storeBounds` contains its position, else unregisters it.
    void ValidateShelvingUnit(ShelvingUnit& unit);
    /// A uniformly drawn free unit; null (and no draw) when none is free.
    ShelvingUnit* GetShelvingUnit();
    bool IsWithinStore(engine::Vector3 position) const;
    /// Brings the customers' walkable surface up to the scene as it is now, rebuilding only the tiles around what
    /// changed since the last build.
    void UpdateNavigationSurface();

    // Customer flow.
    /// Puts the customer at the end of the line when absent; its slot, where to stand and where to face.
    QueueSlot GetQueueNumber(Customer& customer);
    /// Has the counter lay out the customer's products, waits for the counter's standby, then lets it leave.
    engine::Routine Checkout(engine::Ref<Customer> customer);
    /// Takes the customer out of both lists at once, walks it to a random spawn point and destroys it.
    engine::Routine CustomerLeave(engine::Ref<Customer> customer);
    /// The store sign's state; closing asks every customer to leave.
    void ToggleOpenState(bool isOpen);

    // Licences, expansions and hiring.
    /// False, with "You don't have enough money!", when the money is below the price.
    bool PurchaseLicense(const std::shared_ptr<const License>& license);
    bool IsExpansionPurchased(const Expansion& expansion) const;
    /// The expansion is the next one to buy.
    bool IsCurrentExpansion(const Expansion& expansion) const;
    /// Buys the next expansion; false when the money is short or every expansion is bought.
    bool PurchaseExpansion();
    void HireCashier();
    void HireCleaner();

    // End of the day.
    /// The summary's continue callback: skips to the next opening, or offers the skip dialog.
    void HandleSummaryContinue(bool skip);

    // Read-only views of the manager's state.
    const std::vector<engine::Ref<Customer>>& Customers() const { return customers; }
    /// Writes into the save being collected the selling value of what customers hold and have not paid for;
    /// loading adds it back to the money.
    void SaveUnpaidProductsValue(GameData& data) const;
    const std::vector<engine::Ref<Customer>>& LiningCustomers() const { return liningCustomers; }
    const std::vector<engine::Ref<ShelvingUnit>>& ShelvingUnits() const { return shelvingUnits; }
    bool IsOpen() const { return isOpen; }
    bool IsTodayEnded() const { return isTodayEnded; }
    bool IsSpawning() const { return spawnRoutine.IsRunning(); }
    /// The base cap plus the added customers of every bought expansion.
    int32_t MaxCustomers() const;
    const TimeRange& OpenTime() const { return openTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The end-of-day tests start the day's end and seat customers without the clock and the spawner.
    friend struct StoreManagerDayAccess;

private:
    engine::Routine Startup();
    engine::Routine SpawnCustomer();
    void SpawnOneCustomer();
    bool IsOpenTime() const;
    void AskCustomersToLeave();

    engine::Routine EndDay();
    engine::Routine ShowSkipDialog();
    void SkipToNextDay();
    void RestartDay();
    void StartSpawning();
    void RemoveCustomer(Customer& customer);
    /// Drops the handles of customers destroyed by other means, so they no longer count.
    void ForgetDestroyedCustomers();
    /// The walkable-surface builder of this object; null where the scene gave it none.
    engine::NavMeshSurface* NavigationSurface();
    /// The spawn point for a customer, or null (with an error when it is gone) when the scene has none usable.
    engine::Transform* SpawnPointAt(int32_t index);

    engine::Ref<engine::NavMeshSurface> navMeshSurface;
    std::vector<engine::Ref<ShelvingUnit>> shelvingUnits;
    engine::AudioClipPtr backgroundMusic;
    engine::RoutineHandle spawnRoutine;
    std::vector<engine::Ref<Customer>> customers;
    std::vector<engine::Ref<Customer>> liningCustomers;
    TimeRange openTime;
    bool isUIBlockingActions = false;
    bool isOpen = false;
    bool isTodayEnded = false;
    bool isShowingSummary = false;
    int32_t lastTotalDays = 0;
    /// The scene lacks spawn points or customer templates: reported once at start, nobody is spawned.
    bool hasSceneFault = false;

    static inline engine::Ref<StoreManager> instance;
};

} // namespace Quillmarsh::Aislewise
