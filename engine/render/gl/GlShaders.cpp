/*
 * Holds the GLSL bodies of the world, sky, effects and UI programs as vertex and fragment pairs.
 * None starts with a version line, because GlProgram::Build puts the prologue and any defines in
 * front. The two stages of a pair meet by name, so an out and its in must change together, flat
 * qualifier included. Attribute and uniform names are looked up from C++ as strings, so renaming
 * one here means renaming it there as well. The fragment stages all write premultiplied colour,
 * which suits a blend of one and one minus source alpha.
 */
#include "engine/render/gl/GlShaders.h"

namespace ps::glsl {

// Lit, fogged, flat-shaded surfaces. Built in variants: PATTERN adds the procedural patterns,
// POINT_LIGHTS the point-light loop (software rasterisers pay for both on every pixel).
const char* const kWorldVertex = R"(
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
in vec3 aPos;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

// The order of steps matters: emissive is added after light and shoulder, so it glows in the dark
// and may pass 1, yet fog still covers it. uPattern.w is a sum of bits: 5 means vertex colours
// plus world uv, which projects along the normal's largest axis, so a floor uses xz. A point light
// at half its range gives at most 0.5 squared, a quarter of its colour. A lit value of 1.2 becomes
// 0.8 + 0.2 * (1 - exp(-2)), about 0.97, so the shoulder itself stays below 1. The loop's 8 must
// match both point arrays.
const char* const kWorldFragment = R"(
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec4 uPattern;   // kind, tiles per metre, strength, flags (1 vertex colours, 2 unlit, 4 world uv)
uniform vec3 uSunDir;    // the way sunlight travels
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPos[8];   // xyz position, w range
uniform vec3 uPointColor[8];
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;           // start, end, on
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;

float hash12(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float valueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), u.x),
               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), u.x), u.y);
}
// How dark the pattern is at uv (0 = base colour, 1 = fully darkened by the strength).
float pattern(int kind, vec2 uv) {
    if (kind == 1) {                       // checker
        vec2 c = floor(uv);
        return mod(c.x + c.y, 2.0);
    } else if (kind == 2) {                // bricks: 1 x 0.5, every other row shifted by half
        vec2 b = uv * vec2(1.0, 2.0);
        float row = floor(b.y);
        b.x += mod(row, 2.0) * 0.5;
        vec2 f = fract(b);
        float mortar = 1.0 - step(0.035, f.x) * step(0.07, f.y);
        return max(mortar, hash12(floor(b)) * 0.45);
    } else if (kind == 3) {                // planks: rows of four per unit, staggered joints, grain
        float row = floor(uv.y * 4.0);
        float fy = fract(uv.y * 4.0);
        float x = uv.x + hash12(vec2(row, 7.0)) * 3.0;
        float seam = 1.0 - step(0.06, fy) * step(0.012, fract(x * 0.5));
        float grain = valueNoise(vec2(uv.x * 5.0, uv.y * 48.0));
        return max(seam, hash12(vec2(row, floor(x * 0.5))) * 0.5 + grain * 0.25);
    } else if (kind == 4) {                // noise: blotches for plaster, dirt and sand
        return valueNoise(uv * 3.0) * 0.65 + valueNoise(uv * 9.0) * 0.35;
    } else if (kind == 5) {                // stripes
        return step(0.5, fract(uv.x));
    } else if (kind == 6) {                // tiles with grout
        vec2 f = fract(uv);
        float grout = 1.0 - step(0.04, f.x) * step(0.04, f.y);
        return max(grout, hash12(floor(uv)) * 0.3);
    }
    return 0.0;
}
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = uColor;
    int flags = int(uPattern.w + 0.5);
    if ((flags & 1) != 0) base *= vColor;
#if PATTERN
    int kind = int(uPattern.x + 0.5);
    {
        vec2 uv = vUv;
        if ((flags & 4) != 0) {
            vec3 a = abs(n);
            uv = a.y >= a.x && a.y >= a.z ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
        }
        uv *= uPattern.y;
        // Fade the pattern out where a tile shrinks to a few pixels, before it shimmers.
        vec2 w = fwidth(uv);
        float keep = 1.0 - smoothstep(0.15, 0.5, max(w.x, w.y));
        base.rgb *= 1.0 - uPattern.z * keep * pattern(kind, uv);
    }
