#pragma once

namespace engine {

/// Easing curves; tweens default to OutQuad, sequences play their timeline linearly unless eased.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine
};

enum class LoopType { Restart, Yoyo };

/// Fast = the shortest way (quaternion interpolation); FastBeyond360 = Euler values interpolated
/// numerically, so 0 -> 720 spins twice.
enum class RotateMode { Fast, FastBeyond360 };

/// The eased value of progress `t`, clamped to [0, 1]; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace engine
