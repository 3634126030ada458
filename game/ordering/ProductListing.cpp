/*
 * Fills a product's row in the order program with its category, box size, section and price, then
 * hands the product on as a cart handle to the set-up shared with other rows. The category label
 * is derived from the enumerator's name.
 */
#include "game/ordering/ProductListing.h"

#include "engine/ui/Text.h"
#include "game/ordering/PC.h"

#include <regex>

namespace Quillmarsh::Aislewise {

namespace {

const char* CategoryName(Product::Category category) {
    switch (category) {
    case Product::Category::FoodAndBeverages:
        return "FoodAndBeverages";
    case Product::Category::PersonalCareAndHygiene:
        return "PersonalCareAndHygiene";
    case Product::Category::HouseholdItems:
        return "HouseholdItems";
    case Product::Category::HealthAndWellness:
        return "HealthAndWellness";
    case Product::Category::ElectronicsAndAccessories:
        return "ElectronicsAndAccessories";
    case Product::Category::Miscellaneous:
        return "Miscellaneous";
    case Product::Category::BoxContainer:
        return "BoxContainer";
    }
    // Reached only by a value outside the listed categories, which gives an empty label.
    return "";
}

} // namespace

std::string ProductListing::CategoryLabel(Product::Category category) {
    // "PersonalCareAndHygiene" first becomes "Personal Care And Hygiene", then "Personal Care &
    // Hygiene". The spaces must come first, because the second pattern matches "And" only as a
    // whole word.
    static const std::regex wordBreak("([a-z])([A-Z])");
    static const std::regex andWord("\\bAnd\\b");
    const std::string spaced = std::regex_replace(CategoryName(category), wordBreak, "$1 $2");
    return std::regex_replace(spaced, andWord, "&");
}

void ProductListing::Initialize(std::shared_ptr<const Product> product) {
    if (!product)
        return;
    if (engine::ui::Text* label = categoryText.Get())
        label->text = CategoryLabel(product->ProductCategory());
    boxQuantity = product->GetBoxQuantity();
    if (engine::ui::Text* label = quantityText.Get())
        label->text = std::to_string(boxQuantity) + " pcs/box";
    if (engine::ui::Text* label = sectionText.Get())
        label->text = std::string(SectionName(product->Section()));
    // Priced before the next line moves the product away, which leaves the pointer null.
    singlePrice = PC::UnitPrice(*product);
    InitializeCommon(PC::Of(std::move(product)));
}

} // namespace Quillmarsh::Aislewise
