/*
 * Tests the loading of JSON assets through engine::Resources, and the NamedRegistry whose entries
 * assets refer to by name. Fruit::ReadAsset pulls typed fields from an AssetReader; mesh and
 * template names resolve against entries that a static object registers before the tests start.
 * AssetFixture supplies a scratch resource root and a log capture, so a test writes files, loads
 * them, and checks both the result and the logged errors. A loaded asset stays cached by path
 * until ClearCache, which matters whenever a test rewrites a file. The tests without the fixture
 * cover the choice of root folder and the registry alone.
 */
#include "tests/serial/SerialTestSupport.h"

#include "engine/core/World.h"
#include "engine/serial/NamedRegistry.h"

#include <cstdlib>

using engine::AssetReader;
using engine::Resources;
using serial_tests::AssetFixture;

namespace {

struct TestMesh {
    int vertices = 0;
};

enum class Shelf { General, Fridge, Freezer };

struct Seed {
    int count = 0;
    std::string colour;
};

/// A product-like asset touching every kind of field the reader offers.
struct Fruit {
    std::string name;
    int64_t priceInCents = 0;
    int orderTime = 0;
    float weight = 0;
    bool isOrganic = false;
    engine::Decimal margin;
    engine::Vector3 size{0};
    engine::Color tint;
    Shelf shelf = Shelf::General;
    const TestMesh* mesh = nullptr;
    const TestMesh* boxMesh = nullptr;
    std::string model;
    std::vector<Seed> seeds;

