// Clicks on rich-text links, and the ads controller over the stand-in service, alone and as the menu binds it.
#include "tests/game_frontend/FrontendFixture.h"

#include "content/frontend/MenuScene.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/LocalAdService.h"
#include "engine/ui/AdPlaceholder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/frontend/AdsController.h"
#include "game/frontend/RichTextLinkHandler.h"
#include "game/frontend/SettingsWindow.h"

#include <gtest/gtest.h>

using engine::ui::RectTransform;
using engine::ui::Text;
using frontend_fixture::IsShown;

namespace {

/// The screen point over the middle of a character of the label, in pixels.
engine::Vector2 ScreenPointOf(const Text& label, const engine::ui::CharacterInfo& c) {
    const auto* rect = label.GetComponent<RectTransform>();
    const engine::ui::Rect local = rect->LocalRect();
    const engine::ui::Rect screen = rect->ScreenRect();
    // The place of the character as a share of the label's rectangle, carried over to the screen
    // rectangle, so any scaling by the canvas is included. With a local minimum of (-850, -300), a
    // size of (1700, 600) and a centre at (-425, 0), the share is (0.25, 0.5). The label must have
    // a size other than zero.
    const engine::Vector2 fraction = (c.box.Center() - local.Min()) / local.Size();
    return screen.Min() + fraction * screen.Size();
}

TEST(RichTextLinkHandler, OpensOnlyTheWebLinkUnderTheClick) {
    struct Case {
        const char* id;
        bool opens;
    };
    // The scheme is matched without regard to case, and only http and https open. A space or a
    // control character in the address refuses it even with a good scheme.
    const Case cases[] = {
        {"http://quillmarsh.example/a", true},
        {"HTTPS://quillmarsh.example/b", true},
        {"ftp://quillmarsh.example/c", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://quill marsh.example/d", false},
        {"https://quillmarsh.example/\x01", false},
    };
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    testing_support::TestWorld tw;
    // All links share one label, in the order of the cases, so the index of a case is also the
    // number of its link.
    std::string markup = "See ";
    for (const Case& c : cases)
        markup += fmt::format("<link=\"{}\">link</link> and ", c.id);
    markup += "nothing else.";
    tw.World().BeginBuild();
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<engine::ui::Canvas>();
    auto* labelObject = engine::GameObject::Create("Label", &root->GetTransform());
    labelObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1700, 600});
    auto* label = labelObject->AddComponent<Text>();
    label->text = markup;
    labelObject->AddComponent<RichTextLinkHandler>();
    tw.World().EndBuild();
    // Lets the built scene run one frame before the text's layout is read.
    tw.Step();

    const auto& info = label->GetTextInfo();
    ASSERT_EQ(info.linkIds.size(), std::size(cases));
    // The list of opened links is shared by the whole process, so entries from earlier tests must
    // go first.
    engine::LinkOpener::ClearOpened();
    std::vector<std::string> expected;
    for (size_t link = 0; link < std::size(cases); ++link) {
        SCOPED_TRACE(cases[link].id);
        // The first character that belongs to this link; clicking on its middle hits the link
        // wherever the line breaks fall.
        auto inside = std::find_if(info.characters.begin(), info.characters.end(),
                                   [&](const auto& c) { return c.link == static_cast<int>(link); });
        ASSERT_NE(inside, info.characters.end());
        frontend_fixture::ClickAt(tw, ScreenPointOf(*label, *inside));
        if (cases[link].opens)
            expected.emplace_back(cases[link].id);
        // Compares the whole history after each click: a refused link adds nothing, and an opened
        // one is added once with its id unchanged, capitals included.
        EXPECT_EQ(engine::LinkOpener::Opened(), expected);
    }
    // The plain text after the last link.
    frontend_fixture::ClickAt(tw, ScreenPointOf(*label, info.characters.back()));
    EXPECT_EQ(engine::LinkOpener::Opened(), expected);
    engine::LinkOpener::ClearOpened();
}

/// A stand-in service on its named object, a controller looking for it, and an ad-break panel.
struct AdsScene {
    // The service sits on a child of the named object, so the controller has to search below the
    // object it finds by name. Names and panel are set before the build ends, and the first step
    // gives the controller its chance to look.
    AdsScene() {
        tw.World().BeginBuild();
        auto* serviceObject = engine::GameObject::Create("Ads Holder");
        auto* child = engine::GameObject::Create("Interstitial", &serviceObject->GetTransform());
        service = child->AddComponent<engine::LocalAdService>();
        // Short times for the test; the runs of 0.6 s and 2.1 s below are just longer than the
        // load and the show.
        service->loadDelaySeconds = 0.5f;
        service->showSeconds = 2.0f;
        panel = engine::GameObject::Create("Ad Break");
        panel->SetActive(false);
        ads = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
        ads->AdsObject = "Ads Holder";
        ads->AdsBreakUi = panel;
        tw.World().EndBuild();
        tw.Step();
    }
    testing_support::TestWorld tw;
    engine::LocalAdService* service = nullptr;
    engine::GameObject* panel = nullptr;
    AdsController* ads = nullptr;
};

