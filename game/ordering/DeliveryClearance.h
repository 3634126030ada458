#pragma once
#include "engine/math/Types.h"

namespace engine {
class GameObject;
}

namespace Quillmarsh::Aislewise {

/// Lifts a just-delivered object until none of its solid colliders overlaps a solid already standing there, so it
/// lands on top of what stands at the delivery point instead of being wedged inside it and pushed through the floor.
class DeliveryClearance {
public:
    /// Metres per lift step: fine enough that the arrival drops only a short way onto what it clears.
    static constexpr float Step = 0.05f;
    /// The highest lift tried; a pile taller than this leaves the arrival at the top of the range.
    static constexpr float MaxLift = 20.0f;

    /// Moves `arrival` straight up by the least whole number of steps that clears it; returns the lift in metres.
    static float Lift(engine::GameObject& arrival);

private:
    static bool IsClear(const engine::GameObject& arrival, engine::Vector3 offset);
};

} // namespace Quillmarsh::Aislewise
