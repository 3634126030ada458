#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// Scene-wide lighting and fog. The sun, when set, is the directional light of the scene; its
/// height also dims the sky and the ambient light toward night.
struct RenderSettings {
    /// The ambient light on every face, unless `useHemisphereAmbient` is on.
    static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    /// Hemisphere ambient: a face's ambient blends from `ambientGroundColor` (facing down) to
    /// `ambientSkyColor` (facing up) by the height of its normal, so the faces of a box read apart. Off by
    /// default; `ambientLight` is then used alone.
    static inline bool useHemisphereAmbient = false;
    static inline Color ambientSkyColor{0.55f, 0.57f, 0.65f, 1.0f};
    static inline Color ambientGroundColor{0.30f, 0.28f, 0.26f, 1.0f};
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
        useHemisphereAmbient = false;
        ambientSkyColor = {0.55f, 0.57f, 0.65f, 1.0f};
        ambientGroundColor = {0.30f, 0.28f, 0.26f, 1.0f};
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
