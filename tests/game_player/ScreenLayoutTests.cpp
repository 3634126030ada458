// The store scene's panels as a player sees them: each full-screen panel, opened in the real store scene in both
// control modes and at two screen sizes, with a message showing and a customer's bubble up. Nothing drawn after a
// panel's button or text (the display, the message log, a bubble) may cover it, and no visible text of the display
// or the panel may run out of its rect. Working the counter, the display leaves the counter's own screen in view.
#include "tests/game_player/HudFixture.h"

#include "content/scenes/SceneRegistry.h"
#include "content/scenes/StoreScene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Product.h"
#include "game/save/SummaryData.h"
#include "game/customers/CashRegister.h"
#include "game/customers/ChatBubble.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/PaymentTerminal.h"
#include "game/frontend/SettingsWindow.h"
#include "game/ordering/PCMonitor.h"
#include "game/player/Message.h"
#include "game/stock/LabelCustomizer.h"
#include "game/stock/PriceCustomizer.h"
#include "game/stock/Shelf.h"
#include "game/player/PlayerController.h"
#include "game/store/SkipDialog.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreTitle.h"
#include "game/store/SummaryScreen.h"
#include "game/store/VirtualKeyboard.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

namespace {

using namespace Quillmarsh::Aislewise;
using engine::ui::Rect;
namespace fs = std::filesystem;

/// The save folder of a fresh game, for the test's life.
class ScopedDataFolder {
public:
    // The process id in the name keeps test processes running side by side out of each other's
    // folder. Whatever an earlier run left under the same name is removed first, so the game
    // starts without a save.
    ScopedDataFolder() {
        folder = fs::temp_directory_path() / ("aislewise_layout_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::setenv("AISLEWISE_DATA_DIR", folder.c_str(), 1);
    }
    ~ScopedDataFolder() {
        ::unsetenv("AISLEWISE_DATA_DIR");
        // With an error code, remove_all reports a failure instead of throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

private:
    fs::path folder;
};

/// A graphic as drawn: its screen rect, its draw position and whether it belongs to the panel under test.
struct Drawn {
    const engine::ui::Graphic* graphic = nullptr;
    Rect screen;
    // Position in the whole draw list; a graphic with a higher number is painted over one with a
    // lower number.
    size_t order = 0;
};

// An object counts as under itself, since the walk starts at the object and not at its parent.
// Covered relies on this for a graphic that sits on the panel's root.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (&t->GetGameObject() == &root)
            return true;
    return false;
}

/// The screen rect the player can see of a widget: clipped by the masks above it.
Rect VisibleRect(const engine::ui::RectTransform& rect) {
    // Starts from the full rect and narrows it by each mask up the hierarchy, so nested masks add
    // up. The search begins at the parent, so a mask on the widget itself does not clip it.
    Rect visible = rect.ScreenRect();
    for (const engine::Transform* t = rect.GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<engine::ui::RectMask>())
            if (const auto* maskRect = t->GetGameObject().GetComponent<engine::ui::RectTransform>())
                visible = visible.Intersect(maskRect->ScreenRect());
    return visible;
}

// Filters out what leaves no mark on the screen, so that hidden, faded, empty or scrolled-away
// graphics neither count as covering something nor get checked themselves.
bool IsSeen(const engine::ui::Graphic& graphic) {
    if (!graphic.IsEnabled() || !graphic.GetGameObject().IsActiveInHierarchy())
        return false;
    // Nearly transparent graphics count as unseen: an alpha of 0.04 is dropped, 0.5 is kept.
    if (graphic.DrawColor().a < 0.05f)
        return false;
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&graphic); text && text->text.empty())
        return false;
    const Rect r = VisibleRect(*graphic.Rect());
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    // At least half a pixel each way must remain, both after the masks and after cutting at the
    // window. A graphic partly outside the window still passes, so Covered can report it.
    return r.width > 0.5f && r.height > 0.5f && r.Intersect(screen).width > 0.5f &&
           r.Intersect(screen).height > 0.5f;
}

