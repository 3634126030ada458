#include "content/store/CarTemplates.h"

#include "content/Shapes.h"
#include "content/frontend/SoundKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Meshes.h"
#include "game/store/Car.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;

struct CarLook {
    const char* name;
    Color paint;
    /// Metres: length along z, width along x, height of the body's lower part.
    float length;
    float width;
    float bodyHeight;
    /// The cabin (glass and roof): its length and height, and how far it sits back from the middle; a van's runs
    /// almost the whole length.
    float cabinLength;
    float cabinHeight;
    float cabinOffset;
    /// A van's closed load space at the back of the cabin; 0 for a car.
    float cargoLength;
    float wheelRadius;
    float speed;
};

const CarLook Looks[] = {
    {"Car_Sedan", Color::FromBytes(196, 44, 48), 4.4f, 1.8f, 0.62f, 2.3f, 0.55f, -0.25f, 0.0f, 0.34f, 10.0f},
    {"Car_Hatchback", Color::FromBytes(48, 98, 190), 3.8f, 1.72f, 0.62f, 2.1f, 0.6f, -0.45f, 0.0f, 0.32f, 9.0f},
    {"Car_Van", Color::FromBytes(236, 236, 230), 4.9f, 1.95f, 0.8f, 3.7f, 0.95f, -0.4f, 2.5f, 0.36f, 8.0f},
    {"Car_Taxi", Color::FromBytes(246, 196, 40), 4.5f, 1.8f, 0.62f, 2.4f, 0.55f, -0.2f, 0.0f, 0.34f, 11.0f},
};

const Color Glass = Color::FromBytes(46, 60, 74);
const Color Trim = Color::FromBytes(40, 42, 46);
const Color Tyre = Color::FromBytes(28, 28, 30);
const Color Hub = Color::FromBytes(196, 200, 206);

/// A wheel lying on its side: its axle along x, so it turns about its local x axis from rotation zero.
std::shared_ptr<engine::Mesh> WheelMesh(float radius) {
    const float width = radius * 0.7f;
    const engine::Matrix4 onSide = glm::rotate(engine::Matrix4(1.0f), std::numbers::pi_v<float> * 0.5f, {0, 0, 1});
    engine::MeshPart tyre{engine::Meshes::Cylinder(radius, width, 20), onSide, Tyre};
    engine::MeshPart hub{engine::Meshes::Cylinder(radius * 0.55f, width * 1.08f, 16), onSide, Hub};
    // A bar across the hub, so the turn can be seen.
    engine::MeshPart spoke = Shapes::BoxPart({width * 1.12f, radius * 0.18f, radius * 1.5f}, {0, 0, 0}, Trim);
    return engine::Meshes::Combine({tyre, hub, spoke});
}

std::shared_ptr<engine::Mesh> BodyMesh(const CarLook& look) {
    const float clearance = look.wheelRadius * 0.65f;
    const float bodyTop = clearance + look.bodyHeight;
    const float halfLength = look.length * 0.5f;
    std::vector<engine::MeshPart> parts;
    parts.push_back(Shapes::BoxPart({look.width, look.bodyHeight, look.length},
                                    {0, clearance + look.bodyHeight * 0.5f, 0}, look.paint));
    // Glass all round the cabin, under a roof of the body's colour.
    parts.push_back(Shapes::BoxPart({look.width * 0.9f, look.cabinHeight, look.cabinLength},
                                    {0, bodyTop + look.cabinHeight * 0.5f, -look.cabinOffset}, Glass));
    parts.push_back(Shapes::BoxPart({look.width * 0.92f, 0.07f, look.cabinLength * 0.96f},
                                    {0, bodyTop + look.cabinHeight + 0.03f, -look.cabinOffset}, look.paint));
    if (look.cargoLength > 0.0f) {
        const float rear = -look.cabinOffset + look.cabinLength * 0.5f;
        parts.push_back(Shapes::BoxPart({look.width * 0.92f, look.cabinHeight + 0.02f, look.cargoLength},
                                        {0, bodyTop + look.cabinHeight * 0.5f, rear - look.cargoLength * 0.5f},
                                        look.paint));
    }
    // Bumpers, lamps and a dark band where the wheels sit.
    parts.push_back(Shapes::BoxPart({look.width * 1.02f, 0.22f, 0.16f}, {0, clearance + 0.1f, halfLength}, Trim));
    parts.push_back(Shapes::BoxPart({look.width * 1.02f, 0.22f, 0.16f}, {0, clearance + 0.1f, -halfLength}, Trim));
    // The front is at -z (see BuildCar).
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Shapes::BoxPart({0.3f, 0.12f, 0.04f}, {side * look.width * 0.34f, bodyTop - 0.16f, -halfLength},
                                        Color::FromBytes(255, 246, 200)));
        parts.push_back(Shapes::BoxPart({0.3f, 0.12f, 0.04f}, {side * look.width * 0.36f, bodyTop - 0.16f, halfLength},
                                        Color::FromBytes(200, 30, 30)));
    }
    parts.push_back(
        Shapes::BoxPart({look.width * 1.005f, 0.08f, look.length * 0.98f}, {0, clearance + 0.04f, 0}, Trim));
    return engine::Meshes::Combine(parts);
}

