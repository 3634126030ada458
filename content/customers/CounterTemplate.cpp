/*
 * Builds the checkout counter from code and registers it as a world template. Build puts the body
 * on the root, adds the CheckoutCounter component, and then has the screen and cashier builders
 * create child objects and store pointers to their labels and cashier in that component. The
 * component therefore has to exist before those two run. Positions are local to the counter, and
 * heights on its top are mostly given relative to TopHeight, so that they follow when it changes.
 */
#include "content/customers/CounterTemplate.h"

#include "content/Shapes.h"
#include "content/customers/MoneySprites.h"
#include "content/WidgetKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JointedFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/customers/Cashier.h"
#include "game/customers/CheckoutCounter.h"

#include <memory>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
using namespace engine::ui;

// Counter-local: +z is the customers' side, -z the cashier's; the counter runs along x; its top lies at y 0.9.
constexpr float TopHeight = 0.9f;
// Shared by the mesh and the collider, so the visible body and the solid one stay the same size.
const Vector3 BodySize{1.8f, TopHeight, 0.7f};

// Built on the first call and then shared by every cashier. Handing it out as const keeps one
// counter from changing the states of the others.
std::shared_ptr<const engine::AnimatorController> CashierController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Cashier");
        c->AddTrigger("Take");
        c->AddState("Idle", 2.0f, true, "Scan").AddState("Take", 0.8f, false);
        c->AddTransition({"", "Take", {{"Take", true}}, false, 1.0f, 0.1f});
        // Take does not loop, and this is the way back to Idle once it has played to its end.
        // Without it the cashier would stay in Take after the first trigger.
        c->AddExitTransition("Take", "Idle", 1.0f, {}, 0.2f);
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void BuildBody(engine::GameObject& root) {
    const Color body = Color::FromBytes(64, 74, 92);
    const Color top = Color::FromBytes(206, 210, 214);
    const Color belt = Color::FromBytes(34, 36, 40);
    const Color accent = Color::FromBytes(46, 139, 97);
    Shapes::AddRenderer(
        root,
        engine::Meshes::Combine({
            Shapes::BoxPart({BodySize.x, TopHeight - 0.04f, BodySize.z}, {0, (TopHeight - 0.04f) * 0.5f, 0}, body),
            Shapes::BoxPart({BodySize.x + 0.04f, 0.04f, BodySize.z + 0.04f}, {0, TopHeight - 0.02f, 0}, top),
            Shapes::BoxPart({1.0f, 0.01f, 0.42f}, {-0.2f, TopHeight + 0.005f, 0.08f}, belt),
            Shapes::BoxPart({BodySize.x + 0.01f, 0.08f, 0.02f}, {0, 0.6f, BodySize.z * 0.5f}, accent),
            // The scanner window and the till beside the screen.
            Shapes::BoxPart({0.22f, 0.02f, 0.22f}, {0.45f, TopHeight + 0.01f, 0.05f}, Color::FromBytes(60, 20, 20)),
            Shapes::BoxPart({0.34f, 0.12f, 0.22f}, {-0.55f, TopHeight + 0.06f, -0.24f}, Color::FromBytes(40, 44, 52)),
            Shapes::BoxPart({0.05f, 0.32f, 0.05f}, {0.45f, TopHeight + 0.16f, -0.22f}, body),
        }),
        "Checkout Counter", Color::white);
    // Covers the counter from the floor to its top, 0 to 0.9. The till and the screen's post stand
    // above it and are not part of the collider.
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = BodySize;
    collider->center = {0, TopHeight * 0.5f, 0};
    auto* outline = root.AddComponent<engine::Outline>();
    outline->color = Color::FromBytes(255, 180, 20);
    // The outline starts switched off, so a new counter is not highlighted.
    outline->SetEnabled(false);
}

// One line of the screen. The height of 26 equals the row step in BuildScreen, so neighbouring
// rows touch without overlapping; change both together.
Text& ScreenLabel(engine::Transform& screen, const std::string& name, engine::Vector2 position, float width,
                  TextAlignment alignment, const std::string& text = "", Color color = Color::white) {
    Text& label = WidgetKit::Label(screen, name, position, {width, 26}, 20, alignment, FontStyle::Bold, color);
    label.text = text;
    return label;
}

