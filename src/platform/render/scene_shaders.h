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

// Lighting is done in linear light: colours come in as seen on screen and
// are squared (a gamma of 2, near the screen's 2.2, for a multiply where a
// power per channel would slow the software renderer; a pure power also lets
// the product of colour, tint and texture decode in one step), light sums,
// the filmic curve rolls bright sums off instead of clipping them, and the
// square root goes back to the screen. Fog then blends, on screen, into the
// same horizon colour the sky pass draws.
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
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform float uExposure;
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

vec3 Filmic(vec3 x) {
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
    vec4 base = uColor * vTint * texture(uMainTex, vUv);
    vec3 rgb = base.rgb;
    if (uUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        float facing = max(dot(n, uToSun), 0.0);
        vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5);
        vec3 lin = base.rgb * base.rgb;
        rgb = sqrt(Filmic(lin * (ambient + uSunColor * (facing * Lit())) * uExposure));
    }
    float dist = length(vWorld - uEye);
    float fog = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0) * uFogColor.a;
    fragColor = vec4(mix(rgb, uFogColor.rgb, fog), base.a);
}
)";

// The sky: one triangle over the whole screen at the far plane, drawn after
// the solid meshes so that only the pixels they left bare are shaded. Each
// corner carries its view ray; the fragment blends horizon to zenith by the
// ray's height and adds the sun's disc and glow around it.
inline const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz - uEye * far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vRay);
    vec3 sky = mix(uHorizon, uZenith, sqrt(max(d.y, 0.0)));
    float c = max(dot(d, uToSun), 0.0);
    float c4 = c * c * c * c;
    float c16 = c4 * c4 * c4 * c4;
    float c256 = c16 * c16 * c16 * c16;
    // A wide faint haze, a tighter glow, then the disc itself (about 1.6 degrees across) with a soft rim.
    sky += uSunColor * (0.12 * c16 + 0.35 * c256 * c256);
    sky = mix(sky, uSunColor, smoothstep(0.99975, 0.9999, c));
    fragColor = vec4(min(sky, vec3(1.0)), 1.0);
}
)";

inline const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
)";

// Has no output, as depth is written without the shader's help.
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
