/*
 * Builds the whole main menu in code: the audio manager, the store front behind it, and a canvas
 * with the title card, the ad card, the delete confirmation and the fader. One MainMenu component
 * sits on the canvas root; the builders bind buttons to its methods and fill in the pointers it
 * works with. Ads run beside it through a service and a controller linked by object name and
 * events. Build order matters twice: for telling a launch from a return, and for which panel
 * covers which.
 */
#include "content/frontend/MenuScene.h"

#include "content/frontend/AudioManagerTemplate.h"
#include "content/frontend/StoreFrontView.h"
#include "content/frontend/SettingsPanel.h"
#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdService.h"
#include "engine/ui/AdPlaceholder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/frontend/AdsController.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/RichTextLinkHandler.h"
#include "game/frontend/ScreenFader.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
using namespace WidgetKit;

const Color Backdrop{0.0f, 0.0f, 0.0f, 0.62f};
const Color ContinueBlue = Color::FromBytes(48, 110, 190);
const Color Danger = Color::FromBytes(178, 52, 60);

// The position is left at zero because the column's layout group places the buttons.
Button& MenuButton(engine::Transform& column, const char* name, const char* caption, Color color) {
    Button& button = PushButton(column, name, caption, {0, 0}, {460, 84}, color);
    return button;
}

RectTransform& Stretched(const std::string& name, engine::Transform& parent) {
    // Created with no size and then stretched, so the parent alone decides how large it is.
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.StretchToParent();
    return rect;
}

void BuildTitleCard(engine::Transform& root, MainMenu& menu) {
    RectTransform& card = At("MenuCard", root, {0.0f, 0.5f}, {90, 0}, {620, 800});
    Fill(card, {0.07f, 0.09f, 0.12f, 0.82f});
    engine::Transform& c = card.GetTransform();
    Text& title = Label(c, "Title", {0, 300}, {580, 120}, 84, TextAlignment::Center, FontStyle::Bold, Accent);
    title.text = "AISLEWISE";
    title.wrap = false;
    Label(c, "Tagline", {0, 215}, {560, 50}, 32, TextAlignment::Center, FontStyle::Regular, Muted).text =
        "Your own corner grocery store";

    // The column closes up when Continue is hidden.
    RectTransform& column = At("MenuButtons", c, {0.5f, 0.5f}, {0, 20}, {460, 300});
    auto* layout = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Three buttons of 84 with two gaps of 22 take 296 of the column's 300 units.
    layout->spacing = 22;
    Button& resume = MenuButton(column.GetTransform(), MenuScene::ContinueButtonName, "CONTINUE", ContinueBlue);
    Button& fresh = MenuButton(column.GetTransform(), MenuScene::NewGameButtonName, "NEW GAME", Confirm);
    Button& quit = MenuButton(column.GetTransform(), MenuScene::QuitButtonName, "QUIT", Track);
    // Hidden by default; the menu receives the object below and can show it when there is a game
    // to continue.
    resume.GetGameObject().SetActive(false);
    Bind(resume, menu, &MainMenu::ContinueGame);
    Bind(fresh, menu, &MainMenu::CheckbeforeNewGame);
    Bind(quit, menu, &MainMenu::QuitGame);
    menu.continueButton = &resume.GetGameObject();

    Text& status = Label(c, MenuScene::StatusTextName, {0, -240}, {540, 150}, 27, TextAlignment::Top,
                         FontStyle::Regular, Color::FromBytes(255, 220, 112));
    status.wrap = true;
    menu.statusText = &status;

    Text& privacy = Label(c, MenuScene::PrivacyLinkName, {0, -360}, {560, 40}, 24, TextAlignment::Center,
                          FontStyle::Regular, Muted);
    // The address goes inside the link tag, where the handler added below can read it. The text
    // must also be a raycast target, or the pointer would pass through it.
    privacy.text =
        fmt::format("<link=\"{0}\"><color=#FFB414>Privacy policy</color></link>", SettingsPanel::PrivacyPolicyUrl);
    privacy.raycastTarget = true;
    privacy.GetGameObject().AddComponent<RichTextLinkHandler>();
}

// New Game is bound to CheckbeforeNewGame and not to the deletion; in this menu DeleteSave is
// bound to the confirm button here alone.
void BuildPopUp(engine::Transform& root, MainMenu& menu) {
    RectTransform& rect = Stretched(MenuScene::PopUpName, root);
    Fill(rect, Backdrop, true);
    RectTransform& card = At("PopUpCard", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 430});
    Fill(card, Card, true);
    engine::Transform& c = card.GetTransform();
    Label(c, "Title", {0, 135}, {780, 70}, 52, TextAlignment::Center, FontStyle::Bold, Accent).text =
        "Start a new game?";
    Text& body = Label(c, "Body", {0, 30}, {760, 110}, 32, TextAlignment::Center, FontStyle::Regular, Muted);
    body.text = "Your saved store will be deleted, and it cannot be brought back.";
    body.wrap = true;
    Button& cancel = PushButton(c, MenuScene::CancelButtonName, "CANCEL", {-230, -125}, {300, 72}, Track);
    // The wider button is off centre to make room for its caption: Cancel ends at x = -80 and this
    // one starts at -70.
    Button& confirm = PushButton(c, MenuScene::ConfirmButtonName, "DELETE AND START", {150, -125}, {440, 72}, Danger);
    Bind(cancel, menu, &MainMenu::ClosePopUp);
    Bind(confirm, menu, &MainMenu::DeleteSave);
    // Built hidden, with the object handed to the menu so that it can open and close the pop-up.
    rect.GetGameObject().SetActive(false);
    menu.PopUpConfirmation = &rect.GetGameObject();
}

