/*
 * Sets up the ordering computer in the store and supplies the area's three hooks: row templates,
 * scene objects and the HUD panel. BuildStoreScene puts the PC component on an inactive root, lets
 * BuildDesk and BuildMonitor add their parts as children, and activates the root last.
 * BuildMonitor also hands the PC its screen text and close-up camera, so it has to run before that
 * activation.
 */
#include "content/scenes/StoreArea.h"

#include "content/Shapes.h"
#include "content/ordering/OrderProgramPanel.h"
#include "content/ordering/OrderRowTemplates.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Meshes.h"
#include "engine/render/Outline.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "game/ordering/PC.h"

#include <vector>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;

// The computer's own frame: its front, where the player stands, is local +z.
constexpr float DeskHeight = 0.76f;
constexpr Vector3 DeskSize{1.4f, 0.05f, 0.7f};
constexpr Vector3 ScreenCenter{0.0f, DeskHeight + 0.36f, -0.12f};
constexpr Vector3 ScreenSize{0.6f, 0.38f, 0.03f};
/// World units per text unit on the screen: the standby and loading texts are written in text units.
constexpr float ScreenTextScale = 0.08f;

const Color DeskTop = Color::FromBytes(150, 112, 78);
const Color DeskLegs = Color::FromBytes(70, 74, 82);
const Color Casing = Color::FromBytes(38, 40, 46);
const Color Glass = Color::FromBytes(14, 32, 44);

void BuildDesk(engine::Transform& root) {
    engine::GameObject* desk = engine::GameObject::Create("Desk", &root);
    std::vector<engine::MeshPart> parts;
    // Centred half its thickness below DeskHeight, at 0.735, so the upper surface lies at 0.76,
    // where the monitor's parts are set down.
    parts.push_back(Shapes::BoxPart(DeskSize, {0, DeskHeight - DeskSize.y * 0.5f, 0}, DeskTop));
    // The legs are 0.71 high and centred at 0.355, so they reach from the floor to the underside
    // of the top.
    for (float x : {-0.65f, 0.65f})
        for (float z : {-0.3f, 0.3f})
            parts.push_back(Shapes::BoxPart({0.05f, DeskHeight - DeskSize.y, 0.05f},
                                            {x, (DeskHeight - DeskSize.y) * 0.5f, z}, DeskLegs));
    Shapes::AddRenderer(*desk, engine::Meshes::Combine(parts), "Computer Desk", Color::white);
    // One box from the floor to the desk top, so the space between the legs is solid too.
    auto* solid = desk->AddComponent<engine::BoxCollider>();
    solid->size = {DeskSize.x, DeskHeight, DeskSize.z};
    solid->center = {0, DeskHeight * 0.5f, 0};
}

