/*
 * Checks three display pieces: the log line with its icon and fade, the hint line that a
 * preference can switch off, and the panel describing a box. Each test builds a small object tree
 * in a TestWorld, calls the component directly and reads back text, sprite, colour or alpha. Only
 * the two fade tests step the clock; the others read the result straight after the call. The world
 * must exist before an object is created.
 */
#include "tests/game_player/HudFixture.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Product.h"
#include "game/player/BoxInfo.h"
#include "game/player/InteractMessage.h"
#include "game/player/Message.h"
#include "game/stock/Box.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Quillmarsh::Aislewise;

namespace {

struct MessageLine {
    Message* log;
    engine::ui::Image* icon;
    engine::ui::Text* text;
};

// Both children exist before Message is added, because Message is handed just the icon and has to
// reach its text by itself. Needs a TestWorld that is already alive.
MessageLine MakeMessageLine() {
    engine::GameObject* go = engine::GameObject::Create("MessageLog");
    go->AddComponent<engine::ui::CanvasGroup>();
    auto* icon = engine::GameObject::Create("Icon", &go->GetTransform())->AddComponent<engine::ui::Image>();
    auto* text = engine::GameObject::Create("Text", &go->GetTransform())->AddComponent<engine::ui::Text>();
    text->text = "authored placeholder";
    auto* log = go->AddComponent<Message>();
    log->Icon = icon;
    return {log, icon, text};
}

// Log sets colour and text within the call, so no frame is stepped. The out-of-range 7 follows
// Error on the same line, so the Info colour must be set afresh and cannot be left over.
TEST(Message, IconColourFollowsTheLogType) {
    struct Case {
        const char* name;
        Message::LogType type;
        const char* hex;
    } cases[] = {
        {"Info", Message::LogType::Info, "#637080"},
        {"Success", Message::LogType::Success, "#249061"},
        {"Warning", Message::LogType::Warning, "#FFDC70"},
        {"Error", Message::LogType::Error, "#A3333E"},
        {"OutOfRangeReadsAsInfo", static_cast<Message::LogType>(7), "#637080"},
    };
    testing_support::TestWorld tw;
    MessageLine line = MakeMessageLine();
    EXPECT_EQ(line.text->text, ""); // cleared at creation, before any line
    for (const Case& c : cases) {
        line.log->Log(c.name, c.type, 2.0f);
        EXPECT_EQ(line.icon->color, *engine::Color::FromHex(c.hex)) << c.name;
        EXPECT_EQ(line.text->text, c.name);
    }
}

// For a 2 s line, alpha is full by 0.6 s, starts to drop at about 2.5 s and is 0 by 3.1 s.
TEST(Message, LineFadesInStaysForItsTimeThenFadesOut) {
    testing_support::TestWorld tw;
    MessageLine line = MakeMessageLine();
    EXPECT_FLOAT_EQ(line.log->Alpha(), 0.0f);
    line.log->Log("Box is full", Message::LogType::Error, 2.0f);
    // 1/64 is exact in binary, so the sum does not drift: the 0.6 sample is read after 39 steps,
    // at 0.609375 s.
    const float dt = 1.0f / 64.0f;
    struct Sample {
        float at;
        float minAlpha, maxAlpha;
    } samples[] = {
        {0.25f, 0.3f, 0.99f}, // fading in
        {0.6f, 1.0f, 1.0f},   // fully shown
        {2.45f, 1.0f, 1.0f},  // still shown just before its 2 s are up
        {2.8f, 0.05f, 0.95f}, // fading out
        {3.1f, 0.0f, 0.0f},   // gone
    };
    float elapsed = 0.0f;
    for (const Sample& s : samples) {
        // Elapsed time carries over between samples, so they must stay in rising order.
        while (elapsed < s.at) {
            tw.Step(dt);
            elapsed += dt;
        }
        EXPECT_GE(line.log->Alpha(), s.minAlpha) << "at " << s.at;
        EXPECT_LE(line.log->Alpha(), s.maxAlpha) << "at " << s.at;
    }
}

// The second line is logged at 1 s. At 3.3 s a timer left over from the first would already have
// faded it out; at 4.3 s its own fade, begun at 3.5 s, is over.
TEST(Message, NewLineReplacesTheOldAtOnceAndStaysItsOwnFullTime) {
    testing_support::TestWorld tw;
    MessageLine line = MakeMessageLine();
    line.log->Log("First", Message::LogType::Info, 2.0f);
    tw.RunFor(1.0f);
    line.log->Log("Game saved successfully", Message::LogType::Success, 2.0f);
    EXPECT_EQ(line.text->text, "Game saved successfully");
    EXPECT_EQ(line.icon->color, *engine::Color::FromHex("#249061"));
    // The first line would have started fading at 2.5 s; the second is fully shown until 3.5 s.
    tw.RunFor(2.3f);
    EXPECT_FLOAT_EQ(line.log->Alpha(), 1.0f);
    tw.RunFor(1.0f);
    EXPECT_FLOAT_EQ(line.log->Alpha(), 0.0f);
}

TEST(InteractMessage, HintsFollowThePreferenceAtEveryCall) {
    // Declared first and so destroyed last: the world is gone before the scratch preferences
    // folder is.
    testing_support::ScratchFolder prefs{"AISLEWISE_CONFIG_DIR"};
    testing_support::TestWorld tw;
    engine::GameObject* go = engine::GameObject::Create("Hint");
    auto* label = engine::GameObject::Create("Text", &go->GetTransform())->AddComponent<engine::ui::Text>();
    auto* hint = go->AddComponent<InteractMessage>();
    EXPECT_FALSE(hint->IsShown()); // hidden at creation

    // With the preference not yet set by this test, the hint shows.
    hint->Display("Tap to pick up this box");
    EXPECT_TRUE(hint->IsShown());
    EXPECT_EQ(label->text, "Tap to pick up this box");
    hint->Hide();
    EXPECT_FALSE(hint->IsShown());

    // Zero turns hints off. Display then leaves the line hidden and the label with its earlier
    // text.
    engine::PlayerPrefs::SetInt(InteractMessage::DisplayPreference, 0);
    hint->Display("Tap to perform checkout as a cashier");
    EXPECT_FALSE(hint->IsShown());
    EXPECT_EQ(label->text, "Tap to pick up this box");
    // Switched off while a hint shows: Hide still hides it.
    engine::PlayerPrefs::SetInt(InteractMessage::DisplayPreference, 1);
    hint->Display("Tap to rename your store.");
    engine::PlayerPrefs::SetInt(InteractMessage::DisplayPreference, 0);
    hint->Hide();
    EXPECT_FALSE(hint->IsShown());
}

TEST(InteractMessage, LineAuthoredHiddenShowsOnItsFirstDisplay) {
    testing_support::ScratchFolder prefs{"AISLEWISE_CONFIG_DIR"};
    testing_support::TestWorld tw;
    engine::GameObject* go = engine::GameObject::Create("Hint");
    // Made inactive before InteractMessage is added, so Display is what first activates the
    // object; the hiding done at creation must not undo that first Display.
    go->SetActive(false);
    auto* label = engine::GameObject::Create("Text", &go->GetTransform())->AddComponent<engine::ui::Text>();
    auto* hint = go->AddComponent<InteractMessage>();
    hint->Display("Tap to close or open the store");
    EXPECT_TRUE(hint->IsShown());
    EXPECT_EQ(label->text, "Tap to close or open the store");
}

/// A box emptied by hand keeps its slot grid, as a box does after its last item leaves.
class EmptiedBox : public Box {
public:
    // The models are destroyed while the list still holds them, then the list and the product are
    // dropped. The slot grid is not touched.
    void Empty() {
        for (auto& model : productModels)
            engine::Destroy(model.Get());
        productModels.clear();
        product.reset();
    }
};

// Builds the product through Product::ReadAsset from JSON in memory. An empty icon name leaves the
// key out instead of writing an empty string. A failed read is reported but the product is still
// returned, since a fatal gtest assertion needs a void function.
std::shared_ptr<const Product> MakeProduct(const std::string& name, const std::string& icon) {
    nlohmann::json asset = {{"productId", 7}, {"name", name}, {"priceInCents", 199}, {"model", "HudTestCan"}};
    if (!icon.empty())
        asset["icon"] = icon;
    engine::JsonAssetReader::Errors errors{"test product", {}};
    engine::AssetReader reader(&asset, errors);
    auto product = std::make_shared<Product>();
    EXPECT_TRUE(Product::ReadAsset(reader, *product)) << (errors.messages.empty() ? "" : errors.messages.front());
    return product;
}

// Twelve slots come from flooring per axis: 0.301 / 0.098 gives 3, 0.201 / 0.19 gives 1, 0.401 /
// 0.098 gives 4. The size text is in centimetres and puts the height last, so x, y, z of 0.3, 0.2,
// 0.4 reads 30x40x20.
TEST(BoxInfo, PanelTextsForFullAndEmptyBoxes) {
    testing_support::TestWorld tw;
    // 3 x 1 x 4 of these fit a 0.3 x 0.2 x 0.4 box.
    engine::World::RegisterTemplate("HudTestCan", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Meshes::Box({0.098f, 0.19f, 0.098f}));
    });
    engine::Sprites::Register("HudTestBeans", engine::Sprites::Solid("HudTestBeans", 4, 4, 0xAA5522FFu));
    engine::Sprites::Register("HudTestEmpty", engine::Sprites::Solid("HudTestEmpty", 4, 4, 0x888888FFu));

    // Built as a scene is, so the panel wakes with its references set and takes the authored icon.
    tw.World().BeginBuild();
    engine::GameObject* panel = engine::GameObject::Create("BoxInfo");
    auto* icon = engine::GameObject::Create("Icon", &panel->GetTransform())->AddComponent<engine::ui::Image>();
    icon->sprite = "HudTestEmpty";
    auto* text = engine::GameObject::Create("Info", &panel->GetTransform())->AddComponent<engine::ui::Text>();
    auto* info = panel->AddComponent<BoxInfo>();
    info->iconImage = icon;
    info->infoText = text;
    tw.World().EndBuild();

    engine::GameObject* boxObject = engine::GameObject::Create("Box_Test");
    // A little over the tenths, as the box templates are, so flooring lands on them in single precision.
    boxObject->AddComponent<engine::BoxCollider>()->size = {0.301f, 0.201f, 0.401f};
    auto* box = boxObject->AddComponent<EmptiedBox>();

    struct Case {
        const char* name;
        std::shared_ptr<const Product> product;
        int quantity;
        bool empty;
        const char* expected;
        const char* sprite;
    } cases[] = {
        {"NeverFilled", nullptr, 0, true, ": Empty\n: 0\n: 30x40x20", "HudTestEmpty"},
        {"Stocked", MakeProduct("Baked Beans", "HudTestBeans"), 5, false, ": Baked Beans\n: 5/12\n: 30x40x20",
         "HudTestBeans"},
        {"EmptiedKeepsItsSlots", nullptr, 0, true, ": Empty\n: 12\n: 30x40x20", "HudTestEmpty"},
        {"ProductWithoutIconShowsTheEmptyIcon", MakeProduct("Plain Rice", ""), 12, false,
         ": Plain Rice\n: 12/12\n: 30x40x20", "HudTestEmpty"},
    };
    // The cases share one box and depend on their order: NeverFilled has to run before a product
    // sets up the slot grid, and EmptiedKeepsItsSlots needs the 12 slots that Stocked leaves
    // behind.
    for (const Case& c : cases) {
        if (c.product)
            box->RestoreProducts(c.product, c.quantity);
        else if (c.empty && box->Product())
            box->Empty();
        info->UpdateInfo(*box);
        EXPECT_EQ(text->text, c.expected) << c.name;
        EXPECT_EQ(icon->sprite, c.sprite) << c.name;
        if (c.product)
            box->Empty();
    }
}

} // namespace
