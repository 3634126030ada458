/*
 * Drives the order program through its own widgets and checks the text it shows against the store
 * state behind it. Apart from the category labels, each test builds a fresh OrderingStore: its
 * monitor owns the rows and tabs, its computer the cart, and its scene data the products, licences
 * and level. A test fetches rows by their parent, presses their buttons, then reads the cart, the
 * money or the labels back. Screens have to be shown with ShowScreen before the buttons on them
 * are pressed. Expected prices are computed from the product data in Decimal, so a text must match
 * to the cent.
 */
#include "tests/game_ordering/OrderingFixture.h"

#include "content/ordering/OrderRowTemplates.h"
#include "engine/base/NumberFormat.h"
#include "engine/ui/Image.h"
#include "game/ordering/CartItem.h"
#include "game/ordering/FurnitureListing.h"
#include "game/ordering/LicenseListing.h"
#include "game/ordering/ProductListing.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ordering_tests;
using engine::NumberFormat;

namespace {

// The program sells products by the box, so one cart unit costs the piece price times the pieces
// per box. The count is converted to Decimal first, which keeps floating point out of the expected
// totals.
Decimal BoxPrice(const Product& product) {
    return product.Price() * Decimal(product.GetBoxQuantity());
}

// Builds a licence outside the licence database. The reader works on pointers and references to
// json and errors, so both have to outlive the read. A failed read is reported but does not stop
// the test, and the licence is returned either way.
std::shared_ptr<const License> ReadLicense(const nlohmann::json& json) {
    engine::JsonAssetReader::Errors errors{"test licence", {}};
    engine::JsonAssetReader reader(&json, errors);
    auto license = std::make_shared<License>();
    // Calling front() on an empty vector is undefined, so a failure without messages prints an
    // empty string.
    EXPECT_TRUE(License::ReadAsset(reader, *license)) << (errors.messages.empty() ? "" : errors.messages.front());
    return license;
}

// Keeps the row order and any duplicates, because later checks compare whole lists and count a
// product listed under two licences twice.
std::vector<std::string> ProductRowNames(const OrderingStore& store) {
    std::vector<std::string> names;
    for (ProductListing* row : store.Rows<ProductListing>(store.monitor->productListingParent))
        names.push_back(row->nameText->text);
    return names;
}

TEST(ProgramScreen, CategoriesReadAsWords) {
    using C = Product::Category;
    // The "And" inside a name becomes an ampersand and the other words split at capitals:
    // FoodAndBeverages reads "Food & Beverages", BoxContainer reads "Box Container".
    const std::pair<C, const char*> cases[] = {{C::FoodAndBeverages, "Food & Beverages"},
                                               {C::PersonalCareAndHygiene, "Personal Care & Hygiene"},
                                               {C::HouseholdItems, "Household Items"},
                                               {C::HealthAndWellness, "Health & Wellness"},
                                               {C::ElectronicsAndAccessories, "Electronics & Accessories"},
                                               {C::Miscellaneous, "Miscellaneous"},
                                               {C::BoxContainer, "Box Container"}};
    for (const auto& [category, shown] : cases)
        EXPECT_EQ(ProductListing::CategoryLabel(category), shown);
}

TEST(ProgramScreen, SetUpListsTheLicensedProductsEveryPieceLicenceAndTheOffers) {
    OrderingStore store;
    std::vector<std::string> licensed;
    // Collected in database order, so the comparison below checks the order of the rows as well as
    // their names.
    for (const auto& product : store.scene.data->ProductDB())
        if (product->HasLicense())
            licensed.push_back(product->Name());
    // With no licensed product, an empty list of rows would pass the next check.
    ASSERT_FALSE(licensed.empty());
    EXPECT_EQ(ProductRowNames(store), licensed);
    // Furniture and licences are not filtered by ownership, so their row counts must equal the
    // full databases.
    EXPECT_EQ(store.Rows<FurnitureListing>(store.monitor->furnitureListingParent).size(),
              store.scene.data->FurnitureDB().size());
    EXPECT_EQ(store.Rows<LicenseListing>(store.monitor->licenseListingParent).size(),
              store.scene.data->LicenseDB().size());
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->cashierPriceText), "Price: $1,000.00");
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->cleanerPriceText), "Price: $500.00");
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->totalPriceText), "Total: $0.00");
    // The rows and prices above are already filled in while the program is still hidden.
    EXPECT_FALSE(store.monitor->IsShown());

    // Tab 0 is chosen; another tab shows its screen alone, and the chosen tab cannot be clicked.
    const auto& tabs = store.monitor->tabs;
    // The loop below uses one index for both lists, so a mismatch has to stop the test here.
    ASSERT_EQ(tabs.size(), store.monitor->screens.size());
    EXPECT_FALSE(tabs[0]->interactable);
    // Played counts over the store's whole life, so checks compare with an earlier count. Taking
    // it before ShowScreen also requires that showing a screen plays no click.
    const size_t clicks = store.Played("Click");
    store.ShowScreen(0);
    EXPECT_TRUE(tabs[2]->Press());
    EXPECT_EQ(store.Played("Click"), clicks + 1);
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(store.monitor->screens[i]->GetGameObject().IsActiveSelf(), i == 2) << i;
        EXPECT_EQ(tabs[i]->interactable, i != 2) << i;
    }
    // The chosen tab is not interactable, so Press reports false.
    EXPECT_FALSE(tabs[2]->Press());
}