// Walks the tree parent first and then the children in order, which is the order they are painted
// in. The list's size before each push becomes the graphic's order, so numbering runs on across
// canvases when the same vector is passed again.
void Collect(const engine::Transform& t, std::vector<Drawn>& drawn) {
    const engine::GameObject& go = t.GetGameObject();
    if (!go.IsActiveInHierarchy())
        return;
    if (const auto* graphic = go.GetComponent<engine::ui::Graphic>(); graphic && IsSeen(*graphic))
        drawn.push_back({graphic, VisibleRect(*graphic->Rect()), drawn.size()});
    for (const engine::Transform* child : t.Children())
        if (child->GetGameObject().IsAlive())
            Collect(*child, drawn);
}

/// Every visible graphic of every screen canvas, in the order they are drawn.
std::vector<Drawn> DrawList() {
    // Layout has to be brought up to date first, or the rects read below could be those from
    // before the last change.
    engine::ui::Canvas::ForceUpdateCanvases();
    std::vector<Drawn> drawn;
    // Only overlay canvases are listed. Screens that stand in the world, like the one
    // ProjectedScreen measures through the camera, are left out and so cannot be reported as
    // covering themselves.
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::RootCanvasesInDrawOrder())
        if (canvas->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay)
            Collect(canvas->GetTransform(), drawn);
    return drawn;
}

// What a player must be able to read or press: a text, or a graphic whose own object has a
// Selectable. Backgrounds and icons may be covered.
bool IsControl(const engine::ui::Graphic& graphic) {
    if (dynamic_cast<const engine::ui::Text*>(&graphic))
        return true;
    return graphic.GetGameObject().GetComponent<engine::ui::Selectable>() != nullptr;
}

// Builds the path from the root down by putting each parent's name in front, then adds a text's
// content in quotes, as in Canvas/Panel/Title "Pause".
std::string Describe(const engine::ui::Graphic& graphic) {
    std::string path;
    for (const engine::Transform* t = &graphic.GetTransform(); t; t = t->Parent())
        path = t->GetGameObject().Name() + (path.empty() ? "" : "/" + path);
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(&graphic))
        path += " \"" + text->text + "\"";
    return path;
}

/// What hides the panel's buttons and texts: the screen's edge, graphics outside the panel drawn after them over the
/// same pixels, or another of the panel's buttons drawn over them.
std::vector<std::string> Covered(const engine::GameObject& panel, const std::vector<Drawn>& drawn) {
    std::vector<std::string> faults;
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    for (const Drawn& control : drawn) {
        if (!IsUnder(control.graphic->GetGameObject(), panel) || !IsControl(*control.graphic))
            continue;
        // One pixel of tolerance absorbs rounding: in a 1280 wide window a right edge at 1281
        // passes and one at 1282 is a fault. The rect is already clipped by masks, so a list entry
        // reaching past its scroll area is not judged by its full size.
        if (control.screen.x < screen.x - 1 || control.screen.y < screen.y - 1 ||
            control.screen.Max().x > screen.Max().x + 1 || control.screen.Max().y > screen.Max().y + 1)
            faults.push_back(Describe(*control.graphic) + " is cut by the screen's edge");
        for (const Drawn& over : drawn) {
            if (over.order <= control.order)
                continue;
            // Inside the panel only another of its buttons can hide a control; a control's own parts and the
            // backdrop it sits on cannot.
            const engine::GameObject& overObject = over.graphic->GetGameObject();
            // A graphic outside the panel always goes on to the overlap test. One inside goes on
            // only if it is a button that neither contains the control nor belongs to it, so a
            // button's own label is no fault.
            if (IsUnder(overObject, panel) &&
                (!overObject.GetComponent<engine::ui::Selectable>() ||
                 IsUnder(control.graphic->GetGameObject(), overObject) ||
                 IsUnder(overObject, control.graphic->GetGameObject())))
                continue;
            const Rect shared = control.screen.Intersect(over.screen);
            // The overlap must exceed a pixel both ways, so neighbours that merely touch or share
            // a rounded edge are not reported.
            if (shared.width > 1.0f && shared.height > 1.0f)
                faults.push_back(Describe(*over.graphic) + " covers " + Describe(*control.graphic));
        }
    }
    return faults;
}

