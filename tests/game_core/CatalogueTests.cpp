/*
 * Checks how Product turns asset fields into prices, sizes and box quantities, first on small
 * assets written inline and then on the shipped catalogue. Each test builds its TestWorld first,
 * since templates, assets and the captured log are used through it. The inline tests pin exact
 * numbers and the fallbacks for missing parts. The catalogue tests register the real content, load
 * whole folders and assert lower bounds and consistency, so content can grow without edits here,
 * while removing entries may break a bound.
 */
#include "StoreFixture.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/core/Mission.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"

#include <map>
#include <set>

using namespace store_fixture;
using engine::Decimal;

namespace {

// Supplies templates whose dimensions make the rounding visible: along x the box holds exactly
// three items at 0.75, but only two once that side is floored to 0.7. The third template has no
// components added, for the case of a model without a renderer.
void RegisterWorkedExample() {
    engine::World::RegisterTemplate("Test_Box_075", [](engine::GameObject& root) {
        root.AddComponent<engine::BoxCollider>()->size = {0.75f, 0.5f, 1.0f};
        root.AddComponent<::Box>();
    });
    engine::World::RegisterTemplate("Test_Item", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Meshes::Box({0.25f, 0.25f, 0.375f}));
    });
    engine::World::RegisterTemplate("Test_NoRenderer", [](engine::GameObject&) {});
}

// Dereferences the parse result unchecked, so the text must be a valid decimal literal. Comparing
// Decimals keeps the expected prices exact.
Decimal Dec(const char* text) {
    return *Decimal::Parse(text);
}

TEST(ProductTest, PricesAndMarketPrices) {
    struct Case {
        const char* category;
        int cents;
        const char* price;
        const char* market;
    } cases[] = {{"FoodAndBeverages", 1, "0.01", "0.0125"},
                 {"FoodAndBeverages", 200, "2", "2.50"},
                 {"Miscellaneous", 100, "1", "1.50"},
                 {"PersonalCareAndHygiene", 1000, "10", "13"},
                 {"HouseholdItems", 1299, "12.99", "17.5365"},
                 {"HealthAndWellness", 250, "2.5", "3.5"},
                 {"ElectronicsAndAccessories", 2000, "20", "29"},
                 {"BoxContainer", 350, "3.5", "3.5"}};
    testing_support::TestWorld world;
    for (const Case& c : cases) {
        auto product =
            ReadProduct({{"productId", 7}, {"name", "Thing"}, {"category", c.category}, {"priceInCents", c.cents}});
        EXPECT_EQ(product->Price(), Dec(c.price)) << c.category << " " << c.cents;
        EXPECT_EQ(product->MarketPrice(), Dec(c.market)) << c.category << " " << c.cents;
    }
    EXPECT_EQ(ReadProduct({{"productId", 1}, {"name", "A"}, {"priceInCents", 1299}})->Price().ToString(), "12.99");
}

TEST(ProductTest, SizesFitsAndBoxQuantities) {
    testing_support::TestWorld world;
    RegisterWorkedExample();
    auto item = ReadProduct({{"productId", 3}, {"name", "Item"}, {"model", "Test_Item"}, {"box", "Test_Box_075"}});
    EXPECT_EQ(item->Size(), engine::Vector3(0.25f, 0.25f, 0.375f));
    // Each axis is divided on its own and rounded down: 0.75 / 0.25 = 3, 0.5 / 0.25 = 2, and 1.0 /
    // 0.375 = 2.67, which gives 2.
    EXPECT_EQ(item->FitOnContainer({0.75f, 0.5f, 1.0f}), glm::ivec3(3, 2, 2));
    // The box's own size is floored to tenths first: 0.75 becomes 0.7, which holds two items across, not three.
    EXPECT_EQ(item->GetBoxQuantity(), 8);

    // Without a box the quantity is -1, not 0, so callers must test for it before multiplying by
    // it.
    auto unboxed = ReadProduct({{"productId", 4}, {"name", "Loose"}, {"model", "Test_Item"}});
    EXPECT_EQ(unboxed->GetBoxQuantity(), -1);

    auto modelless = ReadProduct({{"productId", 5}, {"name", "Ghost"}});
    EXPECT_EQ(modelless->Size(), engine::Vector3(0));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "Model is not assigned for product Ghost"));
    // A model that exists but has no MeshRenderer cannot be measured; the fit is then zero on each
    // axis and the log names the product.
    auto unrendered = ReadProduct({{"productId", 6}, {"name", "Bare"}, {"model", "Test_NoRenderer"}});
    EXPECT_EQ(unrendered->FitOnContainer({1, 1, 1}), glm::ivec3(0));
    EXPECT_TRUE(world.Log().Contains("MeshRenderer is missing on the model for product Bare"));
}

