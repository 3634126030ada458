/*
 * Pins the small rules that the game's configuration rests on, namely time windows, layer masks
 * and rounding, and then GameConfig itself as a bare object, as the shipped asset and as a broken
 * file. GameConfig keeps one loaded instance and a control mode override that outlive a test.
 * Tests that need a fresh load therefore call Unload before Instance, and those that change the
 * override or the resource root put it back before they end.
 */
#include "StoreFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/TimeRange.h"
#include "game/core/Vector3Extensions.h"

#include <bit>
#include <set>

using namespace store_fixture;

namespace {

// One row of the table: the minute is counted from midnight, and the name only labels a failure.
struct WindowCase {
    const char* name;
    TimeRange range;
    int minute;
    bool isInside;
};

// The start minute is inside and the end minute outside. When the start is later than the end the
// window wraps: 22:00 to 06:00 is 1320 to 360, so 1439 and 0 are inside while 360 and 720 are not.
// Equal ends make an empty window, not a whole day.
TEST(TimeRangeTest, StartIsInsideEndOutsideAcrossMidnight) {
    const TimeRange night{22, 0, 6, 0};
    const TimeRange day{8, 0, 22, 0};
    const TimeRange empty{9, 0, 9, 0};
    const WindowCase cases[] = {
        {"night start", night, 22 * 60, true},
        {"night 23:59", night, 23 * 60 + 59, true},
        {"night midnight", night, 0, true},
        {"night 05:59", night, 5 * 60 + 59, true},
        {"night end", night, 6 * 60, false},
        {"night noon", night, 12 * 60, false},
        {"night 21:59", night, 22 * 60 - 1, false},
        {"day start", day, 8 * 60, true},
        {"day 21:59", day, 22 * 60 - 1, true},
        {"day end", day, 22 * 60, false},
        {"day 07:59", day, 8 * 60 - 1, false},
        {"equal ends at start", empty, 9 * 60, false},
        {"equal ends elsewhere", empty, 12 * 60, false},
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(c.range.IsWithinRange(c.minute), c.isInside) << c.name;
    EXPECT_EQ(TimeRange::ToMinutes(8, 30), 510);
}

// The lowest set bit above bit 0 wins, so bits 3 and 9 give 3, and bits 0 and 5 give 5. Bit 0
// alone gives -1, while an empty mask gives 0, so a result of 0 does not mean that layer 0 was in
// the mask.
TEST(LayerMaskTest, SingleLayerAndMembership) {
    struct Case {
        LayerMask mask;
        int layer;
    } cases[] = {{1u << 8, 8}, {(1u << 3) | (1u << 9), 3}, {0u, 0}, {1u, -1}, {1u | (1u << 5), 5}, {1u << 31, 31}};
    for (const Case& c : cases)
        EXPECT_EQ(LayerMaskExtensions::ToSingleLayer(c.mask), c.layer) << "mask " << c.mask;
    // With bits 3 and 9 set, layer 41 counts as a member because 41 - 32 = 9.
    const LayerMask mask = (1u << 3) | (1u << 9);
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 9));
    EXPECT_FALSE(LayerMaskExtensions::Contains(mask, 4));
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, 41)); // taken modulo 32

    testing_support::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("On 9");
    object->SetLayer(9);
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, *object));
    EXPECT_TRUE(LayerMaskExtensions::Contains(mask, object->GetTransform()));
    // The same object now fails the test, so membership follows the object's current layer.
    object->SetLayer(4);
    EXPECT_FALSE(LayerMaskExtensions::Contains(mask, *object));
}

// Flooring goes towards negative infinity, so -0.04 becomes -0.1. The scaling by ten must stay in
// float: 0.7f is slightly under 0.7, but its float product with ten rounds to exactly 7, whereas
// in double it would be 6.9999999 and floor to 0.6.
TEST(VectorTest, FloorToTenthStaysInSinglePrecision) {
    EXPECT_EQ(Vector3Extensions::FloorToTenth({1.26f, -0.04f, 2.0f}), engine::Vector3(1.2f, -0.1f, 2.0f));
    EXPECT_EQ(Vector3Extensions::FloorToTenth({0.75f, 0.7f, 0.3f}), engine::Vector3(0.7f, 0.7f, 0.3f));
    EXPECT_EQ(Vector3Extensions::FloorToTenth({0.305f, 0.205f, -0.05f}), engine::Vector3(0.3f, 0.2f, -0.1f));
    EXPECT_EQ(Vector3Extensions::Flatten({3, 7, -2}), engine::Vector3(3, 0, -2));
}

// Reads a default-constructed object, with no asset loaded, so these are the values a field has
// when nothing sets it.
TEST(GameConfigTest, FreshAssetDefaults) {
    const GameConfig fresh;
    EXPECT_EQ(fresh.DefaultStoreName(), "AWESOME MART");
    EXPECT_EQ(fresh.StartingMoney(), 2000);
    EXPECT_EQ(fresh.StoreNameMaxCharacters(), 15);
    EXPECT_EQ(fresh.BaseMaxCustomers(), 5);
    EXPECT_EQ(fresh.BaseExperience(), 5);
    EXPECT_FLOAT_EQ(fresh.GrowthFactor(), 1.1f);
    // All four parts are zero, so the window's ends are equal and it contains no minute until an
    // asset sets the hours.
    EXPECT_EQ(fresh.OpenTime().StartHour + fresh.OpenTime().StartMinute + fresh.OpenTime().EndHour +
                  fresh.OpenTime().EndMinute,
              0);
    EXPECT_EQ(fresh.BackgroundMusic(), nullptr);
    // The OR is zero only if each of the four masks is empty.
    EXPECT_EQ(fresh.InteractableLayer() | fresh.HeldObjectLayer() | fresh.PlayerLayer() | fresh.GroundLayer(), 0u);
    EXPECT_EQ(fresh.NotFoundDialogue(), nullptr);
    EXPECT_EQ(fresh.OverpricedDialogue(), nullptr);
    EXPECT_EQ(fresh.ControlMode(), ControlMode::Mobile);
    // The wait is random, so many draws are checked against both bounds instead of one value.
    for (int i = 0; i < 500; ++i) {
        const float wait = fresh.GetRandomSpawnTime();
        ASSERT_GE(wait, 5.0f);
        ASSERT_LE(wait, 15.0f);
    }
}

