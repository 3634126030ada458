#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// Sends a car picked at random from its templates along its own forward axis at random intervals, for as long
/// as its scene lives: the first after the first wait. A template that cannot drive (no speed, or a wheel with
/// no size) is left out with one warning; with none left, no car comes.
class CarSpawner : public engine::Component {
public:
    // Scene data.
    /// Names of templates whose root carries a Car.
    std::vector<std::string> carTemplates;
    /// Seconds of scaled time between two cars, both ends included.
    float minSpawnTime = 3.0f;
    float maxSpawnTime = 10.0f;
    /// Where each car's drive ends, metres along the spawner's forward axis.
    float travelDistance = 25.0f;

    /// The templates cars are picked from, known from the first frame.
    const std::vector<std::string>& DrivableTemplates() const { return drivable; }

protected:
    void Start() override;

private:
    engine::Routine SpawnCars();
    /// Why the template cannot send a car along the street; empty when it can.
    static std::string WhyNotDrivable(const std::string& name);

    std::vector<std::string> drivable;
};

} // namespace Quillmarsh::Aislewise
