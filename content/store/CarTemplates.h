#pragma once
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The cars that pass in the street: a few bodies in their own colours, each with four wheels that carry a hub
/// and a spoke (so the turning shows) and the shared engine loop "Car Engine". Each is turned half round on its
/// spawner, so that its front leads along the spawner's +z with the wheels rolling that way.
class CarTemplates {
public:
    static constexpr const char* EngineClipName = "Car Engine";

    /// Registers the engine clip and the templates once; later calls do nothing.
    static void RegisterAll();
    /// The names of the car templates.
    static const std::vector<std::string>& Names();
};

} // namespace Quillmarsh::Aislewise