/// The counter's screen, facing the cashier's side: what is scanned, paid and to be given back.
void BuildScreen(engine::GameObject& root, CheckoutCounter& counter) {
    engine::GameObject* screen = engine::GameObject::Create("Monitor", &root.GetTransform());
    screen->GetTransform().SetLocalPosition({0.45f, TopHeight + 0.45f, -0.24f});
    screen->GetTransform().SetLocalRotation(engine::Euler(15.0f, 0.0f, 0.0f));
    // The screen's back, so customers see a housing rather than the text mirrored.
    engine::GameObject* housing = engine::GameObject::Create("MonitorHousing", &screen->GetTransform());
    // The housing is 0.03 thick, so at 0.02 its front face lies 0.005 behind the text plane.
    // Moving it closer than 0.015 would make it cover the text.
    housing->GetTransform().SetLocalPosition({0, 0, 0.02f});
    Shapes::AddRenderer(*housing, engine::Meshes::Box({0.42f, 0.3f, 0.03f}), "Checkout Monitor",
                        Color::FromBytes(40, 44, 52));
    auto* rect = screen->AddComponent<RectTransform>();
    rect->sizeDelta = {320, 220};
    auto* canvas = screen->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    // Converts the canvas size into world units: 320 by 220 pixels become 0.4 by 0.275, which
    // leaves a narrow rim of the 0.42 by 0.3 housing visible.
    canvas->pixelsPerUnit = 800.0f;
    WidgetKit::Fill(*rect, Color::FromBytes(16, 28, 40));
    engine::Transform& s = screen->GetTransform();
    const Color muted = WidgetKit::Muted;
    // Six rows of one line each, then the message line (a line break and a sentence) in the band below them.
    constexpr float top = 86, step = 26;
    counter.computerState =
        &ScreenLabel(s, "ComputerState", {0, top}, 300, TextAlignment::Center, "", WidgetKit::Accent);
    // Captions and values share a row as two halves of 150: the caption, centred at -75, spans
    // -150 to 0 and the value, centred at 75, spans 0 to 150. Captions keep their text, so only
    // the value labels are handed to the counter.
    ScreenLabel(s, "TotalCaption", {-75, top - step}, 150, TextAlignment::Left, "Total", muted);
    counter.totalAmount = &ScreenLabel(s, "TotalAmount", {75, top - step}, 150, TextAlignment::Right);
    ScreenLabel(s, "MethodCaption", {-75, top - 2 * step}, 150, TextAlignment::Left, "Paid by", muted);
    counter.payMethod = &ScreenLabel(s, "PayMethod", {75, top - 2 * step}, 150, TextAlignment::Right);
    ScreenLabel(s, "PaidCaption", {-75, top - 3 * step}, 150, TextAlignment::Left, "Paid", muted);
    counter.payAmount = &ScreenLabel(s, "PayAmount", {75, top - 3 * step}, 150, TextAlignment::Right);
    ScreenLabel(s, "ChangeCaption", {-75, top - 4 * step}, 150, TextAlignment::Left, "Change", muted);
    counter.changeAmount = &ScreenLabel(s, "ChangeAmount", {75, top - 4 * step}, 150, TextAlignment::Right);
    ScreenLabel(s, "GiveCaption", {-75, top - 5 * step}, 150, TextAlignment::Left, "Given", muted);
    counter.giveAmount = &ScreenLabel(s, "GiveAmount", {75, top - 5 * step}, 150, TextAlignment::Right);
    // The sixth row is centred at 86 - 5 * 26 = -44 and ends at -57. This label is 44 high around
    // -83, so it covers -61 to -105 and stays above the screen's lower edge at -110.
    Text& line = WidgetKit::Label(s, "MonitorText", {0, -83}, {310, 44}, 13, TextAlignment::Center);
    counter.monitorText = &line;
}

