#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// What the day clock switches at night: materials whose glow comes on, and lamp-glow objects (with their
/// lights) that are shown only then.
struct NightLights {
    std::vector<engine::MaterialPtr> materials;
    std::vector<engine::Ref<engine::GameObject>> glows;
};

/// The site's shared materials, colours and layers, and its invisible solids.
class SiteKit {
public:
    // Colours of the site.
    static const engine::Color WallPaint;
    static const engine::Color StoreGreen;
    static const engine::Color Facade;
    static const engine::Color FacadeTrim;
    static const engine::Color Frame;
    static const engine::Color Concrete;
    static const engine::Color LampWarm;

    /// Vertex-coloured surfaces.
    static const engine::MaterialPtr& Opaque();
    /// Clear glass of doors and the buildings opposite.
    static const engine::MaterialPtr& Glass();
    /// The store's windows: clear by day, lit warm from inside at night.
    static const engine::MaterialPtr& Window();
    /// The ceiling, lit from below only by the room's own light: a glow of its own keeps it pale.
    static const engine::MaterialPtr& Ceiling();
    /// Ceiling panels inside, lit day and night.
    static const engine::MaterialPtr& CeilingLamp();
    /// Lamps outside, lit at night only.
    static const engine::MaterialPtr& NightLamp();
    /// The name board's backing and the open sign, lit at night only.
    static const engine::MaterialPtr& SignGlow();
    /// The windows of the buildings opposite, lit at night only.
    static const engine::MaterialPtr& FarWindow();

    static int GroundLayer();
    /// Ceilings and roofs: a layer the walkable surface leaves out; -1 when the configuration names none.
    static int RoofLayer();

    /// A solid without a look: a box collider `size` large centred at `center`.
    static engine::GameObject& Solid(const std::string& name, engine::Transform* parent, engine::Vector3 center,
                                     engine::Vector3 size, int layer = 0);
    /// A lamp's warm light, a point light `range` metres wide.
    static engine::GameObject& LampLight(const std::string& name, engine::Transform& parent, engine::Vector3 position,
                                         float intensity, float range);
    /// The same, shown by the clock only at night.
    static void NightGlow(const std::string& name, engine::Transform& parent, engine::Vector3 position, float intensity,
                          float range, NightLights& night);
    /// An empty object to group the site's pieces under.
    static engine::Transform& Group(const std::string& name, engine::Transform* parent = nullptr);
};

} // namespace Quillmarsh::Aislewise