#endif
    vec3 color = base.rgb;
    if ((flags & 2) == 0) {
        // Sky light from above, bounce from below, then the sun and the point lights.
        vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * max(dot(n, -uSunDir), 0.0);
#if POINT_LIGHTS
        for (int i = 0; i < 8; ++i) {
            if (i >= uPointCount) break;
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * att * att * max(dot(n, d / max(dist, 1e-4)), 0.0);
        }
#endif
        color *= light;
        // A soft shoulder above 0.8: a sunlit pale floor keeps its colour instead of clipping.
        vec3 over = max(color - 0.8, 0.0);
        color = min(color, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
    }
    color += uEmissive;
    if (uFog.z > 0.5) {
        float f = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color * base.a, base.a);
}
)";

// A full-screen triangle; each pixel looks up its view direction for the gradient.
// The sky: a dome around the eye at the far plane, its gradient worked out per vertex (rings
// crowd the horizon, where the gradient bends), so each sky pixel costs one interpolation.
const char* const kSkyVertex = R"(
uniform mat4 uViewProj; // rotation-only view
uniform vec3 uTop;
uniform vec3 uHorizon;
in vec3 aPos;
out vec3 vColor;
void main() {
    vColor = mix(uHorizon, uTop, sqrt(max(aPos.y, 0.0)));
    vec4 p = uViewProj * vec4(aPos, 1.0);
    gl_Position = p.xyww;
}
)";

