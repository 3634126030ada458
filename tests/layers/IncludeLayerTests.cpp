// The layers hold by this check, not by habit: every library puts the repository root on the include path, so an
// engine file could include game code and still compile. Each rule names a folder and the project folders its
// files may not include; library and system headers (<...>) are not the project's and are not looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file; // relative to the repository root
    int line;
    std::string target; // as written between the quotes
};

struct LayerRule {
    const char* name;
    const char* folder;                 // the files this rule is about
    std::vector<const char*> forbidden; // project folders they may not include
    std::vector<const char*> allowed;   // exceptions inside them: a folder ending in '/', or one exact header
};

void PrintTo(const LayerRule& rule, std::ostream* out) {
    *out << rule.folder;
}

const fs::path& Root() {
    static const fs::path root = AISLEWISE_SOURCE_DIR;
    return root;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<Include> QuotedIncludes(const std::string& folder) {
    static const std::regex directive(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        std::smatch match;
        while (std::getline(in, text)) {
            ++number;
            if (std::regex_search(text, match, directive))
                found.push_back({fs::relative(entry.path(), Root()).generic_string(), number, match[1].str()});
        }
    }
    return found;
}

bool IsAllowed(const std::string& allowed, const std::string& target) {
    return allowed.ends_with('/') ? StartsWith(target, allowed) : target == allowed;
}

bool Breaks(const LayerRule& rule, const std::string& target) {
    for (const char* allowed : rule.allowed)
        if (IsAllowed(allowed, target))
            return false;
    for (const char* forbidden : rule.forbidden)
        if (StartsWith(target, forbidden))
            return true;
    return false;
}

const std::vector<LayerRule>& Rules() {
    static const std::vector<LayerRule> rules = {
        {"the engine knows nothing of the game", "engine", {"game/", "content/", "app/", "tests/", "bench/"}, {}},
        {"the game does not build its own scenes", "game", {"content/", "app/", "tests/", "bench/"}, {}},
        {"content is built on the game, never on its tests", "content", {"app/", "tests/", "bench/"}, {}},
        // The save knows the components it restores and collects from, the catalogue data it looks ids up in and
        // the few services it asks for their part of the record; anything else of the game it would reach through
        // an interface of its own, as it does the data manager's catalogues.
        {"the save depends on nothing of the game above what it restores",
         "game/save",
         {"game/", "content/", "app/", "tests/", "bench/"},
         {"game/save/", "game/core/GameConfig.h", "game/core/Product.h", "game/core/TemplateList.h",
          "game/furniture/Furniture.h", "game/furniture/Rack.h", "game/furniture/ShelvingUnit.h",
          "game/furniture/StorageRack.h", "game/stock/Box.h", "game/stock/Shelf.h", "game/ordering/PC.h",
          "game/store/StoreManager.h", "game/store/StoreTitle.h", "game/store/TimeManager.h",
          "game/store/VirtualKeyboard.h"}},
    };
    return rules;
}

class IncludeLayers : public ::testing::TestWithParam<LayerRule> {};

TEST_P(IncludeLayers, NoFileIncludesAForbiddenFolder) {
    const LayerRule& rule = GetParam();
    ASSERT_TRUE(fs::is_directory(Root() / rule.folder)) << Root() / rule.folder;
    for (const Include& include : QuotedIncludes(rule.folder))
        EXPECT_FALSE(Breaks(rule, include.target))
            << include.file << ":" << include.line << " includes \"" << include.target << "\": " << rule.name;
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeLayers, ::testing::ValuesIn(Rules()), [](const auto& info) {
    std::string name = info.param.folder;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
});

// The check itself must catch what it is there for, or a broken pattern would pass every tree.
TEST(IncludeLayerCheck, FindsAForbiddenInclude) {
    const LayerRule& engine = Rules().front();
    EXPECT_TRUE(Breaks(engine, "game/core/DataManager.h"));
    EXPECT_TRUE(Breaks(engine, "content/Content.h"));
    EXPECT_FALSE(Breaks(engine, "engine/core/World.h"));
    EXPECT_FALSE(QuotedIncludes("engine").empty());
}

TEST(IncludeLayerCheck, TheSaveReachesOnlyWhatItRestores) {
    const LayerRule& save = Rules().back();
    ASSERT_STREQ(save.folder, "game/save");
    struct Case {
        const char* target;
        bool breaks;
    };
    const Case cases[] = {
        {"game/save/GameData.h", false},          {"game/stock/Box.h", false},
        {"game/furniture/StorageRack.h", false},  {"game/core/Product.h", false},
        {"engine/core/World.h", false},           {"game/core/DataManager.h", true},
        {"game/player/PlayerController.h", true}, {"game/customers/Customer.h", true},
        {"game/ordering/ProductListing.h", true}, {"game/stock/BoxHolder.h", true},
        {"game/missions/MissionManager.h", true}, {"content/Content.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Breaks(save, c.target), c.breaks) << c.target;
}

} // namespace
