/*
 * Loads a product from its asset and derives its prices, licence state and box capacity. The model
 * and the box are kept as template names and looked up in the current world at each call, so Size
 * and GetBoxQuantity depend on the prototypes found there. Capacity flows from the box's size
 * through FitOnContainer, which divides it axis by axis by the model's bounds.
 */
#include "game/core/Product.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
#include "game/core/DataManager.h"
#include "game/stock/Box.h"

#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {
// Divides in Decimal so margins stay exact: 25 gives 0.25, with no binary float in between.
engine::Decimal Fraction(int64_t hundredths) {
    return engine::Decimal(hundredths) / engine::Decimal(100);
}

int32_t Fit(float container, float item) {
    // A zero-sized item (no model) would divide to infinity; no count is settled for it, so none fit.
    if (!(item > 0.0f))
        return 0;
    // Only whole items count: a container of 1.0 and an item of 0.3 give 3.33, so 3. A negative
    // container size ends as 0.
    const float count = std::floor(container / item);
    return count > 0.0f ? static_cast<int32_t>(count) : 0;
}
} // namespace

Product::Product()
    : profitMargins{{Category::FoodAndBeverages, Fraction(25)},
                    {Category::PersonalCareAndHygiene, Fraction(30)},
                    {Category::HouseholdItems, Fraction(35)},
                    {Category::HealthAndWellness, Fraction(40)},
                    {Category::ElectronicsAndAccessories, Fraction(45)},
                    {Category::Miscellaneous, Fraction(50)},
                    {Category::BoxContainer, engine::Decimal(0)}} {}

engine::Decimal Product::Price() const {
    return engine::Decimal(priceInCents) / engine::Decimal(100);
}

// A cost of 199 cents in a 25% category gives 1.99 + 1.99 * 0.25 = 2.4875; callers that need whole
// cents must round it themselves.
engine::Decimal Product::CalculateMarketPrice() const {
    const engine::Decimal price = Price();
    auto it = profitMargins.find(category);
    // A category without an entry sells at cost instead of failing.
    const engine::Decimal margin = it != profitMargins.end() ? it->second : engine::Decimal(0);
    return price + price * margin;
}

bool Product::HasLicense() const {
    const DataManager* manager = DataManager::Instance();
    return manager && manager->Data().LicensedProducts.contains(productId);
}

engine::Vector3 Product::Size() const {
    // Measures the shared prototype, so no instance of the model has to be spawned.
    const engine::GameObject* prototype = model.empty() ? nullptr : engine::World::Current().Prototype(model);
    if (!prototype) {
        engine::Log::Warning("Model is not assigned for product " + name);
        return {0, 0, 0};
    }
    const auto* renderer = prototype->GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Warning("MeshRenderer is missing on the model for product " + name);
        return {0, 0, 0};
    }
    return renderer->Bounds().Size();
}

// Items keep the model's own orientation; no turned packing is tried. A product without a
// measurable model gives 0 on each axis.
glm::ivec3 Product::FitOnContainer(engine::Vector3 containerSize) const {
    const int32_t x = Fit(containerSize.x, Size().x);
    const int32_t y = Fit(containerSize.y, Size().y);
    const int32_t z = Fit(containerSize.z, Size().z);
    return {x, y, z};
}

// Keeps two results apart: -1 means there is no usable box, while 0 means the box exists but not
// even one item fits along some axis.
int32_t Product::GetBoxQuantity() const {
    if (box.empty())
        return -1;
    const engine::GameObject* prototype = engine::World::Current().Prototype(box);
    const ::Box* boxTemplate = prototype ? prototype->GetComponent<::Box>() : nullptr;
    if (!boxTemplate) {
        engine::Log::Warning("The box template '" + box + "' of product " + name + " has no Box");
        return -1;
    }
    const glm::ivec3 fit = FitOnContainer(boxTemplate->Size());
    // A fit of 3, 2 and 4 gives 24 items; a single 0 makes the whole box 0.
    return fit.x * fit.y * fit.z;
}

bool Product::ReadAsset(engine::AssetReader& reader, Product& out) {
    out.productId = reader.Int("productId");
    out.category = reader.Enum<Category>("category",
                                         {{"FoodAndBeverages", Category::FoodAndBeverages},
                                          {"PersonalCareAndHygiene", Category::PersonalCareAndHygiene},
                                          {"HouseholdItems", Category::HouseholdItems},
                                          {"HealthAndWellness", Category::HealthAndWellness},
                                          {"ElectronicsAndAccessories", Category::ElectronicsAndAccessories},
                                          {"Miscellaneous", Category::Miscellaneous},
                                          {"BoxContainer", Category::BoxContainer}},
                                         Category::FoodAndBeverages);
    out.name = reader.String("name");
    const std::string iconName = reader.String("icon", "");
    // An absent icon is allowed and leaves the pointer null; only a name that matches no sprite is
    // an error.
    if (!iconName.empty()) {
        out.icon = engine::Sprites::Find(iconName);
        if (!out.icon)
            reader.Error("icon", "unknown sprite '" + iconName + "'");
    }
    out.priceInCents = reader.Int64("priceInCents", 0);
    if (out.priceInCents < 0)
        reader.Error("priceInCents", "a price cannot be negative");
    out.orderTime = reader.Int("orderTime", 5);
    out.section = ReadSection(reader, "section", Section::General);
    out.model = reader.OptionalTemplate("model");
    out.box = reader.OptionalTemplate("box");
    if (out.productId == 0)
        reader.Error("productId", "0 stands for \"no product\" in saves and cannot be a product's id");
    return !reader.HasErrors();
}

} // namespace Quillmarsh::Aislewise
