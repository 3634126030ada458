#pragma once
#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene, usually on the camera: 3D sources are heard from its position. The first
/// active listener counts when there are several.
class AudioListener : public Component {};

} // namespace engine
