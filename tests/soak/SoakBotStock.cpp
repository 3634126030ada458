// The player bot's morning: the order computer, deliveries, boxes to shelves, racks and the trash can, prices.
#include "tests/soak/SoakBot.h"

#include "tests/soak/SoakBotShared.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/License.h"
#include "game/core/Product.h"
#include "game/furniture/Rack.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/ordering/ExpansionListing.h"
#include "game/ordering/FurnitureListing.h"
#include "game/ordering/LicenseListing.h"
#include "game/ordering/PC.h"
#include "game/ordering/PCMonitor.h"
#include "game/ordering/ProductListing.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/stock/Box.h"
#include "game/stock/PriceCustomizer.h"
#include "game/stock/Shelf.h"
#include "game/stock/TrashCanLid.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreSign.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace soak {

using namespace Quillmarsh::Aislewise;
using engine::Decimal;

namespace {

/// The order program's tabs, in their order on screen.
enum class OrderTab { Products = 0, Furniture = 1, Licences = 2, Expansions = 3, Staff = 4 };

} // namespace

// ---- The order computer ----

void SoakBot::Order() {
    PC* pc = PC::Instance();
    PlayerController* player = Player();
    DataManager* data = DataManager::Instance();
    if (!pc || !player || !data)
        return;
    StandBefore(pc->GetGameObject(), 0.9f);
    player->SetInteractable(pc);
    PCMonitor* monitor = First<PCMonitor>();
    if (!monitor || !WaitFor([&] { return monitor->IsShown(); }, 10.0f))
        return;

    // Licences now and then, the cheapest one the level allows, while a good reserve stays.
    // The program's tabs, as the player clicks them: a row's button works only on the screen shown.
    const auto showTab = [&](OrderTab tab) {
        const auto index = static_cast<size_t>(tab);
        if (index < monitor->tabs.size())
            if (engine::ui::Button* button = monitor->tabs[index].Get())
                button->Press();
        Step();
    };
    showTab(OrderTab::Licences);
    if (day % 3 == 0)
        for (LicenseListing* row : engine::FindObjectsOfType<LicenseListing>(true)) {
            engine::ui::Button* buy = row->purchaseButton.Get();
            const auto& license = row->GetLicense();
            if (!buy || !license || !buy->IsInteractable() || Decimal(license->Price()) > data->PlayerMoney() - Decimal(800))
                continue;
            const Decimal before = data->PlayerMoney();
            buy->Press();
            if (data->PlayerMoney() < before)
                money.purchases += Decimal(license->Price());
            break;
        }
    // An expansion as soon as it can be afforded with a reserve for stock.
    showTab(OrderTab::Expansions);
    for (ExpansionListing* row : engine::FindObjectsOfType<ExpansionListing>(true)) {
        engine::ui::Button* buy = row->purchaseButton.Get();
        const Expansion* expansion = row->GetExpansion();
        if (!buy || !expansion || !buy->IsInteractable() ||
            Decimal(expansion->UnlockPrice()) > data->PlayerMoney() - Decimal(600))
            continue;
        const int level = data->Data().ExpansionLevel;
        buy->Press();
        if (data->Data().ExpansionLevel > level)
            money.purchases += Decimal(expansion->UnlockPrice());
        break;
    }

    // Stock: a box of each licensed product that has a shelf to go on and fewer units than a box in the store.
    std::map<int32_t, int64_t> inStore;
    for (Shelf* shelf : engine::FindObjectsOfType<Shelf>())
        if (shelf->Product())
            inStore[shelf->Product()->ProductID()] += shelf->Quantity();
    for (::Box* box : engine::FindObjectsOfType<::Box>())
        if (box->Product())
            inStore[box->Product()->ProductID()] += box->Quantity();
    std::map<Section, int> freeShelves;
    for (Shelf* shelf : engine::FindObjectsOfType<Shelf>())
        if (!shelf->Product() && shelf->ShelvingUnit && !shelf->AssignedProduct())
            ++freeShelves[shelf->ShelvingUnit->Section()];
    Decimal budget = data->PlayerMoney() - Decimal(300);
    int boxes = 0;
    showTab(OrderTab::Products);
    std::vector<ProductListing*> rows = engine::FindObjectsOfType<ProductListing>(true);
    // A different product first each day, so the whole catalogue comes round.
    if (!rows.empty())
        std::rotate(rows.begin(), rows.begin() + static_cast<long>(static_cast<size_t>(day * 3) % rows.size()), rows.end());
    for (ProductListing* row : rows) {
        engine::ui::Button* add = row->addToCartButton.Get();
        if (!add || boxes >= 8 + 4 * data->Data().ExpansionLevel)
            continue;
        // The row's product by its name, from the catalogue.
        std::shared_ptr<const Product> product;
        for (const auto& candidate : data->ProductDB())
            if (row->nameText && row->nameText->text == candidate->Name())
                product = candidate;
        if (!product || !data->Data().LicensedProducts.contains(product->ProductID()))
            continue;
        const int64_t have = inStore[product->ProductID()] + pendingUnits[product->ProductID()];
        const bool hasShelf = have > 0 || freeShelves[product->Section()] > 0;
        // Two boxes' worth in the store at most, so that a busy day does not empty the shelves.
        if (have >= 2 * static_cast<int64_t>(row->BoxQuantity()) || !hasShelf || row->SinglePrice() > budget)
            continue;
        if (have == 0)
            --freeShelves[product->Section()];
        add->Press();
        budget -= row->SinglePrice();
        ++boxes;
    }
    // Now and then a piece of furniture, the cheapest one, while the money allows it.
    if (day % 5 == 4) {
        showTab(OrderTab::Furniture);
        FurnitureListing* cheapest = nullptr;
        for (FurnitureListing* row : engine::FindObjectsOfType<FurnitureListing>(true))
            if (!cheapest || row->Price() < cheapest->Price())
                cheapest = row;
        if (cheapest && cheapest->Price() <= budget && cheapest->addToCartButton)
            cheapest->addToCartButton->Press();
    }
    if (!pc->Cart().IsEmpty()) {
        std::vector<Purchasable> units;
        for (const OrderCart::Entry& entry : pc->Cart().Entries())
            for (int i = 0; i < entry.Count; ++i)
                units.push_back(entry.Item);
        const Decimal price = PC::CalculateOrderPrice(units);
        const Decimal before = data->PlayerMoney();
        if (engine::ui::Button* checkout = monitor->checkoutButton.Get())
            checkout->Press();
        if (data->PlayerMoney() < before) {
            money.orders += price;
            for (const Purchasable& unit : units)
                if (const auto* product = dynamic_cast<const Product*>(unit.get()))
                    pendingUnits[product->ProductID()] += product->GetBoxQuantity();
        }
    }
    // On some days a cashier works the counter instead of the player.
    showTab(OrderTab::Staff);
    if (day % 4 == 2)
        if (engine::ui::Button* hire = monitor->hireCashierButton.Get()) {
            const Decimal before = data->PlayerMoney();
            hire->Press();
            if (data->PlayerMoney() < before)
                money.wages += before - data->PlayerMoney();
        }
    ClickAction(ActionType::Return);
    WaitFor([&] { return player->StateManager().CurrentState() == PlayerState::Free; }, 5.0f);
}