TEST(ProgramScreen, ProductRowSelectsOneToTenBoxesAndAddsThemToTheCart) {
    OrderingStore store;
    const auto spaghetti = store.ProductNamed("Spaghetti");
    ProductListing* row = nullptr;
    for (ProductListing* candidate : store.Rows<ProductListing>(store.monitor->productListingParent))
        if (candidate->nameText->text == spaghetti->Name())
            row = candidate;
    // The search leaves null when no row carries the name; stop before it is dereferenced.
    ASSERT_NE(row, nullptr);
    const int perBox = spaghetti->GetBoxQuantity();
    EXPECT_EQ(row->quantityText->text, std::to_string(perBox) + " pcs/box");
    EXPECT_EQ(row->sectionText->text, "Shelf");
    EXPECT_EQ(row->categoryText->text, "Food & Beverages");
    EXPECT_EQ(row->priceText->text, "$ " + NumberFormat::N2(BoxPrice(*spaghetti)));
    EXPECT_EQ(row->amountText->text, "1");
    EXPECT_EQ(row->iconImage->sprite, spaghetti->Icon()->name);
    store.ShowScreen(0);

    const size_t clicks = store.Played("Click");
    // The amount starts at 1 and cannot go lower, so this press changes nothing but still plays
    // its click.
    row->decreaseButton->Press();
    EXPECT_EQ(row->Amount(), 1);
    row->increaseButton->Press();
    row->increaseButton->Press();
    EXPECT_EQ(row->totalText->text, "$ " + NumberFormat::N2(BoxPrice(*spaghetti) * Decimal(3)));
    // The amount stands at 3: seven presses reach 10 and the last three are held at that limit.
    for (int i = 0; i < 10; ++i)
        row->increaseButton->Press();
    EXPECT_EQ(row->amountText->text, "10");
    // One decrease, two increases and ten more make 13; presses at either limit count too.
    EXPECT_EQ(store.Played("Click"), clicks + 13);

    for (int i = 0; i < 3; ++i)
        row->addToCartButton->Press();
    // Three presses of ten boxes each give 30. The cart counts boxes here, not pieces.
    EXPECT_EQ(store.computer->Cart().CountOf(PC::Of(spaghetti)), 30);
    EXPECT_EQ(row->Amount(), 10) << "adding keeps the amount";
}

TEST(ProgramScreen, FurnitureOfTheGeneralSectionShowsNoSection) {
    OrderingStore store;
    // The store has already built its rows by now, so this table gets no row of its own and one is
    // created by hand below.
    engine::World::RegisterTemplate("Test_Table", [](engine::GameObject& root) {
        auto* table = root.AddComponent<Furniture>();
        table->name = "Table";
        // 12345 cents must come out as "$ 123.45".
        table->priceInCents = 12345;
        table->section = Section::General;
    });
    // The listing is given the furniture on the template's prototype; no table is placed in the
    // world.
    const Furniture& table = *engine::World::Current().Prototype("Test_Table")->GetComponent<Furniture>();
    engine::GameObject* created =
        engine::Instantiate(OrderRowTemplates::FurnitureRow, store.monitor->furnitureListingParent.Get());
    auto& row = *created->GetComponent<FurnitureListing>();
    row.Initialize(table);
    store.ShowScreen(1);
    // A General piece hides the whole section text object instead of showing a name in it.
    EXPECT_FALSE(row.sectionText->GetGameObject().IsActiveSelf());
    EXPECT_EQ(row.priceText->text, "$ 123.45");
    EXPECT_EQ(row.totalText->text, "$ 123.45");
    row.addToCartButton->Press();
    EXPECT_EQ(store.computer->Cart().CountOf(PC::Of(table)), 1);
}

