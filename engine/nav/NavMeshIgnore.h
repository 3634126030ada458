#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Marks an object (and everything below it) as left out of navigation surface builds: doors that
/// open, boxes that get carried away.
class NavMeshIgnore : public Component {};

} // namespace engine