    // Reading goes on after a bad field, which lets one load report several faulty fields. The
    // return value stays true even then: the errors recorded in the reader are what make the load
    // fail.
    static bool ReadAsset(AssetReader& r, Fruit& out) {
        // Without a fallback argument a field is required. With one, a missing field gives the
        // fallback, but a value of the wrong type is still an error.
        out.name = r.String("name");
        out.priceInCents = r.Int64("priceInCents");
        out.orderTime = r.Int("orderTime", 5);
        out.weight = r.Float("weight", 1.0f);
        out.isOrganic = r.Bool("isOrganic", false);
        // Decimals must be JSON text: "0.250" keeps its last zero, while the number 0.25 is
        // refused as inexact.
        out.margin = r.Decimal("margin", engine::Decimal(0));
        out.size = r.Vector3("size", engine::Vector3(0));
        out.tint = r.Color("tint", engine::Color::white);
        // The order of this list is visible: the error for an unknown name prints the choices as
        // General, Fridge, Freezer.
        out.shelf = r.Enum<Shelf>("shelf",
                                  {{"General", Shelf::General}, {"Fridge", Shelf::Fridge}, {"Freezer", Shelf::Freezer}},
                                  Shelf::General);
        // A missing or null reference gives nullptr without an error; a name the registry does not
        // know is an error.
        out.mesh = r.OptionalReference("mesh", Meshes());
        out.boxMesh = r.OptionalReference("boxMesh", Meshes());
        out.model = r.OptionalTemplate("model");
        // Each element has its own reader that knows its position, so an error is reported as
        // seeds[1].count. A missing list gives no elements.
        for (AssetReader& seed : r.OptionalObjects("seeds"))
            out.seeds.push_back({seed.Int("count"), seed.String("colour", "brown")});
        if (out.priceInCents < 0)
            r.Error("priceInCents", "must not be negative");
        return true;
    }
    static engine::NamedRegistry<TestMesh>& Meshes() {
        // Created on first call, so the static object below can register into it during program
        // start. The text "mesh" is the word used in errors such as "unknown mesh 'PearMesh'".
        static engine::NamedRegistry<TestMesh> meshes("mesh");
        return meshes;
    }
};

// Its constructor runs before main, so both names exist before a test loads an asset. The template
// does nothing, since the tests only need its name to be known.
struct Registered {
    Registered() {
        Fruit::Meshes().Register("AppleMesh", TestMesh{120});
        engine::World::RegisterTemplate("AppleModel", [](engine::GameObject&) {});
    }
} registered;

TEST_F(AssetFixture, LoadReadsEveryFieldKindAndCachesByPath) {
    // orderTime and the second seed's colour are left out to exercise the fallbacks 5 and "brown",
    // and boxMesh is an explicit null.
    Asset("Products/Apple.json", R"({
        "name": "Apple", "priceInCents": 129, "weight": 0.25, "isOrganic": true, "margin": "0.250",
        "size": [0.1, 0.2, 0.3], "tint": "#FF000080", "shelf": "Fridge", "mesh": "AppleMesh",
        "model": "AppleModel", "boxMesh": null,
        "seeds": [{"count": 3, "colour": "black"}, {"count": 4}]
    })");
    auto apple = Resources::Load<Fruit>("Products/Apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->name, "Apple");
    EXPECT_EQ(apple->priceInCents, 129);
    EXPECT_EQ(apple->orderTime, 5);
    EXPECT_FLOAT_EQ(apple->weight, 0.25f);
    EXPECT_TRUE(apple->isOrganic);
    EXPECT_EQ(apple->margin.ToString(), "0.250");
    EXPECT_EQ(apple->size, engine::Vector3(0.1f, 0.2f, 0.3f));
    // Two hex digits per channel with alpha last: 80 is 128.
    EXPECT_EQ(apple->tint, engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(apple->shelf, Shelf::Fridge);
    EXPECT_EQ(apple->mesh, Fruit::Meshes().Find("AppleMesh"));
    EXPECT_EQ(apple->boxMesh, nullptr);
    EXPECT_EQ(apple->model, "AppleModel");
    ASSERT_EQ(apple->seeds.size(), 2u);
    EXPECT_EQ(apple->seeds[1].count, 4);
    EXPECT_EQ(apple->seeds[1].colour, "brown");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // The same path gives the same instance until the cache is cleared; after that the file is
    // read into a new one.
    EXPECT_EQ(Resources::Load<Fruit>("Products/Apple"), apple);
    Resources::ClearCache();
    EXPECT_NE(Resources::Load<Fruit>("Products/Apple"), apple);
}

TEST_F(AssetFixture, LoadAllOrdersFilesByteWiseAndSharesInstancesWithLoad) {
    // Needs a case-sensitive file system, since B.json below would otherwise overwrite this file.
    Asset("Products/b.json", R"({"name": "b", "priceInCents": 1})");
    Asset("Products/a.json", R"([{"name": "a0", "priceInCents": 1}, {"name": "a1", "priceInCents": 1}])");
    Asset("Products/B.json", R"({"name": "B", "priceInCents": 1})");
    Asset("Products/notes.txt", "not an asset");
    Asset("Products/Nested/c.json", R"({"name": "nested", "priceInCents": 1})");
    // If links were followed, "b" would appear a second time at the end of the list.
    std::filesystem::create_symlink(scratch.Path() / "Resources/Products/b.json",
                                    scratch.Path() / "Resources/Products/link.json");

    auto all = Resources::LoadAll<Fruit>("Products");
    std::vector<std::string> names;
    for (auto& fruit : all)
        names.push_back(fruit->name);
    // Upper case sorts before lower case by byte value (B is 0x42, a is 0x61). The array file
    // contributes its elements in their own order, and the text file and the subfolder add
    // nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "a0", "a1", "b"}));
    EXPECT_EQ(Resources::Load<Fruit>("Products/b"), all.back());
    EXPECT_EQ(Resources::Load<Fruit>("Products/a"), nullptr); // an array file is LoadAll's
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Products/a.json: holds an array"));
}

TEST_F(AssetFixture, LoadAllSkipsABadFileAndLoadsTheOthers) {
    Asset("Missions/1.json", R"({"name": "first", "priceInCents": 1})");
    Asset("Missions/2.json", R"({"name": "second", "priceInCents": "lots"})");
    // The first element is valid, but one bad element drops the whole file, so "third" must not
    // appear in the result.
    Asset("Missions/3.json", R"([{"name": "third", "priceInCents": 1}, {"name": 3, "priceInCents": 1}])");
    Asset("Missions/4.json", R"({"name": "fourth", "priceInCents": 1})");
    auto all = Resources::LoadAll<Fruit>("Missions");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "first");
    EXPECT_EQ(all[1]->name, "fourth");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missions/2.json: field 'priceInCents': expected an integer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missions/3.json: field '[1].name': expected a string"));
    EXPECT_TRUE(Resources::LoadAll<Fruit>("NoSuchFolder").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchFolder"));
}

struct BadAsset {
    const char* name;
    const char* json; // nullptr: no file at all
    // Each of these must occur somewhere in the logged errors.
    std::vector<const char*> messages;
};

TEST_F(AssetFixture, BadAssetsLoadAsNothingWithAMessageNamingFileAndField) {
    // Fruit never reads "notes", yet the depth limit covers the whole document. At about 200 KB
    // this text stays below the size limit, so depth is what gets reported.
    const std::string tooDeep =
        R"({"name": "A", "priceInCents": 1, "notes": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // 5 << 20 is 5242880 characters, above the limit of 4194304 bytes. Both strings must outlive
    // cases, which keeps only pointers to their text.
    const std::string tooLarge = R"({"name": "A", "priceInCents": 1, "notes": ")" + std::string(5 << 20, 'x') + "\"}";
    const BadAsset cases[] = {
        {"nested too deep", tooDeep.c_str(), {"Products/Apple.json: nested deeper than 64 levels"}},
        {"too large", tooLarge.c_str(), {"Products/Apple.json: cannot read", "is larger than 4194304 bytes"}},
        {"missing file", nullptr, {"Products/Apple.json: no such asset"}},
        {"syntax error",
         "{\n  \"name\": \"Apple\",\n  \"priceInCents\": 12,,\n}",
         {"Products/Apple.json: parse error at line 3"}},
        {"empty file", "", {"Products/Apple.json: parse error"}},
        {"not an object", "42", {"Products/Apple.json: expected an asset (a JSON object)"}},
        {"wrong type",
         R"({"name": "Apple", "priceInCents": 1.5})",
         {"Products/Apple.json: field 'priceInCents': expected an integer"}},
        {"missing required field", R"({"priceInCents": 1})", {"Products/Apple.json: field 'name': missing"}},
        {"nested field",
         R"({"name": "A", "priceInCents": 1, "seeds": [{"count": 1}, {"count": "x"}]})",
         {"Products/Apple.json: field 'seeds[1].count': expected an integer"}},
        {"unknown enum name",
         R"({"name": "A", "priceInCents": 1, "shelf": "Attic"})",
         {"field 'shelf': unknown value 'Attic' (expected one of General, Fridge, Freezer)"}},
        {"unknown mesh",
         R"({"name": "A", "priceInCents": 1, "mesh": "PearMesh"})",
         {"Products/Apple.json: field 'mesh': unknown mesh 'PearMesh'"}},
        {"unknown template",
         R"({"name": "A", "priceInCents": 1, "model": "PearModel"})",
         {"field 'model': unknown template 'PearModel'"}},
        {"inexact decimal",
         R"({"name": "A", "priceInCents": 1, "margin": 0.25})",
         {"field 'margin': expected a decimal as text"}},
        {"bad colour and vector",
         R"({"name": "A", "priceInCents": 1, "tint": "red", "size": [1, 2]})",
         {"field 'tint': expected a colour", "field 'size': expected [x, y, z]"}},
        {"asset's own check", R"({"name": "A", "priceInCents": -5})", {"field 'priceInCents': must not be negative"}},
        {"every error listed",
         R"({"name": 1, "priceInCents": true, "isOrganic": "yes"})",
         {"field 'name': expected a string", "field 'priceInCents': expected an integer",
          "field 'isOrganic': expected true or false"}},
    };
    for (const BadAsset& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so that the missing-file case does not find the asset of the case before
        // it.
        std::filesystem::remove(scratch.Path() / "Resources/Products/Apple.json");
        // Only nullptr means no file; the "" case still writes an empty one.
        if (c.json)
            Asset("Products/Apple.json", c.json);
        // Otherwise a message left by an earlier case could satisfy this one.
        log.Clear();
        Resources::ClearCache();
        EXPECT_EQ(Resources::Load<Fruit>("Products/Apple"), nullptr);
        for (const char* message : c.messages)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << "no error containing: " << message;
    }
}

TEST_F(AssetFixture, PathsThatCouldLeaveTheRootAreRefused) {
    // A valid asset sits just outside the root: none of these may reach it.
    scratch.Write("Secret.json", R"({"name": "secret", "priceInCents": 1})");
    Asset("Products/Apple.json", R"({"name": "Apple", "priceInCents": 1})");
    // Several of these spell the existing Apple asset in another way, such as a doubled slash or a
    // leading "./". They are refused for their form, not because a file is missing.
    for (const char* path : {"../Secret", "Products/../../Secret", "/etc/passwd", "Products\\Apple", "",
                             "Products//Apple", "./Products/Apple", "Products/"}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(Resources::Load<Fruit>(path), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused resource path"));
    }
    EXPECT_TRUE(Resources::LoadAll<Fruit>("..").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused resource folder"));
    EXPECT_NE(Resources::Load<Fruit>("Products/Apple"), nullptr);
}

TEST(ResourcesRoot, TheEnvironmentVariableOverridesTheBuiltInAssetFolder) {
    const char* saved = std::getenv("AISLEWISE_ASSETS_DIR");
    // Copied at once, because the pointer from getenv may become invalid when setenv changes the
    // variable.
    std::string previous = saved ? saved : "";
    setenv("AISLEWISE_ASSETS_DIR", "/tmp/elsewhere", 1);
    // The variable names the folder that contains Resources, whereas SetRoot below takes the
    // resource folder itself and appends nothing.
    EXPECT_EQ(Resources::Root(), std::filesystem::path("/tmp/elsewhere/Resources"));
    unsetenv("AISLEWISE_ASSETS_DIR");
    EXPECT_EQ(Resources::Root().filename(), "Resources");
    EXPECT_NE(Resources::Root(), std::filesystem::path("/tmp/elsewhere/Resources"));
    Resources::SetRoot("/tmp/for-a-test");
    EXPECT_EQ(Resources::Root(), std::filesystem::path("/tmp/for-a-test"));
    // An empty path drops the override, so later tests do not inherit this root.
    Resources::SetRoot({});
    if (saved)
        setenv("AISLEWISE_ASSETS_DIR", previous.c_str(), 1);
}

TEST(NamedRegistry, FindsByNameListsSortedAndReplacesInPlace) {
    engine::NamedRegistry<std::string> clips("clip");
    clips.Register("Pick", "pick.wav");
    clips.Register("Draw", "draw.wav");
    // Kept across the second Register of "Pick" to show that replacing a value does not move its
    // entry.
    const std::string* pick = clips.Find("Pick");
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(clips.Names(), (std::vector<std::string>{"Draw", "Pick"}));
    clips.Register("Pick", "pick2.wav");
    EXPECT_EQ(clips.Find("Pick"), pick); // same entry, new value: resolved references follow
    EXPECT_EQ(*pick, "pick2.wav");
    EXPECT_FALSE(clips.Has("Throw"));
    EXPECT_EQ(clips.Find("Throw"), nullptr);
    // Shared must give one registry per type, so two calls return the same address.
    EXPECT_EQ(&engine::NamedRegistry<TestMesh>::Shared(), &engine::NamedRegistry<TestMesh>::Shared());
}

} // namespace