TEST(AdsController, AsksToLoadUntilAnAdIsReadyThenAnnouncesAndShowsIt) {
    AdsScene scene;
    ASSERT_EQ(scene.ads->AdsInterController(), scene.service) << "found among the named object's children";
    // Two calls while nothing is loaded: each one is passed on as a load request, and neither
    // opens the panel.
    scene.ads->ShowAdBreak();
    scene.ads->ShowAdBreak();
    EXPECT_EQ(scene.service->LoadRequestCount(), 2);
    EXPECT_FALSE(scene.panel->IsActiveSelf()) << "no ad yet: no panel";

    scene.tw.RunFor(0.6f);
    ASSERT_TRUE(scene.service->IsLoaded());
    scene.ads->ShowAdBreak();
    EXPECT_TRUE(scene.panel->IsActiveSelf());
    EXPECT_FALSE(scene.service->IsShowing()) << "the panel only announces it";
    // Closed by hand, so that the check after ShowInterAds shows that showing the ad does not open
    // the panel again.
    scene.panel->SetActive(false);

    scene.ads->ShowInterAds();
    EXPECT_TRUE(scene.service->IsShowing());
    EXPECT_FALSE(scene.panel->IsActiveSelf());
    scene.tw.RunFor(2.1f);
    EXPECT_FALSE(scene.service->IsShowing()) << "the placeholder never holds the game longer than it says";

    // Used up: the next request loads a new one, which shows in its turn.
    scene.ads->ShowInterAds();
    // With no ad loaded, the call starts a load and shows nothing; a further call after the load
    // delay is needed to show the ad.
    EXPECT_FALSE(scene.service->IsShowing());
    scene.tw.RunFor(0.6f);
    scene.ads->ShowInterAds();
    EXPECT_TRUE(scene.service->IsShowing());
}

// The one warning has to cover the failed search and all three calls, each of which must cope with
// having no service.
TEST(AdsController, WithoutAServiceItWarnsOnceAndDoesNothing) {
    testing_support::TestWorld tw;
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
    ads->AdsObject = "Nobody";
    tw.Step();
    ads->ShowAdBreak();
    ads->ShowInterAds();
    ads->LoadInterAds();
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Warning), 1u);
}

/// The menu's ads: nothing is offered at launch; back from the store, the ad break comes once an ad has loaded,
/// and after an ad has been watched the next one loads.
TEST(MenuAds, TheAdBreakIsOfferedOnlyOnComingBackFromTheStore) {
    // Declared before the world, so the folders are in place when the game first looks for its
    // data and are still there while the world is torn down.
    frontend_fixture::Folders folders;
    frontend_fixture::RegisterGame();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    testing_support::TestWorld tw;
    tw.World().LoadScene(Quillmarsh::Aislewise::MenuScene::BuildIndex);
    tw.RunFor(3.0f);
    auto* service = engine::FindObjectOfType<engine::LocalAdService>();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->IsLoaded()) << "loaded as the menu opens";
    EXPECT_FALSE(IsShown(Quillmarsh::Aislewise::MenuScene::AdBreakPanelName));

    frontend_fixture::FindAny(Quillmarsh::Aislewise::MenuScene::NewGameButtonName)
        ->GetComponent<engine::ui::Button>()
        ->Press();
    // The data manager's instance is taken as the sign that the store scene is up after the button
    // press.
    ASSERT_TRUE(tw.RunUntil([] { return Quillmarsh::Aislewise::DataManager::Instance() != nullptr; }, 5.0f));
    auto* settings = engine::FindObjectOfType<Quillmarsh::Aislewise::SettingsWindow>(true);
    settings->Open();
    settings->BackMenu();
    ASSERT_TRUE(tw.RunUntil([] { return IsShown(Quillmarsh::Aislewise::MenuScene::AdBreakPanelName); }, 3.0f));

    // Fetched again, because the earlier pointer dates from before the trip to the store and back,
    // and the menu has been loaded anew since.
    service = engine::FindObjectOfType<engine::LocalAdService>();
    frontend_fixture::FindAny(Quillmarsh::Aislewise::MenuScene::WatchAdButtonName)
        ->GetComponent<engine::ui::Button>()
        ->Press();
    EXPECT_TRUE(service->IsShowing());
    EXPECT_FALSE(IsShown(Quillmarsh::Aislewise::MenuScene::AdBreakPanelName));
    // The placeholder is checked one frame after the service starts showing, which gives it an
    // update in which to follow.
    tw.Step();
    EXPECT_TRUE(engine::FindObjectOfType<engine::ui::AdPlaceholder>()->IsShowing());
    ASSERT_TRUE(tw.RunUntil([&] { return !service->IsShowing(); }, service->showSeconds + 0.5f));
    // Either state is accepted, as the load begun at the end of the ad may or may not have
    // finished when the wait returns.
    EXPECT_TRUE(service->IsLoading() || service->IsLoaded()) << "the next ad is on its way";
}

} // namespace