void BuildMonitor(engine::Transform& root, PC& computer) {
    engine::GameObject* monitor = engine::GameObject::Create("Monitor", &root);
    std::vector<engine::MeshPart> parts;
    parts.push_back(
        Shapes::BoxPart(ScreenSize + Vector3(0.04f, 0.04f, 0.0f), ScreenCenter - Vector3(0, 0, 0.02f), Casing));
    // The stand rises from 0.76 to 0.92 and ends 0.01 inside the casing, whose lower edge is at
    // 0.91, so no gap shows.
    parts.push_back(Shapes::BoxPart({0.06f, 0.16f, 0.04f}, {0, DeskHeight + 0.08f, -0.16f}, Casing));
    parts.push_back(Shapes::BoxPart({0.26f, 0.015f, 0.18f}, {0, DeskHeight + 0.0075f, -0.14f}, Casing));
    // Keyboard and mouse in front of the screen.
    parts.push_back(Shapes::BoxPart({0.44f, 0.02f, 0.15f}, {0, DeskHeight + 0.01f, 0.12f}, Casing));
    parts.push_back(Shapes::BoxPart({0.06f, 0.025f, 0.09f}, {0.32f, DeskHeight + 0.0125f, 0.12f}, Casing));
    Shapes::AddRenderer(*monitor, engine::Meshes::Combine(parts), "Computer Casing", Color::white);

    // The glass glows a little, so the screen reads in the back room's light and at night.
    engine::GameObject* glass = engine::GameObject::Create("Screen", &root);
    glass->GetTransform().SetLocalPosition(ScreenCenter + Vector3(0, 0, ScreenSize.z * 0.5f));
    Shapes::AddRenderer(*glass, engine::Meshes::Box({ScreenSize.x, ScreenSize.y, 0.004f}), "Computer Screen", Glass);
    // Asked for by the same name and colour as the renderer above; keep the two calls alike so
    // that the glow reaches the glass.
    auto screenMaterial = Shapes::SharedMaterial("Computer Screen", Glass);
    screenMaterial->EnableKeyword("_EMISSION");
    screenMaterial->emissionColor = {0.05f, 0.12f, 0.16f, 1.0f};

    engine::GameObject* label = engine::GameObject::Create("ScreenText", &glass->GetTransform());
    // The half turn makes the text read from the front. The glass is 0.004 thick, so this offset
    // from its centre leaves the text 0.002 clear of the surface.
    label->GetTransform().SetLocalPositionAndRotation({0, 0, 0.004f}, engine::Euler(0, 180, 0));
    label->GetTransform().SetLocalScale(Vector3(ScreenTextScale));
    auto* text = label->AddComponent<engine::ui::WorldText>();
    text->fontSize = 0.42f;
    text->fontStyle = engine::ui::FontStyle::Mono;
    text->color = Color::FromBytes(120, 230, 170);
    // Dividing by the scale converts to text units: (0.6 - 0.04) / 0.08 = 7 wide and (0.38 - 0.03)
    // / 0.08 = 4.375 high, a small margin inside the glass.
    text->size = {(ScreenSize.x - 0.04f) / ScreenTextScale, (ScreenSize.y - 0.03f) / ScreenTextScale};
    text->alignment = engine::ui::TextAlignment::Center;
    computer.monitorText = text;

    // Close enough that the screen fills the view while the program loads.
    engine::GameObject* view = engine::GameObject::Create("MonitorCamera", &root);
    // Turned back towards the screen and tipped 2 degrees down. From about 0.6 away, a 40 degree
    // view spans roughly 0.44, a little more than the screen's height of 0.38.
    view->GetTransform().SetLocalPositionAndRotation(ScreenCenter + Vector3(0, 0.02f, 0.62f), engine::Euler(2, 180, 0));
    auto* camera = view->AddComponent<engine::VirtualCamera>();
    camera->priority = 30;
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.05f;
    computer.monitorCamera = camera;
    // Switched off on its own, so activating the root does not start the close-up.
    view->SetActive(false);
}

void RegisterTemplates() {
    OrderRowTemplates::RegisterAll();
}

void BuildStoreScene(StoreManager&) {
    // Built switched off, so the computer wakes (and writes its standby text) once its screen is set.
    engine::GameObject* root = engine::GameObject::Create("PC");
    root->SetActive(false);
    root->GetTransform().SetPositionAndRotation(SiteLayout::ComputerPosition,
                                                engine::Euler(0, SiteLayout::ComputerYaw, 0));
    auto* computer = root->AddComponent<PC>();
    // What the player aims at to turn the computer on: the screen and the keyboard.
    auto* aim = root->AddComponent<engine::BoxCollider>();
    // Spans y 0.66 to 1.34 and z -0.25 to 0.25, which takes in both the screen and the keyboard.
    aim->size = {ScreenSize.x + 0.1f, ScreenSize.y + 0.3f, 0.5f};
    aim->center = {0, ScreenCenter.y - 0.12f, 0.0f};
    auto* outline = root->AddComponent<engine::Outline>();
    outline->color = Color::FromBytes(255, 180, 20);
    outline->SetEnabled(false);
    BuildDesk(root->GetTransform());
    BuildMonitor(root->GetTransform(), *computer);
    root->SetActive(true);
}

void BuildHud(engine::Transform& panels, UIManager& display) {
    OrderProgramPanel::Build(panels, display);
}

} // namespace

// The order of the three functions matters. A namespace-scope const is local to its file unless
// declared extern beforehand, so other files can name it only through such a declaration.
const StoreArea OrderingContent{RegisterTemplates, BuildStoreScene, BuildHud};

} // namespace Quillmarsh::Aislewise
