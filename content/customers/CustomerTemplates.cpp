/*
 * Builds the shoppers from code, one world template for each entry of the Kinds table. The table
 * supplies colours and proportions, BuildFigure turns them into a tree of jointed boxes with a
 * grip for the payment objects, and Build adds navigation, animation and the Customer component
 * around it. All kinds share one animator controller, so a new kind needs only a new row in the
 * table. Names and RegisterAll read the same table, which keeps the listed names and the
 * registered templates in step.
 */
#include "content/customers/CustomerTemplates.h"

#include "content/Shapes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/JointedFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "game/customers/Customer.h"
#include "game/customers/HandAttachments.h"

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;

/// What tells the kinds apart: clothes, skin, hair and build.
struct Kind {
    // Serves as the template's name and also as part of the material's name, so it has to be
    // unique among the kinds.
    std::string name;
    Color shirt;
    Color trousers;
    Color skin;
    Color hair;
    /// Scales the whole figure.
    float height;
    /// Widens the torso.
    float girth;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"Customer_Commuter", Color::FromBytes(52, 98, 168), Color::FromBytes(48, 52, 60),
         Color::FromBytes(233, 192, 160), Color::FromBytes(70, 46, 30), 1.0f, 1.0f},
        {"Customer_Student", Color::FromBytes(214, 76, 64), Color::FromBytes(72, 96, 140),
         Color::FromBytes(190, 140, 100), Color::FromBytes(28, 24, 22), 0.94f, 0.9f},
        {"Customer_Gardener", Color::FromBytes(94, 148, 70), Color::FromBytes(120, 96, 70),
         Color::FromBytes(140, 96, 66), Color::FromBytes(210, 206, 196), 0.97f, 1.15f},
        {"Customer_Jogger", Color::FromBytes(240, 186, 40), Color::FromBytes(40, 40, 44),
         Color::FromBytes(250, 214, 186), Color::FromBytes(176, 96, 40), 1.05f, 0.95f},
    };
    return kinds;
}

// Lengths before the kind's height is applied. Legs of 0.82, a head joint 0.62 above them and hair
// reaching 0.325 higher make a figure 1.765 tall; the jogger, at 1.05, comes to about 1.85.
constexpr float LegLength = 0.82f;
constexpr float TorsoHeight = 0.6f;
constexpr float ArmLength = 0.6f;

// The position is relative to the parent and becomes the part's joint, so turning a parent carries
// its children along.
engine::GameObject& Part(const std::string& name, engine::Transform& parent, Vector3 localPosition) {
    engine::GameObject* part = engine::GameObject::Create(name, &parent);
    part->GetTransform().SetLocalPosition(localPosition);
    return *part;
}

// The pieces bring their own colours, so the material stays white and one material can serve a
// whole figure.
void Draw(engine::GameObject& part, std::vector<engine::MeshPart> pieces, const std::string& material) {
    Shapes::AddRenderer(part, engine::Meshes::Combine(pieces), material, Color::white);
}

/// A small object held out at the checkout, with a collider a little larger than it so a tap finds it.
engine::GameObject& PaymentObject(const std::string& name, engine::Transform& grip, Vector3 size, Color color,
                                  Color stripe) {
    // The stripe is 1.2 times as thick as the item, so on a note 0.01 thick it stands out by 0.001
    // on both faces. At equal thickness the surfaces would coincide and flicker.
    engine::GameObject& item = Part(name, grip, {0.0f, -0.02f, 0.06f});
    Draw(item,
         {Shapes::BoxPart(size, {0, 0, 0}, color),
          Shapes::BoxPart({size.x, size.y * 1.2f, size.z * 0.2f}, {0, 0, 0}, stripe)},
         "Customer Payment");
    // Adds 0.05 on every side and uses a fixed height, since the item itself is only 0.01 thick:
    // the note of 0.16 by 0.07 gets a collider of 0.26 by 0.17.
    item.AddComponent<engine::BoxCollider>()->size = {size.x + 0.1f, 0.12f, size.z + 0.1f};
    return item;
}

