/*
 * Keeps a shelf's label texts and the mission counts in step with the models on it. Placing or
 * taking a model changes the list inherited from ProductContainer, then refreshes the texts and
 * reports the new total. Price changes arrive separately, through a subscription to DataManager
 * that starts in Start, ends when the shelf is disabled and is taken up again when it is enabled.
 * The product label is independent of all this: it reserves the shelf but does not decide what
 * stands on it.
 */
#include "game/stock/Shelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/missions/MissionManager.h"
#include "game/player/Hud.h"
#include "game/player/UIManager.h"

#include <algorithm>
#include <fmt/format.h>

using namespace Quillmarsh::Aislewise;

// The cents are padded to two digits: 3.05 splits into 3 and 5 and gives "$3<size=70%>.05</size>".
// A price of 12.999 shows .99, since nothing is rounded up.
std::string Shelf::FormatPrice(engine::Decimal price) {
    const engine::Decimal whole = engine::Decimal::Truncate(price);
    const engine::Decimal cents = engine::Decimal::Truncate((price - whole) * engine::Decimal(100));
    return fmt::format("${}<size=70%>.{:02}</size>", whole.ToInt64(), cents.ToInt64());
}

void Shelf::Awake() {
    // The player's shelf ray looks for shelves on this layer.
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->ShelfLayer())));
    // Brings the label object and its icon in line with assignedProduct, so that a shelf without
    // one starts with its label hidden whatever the template shows.
    SetLabel(assignedProduct);
}

void Shelf::Start() {
    hasStarted = true;
    Subscribe();
    // Also shows the models a loaded store restored before this first frame.
    UpdateInfoText();
}

void Shelf::OnEnable() {
    // A unit switched off and on again must follow prices again; before the first frame Start subscribes.
    if (hasStarted)
        Subscribe();
}

void Shelf::OnDisable() {
    if (DataManager* manager = DataManager::Instance())
        manager->OnPriceChanged.Unsubscribe(priceToken);
    // Subscribe does nothing while a token is held, so a token left here would keep a shelf that
    // is enabled again from following prices.
    priceToken = {};
}

void Shelf::Subscribe() {
    DataManager* manager = DataManager::Instance();
    if (!manager || priceToken)
        return;
    engine::Ref<Shelf> self(this);
    priceToken = manager->OnPriceChanged.Subscribe(GetGameObject(), [self](int32_t productId) {
        if (Shelf* shelf = self.Get())
            shelf->HandlePriceChanged(productId);
    });
}

bool Shelf::PlaceProductModel(engine::GameObject* productModel, engine::Vector3& productPosition) {
    productPosition = {0, 0, 0};
    // A shelf that was never initialised has a capacity of 0 and therefore counts as full.
    if (Quantity() >= Capacity()) {
        Hud::Log("Shelf is full!", Message::LogType::Warning, 2.0f);
        return false;
    }
    // Read before the model is added, while Quantity() is still the index of the next free slot:
    // with three models standing, index 3 is the fourth slot.
    productPosition = productPositions[static_cast<size_t>(Quantity())];
    productModels.emplace_back(productModel);
    UpdateInfoText();
    if (product)
        RecomputeAndPushArrangeProgress(product->ProductID());
    return true;
}

engine::GameObject* Shelf::TakeProductModel() {
    if (productModels.empty())
        return nullptr;
    engine::GameObject* model = productModels.back().Get();
    // Kept before the last model clears the product, because the recount below still has to report
    // the lower total for it. Without a product the -1 skips that report.
    const int32_t productId = product ? product->ProductID() : -1;
    productModels.pop_back();
    // Only the product is cleared. The slots stay laid out for its size, so the shelf has to be
    // initialised again before another product goes on it.
    if (productModels.empty())
        product.reset();
    UpdateInfoText();
    if (productId >= 0)
        RecomputeAndPushArrangeProgress(productId);
    return model;
}

void Shelf::SetLabel(std::shared_ptr<const Quillmarsh::Aislewise::Product> newLabel) {
    assignedProduct = std::move(newLabel);
    if (engine::GameObject* label = restockLabel.Get())
        label->SetActive(assignedProduct != nullptr);
    if (engine::SpriteRenderer* icon = iconRenderer.Get())
        icon->SetSprite(assignedProduct ? assignedProduct->Icon() : nullptr);
}

void Shelf::ToggleInteraction(bool enabled) {
    if (engine::BoxCollider* collider = boxCollider())
        collider->SetEnabled(enabled);
}

void Shelf::UpdateInfoText() {
    engine::ui::WorldText* price = priceText.Get();
    if (!price)
        return;
    engine::ui::WorldText* quantity = qtyText.Get();
    engine::SpriteRenderer* icon = iconProduct.Get();
    const DataManager* manager = DataManager::Instance();
    // The product decides, not the quantity: a shelf initialised for a product but holding no
    // models shows its price and "0", not the dashes.
    if (!product) {
        if (icon)
            icon->SetSprite(std::shared_ptr<const engine::Sprite>());
        price->text = "-.-";
        if (quantity)
            quantity->text = "-";
        return;
    }
    const engine::Decimal selling = manager ? manager->GetCustomProductPrice(*product) : product->Price();
    price->text = FormatPrice(selling);
    if (quantity)
        quantity->text = std::to_string(Quantity());
    if (icon)
        icon->SetSprite(product->Icon());
}

void Shelf::HandlePriceChanged(int32_t productId) {
    // The event carries the id of whichever product changed, so shelves holding something else, or
    // nothing, ignore it.
    if (!product || product->ProductID() != productId)
        return;
    UpdateInfoText();
    const DataManager* manager = DataManager::Instance();
    const engine::Decimal selling = manager ? manager->GetCustomProductPrice(*product) : product->Price();
    // The mission gets the price in whole cents: 12.5 is passed as 1250.
    const auto cents = engine::Decimal::Truncate(selling * engine::Decimal(100)).ToInt64();
    if (MissionManager* missions = MissionManager::Instance())
        missions->UpdateMission(Mission::Goal::ChangePrice, static_cast<int>(cents), productId);
}

void Shelf::RecomputeAndPushArrangeProgress(int32_t productId) const {
    if (productId < 0)
        return;
    // The total covers the product's models on all shelves found, not just this one, and is sent
    // as an absolute count. With 4 here and 6 on another shelf it sends 10; after one is taken, 9.
    int total = 0;
    for (const Shelf* shelf : engine::FindObjectsOfType<Shelf>())
        if (shelf->Product() && shelf->Product()->ProductID() == productId)
            total += shelf->Quantity();
    if (MissionManager* missions = MissionManager::Instance())
        missions->UpdateMission(Mission::Goal::Arrange, total, productId);
}
