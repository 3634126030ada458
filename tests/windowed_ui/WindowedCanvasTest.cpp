// Draws a test canvas in a real window (under Xvfb when there is no display), writes a screenshot
// and checks that widgets and text came out where the layout put them.
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WorldText.h"

#include "tests/support/Png.h"
#include "tests/support/WindowCheck.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the child
// gets this process's environment, including the variable set just before the spawn.
extern char** environ;

namespace {

using namespace engine;
using namespace engine::ui;

// Used for the window and for the canvas's reference resolution alike, so one canvas unit is one
// pixel and the test can sample at the coordinates written in BuildTestScene.
constexpr int Width = 1280, Height = 720;

// Both anchors sit at the parent's lower left corner, so `lowerLeft` is an offset from there.
// Nested widgets therefore add up: Check at {8, 8} in Toggle at {70, 360} starts at {78, 368}.
RectTransform* Rect(const std::string& name, Transform& parent, Vector2 lowerLeft, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Place({0, 0}, lowerLeft, size);
    return rt;
}

Image* Panel(const std::string& name, Transform& parent, Vector2 lowerLeft, Vector2 size, Color color) {
    Image* image = Rect(name, parent, lowerLeft, size)->GetGameObject().AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform& parent, Vector2 lowerLeft, Vector2 size, const std::string& text,
            float fontSize, TextAlignment alignment = TextAlignment::Left) {
    Text* t = Rect(name, parent, lowerLeft, size)->GetGameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = alignment;
    return t;
}

Button* MakeButton(Transform& parent, const std::string& name, Vector2 at, Color color, bool interactable) {
    Image* bg = Panel(name, parent, at, {200, 64}, color);
    auto* button = bg->GetGameObject().AddComponent<Button>();
    button->interactable = interactable;
    Text* label = Label(name + "Label", bg->GetTransform(), {0, 0}, {0, 0}, name, 28, TextAlignment::Center);
    label->fontStyle = FontStyle::Bold;
    // The label is made with no size of its own and takes the button's. It follows a later change
    // of width too, as when Locked is narrowed from 200 to 140.
    label->GetComponent<RectTransform>()->StretchToParent();
    return button;
}

// The test finds the widgets by pixel position, not by name, so moving or recolouring one here
// means changing its sample points there.
void BuildTestScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->GetTransform().SetPosition({0, 1, -4});
    cam->AddComponent<Camera>()->backgroundColor = {0.22f, 0.30f, 0.38f, 1};
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({1.45f, -0.45f, 0.0f});
    crate->AddComponent<MeshRenderer>()->SetMesh(Meshes::Box({0.8f, 0.8f, 0.8f}));
    GameObject* label = GameObject::Create("CrateLabel", &crate->GetTransform());
    // The crate's near face is at z -0.4; the extra 0.01 towards the camera keeps the text from
    // being buried in it or flickering against it.
    label->GetTransform().SetLocalPosition({0, 0, -0.41f});
    auto* worldText = label->AddComponent<WorldText>();
    worldText->text = "<color=#FFDC70>$3<size=70%>.99</size></color>\nx12";
    worldText->fontSize = 0.22f;
    worldText->fontStyle = FontStyle::Bold;
    worldText->size = {0.75f, 0.75f};