/// Texts whose ink leaves their rect: a line the player sees cut off.
std::vector<std::string> Clipped(const std::vector<Drawn>& drawn) {
    std::vector<std::string> faults;
    for (const Drawn& item : drawn) {
        const auto* text = dynamic_cast<const engine::ui::Text*>(item.graphic);
        if (!text)
            continue;
        // Glyph boxes are compared with the text's own local rect, so neither the canvas scale nor
        // the position on the screen matters.
        const Rect area = text->Rect()->LocalRect();
        constexpr float slack = 2.0f;
        for (const engine::ui::CharacterInfo& c : text->GetTextInfo().characters) {
            if (!c.isVisible)
                continue;
            if (c.glyph.x < area.x - slack || c.glyph.Max().x > area.Max().x + slack || c.glyph.y < area.y - slack ||
                c.glyph.Max().y > area.Max().y + slack) {
                faults.push_back(Describe(*text) + " runs out of its rect");
                // One fault per text is enough; without this, a long line would be reported once
                // for every letter outside.
                break;
            }
        }
    }
    return faults;
}

/// The real store scene of a new game, headless, at the given screen size.
struct Store {
    // The order matters: the window size is set before the scene is built, so the first layout
    // already uses it, and the display can only be looked up once the build has created it. It
    // stays null if the scene has none, which the tests assert against.
    Store(int width, int height) {
        SceneRegistry::RegisterScenes();
        engine::Screen::width = width;
        engine::Screen::height = height;
        world.World().BeginBuild();
        StoreScene::Build(world.World().ActiveScene());
        world.World().EndBuild();
        display = UIManager::Instance();
        Settle();
    }
    // Steps the world long enough for opening animations and camera moves to finish. Each step is
    // counted as a sixtieth of a second, so the default of 1.5 comes to about 90 steps.
    void Settle(float seconds = 1.5f) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
            world.Step();
    }
    testing_support::TestWorld world;
    UIManager* display = nullptr;
};

struct PanelCase {
    const char* name;
    /// Opens the panel and returns its object.
    std::function<engine::GameObject*(UIManager&)> open;
};

// Null stays null, so the test can report a missing panel through its own assertion.
template <typename T> engine::GameObject* ObjectOf(T* component) {
    return component ? &component->GetGameObject() : nullptr;
}

// Built once and shared by all parameter sets. The functions capture nothing and get the display
// as an argument, because a new Store is made for each panel.
const std::vector<PanelCase>& Panels() {
    static const std::vector<PanelCase> cases{
        {"OrderProgram",
         [](UIManager& d) {
             d.PCMonitor()->Display([] {});
             return ObjectOf(d.PCMonitor());
         }},
        {"CashRegister",
         [](UIManager& d) {
             d.CashRegister()->Open();
             return ObjectOf(d.CashRegister());
         }},
        {"PaymentTerminal",
         [](UIManager& d) {
             d.PaymentTerminal()->Open();
             return ObjectOf(d.PaymentTerminal());
         }},
        {"PricePanel",
         [](UIManager& d) {
             auto products = engine::Resources::LoadAll<Product>("Products");
             // Without a product there is nothing to open the panel with. The cast gives both
             // returns the same type, which a lambda without a declared return type needs; the
             // same holds for the two entries below that look for a shelf and a title.
             if (products.empty())
                 return static_cast<engine::GameObject*>(nullptr);
             d.PriceCustomizer()->Open(products.front());
             return ObjectOf(d.PriceCustomizer());
         }},
        {"LabelPanel",
         [](UIManager& d) {
             auto shelves = engine::FindObjectsOfType<::Shelf>();
             if (shelves.empty())
                 return static_cast<engine::GameObject*>(nullptr);
             d.LabelCustomizer()->Open(*shelves.front());
             return ObjectOf(d.LabelCustomizer());
         }},
        {"Keyboard",
         [](UIManager& d) {
             auto titles = engine::FindObjectsOfType<StoreTitle>();
             if (titles.empty() || !titles.front()->Text())
                 return static_cast<engine::GameObject*>(nullptr);
             d.VirtualKeyboard()->Open(*titles.front()->Text());
             return ObjectOf(d.VirtualKeyboard());
         }},
        {"Summary",
         [](UIManager& d) {
             d.SummaryScreen()->Show(SummaryData{}, [](bool) {});
             return ObjectOf(d.SummaryScreen());
         }},
        {"SkipDialog",
         [](UIManager& d) {
             d.SkipDialog()->Show([] {});
             return ObjectOf(d.SkipDialog());
         }},
        {"Settings",
         [](UIManager& d) {
             d.pauseMenu->Open();
             return ObjectOf(d.pauseMenu.Get());
         }},
    };
    return cases;
}

