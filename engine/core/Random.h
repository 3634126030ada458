#pragma once
#include "engine/math/Types.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

/// One entry of the draw log. For the vector draws, (a, b, result) hold the components: x, y, z for
/// InsideUnitSphere and x, y, 0 for InsideUnitCircle. Value logs a = 0, b = 1.
struct RandomDraw {
    enum class Kind { Value, FloatRange, IntRange, InsideUnitSphere, InsideUnitCircle } kind;
    double a, b;
    double result;
};

/// A snapshot of the generator, for determinism checks and replays.
struct RandomState {
    std::mt19937 generator;
    bool operator==(const RandomState&) const = default;
};

/// The process-wide random source. Results depend only on the seed and the order of draws, on every
/// machine: floats are made from the generator's bits by our own arithmetic. Not thread-safe: draw from
/// the frame thread only. Until InitState is called the generator has a fixed default seed.
class Random {
public:
    static void InitState(uint32_t seed);
    /// The seed named by the environment variable "AISLEWISE_SEED" (a whole number from 0 to 4294967295), or
    /// `fallback` when it is unset; a value that is not such a number is refused with one log line and gives
    /// `fallback`. The executable and the test bots both seed from it, so one variable replays a run.
    static uint32_t SeedFromEnvironment(uint32_t fallback);
    static RandomState State();
    static void SetState(const RandomState& state);

    /// Uniform in [0, 1], both ends included.
    static float Value();
    /// min + Value() * (max - min): both ends included, and min > max simply mirrors the range.
    static float Range(float min, float max);
    /// Uniform integer in [min, max), top excluded; min when max <= min. Always one draw.
    static int Range(int min, int max);
    /// A point inside or on the unit ball (and disc), uniformly distributed.
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();

    /// Makes the next draws use these values in [0, 1] (clamped into it) instead of the generator, one
    /// value per draw and per vector component, then falls back to the generator. Value returns u; float
    /// Range gives min + u * (max - min); int Range gives min + floor(u * (max - min)), at most max - 1.
    /// InsideUnitSphere and InsideUnitCircle take 2u - 1 per component and, when that lies outside the
    /// ball, scale it back onto the surface. Replaces any script still pending.
    static void Script(std::vector<float> unitValues);
    static void ClearScript();
    static bool IsScripted();
    static size_t ScriptRemaining();

    /// While enabled, every draw (scripted or not) is appended to the log.
    static void EnableDrawLog(bool isEnabled);
    static const std::vector<RandomDraw>& DrawLog();
    static void ClearDrawLog();
};

} // namespace engine
