#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// Draws a coloured band around the mesh renderers of its object and its children while the
/// component is enabled (switch it with SetEnabled).
class Outline : public Component {
public:
    Color color = Color::white;
    /// Screen pixels.
    float width = 3.0f;
};

} // namespace engine
