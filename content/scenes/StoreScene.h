#pragma once

namespace engine {
class Scene;
}

namespace Quillmarsh::Aislewise {

/// The store (scene 1): a small lit shop interior with a tiled floor on the ground layer, walls and ceiling,
/// the player at the entrance, the data and audio managers, the heads-up display, a few pieces of furniture and
/// boxes to look at, and a glass partition that stops the view ray without offering anything.
class StoreScene {
public:
    static constexpr int BuildIndex = 1;
    static constexpr const char* Name = "Store";

    /// The scene builder; every template it names must be registered first (see SceneRegistry).
    static void Build(engine::Scene& scene);
};

} // namespace Quillmarsh::Aislewise