// Each case carries one bad field, and the first error message must name it, so that a content
// author can find the mistake.
TEST(ProductTest, AssetErrorsNameTheField) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    struct Case {
        nlohmann::json json;
        const char* field;
    } cases[] = {{{{"productId", 0}, {"name", "Zero"}}, "productId"},
                 {{{"productId", 9}, {"name", "Bad"}, {"section", "Attic"}}, "section"},
                 {{{"productId", 9}, {"name", "Bad"}, {"model", "NoSuchModel"}}, "model"},
                 {{{"productId", 9}, {"name", "Bad"}, {"priceInCents", -5}}, "priceInCents"}};
    for (const auto& c : cases) {
        // The error list is new for each case, so a message left by an earlier case cannot satisfy
        // this one.
        engine::JsonAssetReader::Errors errors{"test", {}};
        engine::JsonAssetReader reader(&c.json, errors);
        Product product;
        EXPECT_FALSE(Product::ReadAsset(reader, product)) << c.field;
        // This has to be an ASSERT: front() on an empty vector is undefined.
        ASSERT_FALSE(errors.messages.empty()) << c.field;
        EXPECT_NE(errors.messages.front().find(c.field), std::string::npos) << errors.messages.front();
    }
}

TEST(CatalogueTest, ShippedProductsFitTheirBoxesAndShelves) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    const auto products = engine::Resources::LoadAll<Product>("Products");
    ASSERT_GE(products.size(), 30u);
    // Gives the unit whose shelf each section's products are measured against. A product in a
    // section without an entry here fails the test.
    const std::map<Section, const char*> shelving = {
        {Section::Shelf, "ShelvingUnit_Small"}, {Section::Fridge, "Fridge"}, {Section::Freezer, "Freezer"}};
    std::set<Section> sections;
    std::set<Product::Category> categories;
    std::set<int> ids;
    for (const auto& product : products) {
        SCOPED_TRACE(product->Name());
        EXPECT_TRUE(ids.insert(product->ProductID()).second) << "duplicate id";
        sections.insert(product->Section());
        categories.insert(product->ProductCategory());
        EXPECT_GT(product->PriceInCents(), 0);
        EXPECT_NE(product->Icon(), nullptr);
        // The lower bound also rejects the -1 of a product that has no box.
        EXPECT_GE(product->GetBoxQuantity(), 4);
        // Stops before at(), which would throw for a section that is not in the map.
        ASSERT_TRUE(shelving.contains(product->Section()));
        const auto* unit = world.World().Prototype(shelving.at(product->Section()))->GetComponent<ShelvingUnit>();
        ASSERT_NE(unit, nullptr);
        // Prototypes are inert, so the unit's shelf list is not built; measure a shelf volume directly.
        const auto shelves = unit->GetGameObject().GetComponentsInChildren<::Shelf>(true);
        ASSERT_FALSE(shelves.empty());
        // Only the unit's first shelf is measured. The product of the three counts is zero as soon
        // as one axis has no room, so this demands that at least one item fits.
        const glm::ivec3 fit = product->FitOnContainer(shelves.front()->Size());
        EXPECT_GE(fit.x * fit.y * fit.z, 1);
    }
    // Equality works both ways: each of the three sections has at least one product, and no
    // product lies outside them.
    EXPECT_EQ(sections, (std::set<Section>{Section::Shelf, Section::Fridge, Section::Freezer}));
    EXPECT_GE(categories.size(), 6u);
    EXPECT_FALSE(world.Log().Contains(engine::LogLevel::Error, ""));
}

TEST(CatalogueTest, ShippedLicencesAndMissions) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    const auto licences = engine::Resources::LoadAll<License>("Licenses");
    ASSERT_GE(licences.size(), 8u);
    int owned = 0;
    std::set<int> levels;
    for (const auto& licence : licences) {
        // Counts licences owned without buying; since each licence must also list products, a new
        // game starts with something licensed.
        owned += licence->IsOwnedByDefault() ? 1 : 0;
        levels.insert(licence->Level());
        EXPECT_FALSE(licence->Products().empty()) << licence->Name();
    }
    EXPECT_GE(owned, 1);
    // The set drops repeated levels, so this counts distinct ones: the licences must be spread
    // over at least four.
    EXPECT_GE(levels.size(), 4u);
    const auto missions = engine::Resources::LoadAll<Mission>("Missions");
    ASSERT_FALSE(missions.empty());
    // Depends on the order in which LoadAll returns the missions: the one with id 1 has to come
    // first.
    EXPECT_EQ(missions.front()->missionId, 1);
}

} // namespace
