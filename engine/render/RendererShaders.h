#pragma once
// Private to engine/render: the lit mesh shader. World positions stay in the game's convention;
// only the view matrix mirrors Z, so lighting maths is the same as in game code.

namespace engine::detail {

inline constexpr int maxPointLights = 16;

inline const char* meshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform vec2 uClipOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    // The model matrix itself, not its inverse transpose: exact for rotations and for any scale of
    // axis-aligned faces (boxes, shelves), close enough on curves, and far cheaper per vertex.
    vNormal = mat3(iModel) * aNormal;
    vColor = aColor * iColor;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";

inline const char* meshFragmentShader = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[16];
uniform vec3 uPointColor[16];
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform int uSolid;
uniform vec4 uSolidColor;
out vec4 fragColor;
void main() {
    if (uSolid == 1) {
        fragColor = uSolidColor;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0) * vEmission.w;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
        float dist = length(toLight);
        float fade = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, toLight / max(dist, 1e-4)), 0.0) * fade * fade;
    }
    vec3 rgb = vColor.rgb * light + vEmission.rgb;
    if (uFogMode != 0) {
        float d = length(vWorldPosition - uCameraPosition);
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogParams.z * d);
        else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
        rgb = mix(uFogColor, rgb, f);
    }
    fragColor = vec4(rgb, vColor.a);
}
)";

} // namespace engine::detail
