#include "game/store/Car.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace Quillmarsh::Aislewise {

void Car::OnEnable() {
    if (isSetUp)
        return;
    isSetUp = true;
    RotateWheels();
    CreateEngineAudio();
}

bool Car::CanDrive() const {
    return std::isfinite(speed) && speed > 0.0f;
}

float Car::WheelRadius(const engine::Transform& wheel) const {
    const auto* renderer = wheel.GetGameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMesh())
        return 0.0f;
    // Measured along the way the car drives rather than along the world's z axis, so that a car sent along x
    // turns its wheels at the right rate too.
    const engine::Vector3 forward = glm::normalize(GetTransform().Forward());
    const engine::Vector3 extents = renderer->GetMesh()->LocalBounds().extents;
    float radius = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        engine::Vector3 half(0.0f);
        half[axis] = extents[axis];
        radius += std::fabs(glm::dot(wheel.TransformVector(half), forward));
    }
    return radius;
}

void Car::RotateWheels() {
    if (!CanDrive())
        return; // Move says so and removes the car; a wheel turning at no speed is no turn.
    for (const engine::Ref<engine::Transform>& reference : wheels) {
        engine::Transform* wheel = reference.Get();
        if (!wheel)
            continue;
        const float radius = WheelRadius(*wheel);
        if (!std::isfinite(radius) || radius <= 0.0f) {
            engine::Log::Warning("{}: wheel '{}' has no size to turn by; it stays still", GetGameObject().Name(),
                                 wheel->GetGameObject().Name());
            continue;
        }
        const float degreesPerSecond = speed / (2.0f * std::numbers::pi_v<float> * radius) * 360.0f;
        engine::Tweens::LocalRotate(*wheel, {-360.0f, 0.0f, 0.0f}, degreesPerSecond, engine::RotateMode::FastBeyond360)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void Car::CreateEngineAudio() {
    auto* source = GetGameObject().AddComponent<engine::AudioSource>();
    source->clip = engineSound;
    source->outputGroup = sfxMixer;
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->maxDistance = EngineSoundMaxDistance;
    engineAudio = engine::Ref<engine::AudioSource>(source);
    source->Play();
}

engine::AudioSource* Car::EngineAudio() const {
    return engineAudio.Get();
}

void Car::Move(float distance) {
    if (!CanDrive() || !std::isfinite(distance)) {
        // The tween would divide by the speed and never arrive: the car would stand in the street for ever.
        engine::Log::Warning("{}: a car needs a speed above 0 to drive (it has {}); it is removed",
                             GetGameObject().Name(), speed);
        DestroyCar();
        return;
    }
    engine::Ref<Car> self(this);
    engine::Tweens::LocalMoveZ(GetTransform(), distance, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (Car* car = self.Get())
                car->DestroyCar();
        });
}

void Car::DestroyCar() {
    for (const engine::Ref<engine::Transform>& reference : wheels)
        if (engine::Transform* wheel = reference.Get())
            engine::Tweens::Kill(wheel);
    engine::Destroy(&GetGameObject());
}

} // namespace Quillmarsh::Aislewise