// Creates the parts from the floor up, because the head and arms hang from the torso and the grip
// hangs from an arm. The height factor is applied to joints and boxes alike, so that the parts
// still meet at any scale. The payment objects are the exception and keep one size for all kinds.
void BuildFigure(engine::GameObject& root, const Kind& kind) {
    engine::Transform& body = root.GetTransform();
    const std::string material = "Customer " + kind.name;
    const float s = kind.height;
    // Girth widens only the torso, and the arms move out with it. For the gardener, 0.42 * 1.15 is
    // 0.483, so the shoulder joints sit at 0.2415 + 0.06 = 0.3015 before the height factor.
    const float torsoWidth = 0.42f * kind.girth;

    for (const auto& [name, x] : {std::pair{"LeftLeg", -0.1f}, std::pair{"RightLeg", 0.1f}}) {
        engine::GameObject& leg = Part(name, body, {x * s, LegLength * s, 0});
        // Both boxes hang from the hip. The trousers reach down to -0.76 and the shoe covers -0.75
        // to -0.82, so they overlap by 0.01 and the sole rests on the floor at 0.
        Draw(leg,
             {Shapes::BoxPart(Vector3{0.15f, LegLength - 0.06f, 0.16f} * s,
                              Vector3{0, -(LegLength - 0.06f) * 0.5f, 0} * s, kind.trousers),
              Shapes::BoxPart(Vector3{0.16f, 0.07f, 0.26f} * s, Vector3{0, -LegLength + 0.035f, 0.04f} * s,
                              Color::FromBytes(36, 34, 32))},
             material);
    }

    engine::GameObject& torso = Part("Torso", body, {0, LegLength * s, 0});
    // The trouser band is 0.01 wider and deeper than the shirt; otherwise it would be hidden
    // inside it.
    Draw(torso,
         {Shapes::BoxPart(Vector3{torsoWidth, TorsoHeight, 0.24f} * s, Vector3{0, TorsoHeight * 0.5f, 0} * s,
                          kind.shirt),
          Shapes::BoxPart(Vector3{torsoWidth + 0.01f, 0.08f, 0.25f} * s, Vector3{0, 0.02f, 0} * s, kind.trousers)},
         material);

    engine::GameObject& head = Part("Head", torso.GetTransform(), Vector3{0, TorsoHeight + 0.02f, 0} * s);
    // The eyes are centred on the front face of the head, at half its depth of 0.21, so half of
    // their 0.01 thickness shows.
    Draw(head,
         {Shapes::BoxPart(Vector3{0.07f, 0.07f, 0.07f} * s, Vector3{0, 0.03f, 0} * s, kind.skin),
          Shapes::BoxPart(Vector3{0.2f, 0.23f, 0.21f} * s, Vector3{0, 0.17f, 0} * s, kind.skin),
          Shapes::BoxPart(Vector3{0.22f, 0.07f, 0.23f} * s, Vector3{0, 0.29f, -0.01f} * s, kind.hair),
          Shapes::BoxPart(Vector3{0.04f, 0.03f, 0.01f} * s, Vector3{-0.05f, 0.19f, 0.105f} * s,
                          Color::FromBytes(30, 30, 36)),
          Shapes::BoxPart(Vector3{0.04f, 0.03f, 0.01f} * s, Vector3{0.05f, 0.19f, 0.105f} * s,
                          Color::FromBytes(30, 30, 36))},
         material);

    // Set in the right arm's pass and dereferenced after the loop, so the list must keep an entry
    // with a positive side.
    engine::Transform* grip = nullptr;
    for (const auto& [name, side] : {std::pair{"LeftArm", -1.0f}, std::pair{"RightArm", 1.0f}}) {
        engine::GameObject& arm =
            Part(name, torso.GetTransform(), Vector3{side * (torsoWidth * 0.5f + 0.06f), TorsoHeight - 0.05f, 0} * s);
        Draw(arm,
             {Shapes::BoxPart(Vector3{0.11f, ArmLength - 0.1f, 0.12f} * s,
                              Vector3{0, -(ArmLength - 0.1f) * 0.5f, 0} * s, kind.shirt),
              Shapes::BoxPart(Vector3{0.1f, 0.1f, 0.1f} * s, Vector3{0, -ArmLength + 0.05f, 0} * s, kind.skin)},
             material);
        if (side > 0)
            grip = &Part("Grip", arm.GetTransform(), Vector3{0, -ArmLength, 0.04f} * s).GetTransform();
    }

    auto* hand = root.AddComponent<HandAttachments>();
    hand->grip = grip;
    hand->cash = &PaymentObject("Cash", *grip, {0.16f, 0.01f, 0.07f}, Color::FromBytes(118, 176, 104),
                                Color::FromBytes(80, 130, 70));
    hand->card = &PaymentObject("Card", *grip, {0.09f, 0.01f, 0.055f}, Color::FromBytes(40, 70, 150),
                                Color::FromBytes(230, 190, 60));
}