void BuildCashier(engine::GameObject& root, CheckoutCounter& counter) {
    engine::GameObject* model = engine::GameObject::Create("Cashier", &root.GetTransform());
    // The counter's back face is at -0.35, so the cashier stands 0.4 behind it.
    model->GetTransform().SetLocalPosition({0.35f, 0, -0.75f});
    model->AddComponent<engine::Animator>(CashierController());
    const Color apron = Color::FromBytes(46, 139, 97), skin = Color::FromBytes(226, 180, 146);
    // A body part described by its joint: the position is where it attaches to its parent, and the
    // centre is where its box lies relative to that joint. Arms and legs have a negative centre
    // height, so they hang from the joint and swing around it when turned.
    struct Limb {
        const char* name;
        const char* parent;
        Vector3 at;
        Vector3 size;
        Vector3 center;
        Color color;
    };
    const Limb limbs[] = {
        {"LeftLeg", nullptr, {-0.1f, 0.82f, 0}, {0.15f, 0.78f, 0.16f}, {0, -0.41f, 0}, Color::FromBytes(50, 50, 56)},
        {"RightLeg", nullptr, {0.1f, 0.82f, 0}, {0.15f, 0.78f, 0.16f}, {0, -0.41f, 0}, Color::FromBytes(50, 50, 56)},
        {"Torso", nullptr, {0, 0.82f, 0}, {0.42f, 0.6f, 0.25f}, {0, 0.3f, 0}, apron},
        {"Head", "Torso", {0, 0.62f, 0}, {0.2f, 0.24f, 0.21f}, {0, 0.14f, 0}, skin},
        {"LeftArm", "Torso", {-0.27f, 0.55f, 0}, {0.11f, 0.55f, 0.12f}, {0, -0.27f, 0}, apron},
        {"RightArm", "Torso", {0.27f, 0.55f, 0}, {0.11f, 0.55f, 0.12f}, {0, -0.27f, 0}, apron},
    };
    // A parent is looked up by name among the model's direct children made so far, so Torso has to
    // stand before Head and the arms in the table. A name that is not found leaves the part
    // attached to the model itself, without an error.
    for (const Limb& limb : limbs) {
        engine::Transform* parent = &model->GetTransform();
        if (limb.parent)
            for (engine::Transform* child : model->GetTransform().Children())
                if (child->GetGameObject().Name() == limb.parent)
                    parent = child;
        engine::GameObject* part = engine::GameObject::Create(limb.name, parent);
        part->GetTransform().SetLocalPosition(limb.at);
        Shapes::AddRenderer(*part, engine::Meshes::Combine({Shapes::BoxPart(limb.size, limb.center, limb.color)}),
                            "Cashier", Color::white);
    }
    // Added after the loop, when all the limbs already exist below the model.
    model->AddComponent<engine::JointedFigure>();
    counter.cashier = model->AddComponent<Cashier>();
}

void Build(engine::GameObject& root) {
    MoneySprites::RegisterAll();
    BuildBody(root);
    auto* counter = root.AddComponent<CheckoutCounter>();
    // Half a unit in front of the counter's front face at 0.35, on the floor.
    counter->checkoutPoint = {-0.35f, 0.0f, 0.85f};
    counter->packingPoint = {0.7f, TopHeight + 0.05f, 0.05f};
    // On the cashier's side of the belt: the belt spans -0.13 to 0.29 in depth, and this point
    // lies at -0.18.
    counter->moneyPoint = {-0.2f, TopHeight + 0.005f, -0.18f};
    // The belt: clear of the till, the scanner and the screen's post.
    counter->placementBounds = engine::Bounds({-0.2f, TopHeight + 0.03f, 0.1f}, {0.9f, 0.06f, 0.34f});
    // Appends one name per denomination in the same order, so an index into one list fits the
    // other.
    for (int32_t cents : counter->denominations)
        counter->moneySprites.push_back(MoneySprites::Name(cents));
    BuildScreen(root, *counter);
    BuildCashier(root, *counter);

    // Behind the counter, between the belt and the screen, looking down on both and on the customer at the head of
    // the line; from over the till the screen sat in the lower right, where the display's Return control stands.
    engine::GameObject* view = engine::GameObject::Create("CashierCamera", &root.GetTransform());
    view->GetTransform().SetLocalPosition({0.15f, 1.95f, -1.25f});
    view->GetTransform().SetLocalRotation(engine::Euler(27.0f, 0.0f, 0.0f));
    auto* camera = view->AddComponent<engine::VirtualCamera>();
    camera->priority = 20;
    camera->fieldOfView = 62.0f;
    camera->nearClipPlane = 0.05f;
    // The view starts inactive; its object goes to the counter, which can switch it on when it is
    // wanted.
    view->SetActive(false);
    counter->cashierCamera = view;
}

} // namespace

// Only hands Build to the world. The money pictures are registered by Build itself, each time a
// counter is built.
void CounterTemplate::Register() {
    engine::World::RegisterTemplate(Name, Build);
}

} // namespace Quillmarsh::Aislewise