TEST(GameConfigTest, ShippedAssetLoadsOnceWithDistinctLayers) {
    // Drops an instance that an earlier test may have loaded, so the next call really reads the
    // asset.
    GameConfig::Unload();
    const GameConfig* first = GameConfig::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameConfig::Instance(), first);

    EXPECT_TRUE(first->OpenTime().IsWithinRange(12 * 60));
    EXPECT_FALSE(first->OpenTime().IsWithinRange(23 * 60));
    const LayerMask masks[] = {first->InteractableLayer(), first->CheckoutItemLayer(), first->PaymentLayer(),
                               first->GroundLayer(),       first->ShelfLayer(),        first->RackLayer(),
                               first->HeldObjectLayer(),   first->PlayerLayer()};
    std::set<int> layers;
    for (LayerMask mask : masks) {
        // Exactly one bit may be set, because ToSingleLayer would silently ignore further ones.
        // The lower bound of 1 then keeps these masks off the Default layer, for which it returns
        // -1.
        EXPECT_EQ(std::popcount(mask), 1);
        const int layer = LayerMaskExtensions::ToSingleLayer(mask);
        EXPECT_GE(layer, 1);
        layers.insert(layer);
    }
    // Eight masks giving eight different numbers means no two of them share a layer.
    EXPECT_EQ(layers.size(), 8u);
    EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::Layers::NameToLayer("HeldObject"), LayerMaskExtensions::ToSingleLayer(first->HeldObjectLayer()));
    ASSERT_NE(first->NotFoundDialogue(), nullptr);
    ASSERT_NE(first->OverpricedDialogue(), nullptr);
    // Only one randomly chosen line is examined, so each line in the asset needs the placeholder;
    // a single line without it would fail on some runs and pass on others.
    EXPECT_NE(first->OverpricedDialogue()->GetRandomLine().find("{product}"), std::string::npos);
    EXPECT_EQ(first->ControlMode(), ControlMode::PC);
}

// The recognised option is removed and the rest close up: argc falls from 5 to 4, "--frames" moves
// from index 3 to 2 and the terminating null to index 4. The override shows through the config
// pointer obtained beforehand, without a reload.
TEST(GameConfigTest, CommandLineForcesMobileControls) {
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    std::string a0 = "aislewise", a1 = "--headless", a2 = "--mobile", a3 = "--frames", a4 = "30";
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    int argc = 5;
    GameConfig::TakeCommandLineOptions(argc, argv);
    EXPECT_EQ(argc, 4);
    EXPECT_STREQ(argv[2], "--frames");
    EXPECT_EQ(argv[4], nullptr);
    EXPECT_EQ(config->ControlMode(), ControlMode::Mobile);
    // The override is shared by the whole process; clearing it brings back the asset's own PC mode
    // for later tests.
    GameConfig::SetControlModeOverride(std::nullopt);
    EXPECT_EQ(config->ControlMode(), ControlMode::PC);
}

// Each case spoils one value and keeps the other valid. Instance must then return null and log
// both the file to restore and the offending field.
TEST(GameConfigTest, CurveThatCouldDropBelowOneIsRefused) {
    struct Case {
        const char* name;
        const char* json;
    } cases[] = {{"growth below 1", R"({"baseExperience": 5, "growthFactor": 0.5})"},
                 {"zero base", R"({"baseExperience": 0, "growthFactor": 1.1})"}};
    for (const Case& c : cases) {
        // The process id keeps test processes running side by side out of each other's folder.
        const fs::path root = fs::temp_directory_path() / ("aislewise-config-" + std::to_string(::getpid()));
        fs::create_directories(root);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the config is read.
        std::ofstream(root / "GameConfig.json") << c.json;
        engine::LogCapture log;
        engine::Resources::SetRoot(root);
        GameConfig::Unload();
        EXPECT_EQ(GameConfig::Instance(), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameConfig not found in Resources!")) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Please restore '" + (root / "GameConfig.json").string()))
            << c.name;
        // The expected field is picked by the first letter of the case name, so a new case has to
        // keep to that scheme.
        EXPECT_TRUE(log.Contains(c.name[0] == 'g' ? "growthFactor" : "baseExperience")) << c.name;
        // Restores the root and drops the failed load. The checks above are EXPECTs, so this
        // clean-up runs even when one fails.
        engine::Resources::SetRoot({});
        GameConfig::Unload();
        fs::remove_all(root);
    }
    ASSERT_NE(GameConfig::Instance(), nullptr);
}

TEST(DialogueTest, OneLineAlwaysAndEmptyWarns) {
    Dialogue one;
    one.lines.push_back({"Only line"});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(one.GetRandomLine(), "Only line");
    // Capturing starts before the call, so the warning is caught; an empty dialogue returns an
    // empty string and does not fail.
    engine::LogCapture log;
    EXPECT_EQ(Dialogue().GetRandomLine(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Dialogue list is empty."));
}

} // namespace