/// A small card in the corner, never in the way of the menu: the player may watch the ad or not.
engine::GameObject& BuildAdBreakPanel(engine::Transform& root, AdsController& ads) {
    RectTransform& panel = At(MenuScene::AdBreakPanelName, root, {1.0f, 0.0f}, {-60, 60}, {560, 240});
    Fill(panel, Card, true);
    engine::Transform& p = panel.GetTransform();
    Label(p, "Title", {0, 78}, {500, 56}, 40, TextAlignment::Center, FontStyle::Bold, Accent).text = "Ad break";
    Text& body = Label(p, "Body", {0, 18}, {500, 60}, 27, TextAlignment::Center, FontStyle::Regular, Muted);
    body.text = "A short advertisement is ready.";
    Button& watch = PushButton(p, MenuScene::WatchAdButtonName, "WATCH", {-125, -70}, {220, 70}, Confirm);
    Button& skip = PushButton(p, MenuScene::SkipAdButtonName, "NOT NOW", {125, -70}, {220, 70}, Track);
    engine::GameObject& panelObject = panel.GetGameObject();
    // The listeners keep a reference they can test, so a click that arrives after the panel is
    // destroyed does nothing.
    engine::Ref<engine::GameObject> shown(&panelObject);
    auto hide = [shown] {
        if (engine::GameObject* go = shown.Get())
            go->SetActive(false);
    };
    Bind(watch, ads, &AdsController::ShowInterAds);
    // Watching needs two listeners, one to show the ad and one to put the card away; declining
    // needs just the second.
    watch.onClick.AddListener(hide);
    skip.onClick.AddListener(hide);
    panelObject.SetActive(false);
    return panelObject;
}

/// The stand-in ad service with its full-screen placeholder, and the controller that finds it by name. An ad is
/// loaded as the menu opens; the break is offered only on coming back from the store, never at launch, and
/// once an ad has been shown the next one loads.
void BuildAds(engine::Transform& canvasRoot, bool isReturnVisit) {
    // The controller looks the service up by this name, so the object's name and AdsObject below
    // must stay the same constant.
    engine::GameObject* serviceObject = engine::GameObject::Create(MenuScene::AdsServiceName);
    auto* service = serviceObject->AddComponent<engine::LocalAdService>();
    service->adUnitId = "aislewise-menu-interstitial";
    service->loadOnStart = true;
    // The placeholder is given the service directly and sits on the same object, so the two share
    // one lifetime.
    serviceObject->AddComponent<AdPlaceholder>()->service = service;

    engine::GameObject* controllerObject = engine::GameObject::Create("AdsController");
    auto* ads = controllerObject->AddComponent<AdsController>();
    ads->AdsObject = MenuScene::AdsServiceName;
    ads->AdsBreakUi = &BuildAdBreakPanel(canvasRoot, *ads);

    engine::Ref<AdsController> controller(ads);
    // On a first launch nothing subscribes to the loaded event here, so an ad can load without the
    // card appearing.
    if (isReturnVisit)
        service->OnLoaded.Subscribe(*ads, [controller] {
            if (AdsController* c = controller.Get())
                c->ShowAdBreak();
        });
    // Subscribed on every visit, unlike the handler above, so a closed ad is followed by a new
    // load after a launch too.
    service->OnClosed.Subscribe(*ads, [controller] {
        if (AdsController* c = controller.Get())
            c->LoadInterAds();
    });
}

} // namespace

void MenuScene::Build(engine::Scene&) {
    // The audio manager made with the first menu survives every scene: finding one means the player is coming
    // back from the store rather than launching the game.
    const bool isReturnVisit = AudioManager::Instance() != nullptr;

    // The instance check above has to come before this. The manager created here can become the
    // instance, and a first launch would then pass for a return visit.
    if (engine::World::HasTemplate(kAudioManagerTemplate))
        engine::Instantiate(kAudioManagerTemplate);
    else
        engine::Log::Error("Main menu: no audio manager template; the game is silent");
    StoreFrontView::Build();

    engine::GameObject* root = engine::GameObject::Create(RootName);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    // The positions and sizes in the builders are in units of this 1920 by 1080 layout, not in
    // screen pixels.
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    // Added before the panels because their builders bind to it and fill in its pointers; the last
    // one, screenFader, is set at the end.
    auto* menu = root->AddComponent<MainMenu>();
    engine::Transform& t = root->GetTransform();

    BuildTitleCard(t, *menu);
    BuildAds(t, isReturnVisit);
    // Comes after the ad card so that the pop-up's full-screen backdrop covers the card as well as
    // the menu.
    BuildPopUp(t, *menu);

    // Last, so it covers everything, the pop-up included.
    RectTransform& faderRect = Stretched(FaderName, t);
    // Opaque black over the full canvas; the menu gets the fader component so it can control this
    // cover.
    Fill(faderRect, Color::black, true);
    menu->screenFader = faderRect.GetGameObject().AddComponent<ScreenFader>();
}

} // namespace Quillmarsh::Aislewise
