#pragma once
// GLSL bodies of the 3D passes, in the subset GLSL 3.30 and GLSL ES 3.00 share.
namespace wt::shaders {

inline const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec2 uTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out vec4 vTint;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vTint = aTint;
    vWorld = w.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTiling;
    vShadow = uShadowMatrix * w;
    gl_Position = uViewProj * w;
}
)";

inline const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in vec4 vTint;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uUnlit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float Lit() {
    if (uShadowOn < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // The map filters linearly: one look-up compares the four nearest texels and blends them.
    return texture(uShadowMap, p);
}

void main() {
    vec4 base = uColor * vTint * texture(uMainTex, vUv);
    vec3 rgb = base.rgb;
    if (uUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        float facing = max(dot(n, uToSun), 0.0);
        rgb = base.rgb * (uAmbient + uSunColor * facing * Lit());
    }
    float dist = length(vWorld - uEye);
    float fog = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
    fragColor = vec4(mix(rgb, uFogColor.rgb, fog), base.a);
}
)";

inline const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
)";

inline const char* kDepthFragment = R"(
void main() {}
)";

inline const char* kBillboardVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline const char* kBillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

}  // namespace wt::shaders
