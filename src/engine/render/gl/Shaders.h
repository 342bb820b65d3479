#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace engine::gl::shaders {

// Instanced lit meshes. Per vertex: position, normal, uv. Per instance: model
// matrix, normal matrix, colour, (tiling, lit, receives shadows).
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec3 aNormalColumn0;
layout(location = 8) in vec3 aNormalColumn1;
layout(location = 9) in vec3 aNormalColumn2;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aExtra;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightClip;
flat out vec2 vFlags;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormalColumn0, aNormalColumn1, aNormalColumn2) * aNormal;
    vUv = aUv * aExtra.xy;
    vColor = aColor;
    vFlags = aExtra.zw;
    vLightClip = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Compiled once per shadow filter: the program puts the version line and `const int kShadowTaps = N;`
// (0: no shadows, else taps per side) before it, so the filter's loops unroll.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightClip;
flat in vec2 vFlags;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float Shadow(vec3 normal) {
    if (kShadowTaps == 0 || vFlags.y < 0.5) return 1.0;
    vec3 p = vLightClip.xyz / vLightClip.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float slope = 1.0 - max(dot(normal, uToLight), 0.0);
    p.z -= uShadowTexel * (1.5 + 3.0 * slope);
    // The average of a grid of filtered taps one texel apart weighs the texels it covers 1 - f, 1, ..., 1, f
    // per side (f: the position between texels); filtered taps between texel pairs give the same sum with
    // about a quarter of the taps.
    vec2 texels = p.xy / uShadowTexel - 0.5;
    vec2 first = floor(texels) - float(kShadowTaps / 2);
    vec2 f = texels - floor(texels);
    float lit = 0.0;
    for (int y = 0; y <= kShadowTaps; y += 2) {
        vec2 wy = vec2(y == 0 ? 1.0 - f.y : 1.0, y + 1 == kShadowTaps ? f.y : 1.0);
        for (int x = 0; x <= kShadowTaps; x += 2) {
            vec2 wx = vec2(x == 0 ? 1.0 - f.x : 1.0, x + 1 == kShadowTaps ? f.x : 1.0);
            vec2 at = first + vec2(x, y) + 0.5 + vec2(wx.y / (wx.x + wx.y), wy.y / (wy.x + wy.y));
            lit += (wx.x + wx.y) * (wy.x + wy.y) * texture(uShadowMap, vec3(at * uShadowTexel, p.z));
        }
    }
    return lit / float(kShadowTaps * kShadowTaps);
}

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (vFlags.x > 0.5) {
        vec3 normal = normalize(vNormal);
        if (!gl_FrontFacing) normal = -normal;
        float diffuse = max(dot(normal, uToLight), 0.0);
        float shadow = mix(1.0, Shadow(normal), uShadowStrength);
        color = base.rgb * (uAmbient + uLightColor * diffuse * shadow);
    }
    if (uFog != 0) {
        float f = clamp((distance(vWorld, uCamera) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, base.a);
}
)";

inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// One triangle covering the screen; the colour comes from the view ray's height. The ray's near and
// far points are linear in screen space before the division, so the vertices' values interpolate exactly.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec2 vNdc;
noperspective out vec4 vNear;
noperspective out vec4 vFar;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    vNear = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
noperspective in vec4 vNear;
noperspective in vec4 vFar;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform int uOrthographic;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    // An orthographic view looks one way everywhere: spread the gradient over the screen instead.
    float h = uOrthographic != 0 ? vNdc.y * 0.5 : dir.y;
    bool above = h >= 0.0;
    vec3 color = mix(uHorizon, above ? uTop : uBottom, pow(abs(h), above ? 0.6 : 0.4));
    fragColor = vec4(color, 1.0);
}
)";

// Camera-facing particle quads: per vertex a corner, per instance centre + size and colour.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCentreSize.w;
    vCorner = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float alpha = 1.0 - smoothstep(0.6, 1.0, r);
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Screen-space quads in pixels, origin top-left.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace engine::gl::shaders
