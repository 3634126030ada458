/*
 * Holds the GLSL for two instanced draws, lit meshes and the soft dark blobs under them. The
 * vertex stages are plain constants, while the fragment stages are assembled by functions because
 * both splice in the same fog code. Each program therefore has its own copy of the fog uniforms,
 * and whoever draws must set them on both.
 */
#pragma once
// Private to engine/render: the lit mesh shader. World positions stay in the game's convention;
// only the view matrix mirrors Z, so lighting maths is the same as in game code.

#include "engine/render/PointLightPicker.h"

#include <string>

namespace engine::detail {

/// Point lights a frame can carry; each object evaluates at most PointLightPicker::MaxPerObject of them.
inline constexpr int maxPointLights = 16;
// The instance attribute, the flat varying and the fragment loop all assume four lights, so they
// change together with this constant. The uniform arrays likewise spell out 16 in the GLSL text
// and must follow maxPointLights.
static_assert(PointLightPicker::MaxPerObject == 4, "the mesh shader reads the picked lights as one ivec4");

// A mat4 attribute fills four locations, so iModel takes 4 to 7 and iColor starts at 8. The light
// indices arrive as floats and are converted to ints here, -1.0 becoming the -1 that ends the
// list. The clip offset is multiplied by w to survive the perspective divide: 0.01 at w = 5 adds
// 0.05, which divides back to 0.01 at any depth.
inline const char* meshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iLights;
uniform mat4 uViewProjection;
uniform vec2 uClipOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
flat out ivec4 vLights;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    // The model matrix itself, not its inverse transpose: exact for rotations and for any scale of
    // axis-aligned faces (boxes, shelves), close enough on curves, and far cheaper per vertex.
    vNormal = mat3(iModel) * aNormal;
    vColor = aColor * iColor;
    vEmission = iEmission;
    vLights = ivec4(iLights);
    gl_Position = uViewProjection * world;
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";

// Fog as every shader that draws into the world applies it: 1 leaves the colour alone, 0 covers it.
inline constexpr const char* fogGlsl = R"(
uniform int uFogMode;
uniform vec3 uFogParams;
float FogFactor(float d) {
    if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogParams.z * d);
    return exp(-(uFogParams.z * d) * (uFogParams.z * d));
}
)";

// A solid draw returns before lighting and fog. Otherwise vEmission.w scales the sun term alone,
// and vEmission.rgb is added after the light, so it shows in darkness but still fades into fog. A
// point light of range 10 at distance 5 has fade 0.5 and contributes a quarter of its
// facing-weighted colour.
inline std::string MeshFragmentShader() {
    // GLSL wants the version line first and FogFactor declared before main, which fixes this
    // order. In linear fog with uFogParams.x = 10 and y = 30, distance 20 gives 0.5. Mode 0 must
    // be tested by the caller, since FogFactor would treat it as squared exponential fog.
    return std::string("#version 330 core\n") + fogGlsl + R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
flat in ivec4 vLights;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uAmbientGround;
uniform int uHemisphere;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec4 uPointPositionRange[16];
uniform vec3 uPointColor[16];
uniform vec3 uFogColor;
uniform int uSolid;
uniform vec4 uSolidColor;
out vec4 fragColor;
void main() {
    if (uSolid == 1) {
        fragColor = uSolidColor;
        return;
    }
    vec3 n = normalize(vNormal);
    // Hemisphere ambient: faces turned up take the sky's colour, faces turned down the ground's.
    vec3 ambient = uHemisphere == 1 ? mix(uAmbientGround, uAmbient, n.y * 0.5 + 0.5) : uAmbient;
    vec3 light = ambient + uSunColor * max(dot(n, -uSunDirection), 0.0) * vEmission.w;
    // Only the lights that reach this object, nearest first; -1 ends the list.
    for (int k = 0; k < 4; ++k) {
        int i = vLights[k];
        if (i < 0) break;
        vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
        float dist = length(toLight);
        float fade = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, toLight / max(dist, 1e-4)), 0.0) * fade * fade;
    }
    vec3 rgb = vColor.rgb * light + vEmission.rgb;
    if (uFogMode != 0)
        rgb = mix(uFogColor, rgb, FogFactor(length(vWorldPosition - uCameraPosition)));
    fragColor = vec4(rgb, vColor.a);
}
)";
}

// Contact shadows: one instanced quad per blob on the floor, darkest inside and fading across its edge.
inline const char* shadowVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iRect;
layout(location = 2) in vec4 iParams;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec2 vHalf;
out vec3 vWorldPosition;
flat out float vOpacity;
flat out float vSoftness;
void main() {
    // The quad reaches half the softness past the rectangle, where the fade ends.
    vec2 reach = iRect.zw + vec2(iParams.z * 0.5);
    vLocal = aCorner * reach;
    vHalf = iRect.zw;
    vOpacity = iParams.y;
    vSoftness = max(iParams.z, 1e-4);
    vec3 world = vec3(iRect.x + vLocal.x, iParams.x, iRect.y + vLocal.y);
    vWorldPosition = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The variable edge is a signed distance to the rectangle, negative inside. With softness 0.5,
// alpha is full at -0.25, half at 0 and gone at 0.25, just where the vertex stage ends the quad.
// The output is black, so the darkening comes from alpha blending alone.
inline std::string ShadowFragmentShader() {
    return std::string("#version 330 core\n") + fogGlsl + R"(
in vec2 vLocal;
in vec2 vHalf;
in vec3 vWorldPosition;
flat in float vOpacity;
flat in float vSoftness;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec2 q = abs(vLocal) - vHalf;
    float edge = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
    float alpha = vOpacity * (1.0 - smoothstep(-0.5 * vSoftness, 0.5 * vSoftness, edge));
    // Fog covers the blob as it covers the floor under it.
    if (uFogMode != 0)
        alpha *= FogFactor(length(vWorldPosition - uCameraPosition));
    fragColor = vec4(0.0, 0.0, 0.0, alpha);
}
)";
}

} // namespace engine::detail
