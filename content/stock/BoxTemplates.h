#pragma once
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The cardboard delivery boxes: an open-topped body, four lids as child objects hinged on the top edges, a
/// box collider whose floored size is the product grid, and a rigid body.
class BoxTemplates {
public:
    struct Size {
        std::string name;
        /// The grid size (tenths); the collider is a little larger so flooring lands on it in single precision.
        engine::Vector3 grid;
    };

    static const std::vector<Size>& All();
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise
