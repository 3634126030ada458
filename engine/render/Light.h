#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

enum class LightType { Directional, Point };

/// A light source; on or off through the component's enabled flag and its object's active flag.
/// A directional light shines along its transform's forward axis.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    /// Metres; point lights fade to nothing at this distance.
    float range = 10.0f;
    /// Layers a directional light falls on (point lights light every layer).
    uint32_t cullingMask = 0xFFFFFFFFu;
};

} // namespace engine
