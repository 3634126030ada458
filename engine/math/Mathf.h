#pragma once
#include <cmath>
#include <limits>

namespace engine {

/// Scalar game maths in single precision. Angles are in degrees unless a name says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// The smallest positive float (a denormal), not a comparison tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max) { return ClampValue(value, min, max); }
    static int Clamp(int value, int min, int max) { return ClampValue(value, min, max); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// t is clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value) {
        if (a == b)
            return 0.0f;
        return Clamp01((value - a) / (b - a));
    }
    /// Interpolates the short way round; t is clamped to [0, 1].
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    /// Steps toward target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// MoveTowards the short way round; the result lands exactly on target (not target + 360k).
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta)
            return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    /// Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }

    /// Wraps t into [0, length); 0 for a non-positive length.
    static float Repeat(float t, float length) {
        if (!(length > 0.0f))
            return 0.0f;
        float r = std::fmod(t, length); // exact, unlike t - floor(t / length) * length
        if (r < 0.0f)
            r += length;
        // A tiny negative r plus length can round up to length itself.
        return r >= length ? 0.0f : r;
    }
    /// Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        float r = Repeat(t, length * 2.0f);
        return length - std::fabs(r - length);
    }

    /// Equal within a relative tolerance of 1e-6, or within a few float steps of zero.
    static bool Approximately(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::min());
    }

    /// 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    /// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float f) {
        if (!std::isfinite(f))
            return f;
        float lower = std::floor(f);
        float fraction = f - lower; // exact: both share f's integer part
        if (fraction > 0.5f)
            return lower + 1.0f;
        if (fraction < 0.5f)
            return lower;
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    static float RoundAwayFromZero(float f) { return std::round(f); }
    /// Half to even, like Round. Out-of-range values saturate and NaN gives 0.
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    /// Eases from `from` to `to` with zero slope at both ends; t is clamped to [0, 1].
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

private:
    template <class T> static T ClampValue(T value, T min, T max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    }
    // Casting an out-of-range float to int is undefined behaviour, so clamp first.
    static int ToIntSaturated(float integral) {
        if (std::isnan(integral))
            return 0;
        if (integral >= 2147483648.0f)
            return std::numeric_limits<int>::max();
        if (integral < -2147483648.0f)
            return std::numeric_limits<int>::min();
        return static_cast<int>(integral);
    }
};

} // namespace engine