TEST(ProgramScreen, CartPanelTotalsTheUnitsAndItsRowsChangeTheCart) {
    OrderingStore store;
    const auto rice = store.ProductNamed("Long Grain Rice");
    const Furniture& shelf = store.FurnitureNamed("Small Shelf");
    store.ShowScreen(0);
    int changes = 0;
    store.computer->OnCartChanged.Subscribe([&changes](const OrderCart&) { ++changes; });

    store.computer->AddToCart(PC::Of(rice), 2);
    store.computer->AddToCart(PC::Of(shelf), 1);
    // Rice is priced by the box and the shelf by the piece. Two boxes and one shelf make the 3
    // units shown in the cart label and the subtotal.
    const Decimal total = BoxPrice(*rice) * Decimal(2) + shelf.Price();
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->totalPriceText), "$ " + NumberFormat::N2(total));
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->cartLabel), "Cart<color=#FFB414> (3)");
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->totalItem), "Subtotal ( 3 ) items");
    // The price function takes a flat list in which a repeated entry stands for another unit.
    EXPECT_EQ(PC::CalculateOrderPrice({PC::Of(rice), PC::Of(rice), PC::Of(shelf)}), total);

    auto rows = store.Rows<CartItem>(store.monitor->cartItemsParent);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->nameText->text, rice->Name());
    // A product row shows pieces, units times box quantity, while a furniture row shows its plain
    // count.
    EXPECT_EQ(rows[0]->perPack->text, std::to_string(2 * rice->GetBoxQuantity()) + " pcs");
    // Cart rows write "$" without a space, unlike the panel total and the product rows.
    EXPECT_EQ(rows[0]->totalText->text, "$" + NumberFormat::N2(BoxPrice(*rice) * Decimal(2)));
    EXPECT_EQ(rows[0]->amountText->text, "2");
    EXPECT_EQ(rows[1]->perPack->text, "1 pcs");

    // Plus adds a unit, minus takes one away, minus on a single unit removes the entry.
    rows[0]->plusCartButton->Press();
    EXPECT_EQ(store.computer->Cart().CountOf(PC::Of(rice)), 3);
    // Rows are fetched again before each press, so the test does not depend on row pointers
    // surviving a cart change. Rice stays at index 0 while it goes from 3 to 2 to 1.
    store.Rows<CartItem>(store.monitor->cartItemsParent)[0]->minCartButton->Press();
    store.Rows<CartItem>(store.monitor->cartItemsParent)[0]->minCartButton->Press();
    EXPECT_EQ(store.computer->Cart().CountOf(PC::Of(rice)), 1);
    // Earlier additions and presses have raised this counter, so it restarts to measure the last
    // press alone.
    changes = 0;
    const size_t clicks = store.Played("Click");
    store.Rows<CartItem>(store.monitor->cartItemsParent)[0]->minCartButton->Press();
    EXPECT_FALSE(store.computer->Cart().Contains(PC::Of(rice)));
    EXPECT_EQ(changes, 2) << "the decrease to 0, then the removal";
    // The single press that removes the entry accounts for two clicks, just as it does for two
    // cart changes.
    EXPECT_EQ(store.Played("Click"), clicks + 2);
    rows = store.Rows<CartItem>(store.monitor->cartItemsParent);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->nameText->text, shelf.Name());

    rows[0]->removeButton->Press();
    EXPECT_TRUE(store.computer->Cart().IsEmpty());
    EXPECT_TRUE(store.Rows<CartItem>(store.monitor->cartItemsParent).empty());
    // An emptied cart reads "$ 0.00", not the "Total: $0.00" shown at set-up, and both labels drop
    // their count.
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->totalPriceText), "$ 0.00");
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->cartLabel), "Cart");
    EXPECT_EQ(OrderingStore::TextOf(store.monitor->totalItem), "Subtotal");
}