void SoakBot::WaitForDeliveries() {
    PC* pc = PC::Instance();
    if (!pc)
        return;
    WaitFor([&] { return pc->PurchaseOrders().empty() && !pc->IsProcessing(); }, 900.0f);
    Wait(2.0f);
    if (pc->PurchaseOrders().empty())
        for (auto& [id, units] : pendingUnits) {
            products.delivered += units;
            units = 0;
        }
}

// ---- Boxes, shelves, racks and the trash can ----

void SoakBot::Stock() {
    std::vector<engine::Ref<::Box>> loose;
    for (::Box* box : engine::FindObjectsOfType<::Box>())
        if (!box->IsStored() && !box->Player())
            loose.emplace_back(box);
    for (const auto& ref : loose)
        if (::Box* box = ref.Get())
            StockBox(*box);
}

void SoakBot::StockBox(::Box& box) {
    PlayerController* player = Player();
    if (!player || player->StateManager().CurrentState() != PlayerState::Free)
        return;
    const engine::Ref<::Box> self(&box);
    StandBefore(box.GetGameObject(), 1.0f);
    player->SetInteractable(&box);
    Wait(0.4f);
    if (!self || box.Player() != player)
        return;
    if (box.Quantity() > 0) {
        if (!box.IsOpen() && ClickAction(ActionType::Open))
            WaitFor([&] { return !self || box.IsOpen(); }, 3.0f);
        const StoreManager* store = StoreManager::Instance();
        // Shelves already holding the product first, then empty ones of its section inside the store.
        std::vector<Shelf*> shelves;
        for (Shelf* shelf : engine::FindObjectsOfType<Shelf>())
            if (box.Product() && shelf->Product() && shelf->Product()->ProductID() == box.Product()->ProductID())
                shelves.push_back(shelf);
        for (Shelf* shelf : engine::FindObjectsOfType<Shelf>())
            if (box.Product() && !shelf->Product() && shelf->ShelvingUnit &&
                shelf->ShelvingUnit->Section() == box.Product()->Section() &&
                (!store || store->IsWithinStore(shelf->GetTransform().Position())))
                shelves.push_back(shelf);
        for (Shelf* shelf : shelves) {
            if (!self || box.Quantity() == 0)
                break;
            if (shelf->Product() && box.Product() && shelf->Product()->ProductID() != box.Product()->ProductID())
                continue;
            StandBefore(shelf->GetGameObject(), 1.2f);
            while (self && box.Quantity() > 0 && box.Place(*shelf))
                ;
            Wait(0.1f);
        }
        if (self && box.Quantity() > 0) {
            for (Rack* rack : engine::FindObjectsOfType<Rack>()) {
                const bool fits = !rack->Product() ||
                                  (box.Product() && rack->Product()->ProductID() == box.Product()->ProductID());
                if (!fits || rack->IsFull())
                    continue;
                StandBefore(rack->GetGameObject(), 1.2f);
                if (box.Store(*rack, true))
                    break;
            }
        }
        Wait(0.6f);
    }
    if (!self || box.Player() != player)
        return;
    if (box.Quantity() == 0) {
        if (ThrowAway(box))
            return;
    }
    // Still in hand with products and nowhere to go: put it down where the player stands.
    if (self && box.Player() == player) {
        ClickAction(ActionType::Throw);
        Wait(1.0f);
    }
}