struct LayoutCase {
    ControlMode mode;
    int width, height;
};

class ScreenLayoutTest : public testing::TestWithParam<LayoutCase> {};

// Opens each panel in a scene of its own, brings up a bubble and a message, then takes one draw
// list and checks it twice: Covered looks at the panel's controls, Clipped at all visible texts,
// the display's included.
TEST_P(ScreenLayoutTest, NoOpenPanelIsCoveredAndNoTextIsCut) {
    testing_support::ScratchFolder config{"AISLEWISE_CONFIG_DIR"};
    ScopedDataFolder data;
    // The folders and the control mode are set before any Store is built and, being declared
    // first, outlive all of them.
    hud_fixture::ScopedControlMode mode(GetParam().mode);
    for (const PanelCase& panelCase : Panels()) {
        SCOPED_TRACE(panelCase.name);
        // A new scene for each panel, so nothing left open by the previous one can cover this one.
        Store store(GetParam().width, GetParam().height);
        ASSERT_NE(store.display, nullptr);
        engine::GameObject* panel = panelCase.open(*store.display);
        ASSERT_NE(panel, nullptr) << "the panel could not be opened";
        // A customer in plain view speaks, and a message comes in, while the panel is open.
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        engine::GameObject* speaker = engine::GameObject::Create("Speaker");
        // Four units straight ahead of the camera and 1.6 lower, so that the bubble has a speaker
        // in view to attach to.
        speaker->GetTransform().SetPosition(camera->GetTransform().Position() +
                                            camera->GetTransform().Forward() * 4.0f + engine::Vector3{0, -1.6f, 0});
        store.display->ShowChatBubble("Where is the cereal?", speaker->GetTransform());
        store.Settle(0.6f);
        // Logged after the bubble has had time to appear, and the list is taken 0.6 seconds later,
        // so both are up together.
        store.display->Message()->Log("Not enough money!", Message::LogType::Error, 2.0f);
        store.Settle(0.6f);
        // If the panel had closed in the meantime, Covered would find none of its controls and the
        // checks would pass without testing anything.
        ASSERT_TRUE(panel->IsActiveInHierarchy());

        const std::vector<Drawn> drawn = DrawList();
        for (const std::string& fault : Covered(*panel, drawn))
            ADD_FAILURE() << fault;
        for (const std::string& fault : Clipped(drawn))
            ADD_FAILURE() << fault;
    }
}