TEST(ProgramScreen, LicenceRowsStayLockedBelowTheirLevelAndUnlockOnce) {
    OrderingStore store;
    store.SetMoney(Decimal(5000));
    auto rows = store.Rows<LicenseListing>(store.monitor->licenseListingParent);
    // Captures the list by reference, so the list must outlive the lambda. The cast on the
    // fallback gives both returns the same type; a bare nullptr would not compile with a deduced
    // return type.
    auto rowOf = [&rows](const std::string& name) {
        for (LicenseListing* row : rows)
            if (row->GetLicense()->Name() == name)
                return row;
        return static_cast<LicenseListing*>(nullptr);
    };
    LicenseListing* pantry = rowOf("Pantry Basics");
    LicenseListing* snacks = rowOf("Snacks and Soft Drinks");
    LicenseListing* dairy = rowOf("Dairy");
    ASSERT_TRUE(pantry && snacks && dairy);
    EXPECT_EQ(pantry->requirementText->text, "<color=#007C77>Owned");
    EXPECT_FALSE(pantry->purchaseButton->GetGameObject().IsActiveSelf());
    EXPECT_EQ(snacks->priceText->text, "$300.00");
    EXPECT_EQ(snacks->descriptionText->text, "Permission to sell the following products:");
    const auto& first = snacks->GetLicense()->Products().front();
    // Each slot holds the product's name and, on a second line in another colour, the name of its
    // section.
    EXPECT_EQ(snacks->productDesc[0]->text,
              "<color=#FFDC70>• " + first->Name() + "<color=#DDDDDD>\n• " + std::string(SectionName(first->Section())));
    EXPECT_EQ(snacks->requirementText->text, "<color=#A3333E>LV 2");
    EXPECT_FALSE(snacks->purchaseButton->interactable);
    EXPECT_TRUE(snacks->IsWaitingForLevel());

    // The rows react to the level-up itself: nothing refreshes them between this call and the
    // checks.
    store.scene.data->AddExperience(store.scene.data->CalculateExperienceForNextLevel());
    ASSERT_EQ(store.scene.data->Data().CurrentLevel, 2);
    EXPECT_EQ(snacks->requirementText->text, "");
    EXPECT_TRUE(snacks->purchaseButton->interactable);
    EXPECT_FALSE(snacks->IsWaitingForLevel());
    EXPECT_EQ(dairy->requirementText->text, "<color=#A3333E>LV 3");

    // Bought once: the products get their rows after the existing ones, and the row shows it owned.
    const std::vector<std::string> before = ProductRowNames(store);
    store.ShowScreen(2);
    EXPECT_TRUE(snacks->purchaseButton->Press());
    EXPECT_EQ(store.Money(), Decimal(5000 - snacks->GetLicense()->Price()));
    EXPECT_EQ(snacks->requirementText->text, "<color=#007C77>Owned");
    EXPECT_FALSE(snacks->purchaseButton->GetGameObject().IsActiveSelf());
    std::vector<std::string> expected = before;
    for (const auto& product : snacks->GetLicense()->Products())
        expected.push_back(product->Name());
    EXPECT_EQ(ProductRowNames(store), expected);

    // A row's wait for a level ends with the row.
    const size_t listeners = store.scene.data->OnLevelUp.ListenerCount();
    engine::Destroy(&dairy->GetGameObject());
    EXPECT_EQ(store.scene.data->OnLevelUp.ListenerCount(), listeners - 1);
    // Reaches the level the destroyed row was waiting for; a listener left behind would be called
    // for a row that is gone.
    store.scene.data->AddExperience(store.scene.data->CalculateExperienceForNextLevel());
    EXPECT_EQ(store.scene.data->Data().CurrentLevel, 3);
}

TEST(ProgramScreen, LicenceRowShowsAsManyProductsAsItHasSlots) {
    OrderingStore store;
    // Seven products against the row's six slots, so one product has no slot.
    const auto license = ReadLicense(
        {{"name", "Everything"}, {"price", 10}, {"level", 1}, {"products", {101, 102, 103, 104, 105, 106, 107}}});
    engine::GameObject* created =
        engine::Instantiate(OrderRowTemplates::LicenseRow, store.monitor->licenseListingParent.Get());
    auto& row = *created->GetComponent<LicenseListing>();
    row.Initialize(license);
    ASSERT_EQ(row.productImage.size(), 6u);
    // Bounded by the slots, not by the products, because the seventh product has no text to look
    // at.
    for (size_t i = 0; i < row.productDesc.size(); ++i)
        EXPECT_NE(row.productDesc[i]->text.find(license->Products()[i]->Name()), std::string::npos) << i;
    // A product of two licences gets a second row when the second is bought.
    const size_t rows = ProductRowNames(store).size();
    ASSERT_TRUE(store.store->PurchaseLicense(license));
    // All seven products get a row, including the one the licence row had no slot for.
    EXPECT_EQ(ProductRowNames(store).size(), rows + license->Products().size());
}

} // namespace
