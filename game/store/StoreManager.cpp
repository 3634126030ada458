#include "game/store/StoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/GameConfig.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/Customer.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/store/Expansion.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

StoreManager* StoreManager::Instance() {
    return instance.Get();
}

void StoreManager::Awake() {
    instance = engine::Ref<StoreManager>(this);
    navMeshSurface = engine::Ref<engine::NavMeshSurface>(GetComponent<engine::NavMeshSurface>());
    if (const GameConfig* config = GameConfig::Instance()) {
        backgroundMusic = config->BackgroundMusic();
        openTime = config->OpenTime();
    }
}

void StoreManager::Start() {}

void StoreManager::Update() {}

void StoreManager::OnDestroy() {
    if (instance.Raw() == this)
        instance.Reset();
}

engine::Transform* StoreManager::DeliveryPoint() const {
    return deliveryPoint.Get();
}

int32_t StoreManager::MaxCustomers() const {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->BaseMaxCustomers() : 5;
}

void StoreManager::RegisterShelvingUnit(ShelvingUnit& unit) {
    const engine::Ref<ShelvingUnit> ref(&unit);
    if (std::find(shelvingUnits.begin(), shelvingUnits.end(), ref) == shelvingUnits.end())
        shelvingUnits.push_back(ref);
}

void StoreManager::UnregisterShelvingUnit(ShelvingUnit& unit) {
    std::erase(shelvingUnits, engine::Ref<ShelvingUnit>(&unit));
}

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

void StoreManager::UpdateNavigationSurface() {
    if (!navMeshSurface)
        navMeshSurface = engine::Ref<engine::NavMeshSurface>(GetComponent<engine::NavMeshSurface>());
    if (engine::NavMeshSurface* surface = navMeshSurface.Get())
        surface->BuildNavMesh();
}

StoreManager::QueueSlot StoreManager::GetQueueNumber(Customer& customer) {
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

engine::Routine StoreManager::Checkout(engine::Ref<Customer>) {
    co_return;
}

engine::Routine StoreManager::CustomerLeave(engine::Ref<Customer> customer) {
    if (Customer* leaving = customer.Get())
        RemoveCustomer(*leaving);
    co_return;
}

void StoreManager::RemoveCustomer(Customer& customer) {
    const engine::Ref<Customer> ref(&customer);
    std::erase(liningCustomers, ref);
    std::erase(customers, ref);
}

void StoreManager::ToggleOpenState(bool value) {
    isOpen = value;
    if (!isOpen)
        AskCustomersToLeave();
}

void StoreManager::AskCustomersToLeave() {
    const std::vector<engine::Ref<Customer>> present = customers;
    for (const engine::Ref<Customer>& customer : present)
        if (Customer* c = customer.Get())
            c->AskToLeave();
}

engine::Routine StoreManager::Startup() {
    co_return;
}

engine::Routine StoreManager::SpawnCustomer() {
    co_return;
}

void StoreManager::SpawnOneCustomer() {}

bool StoreManager::IsOpenTime() const {
    return true;
}

void StoreManager::StartSpawning() {}

void StoreManager::SaveUnpaidProductsValue() {}

} // namespace Quillmarsh::Aislewise