/// The counter's screen in window pixels, its corners projected with the matrices the renderer draws the world with.
Rect ProjectedScreen(const engine::ui::Text& anyLabel) {
    // The label's parent rect is taken as the screen, so the label passed in has to sit directly
    // on it.
    const engine::ui::RectTransform* screen = anyLabel.Rect()->ParentRect();
    const engine::ui::Canvas* canvas = screen ? screen->RootCanvas() : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (!canvas || !camera)
        return {};
    const engine::Matrix4 toClip = camera->GlProjectionMatrix() * camera->GlViewMatrix();
    const Rect r = screen->CanvasRect();
    // The bounds start out inverted, so the first corner replaces both; after four corners they
    // enclose the shape even when the camera sees it at a slant.
    engine::Vector2 lo(1e30f), hi(-1e30f);
    for (engine::Vector2 corner : {r.Min(), r.Max(), engine::Vector2(r.x, r.Max().y), engine::Vector2(r.Max().x, r.y)}) {
        const engine::Vector4 clip = toClip * engine::Vector4(canvas->CanvasToWorld(corner), 1.0f);
        // A corner level with or behind the camera has no usable position in the window. The empty
        // rect returned then fails the caller's width check.
        if (clip.w <= 1e-4f)
            return {};
        // Dividing by w gives -1 to 1 across the window, which is moved to 0 to 1 and scaled: at a
        // width of 1280, -1 becomes 0, 0 becomes 640 and 1 becomes 1280.
        const engine::Vector2 pixel{(clip.x / clip.w + 1) * 0.5f * static_cast<float>(engine::Screen::width),
                                    (clip.y / clip.w + 1) * 0.5f * static_cast<float>(engine::Screen::height)};
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    return Rect::MinMax(lo, hi);
}

// Puts the player at the counter, measures where its screen appears in the window, and then checks
// that no overlay graphic overlaps that area at three moments of serving.
TEST_P(ScreenLayoutTest, WorkingTheCounterNothingOfTheDisplayCoversTheCountersScreen) {
    testing_support::ScratchFolder config{"AISLEWISE_CONFIG_DIR"};
    ScopedDataFolder data;
    hud_fixture::ScopedControlMode mode(GetParam().mode);
    Store store(GetParam().width, GetParam().height);
    ASSERT_NE(store.display, nullptr);
    PlayerController* player = engine::FindObjectOfType<PlayerController>();
    CheckoutCounter* counter = StoreManager::Instance() ? StoreManager::Instance()->checkoutCounter.Get() : nullptr;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->giveAmount.Get(), nullptr);
    counter->Interact(*player);
    store.Settle();
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(counter->cashierCamera.Get(), nullptr);
    // The area is measured once and used for all three moments, so the camera must have arrived at
    // the cashier's view before it is taken.
    ASSERT_LT(glm::length(camera->GetTransform().Position() - counter->cashierCamera->GetTransform().Position()),
              0.01f)
        << "the view is the cashier's";

    const Rect screen = ProjectedScreen(*counter->giveAmount);
    const Rect window{0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    // This also catches the empty rect of a failed projection, against which no overlap could ever
    // be found.
    ASSERT_GT(screen.width, 50.0f) << "the counter's screen is in view";
    EXPECT_GE(screen.x, 0);
    EXPECT_GE(screen.y, 0);
    EXPECT_LE(screen.Max().x, window.Max().x);
    EXPECT_LE(screen.Max().y, window.Max().y);
    // Before a payment, and with the register or the terminal up: the change to give and the amount to type are
    // read off the screen while the panel is in use.
    const std::vector<std::pair<const char*, std::function<void(UIManager&)>>> moments{
        {"between customers", [](UIManager&) {}},
        {"register up", [](UIManager& d) { d.CashRegister()->Open(); }},
        {"terminal up", [](UIManager& d) { d.PaymentTerminal()->Open(); }},
    };
    for (const auto& [moment, open] : moments) {
        SCOPED_TRACE(moment);
        open(*store.display);
        store.Settle(0.8f);
        // Unlike in Covered, any visible graphic counts here, plain backgrounds included, because
        // whatever lies on top makes the figures harder to read.
        for (const Drawn& item : DrawList()) {
            const Rect shared = item.screen.Intersect(screen);
            if (shared.width > 1.0f && shared.height > 1.0f)
                ADD_FAILURE() << Describe(*item.graphic) << " covers the counter's screen at (" << screen.x << ", "
                              << screen.y << ") " << screen.width << "x" << screen.height;
        }
        // Both are closed whichever was opened, and given time to go, so that the terminal's turn
        // does not find the register still up.
        store.display->CashRegister()->Close();
        store.display->PaymentTerminal()->Close();
        store.Settle(0.8f);
    }
}

// Two control modes at two window sizes give four sets, and both tests above run for each. The
// names come out like PC_1280x720, which keeps them unique and within the characters allowed in
// test names.
INSTANTIATE_TEST_SUITE_P(Modes, ScreenLayoutTest,
                         testing::Values(LayoutCase{ControlMode::PC, 1280, 720},
                                         LayoutCase{ControlMode::PC, 1024, 576},
                                         LayoutCase{ControlMode::Mobile, 1280, 720},
                                         LayoutCase{ControlMode::Mobile, 1024, 576}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return fmt::format("{}_{}x{}", info.param.mode == ControlMode::PC ? "PC" : "Mobile",
                                                info.param.width, info.param.height);
                         });

} // namespace
