#include "game/core/Vector3Extensions.h"

#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {
// Each step is rounded to float on its own, so 0.75 gives 7.5, 7 and then the float nearest 0.7.
float FloorTenth(float value) {
    const float scaled = value * 10.0f;
    const float floored = std::floor(scaled);
    return floored / 10.0f;
}
} // namespace

engine::Vector3 Vector3Extensions::FloorToTenth(engine::Vector3 vector) {
    return {FloorTenth(vector.x), FloorTenth(vector.y), FloorTenth(vector.z)};
}

} // namespace Quillmarsh::Aislewise