    GameObject* root = GameObject::Create("TestCanvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    // Matches the window, so the canvas is not scaled.
    canvas->referenceResolution = {Width, Height};
    Transform& c = root->GetTransform();

    Panel("Sidebar", c, {40, 40}, {640, 640}, {0.10f, 0.12f, 0.16f, 0.92f});
    Label("Title", c, {70, 600}, {600, 60}, "Aislewise widgets", 44)->fontStyle = FontStyle::Bold;
    MakeButton(c, "Buy", {70, 500}, {0.14f, 0.56f, 0.38f, 1}, true);
    MakeButton(c, "Sell", {290, 500}, {0.64f, 0.20f, 0.24f, 1}, true);
    MakeButton(c, "Locked", {510, 500}, {0.39f, 0.44f, 0.50f, 1}, false)->GetComponent<RectTransform>()->sizeDelta.x =
        140;

    Image* track = Panel("Slider", c, {70, 430}, {400, 16}, {0.30f, 0.33f, 0.38f, 1});
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    RectTransform* fill = Rect("Fill", track->GetTransform(), {0, 0}, {0, 0});
    // Pinned to the track's left end at full height and without any width. The slider widens it by
    // moving anchorMax.x, and as sizeDelta stays zero the fill is exactly as wide as its anchors
    // are apart.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    fill->sizeDelta = {0, 0};
    fill->GetGameObject().AddComponent<Image>()->color = {1.0f, 0.71f, 0.08f, 1};
    RectTransform* handle = Rect("Handle", track->GetTransform(), {0, 0}, {0, 0});
    // With its pivot in the middle the handle is centred on the point its anchors mark; at 28 high
    // it stands 6 out above and below the 16 high track.
    handle->pivot = {0.5f, 0.5f};
    handle->anchorMin = handle->anchorMax = {0, 0.5f};
    handle->sizeDelta = {28, 28};
    handle->GetGameObject().AddComponent<Image>()->color = Color::white;
    slider->fillRect = fill;
    slider->handleRect = handle;
    // No range is set here, so 0.6 stands for 60 % just as long as a new slider runs from 0 to 1.
    // The label below is fixed text and does not follow the value.
    slider->SetValue(0.6f);
    Label("SliderValue", c, {490, 420}, {160, 36}, "Volume 60%", 24);

    Image* box = Panel("Toggle", c, {70, 360}, {36, 36}, {0.85f, 0.87f, 0.90f, 1});
    auto* toggle = box->GetGameObject().AddComponent<Toggle>();
    Image* check = Panel("Check", box->GetTransform(), {8, 8}, {20, 20}, {0.14f, 0.56f, 0.38f, 1});
    toggle->graphic = check;
    Label("ToggleLabel", c, {120, 358}, {400, 40}, "Show interact hints", 26);

    Label("Rich", c, {70, 70}, {580, 270},
          "Revenue <color=#249061>+$12.50</color>  Spending <color=#A3333E>-$3.00</color>\n"
          "Price $12<size=70%>.50</size>   <size=36>Big</size> <size=16>small text</size>\n"
          "<mspace=0.7em>Day 3, 08:15 AM</mspace>\n"
          "<color=yellow>Yellow</color>, <color=lightblue>light blue</color> and "
          "<color=#FFFFFF80>half-white</color>\n"
          "Read the <color=#6FB7FF><link=\"https://example.com/privacy\">privacy policy</link></color>.",
          26)
        ->lineSpacing = 0.2f;

    Image* view = Panel("List", c, {720, 240}, {520, 440}, {0.10f, 0.12f, 0.16f, 0.92f});
    view->GetGameObject().AddComponent<RectMask>();
    GameObject* content = GameObject::Create("Content", &view->GetTransform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Both anchors lie on the viewport's top edge and span its width, and the pivot is at the top
    // too, so the content grows downwards as rows make it taller.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->padding = {12, 12, 12, 12};
    layout->spacing = 8;
    // Seven rows of 64, six gaps of 8 and 24 of padding make 520, against a viewport of 440. The
    // last row starts at 680 - 12 - 6 * 72 = 236, wholly below the viewport's edge at 240, which
    // gives the mask something to clip where the test looks at y 230.
    layout->fitContent = true;
    const char* names[] = {"Apples", "Bread", "Cereal box", "Milk", "Frozen peas", "Soap", "Batteries"};
    for (int i = 0; i < 7; ++i) {
        Image* row = Panel(names[i], content->GetTransform(), {0, 0}, {0, 64}, {0.18f, 0.21f, 0.27f, 1});
        Label(std::string(names[i]) + "Name", row->GetTransform(), {16, 0}, {300, 64}, names[i], 26);
        Label(std::string(names[i]) + "Price", row->GetTransform(), {330, 0}, {150, 64},
              "<color=#FFB414>$ " + std::to_string(2 + i) + ".49", 26, TextAlignment::Right);
    }

    Image* ring = Panel("Ring", c, {1080, 60}, {120, 120}, {1.0f, 0.71f, 0.08f, 1});
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->fillAmount = 0.7f;
    // A two-tone sprite shows the image is drawn the right way up: red rows first in the pixels, on top.
    Sprite icon;
    // The pixels are appended row by row, four bytes each, so the loops must fill exactly 16 * 16
    // * 4 = 1024 bytes to agree with this size.
    icon.width = icon.height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool top = y < 8;
            icon.pixels.insert(icon.pixels.end(), {uint8_t(top ? 220 : 30), 40, uint8_t(top ? 40 : 220), 255});
        }
    Sprites::Register("TestIcon", icon);
    // The image finds its sprite by name. A white tint leaves the sprite's own colours as they
    // are, which the test compares with the bytes put in above.
    Panel("Icon", c, {720, 140}, {64, 64}, Color::white)->sprite = "TestIcon";
    Image* bar = Panel("Bar", c, {720, 90}, {320, 24}, {0.14f, 0.56f, 0.38f, 1});
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.4f;
}

// The link names the running binary whatever the working directory is. With the error_code
// overload a failed read gives an empty string instead of an exception.
std::string SelfPath() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

/// Runs this test again under a virtual display; its exit code, or -1 when that cannot be done.
int RunUnderXvfb() {
    // `args` holds bare pointers into these two strings, so they have to stay alive until the
    // spawn has been made.
    std::string self = SelfPath();
    std::string filter = "--gtest_filter=WindowedCanvas.*";
    // -a lets xvfb-run pick a free display number, so runs side by side do not collide. The screen
    // size repeats Width and Height and has to change with them; the closing nullptr ends the
    // argument list.
    const char* args[] = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", self.c_str(), filter.c_str(), nullptr};
    // Marks the child. If it finds no display either, the test fails there instead of starting yet
    // another copy of itself. It must be set before the spawn, when the environment is passed on.
    setenv("AISLEWISE_UNDER_XVFB", "1", 1);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so anything but 0 means that no child was
    // started and there is nothing to wait for.
    if (posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, const_cast<char* const*>(args), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    // An exit status can be read just from a child that exited by itself, so WIFEXITED is asked
    // first.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Hides the base class's At, which counts rows from the top. In a picture 720 high, y 510 becomes
// row 209.
struct Png : testing_support::Png {
    /// Screen coordinates, origin bottom-left like the widgets'.
    Color At(int x, int y) const { return testing_support::Png::At(x, h - 1 - y); }
};

// Compares channel by channel and leaves alpha out. The default tolerance is about 15 steps of
// 255, room for rounding and blending but not for a neighbouring widget's colour.
bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

TEST(WindowedCanvas, TestCanvasScreenshotShowsWidgetsAndText) {
    // Without a display this process draws nothing: it starts the same test under xvfb-run, takes
    // over its exit code and returns. The drawing below is done by a process that has a display.
    if (!std::getenv("DISPLAY")) {
        if (std::getenv("AISLEWISE_UNDER_XVFB"))
            FAIL() << "xvfb-run gave no display";
        int code = RunUnderXvfb();
        SKIP_WITHOUT_WINDOW_UNLESS_CI(code >= 0, "no display and xvfb-run could not be started");
        EXPECT_EQ(code, 0) << "the windowed run failed; its output is above";
        return;
    }
    // The variable lets the caller choose where the picture is kept; otherwise it goes to the
    // temporary directory.
    const char* chosen = std::getenv("AISLEWISE_UI_SCREENSHOT");
    std::string path = chosen ? chosen : (std::filesystem::temp_directory_path() / "aislewise_ui_canvas.png").string();
    auto opened = Window::Open("UI test canvas", Width, Height);
    ASSERT_TRUE(opened) << opened.Error();
    auto window = std::move(opened).Value();
    window->UpdateScreenSize();
    {
        // The world lives in a block of its own so that it ends before the window does.
        // InitializeGpu in turn comes after the window has been opened.
        testing_support::TestWorld tw;
        Renderer& renderer = tw.World().System<Renderer>();
        const engine::Result<void> ready = renderer.InitializeGpu();
        ASSERT_TRUE(ready) << ready.Error();
        BuildTestScene();
        for (int i = 0; i < 3; ++i) {
            tw.Step();
            // After a swap the contents of the back buffer are undefined, so the third and last
            // frame is left unswapped for the screenshot.
            if (i < 2)
                window->SwapBuffers();
        }
        const engine::Result<void> shot2 = renderer.WriteScreenshot(path);
        ASSERT_TRUE(shot2) << shot2.Error();
        std::cerr << "screenshot: " << path << "\n";
    }
    Png png;
    ASSERT_TRUE(testing_support::LoadPng(path, png)) << "cannot read " << path;
    // The sample points are absolute pixels and At flips rows by the height, so a picture of
    // another size would make every check below read the wrong place.
    ASSERT_EQ(png.w, Width);
    ASSERT_EQ(png.h, Height);

    // Buttons keep their colours away from their labels; the disabled one is dimmed by its tint.
    EXPECT_TRUE(Near(png.At(80, 510), {0.14f, 0.56f, 0.38f, 1}));
    // Ten in from the corner of Sell at {290, 500}, well away from its centred label.
    EXPECT_TRUE(Near(png.At(300, 510), {0.64f, 0.20f, 0.24f, 1}));
    // The slider is filled to 60 % of its 400-pixel track.
    EXPECT_TRUE(Near(png.At(120, 438), {1.0f, 0.71f, 0.08f, 1}));
    // The fill ends at 70 + 0.6 * 400 = 310 and the handle covers 296 to 324, so x 120 is clearly
    // fill and x 440 clearly bare track.
    EXPECT_TRUE(Near(png.At(440, 438), {0.30f, 0.33f, 0.38f, 1}));

    // Text is drawn: the title box holds both bright glyph pixels and the dark panel behind them.
    int bright = 0, dark = 0;
    // Counts pixels instead of checking single ones, so the test does not depend on the exact
    // shape or place of a glyph. The area holds 430 * 60 = 25800 pixels; the blended edges of
    // letters may count as neither bright nor dark.
    for (int y = 600; y < 660; ++y)
        for (int x = 70; x < 500; ++x) {
            Color p = png.At(x, y);
            if (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f)
                ++bright;
            if (p.r < 0.2f && p.g < 0.2f)
                ++dark;
        }
    EXPECT_GT(bright, 1500);
    EXPECT_GT(dark, 5000);
    // Coloured runs in the rich text: some green of the revenue line.
    int green = 0;
    // The label's box ends at y 340, so this covers the top 90 rows of it, where the revenue line
    // is.
    for (int y = 250; y < 340; ++y)
        for (int x = 70; x < 400; ++x) {
            Color p = png.At(x, y);
            // The revenue green #249061 is about 0.14, 0.56, 0.38: green leads red by 0.42 and
            // blue by 0.18, so it passes. White text and the dark panel have no such lead.
            if (p.g > p.r + 0.2f && p.g > p.b + 0.1f)
                ++green;
        }
    EXPECT_GT(green, 40);
    // The icon spans y 140 to 204 and changes colour at 172, so y 190 must be red and y 150 blue;
    // an upside-down image would swap them.
    EXPECT_TRUE(Near(png.At(752, 190), Color::FromBytes(220, 40, 40), 0.1f));
    EXPECT_TRUE(Near(png.At(752, 150), Color::FromBytes(30, 40, 220), 0.1f));
    // The scroll list clips its rows: below the viewport the camera's background shows.
    EXPECT_TRUE(Near(png.At(900, 230), {0.22f, 0.30f, 0.38f, 1}, 0.1f));
}

} // namespace