void BuildCar(engine::GameObject& root, const CarLook& look) {
    // The car's own +z points back: a car drives along its spawner's +z, and a wheel turned toward -360 degrees
    // about its own x axis rolls towards the car's -z, so the wheels roll the way the car goes.
    root.GetTransform().SetLocalRotation(engine::Euler({0.0f, 180.0f, 0.0f}));
    Shapes::AddRenderer(root, BodyMesh(look), "Car Body", Color::white);
    auto* car = root.AddComponent<Car>();
    car->speed = look.speed;
    car->engineSound = engine::AudioClips::Find(CarTemplates::EngineClipName);
    car->sfxMixer = engine::AudioGroup::SFX;
    const auto wheel = WheelMesh(look.wheelRadius);
    const float axle = look.length * 0.5f - look.wheelRadius * 1.7f;
    const float track = look.width * 0.5f - look.wheelRadius * 0.3f;
    int index = 0;
    for (float z : {axle, -axle})
        for (float x : {-track, track}) {
            engine::GameObject* go =
                engine::GameObject::Create("Wheel " + std::to_string(++index), &root.GetTransform());
            go->GetTransform().SetLocalPosition({x, look.wheelRadius, z});
            Shapes::AddRenderer(*go, wheel, "Car Wheel", Color::white);
            car->wheels.emplace_back(&go->GetTransform());
        }
}

/// A one-second loop: a low hum of whole-numbered harmonics and a rumble of noise whose end runs into its start,
/// pulsing a little as an idling engine does.
std::vector<float> EngineLoop() {
    const size_t frames = SoundKit::Frames(1.0f);
    const size_t overlap = SoundKit::Frames(0.1f);
    SoundKit::Buffer noise = SoundKit::Noise(SoundKit::Seconds(frames + overlap), 77);
    SoundKit::LowPass(noise, 260.0f);
    std::vector<float> samples(frames, 0.0f);
    const float rate = static_cast<float>(engine::AudioClip::kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float tau = 2.0f * std::numbers::pi_v<float>;
        float hum = 0.55f * std::sin(tau * 38.0f * t) + 0.3f * std::sin(tau * 76.0f * t) +
                    0.18f * std::sin(tau * 114.0f * t) + 0.08f * std::sin(tau * 190.0f * t);
        float rumble = noise[i];
        if (i < overlap) {
            const float w = static_cast<float>(i) / static_cast<float>(overlap);
            rumble = noise[i] * w + noise[frames + i] * (1.0f - w);
        }
        const float pulse = 0.78f + 0.22f * std::sin(tau * 6.0f * t);
        samples[i] = (hum + 1.6f * rumble) * pulse;
    }
    SoundKit::Normalize(samples, 0.6f);
    return samples;
}

} // namespace

const std::vector<std::string>& CarTemplates::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const CarLook& look : Looks)
            list.emplace_back(look.name);
        return list;
    }();
    return names;
}

void CarTemplates::RegisterAll() {
    if (!engine::AudioClips::Has(EngineClipName))
        engine::AudioClips::Register(engine::AudioSynth::MakeClip(EngineClipName, EngineLoop()));
    for (const CarLook& look : Looks)
        if (!engine::World::HasTemplate(look.name))
            engine::World::RegisterTemplate(look.name, [&look](engine::GameObject& root) { BuildCar(root, look); });
}

} // namespace Quillmarsh::Aislewise
