#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// Scene-wide lighting and fog. The sun, when set, is the directional light of the scene; its
/// height also dims the sky and the ambient light toward night.
struct RenderSettings {
    static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::Linear;
    /// Metres from the camera, for linear fog.
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    /// For the exponential modes.
    static inline float fogDensity = 0.01f;
    static inline Ref<Light> sun;

    static void Reset() {
        ambientLight = {0.45f, 0.45f, 0.5f, 1.0f};
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
        fogMode = FogMode::Linear;
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        fogDensity = 0.01f;
        sun.Reset();
    }
};

} // namespace engine