// Passes the dome's colour through with alpha 1, so the sky is opaque and takes neither light nor
// fog. The vertex stage has done the rest: the square root makes the blend quick near the horizon,
// so a height of 0.25 is already halfway to uTop, and heights below 0 are held at uHorizon, which
// also keeps the root from a negative number. Its xyww swizzle makes depth after the divide
// exactly 1, so the depth test must let equal values pass for the sky to show where the buffer was
// cleared to 1.
const char* const kSkyFragment = R"(
in vec3 vColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Billboards and ribbons, expanded on the CPU; premultiplied output (alpha 0 = additive).
const char* const kEffectsVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uEye;
in vec3 aPos;
in vec2 aUv;
in vec4 aColor;
in float aKind;
in float aSoft;
out vec2 vUv;
out vec4 vColor;
flat out float vKind; // not interpolated: the same on every fragment of a quad
flat out float vSoft;
out float vDist;
void main() {
    vSoft = aSoft;
    vUv = aUv;
    vColor = aColor;
    vKind = aKind;
    vDist = distance(aPos, uEye);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// A kind of 14 decodes to an additive ribbon, 4 to a blended one. Eye distance comes from undoing
// the projection: with near 1 and far 3 in a right-handed view uProj is (2, -3), so depth 0 gives
// -3 / (-1 - 2) = 1 and depth 1 gives -3 / (1 - 2) = 3. This holds for perspective only, so Draw
// sends uSoft 0 otherwise. With vSoft 0.3, a fragment 0.15 in front of the surface keeps half its
// alpha. Fog dims additive items instead of mixing in its colour, which would add light.
const char* const kEffectsFragment = R"(
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform sampler2D uDepth;  // the view's depth, the viewport at its lower left
uniform vec4 uViewport;    // x, y of the viewport; 1 / texture width, height
uniform vec2 uProj;        // projection [2][2] times [2][3], [3][2]
uniform float uSoft;       // 1: fade in front of the eye, 2: and against the depth
in vec2 vUv;
in vec4 vColor;
flat in float vKind;
flat in float vSoft;
in float vDist;
layout(location = 0) out vec4 fragColor;
void main() {
    // Rounded, never compared exactly: a kind of 10.0 that arrived as 9.99999 drew additive
    // puffs as alpha-blended ribbons, hard-edged rectangles.
    int code = int(floor(vKind + 0.5));
    bool additive = code >= 10;
    int kind = additive ? code - 10 : code;
    float r = length(vUv);
    float a;
    if (kind == 0) { a = 1.0 - smoothstep(0.0, 1.0, r); a *= a; }           // soft puff
    else if (kind == 1) { a = 1.0 - smoothstep(0.85, 1.0, r); }            // disc
    else if (kind == 2) { a = 1.0; }                                       // square
    else if (kind == 3) {                                                  // four-pointed flash
        float rays = max(1.0 - abs(vUv.x) * 6.0 - abs(vUv.y), 0.0) + max(1.0 - abs(vUv.y) * 6.0 - abs(vUv.x), 0.0);
        a = clamp(rays + (1.0 - smoothstep(0.0, 0.6, r)), 0.0, 1.0);
    } else { a = 1.0 - smoothstep(0.4, 1.0, abs(vUv.y)); }                 // ribbon, soft edges
    a *= vColor.a;
    // Soft where the effect meets the world behind it, and right in front of the eye.
    float eyeDist = uProj.y / (gl_FragCoord.z * 2.0 - 1.0 - uProj.x);
    if (uSoft > 0.5) a *= smoothstep(0.15, 0.6, eyeDist);
    if (uSoft > 1.5) {
        vec2 at = (gl_FragCoord.xy - uViewport.xy) * uViewport.zw;
        float sceneDist = uProj.y / (texture(uDepth, at).r * 2.0 - 1.0 - uProj.x);
        a *= smoothstep(0.0, vSoft, sceneDist - eyeDist);
    }
    vec3 c = vColor.rgb;
    float f = uFog.z > 0.5 ? clamp((vDist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    if (additive) {
        fragColor = vec4(c * a * (1.0 - f), 0.0);
    } else {
        c = mix(c, uFogColor, f);
        fragColor = vec4(c * a, a);
    }
}
)";

// UI: screen-pixel quads; shapes are signed distances to a rounded rect in the quad's frame.
const char* const kUiVertex = R"(
uniform vec2 uScreen;
in vec2 aPos;
in vec2 aUv;
in vec2 aLocal;
in vec2 aHalf;
in vec4 aColor;
in vec4 aColor2;
in vec4 aShape;
out vec2 vUv;
out vec2 vLocal;
flat out vec2 vHalf;
out vec4 vColor;
flat out vec4 vColor2;
flat out vec4 vShape;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vHalf = aHalf;
    vColor = aColor;
    vColor2 = aColor2;
    vShape = aShape;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
uniform sampler2D uAtlas;     // glyphs (distance, coverage in alpha) on top, sprites below
uniform vec2 uAtlasScale;     // 1 / atlas size: vertex UVs are in atlas pixels
uniform float uSpriteRow;     // first row of the sprite part
uniform float uDistanceRange; // pixels the glyph distance channel spans
in vec2 vUv;
in vec2 vLocal;
flat in vec2 vHalf;
in vec4 vColor;
flat in vec4 vColor2;
flat in vec4 vShape;
layout(location = 0) out vec4 fragColor;

vec4 premul(vec4 c) { return vec4(c.rgb * c.a, c.a); }
float roundRect(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    // One read for every kind of quad: plain shapes and shadows sample white texels.
    float glyph = step(1.5, vShape.w) * step(vShape.w, 2.5);
    vec4 t = texture(uAtlas, (vUv + vec2(0.0, uSpriteRow * (1.0 - glyph))) * uAtlasScale);
    int mode = int(vShape.w + 0.5);
    if (mode == 2) {
        // The outline is the distance field cut at w pixels.
        vec4 text = premul(vColor) * t.a;
        float o = clamp(vShape.y + 0.5 - (1.0 - t.r) * uDistanceRange, 0.0, 1.0) * step(0.001, vShape.y);
        fragColor = text + premul(vColor2) * o * (1.0 - text.a);
        return;
    }
    float d = roundRect(vLocal, vHalf, vShape.x);
    if (mode == 3) {
        float s = max(vShape.z, 0.5);
        float a = 1.0 - smoothstep(-s * 0.5, s, d);
        fragColor = premul(vColor) * a * a;
        return;
    }
    vec4 p = premul(vColor * t);
    if (vShape.y > 0.0) p = mix(p, premul(vColor2), clamp(d + vShape.y + 0.5, 0.0, 1.0));
    fragColor = p * clamp(0.5 - d, 0.0, 1.0);
}
)";

} // namespace ps::glsl