void Build(engine::GameObject& root, const Kind& kind) {
    // Nothing of a shopper shapes the walkable surface, not even the note held out at the counter.
    root.AddComponent<engine::NavMeshIgnore>();
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    // The same agent size is used for all kinds; it follows neither height nor girth.
    agent->radius = 0.3f;
    agent->height = 1.8f;
    agent->stoppingDistance = 0.15f;
    root.AddComponent<engine::Animator>(CustomerTemplates::Controller());
    BuildFigure(root, kind);
    root.AddComponent<engine::ContactShadow>();
    root.AddComponent<engine::JointedFigure>();
    auto* customer = root.AddComponent<Customer>();
    // Finds the component that BuildFigure added to the root, so this has to come after that call.
    customer->handAttachments = root.GetComponent<HandAttachments>();
}

} // namespace

// Built on the first call and kept, so the returned reference stays valid. The order is that of
// the Kinds table.
const std::vector<std::string>& CustomerTemplates::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Kind& kind : Kinds())
            list.push_back(kind.name);
        return list;
    }();
    return names;
}

std::shared_ptr<const engine::AnimatorController> CustomerTemplates::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Customer");
        c->AddBool("IsMoving")
            .AddBool("IsPaying")
            .AddTrigger("PickLow")
            .AddTrigger("PickMedium")
            .AddTrigger("PickHigh");
        c->AddState("Idle", 3.0f, true).AddState("Walk", 0.9f, true).AddState("Pay", 1.0f, true);
        // Each pick uses one name for its trigger, its state and the transition's target, so the
        // loop works only while the triggers above have the same spelling.
        for (const char* pick : {"PickLow", "PickMedium", "PickHigh"}) {
            // The hand reaches the product halfway through the reach.
            c->AddState(pick, 1.2f, false).AddEvent(pick, 0.6f, "OnPick");
            engine::AnimatorTransition reach;
            reach.to = pick;
            reach.conditions = {{pick, true}};
            reach.duration = 0.15f;
            c->AddTransition(reach);
            // A pick does not loop, so this leads back to Idle once the reach has played out.
            c->AddExitTransition(pick, "Idle", 1.0f, {}, 0.15f);
        }
        // This pair tests the same flag for opposite values, so the two transitions cannot both
        // apply and bounce between the states.
        c->AddTransition({"Idle", "Walk", {{"IsMoving", true}}, false, 1.0f, 0.15f});
        c->AddTransition({"Walk", "Idle", {{"IsMoving", false}}, false, 1.0f, 0.15f});
        c->AddTransition({"", "Pay", {{"IsPaying", true}}, false, 1.0f, 0.15f});
        c->AddTransition({"Pay", "Idle", {{"IsPaying", false}}, false, 1.0f, 0.15f});
        c->SetDefaultState("Idle");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void CustomerTemplates::RegisterAll() {
    // Each builder captures its own copy of the kind, so building a shopper later does not depend
    // on the loop variable.
    for (const Kind& kind : Kinds())
        engine::World::RegisterTemplate(kind.name, [kind](engine::GameObject& root) { Build(root, kind); });
}

} // namespace Quillmarsh::Aislewise
