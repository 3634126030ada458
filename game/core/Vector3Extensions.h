#pragma once
#include "engine/math/Types.h"

namespace Quillmarsh::Aislewise {

class Vector3Extensions {
public:
    /// The vector on the ground plane: y set to 0.
    static engine::Vector3 Flatten(engine::Vector3 vector) { return {vector.x, 0.0f, vector.z}; }
    /// Each component rounded down (toward minus infinity) to a multiple of 0.1, in single precision.
    static engine::Vector3 FloorToTenth(engine::Vector3 vector);
};

} // namespace Quillmarsh::Aislewise