/// Carries the box to the trash can and throws it in; false when the can is missing or the box still in hand.
bool SoakBot::ThrowAway(::Box& box) {
    TrashCanLid* lid = First<TrashCanLid>();
    PlayerController* player = Player();
    if (!lid || !player)
        return false;
    const engine::Ref<::Box> self(&box);
    const int64_t held = box.Quantity();
    StandBefore(lid->GetGameObject(), 1.7f);
    Wait(0.3f);
    ClickAction(ActionType::Throw);
    WaitFor([&] { return !self; }, 3.0f);
    if (!self) {
        products.thrownAway += held;
        ++boxesThrownToday;
    }
    return !self || box.Player() != player;
}

void SoakBot::PriceNewProducts() {
    DataManager* data = DataManager::Instance();
    UIManager* display = UIManager::Instance();
    PriceCustomizer* panel = display ? display->PriceCustomizer() : nullptr;
    if (!data || !panel)
        return;
    std::vector<std::shared_ptr<const Product>> unpriced;
    for (Shelf* shelf : engine::FindObjectsOfType<Shelf>()) {
        const auto& product = shelf->Product();
        if (!product || std::any_of(unpriced.begin(), unpriced.end(), [&](const auto& p) { return p == product; }))
            continue;
        const auto& prices = data->Data().CustomPrices;
        if (std::none_of(prices.begin(), prices.end(),
                         [&](const CustomPrice& p) { return p.ProductId == product->ProductID(); }))
            unpriced.push_back(product);
    }
    for (const auto& product : unpriced) {
        panel->Open(product);
        Step();
        // Half way from the cost to what the market pays, one cent at a time as the player would.
        const Decimal target = product->Price() + (product->MarketPrice() - product->Price()) / Decimal(2);
        const int64_t targetCents = Decimal::Truncate(target * Decimal(100)).ToInt64();
        for (int press = 0; press < 1000 && panel->EditedPrice() && panel->EditedPrice()->PriceInCents < targetCents;
             ++press)
            if (engine::ui::Button* up = panel->increaseButton.Get(); !up || !up->Press())
                break;
        if (engine::ui::Button* confirm = panel->confirmButton.Get())
            confirm->Press();
        Step();
    }
}

void SoakBot::SetSign(bool open) {
    PlayerController* player = Player();
    StoreSign* sign = First<StoreSign>();
    if (!player || !sign || sign->IsOpen() == open)
        return;
    if (player->StateManager().CurrentState() != PlayerState::Free)
        return;
    StandBefore(sign->GetGameObject(), 1.2f);
    player->SetInteractable(sign);
    Wait(1.0f);
}

} // namespace soak
