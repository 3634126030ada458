/*
 * Follows text from markup to mouse click. Parsing turns tagged text into characters that carry
 * colour, size, spacing and a link index, layout gives them boxes and lines, and the link tests
 * project those boxes to the screen and ask which link lies there. Character indexes count the
 * parsed text without its tags, so positions in the source string cannot be used directly. Boxes
 * use a y axis that points up, so later lines have smaller y values.
 */
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

using namespace ui_fixture;

namespace {

// Reduces parsed text to a plain string for comparison. Codes outside ASCII become a question
// mark, so that each character still gives one byte.
std::string Plain(const RichText& rt) {
    std::string s;
    for (const StyledChar& c : rt.chars)
        s.push_back(c.code < 128 ? static_cast<char>(c.code) : '?');
    return s;
}

// A tag is removed only when its name and value are understood and, for a closing tag, when
// something is open to close. Otherwise it stays in the text as typed, so a typing mistake remains
// visible. A tag left open applies to the end.
TEST(RichText, ParsesTagsAndKeepsWhatItDoesNotUnderstand) {
    struct Case {
        const char* name;
        const char* text;
        const char* plain;
    } cases[] = {
        {"ColourName", "<color=red>A</color>B", "AB"},
        {"QuotedColour", "<color=\"green\">A", "A"},
        {"HexColour", "<color=#249061>+$1", "+$1"},
        {"RelativeSize", "$12<size=70%>.50</size>", "$12.50"},
        {"MonospaceEm", "<mspace=0.7em>Day 3", "Day 3"},
        {"Links", "<link=\"https://a.example\">here</link> or <link=b>b</link>", "here or b"},
        {"UnclosedTag", "<color=red>abc", "abc"},
        {"StrayClosingTag", "a</color>b", "a</color>b"},
        {"UnknownTag", "<blink>x", "<blink>x"},
        {"BadColour", "<color=notacolour>x", "<color=notacolour>x"},
        {"AngleBracketsInText", "a < b > c", "a < b > c"},
        {"TagCaseIgnored", "<COLOR=Red>x</Color>", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plain(RichText::Parse(c.text, 40, Color::white)), c.plain) << c.name;
}

TEST(RichText, AppliesStylesWhereTheyStand) {
    // Closing a tag returns to the colour around it, so C is red again and D is back to the
    // default. The last two hex digits are alpha: 80 is 128 of 255.
    RichText colours = RichText::Parse("<color=red>A<color=#0000FF80>B</color>C</color>D", 40, Color::white);
    ASSERT_EQ(colours.chars.size(), 4u);
    EXPECT_EQ(colours.chars[0].color, Color::red);
    EXPECT_EQ(colours.chars[1].color, (Color{0, 0, 1, 128.0f / 255.0f}));
    EXPECT_EQ(colours.chars[2].color, Color::red);
    EXPECT_EQ(colours.chars[3].color, Color::white);

    // A percentage scales the size of 40 to 28, a bare number is an absolute size, and a signed
    // number is added, giving 44. Closing the inner tag returns to 28, not to 40.
    RichText sizes = RichText::Parse("a<size=70%>b<size=0.5>c</size>d</size>e<size=+4>f", 40, Color::white);
    float expected[] = {40, 28, 0.5f, 28, 40, 44};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(sizes.chars[i].size, expected[i]) << i;

    // An em value is multiplied by the font size, 0.7 * 20 = 14, while a bare number is used as it
    // is. Zero marks a character with its natural width.
    RichText mono = RichText::Parse("<mspace=0.7em>1</mspace>2<mspace=0.1>3", 20, Color::white);
    EXPECT_FLOAT_EQ(mono.chars[0].monospace, 14);
    EXPECT_FLOAT_EQ(mono.chars[1].monospace, 0);
    EXPECT_FLOAT_EQ(mono.chars[2].monospace, 0.1f);

    // Each character stores an index into linkIds, or -1 outside a link. Ids may be quoted or
    // bare.
    RichText links = RichText::Parse("x<link=\"u1\">ab</link>y<link=u2>c", 20, Color::white);
    ASSERT_EQ(links.linkIds, (std::vector<std::string>{"u1", "u2"}));
    int expectedLinks[] = {-1, 0, 0, -1, 1};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(links.chars[i].link, expectedLinks[i]) << i;
}

TEST(TextLayout, UsesTheFaceMetricsAndBreaksLines) {
    // The width comparisons below are about the real face, so there is no point in going on with
    // fallback metrics.
    ASSERT_TRUE(Font::Get(FontStyle::Regular).IsLoaded());
    TextSettings settings;
    settings.fontSize = 40;
    Rect area{0, 0, 1000, 200};

    TextInfo proportional = LayoutText("iW", settings, area);
    EXPECT_LT(proportional.characters[0].box.width, proportional.characters[1].box.width);

    // Fixed spacing overrides the widths of the glyphs: the boxes start at 0, 30 and 60 although
    // the three letters differ in width.
    TextInfo mono = LayoutText("<mspace=30>iW.", settings, area);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(mono.characters[i].box.width, 30);
        EXPECT_FLOAT_EQ(mono.characters[i].box.x, 30.0f * i);
    }

    TextInfo twoLines = LayoutText("AB\nC", settings, area);
    ASSERT_EQ(twoLines.lines.size(), 2u);
    // Index 2 is the C, because the line break itself gets no entry among the characters.
    EXPECT_FLOAT_EQ(twoLines.characters[2].box.x, 0);
    EXPECT_LT(twoLines.characters[2].box.y, twoLines.characters[0].box.y);
    EXPECT_NEAR(twoLines.characters[0].box.Max().y, 200, 1e-3); // top-aligned

    // Wrapping moves the whole word that does not fit; a big size makes a taller line.
    TextInfo wrapped = LayoutText("aaa bbb", settings, {0, 0, 100, 200});
    ASSERT_EQ(wrapped.lines.size(), 2u);
    // The second line starts at the word itself, not at the space where the text was broken.
    EXPECT_EQ(wrapped.characters[wrapped.lines[1].firstCharacter].code, U'b');
    TextInfo big = LayoutText("a<size=200%>a", settings, area);
    EXPECT_NEAR(big.characters[1].box.width, 2 * big.characters[0].box.width, 1e-3);

    // Changed last, because the checks above rely on the default alignment at the top left.
    settings.alignment = TextAlignment::Center;
    TextInfo centred = LayoutText("Hi", settings, area);
    float left = centred.characters[0].box.x, right = centred.characters[1].box.Max().x;
    // Equal margins on both sides make the left and right edges add up to the area's width.
    EXPECT_NEAR(left + right, 1000, 1e-3);
    EXPECT_NEAR(centred.characters[0].box.Center().y, 100, 1e-3);
}

TEST(TextLayout, MissingFontFallsBackWithAReason) {
    // A failed load still returns an object. It carries a reason that names the path, and its
    // advance and line height stay above zero so that text can still be measured.
    auto font = Font::Load("/nonexistent/NoSuchFont.ttf");
    EXPECT_FALSE(font->IsLoaded());
    EXPECT_NE(font->Error().find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
    EXPECT_GT(font->Advance(U'A'), 0.0f);
    EXPECT_GT(font->LineHeight(), 0.0f);
}

/// Opens the link under a click, as a label's link handler does.
class LinkOpener : public Component, public IPointerClickHandler {
public:
    std::vector<std::string> opened;
    void OnPointerClick(PointerEventData& e) override {
        auto* text = GetComponent<Text>();
        // The result is an index or -1, which is why it is tested before the id is looked up. The
        // camera of the press is passed along so that links on world-space canvases can be found
        // too.
        int link = text->FindIntersectingLink(e.position, e.pressEventCamera.Get());
        if (link >= 0)
            opened.push_back(text->LinkId(link));
    }
};

// A character's box is in the text's own space. The mapping brings its centre into canvas units
// and the scale factor turns those into pixels, so at a scale of 2 the canvas point (30, 50)
// becomes (60, 100). This suits screen canvases; a world canvas has to go through its camera.
Vector2 CharCentreOnScreen(const Text& text, int index) {
    RectTransform* rt = text.Rect();
    Vector2 canvasPoint = rt->Mapping().Apply(text.GetTextInfo().characters[static_cast<size_t>(index)].box.Center());
    return canvasPoint * rt->RootCanvas()->ScaleFactor();
}

TEST(TextLinks, ClickOnTheLinkWordOpensItsIdAndBesideItNothing) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    canvas->referenceResolution = {640, 360}; // two pixels per canvas unit
    RectTransform* rt = MakeRect("Policy", canvas->GetTransform(), {0, 0}, {20, 20}, {600, 60});
    auto* text = rt->GetGameObject().AddComponent<Text>();
    text->fontSize = 20;
    text->text = "Read our <link=\"https://example.com/privacy\">privacy policy</link> today.";
    auto* opener = rt->GetGameObject().AddComponent<LinkOpener>();

    // "Read our " is 9 characters, so index 9 is the 'p' of "privacy" and index 2 is in "Read".
    Click(CharCentreOnScreen(*text, 9));
    Click(CharCentreOnScreen(*text, 2));
    Click(CharCentreOnScreen(*text, 30)); // in "today"
    // The link covers characters 9 to 22. The click on index 9 falls in it and adds the id, while
    // the click on index 2 adds nothing.
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://example.com/privacy"}));
    // The far corner of the screen is well outside the text's rect.
    EXPECT_EQ(text->FindIntersectingLink({1279, 719}), -1);
    EXPECT_EQ(text->LinkId(5), "");
}

TEST(TextLinks, WorldSpaceLinksAreFoundThroughTheCamera) {
    testing_support::TestWorld tw;
    Camera* camera = MakeCamera({0, 0, -5});
    Canvas* canvas = MakeWorldCanvas("Board", {400, 100});
    GameObject* board = &canvas->GetGameObject();
    RectTransform* rt = MakeRect("Label", board->GetTransform(), {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* text = rt->GetGameObject().AddComponent<Text>();
    text->fontSize = 30;
    text->text = "Visit <link=shop>our shop</link>";

    // "Visit " takes indexes 0 to 5, so index 7 is inside "our", while index 1 further down is
    // still in "Visit".
    Vector2 local = text->GetTextInfo().characters[7].box.Center();
    // The point goes from text space to canvas units, then to the world and last to the screen,
    // the path that the lookup has to undo.
    Vector3 screen = camera->WorldToScreenPoint(canvas->CanvasToWorld(rt->Mapping().Apply(local)));
    // A positive depth means the point is in front of the camera. Otherwise its screen position
    // would mean nothing.
    ASSERT_GT(screen.z, 0);
    int link = text->FindIntersectingLink(Vector2(screen), camera);
    EXPECT_EQ(text->LinkId(link), "shop");
    Vector2 besideLocal = text->GetTextInfo().characters[1].box.Center();
    Vector3 beside = camera->WorldToScreenPoint(canvas->CanvasToWorld(rt->Mapping().Apply(besideLocal)));
    EXPECT_EQ(text->FindIntersectingLink(Vector2(beside), camera), -1);
}

} // namespace
