/*
 * Hands out the few materials the site's pieces share and makes the small objects they need:
 * colliders without a mesh, point lights and empty parents. Each material is made on the first
 * call of its getter and kept in a local static, so later calls return the same pointer and a
 * change to it shows wherever it is used. Night lighting is only prepared here: unlit glow
 * materials and the list of lamps are left for other code to switch.
 */
#include "content/store/SiteKit.h"

#include "content/Shapes.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

const engine::Color SiteKit::WallPaint = engine::Color::FromBytes(246, 242, 232);
const engine::Color SiteKit::StoreGreen = engine::Color::FromBytes(38, 132, 88);
const engine::Color SiteKit::Facade = engine::Color::FromBytes(196, 120, 92);
const engine::Color SiteKit::FacadeTrim = engine::Color::FromBytes(236, 230, 214);
const engine::Color SiteKit::Frame = engine::Color::FromBytes(62, 68, 76);
const engine::Color SiteKit::Concrete = engine::Color::FromBytes(168, 168, 162);
const engine::Color SiteKit::LampWarm = engine::Color::FromBytes(255, 236, 196);

namespace {
// The glow colour is stored either way, but the emission keyword is enabled only when isLit is
// true. A night material thus carries its colour from the start, and switching it on later takes
// the keyword alone.
engine::MaterialPtr Glowing(const std::string& name, engine::Color color, engine::Color glow, bool isLit) {
    engine::MaterialPtr material = Shapes::SharedMaterial(name, color);
    material->emissionColor = glow;
    if (isLit)
        material->EnableKeyword("_EMISSION");
    return material;
}
} // namespace

const engine::MaterialPtr& SiteKit::Opaque() {
    static const engine::MaterialPtr material = Shapes::SharedMaterial("Site", engine::Color::white);
    return material;
}

const engine::MaterialPtr& SiteKit::Glass() {
    static const engine::MaterialPtr material = Shapes::SharedMaterial("Site Glass", {0.62f, 0.78f, 0.86f, 0.28f});
    return material;
}

const engine::MaterialPtr& SiteKit::Window() {
    static const engine::MaterialPtr material =
        Glowing("Site Window", {0.62f, 0.78f, 0.86f, 0.3f}, {0.42f, 0.36f, 0.22f, 1.0f}, false);
    return material;
}

const engine::MaterialPtr& SiteKit::Ceiling() {
    // Lit from the start, so unlike the night materials it needs no switching.
    static const engine::MaterialPtr material =
        Glowing("Site Ceiling", engine::Color::white, {0.34f, 0.34f, 0.33f, 1.0f}, true);
    return material;
}

const engine::MaterialPtr& SiteKit::CeilingLamp() {
    static const engine::MaterialPtr material =
        Glowing("Site Ceiling Lamp", engine::Color::white, {0.9f, 0.9f, 0.86f, 1.0f}, true);
    return material;
}

const engine::MaterialPtr& SiteKit::NightLamp() {
    static const engine::MaterialPtr material =
        Glowing("Site Night Lamp", {0.85f, 0.84f, 0.8f, 1.0f}, {1.0f, 0.86f, 0.55f, 1.0f}, false);
    return material;
}

const engine::MaterialPtr& SiteKit::SignGlow() {
    static const engine::MaterialPtr material =
        Glowing("Site Sign Glow", engine::Color::white, {0.22f, 0.22f, 0.2f, 1.0f}, false);
    return material;
}

const engine::MaterialPtr& SiteKit::FarWindow() {
    static const engine::MaterialPtr material =
        Glowing("Site Far Window", engine::Color::FromBytes(92, 110, 128), {0.55f, 0.45f, 0.25f, 1.0f}, false);
    return material;
}

int SiteKit::GroundLayer() {
    const GameConfig* config = GameConfig::Instance();
    // Falls back to layer 0 both without a configuration and when the mask gives a negative layer:
    // -1 becomes max(0, -1) = 0.
    return config ? std::max(0, LayerMaskExtensions::ToSingleLayer(config->GroundLayer())) : 0;
}

int SiteKit::RoofLayer() {
    // Called for its effect, so the result is dropped; it has to come before the lookup, which
    // would otherwise search for a name not yet set.
    GameConfig::Instance(); // The configuration names the game's layers when it loads.
    return engine::Layers::NameToLayer(SiteLayout::RoofLayerName);
}

engine::GameObject& SiteKit::Solid(const std::string& name, engine::Transform* parent, engine::Vector3 center,
                                   engine::Vector3 size, int layer) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    // The object itself sits at the centre and the collider gets only a size, so a box 2 high that
    // should stand on the ground needs a centre at y = 1.
    object->GetTransform().SetPosition(center);
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->size = size;
    return *object;
}

engine::GameObject& SiteKit::LampLight(const std::string& name, engine::Transform& parent, engine::Vector3 position,
                                       float intensity, float range) {
    engine::GameObject* lamp = engine::GameObject::Create(name, &parent);
    lamp->GetTransform().SetPosition(position);
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = LampWarm;
    light->intensity = intensity;
    light->range = range;
    return *lamp;
}

void SiteKit::NightGlow(const std::string& name, engine::Transform& parent, engine::Vector3 position, float intensity,
                        float range, NightLights& night) {
    // Records the new lamp in the caller's list without hiding it; the lamp stays as created until
    // the code that reads the list switches it.
    night.glows.emplace_back(&LampLight(name, parent, position, intensity, range));
}

engine::Transform& SiteKit::Group(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->GetTransform();
}

} // namespace Quillmarsh::Aislewise
