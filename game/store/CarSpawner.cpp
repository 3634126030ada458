/*
 * Vets the named car templates once at start, then runs one endless routine that waits, picks a
 * template and sends a car off. The routine picks from the list Start has filled, so that list
 * must not be empty when the routine begins.
 */
#include "game/store/CarSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/store/Car.h"

#include <cmath>

namespace Quillmarsh::Aislewise {

void CarSpawner::Start() {
    drivable.clear();
    for (const std::string& name : carTemplates) {
        const std::string reason = WhyNotDrivable(name);
        if (reason.empty())
            drivable.push_back(name);
        else
            engine::Log::Warning("{}: car template '{}' is left out: {}", GetGameObject().Name(), name, reason);
    }
    // Ending here also protects the random pick in SpawnCars, which has no valid index into an
    // empty list.
    if (drivable.empty()) {
        engine::Log::Warning("{}: no car template can drive; no traffic passes here", GetGameObject().Name());
        return;
    }
    StartRoutine(SpawnCars());
}

std::string CarSpawner::WhyNotDrivable(const std::string& name) {
    const engine::GameObject* prototype = engine::World::Current().Prototype(name);
    if (!prototype)
        return "there is no such template";
    const Car* car = prototype->GetComponent<Car>();
    if (!car)
        return "it is no car";
    if (!car->CanDrive())
        return "its speed is not above 0";
    // An empty wheel reference is passed over, as Car::RotateWheels does; it does not rule the
    // template out.
    for (const auto& reference : car->wheels) {
        const engine::Transform* wheel = reference.Get();
        if (!wheel)
            continue;
        const float radius = car->WheelRadius(*wheel);
        if (!std::isfinite(radius) || radius <= 0.0f)
            return "a wheel has no size to turn by";
    }
    return {};
}

engine::Routine CarSpawner::SpawnCars() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(minSpawnTime, maxSpawnTime));
        // The upper bound is exclusive, since the result is used as an index: three templates give
        // 0, 1 or 2.
        const std::string& name = drivable[engine::Random::Range(0, static_cast<int>(drivable.size()))];
        // Built under the spawner, so the template's own pose counts from the spawner and the car drives along
        // the spawner's forward axis.
        engine::GameObject* spawned = engine::Instantiate(name, &GetTransform());
        if (Car* car = spawned ? spawned->GetComponent<Car>() : nullptr)
            car->Move(travelDistance);
    }
}

} // namespace Quillmarsh::Aislewise
