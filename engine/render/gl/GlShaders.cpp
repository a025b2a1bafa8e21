#include "engine/render/gl/GlShaders.h"

namespace ps::glsl {

// Lit, fogged, flat-shaded surfaces with an optional procedural pattern.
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
    int kind = int(uPattern.x + 0.5);
    if (kind != 0) {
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
    vec3 color = base.rgb;
    if ((flags & 2) == 0) {
        // Sky light from above, bounce from below, then the sun and the point lights.
        vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * max(dot(n, -uSunDir), 0.0);
        for (int i = 0; i < 8; ++i) {
            if (i >= uPointCount) break;
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * att * att * max(dot(n, d / max(dist, 1e-4)), 0.0);
        }
        color *= light;
    }
    color += uEmissive;
    // A soft shoulder above 0.8: a sunlit pale floor keeps its colour instead of clipping to white.
    vec3 over = max(color - 0.8, 0.0);
    color = min(color, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
    if (uFog.z > 0.5) {
        float f = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color * base.a, base.a);
}
)";

// A full-screen triangle; each pixel looks up its view direction for the gradient.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
in vec2 vNdc;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - uEye);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 c = mix(uHorizon, uTop, pow(up, 0.55));
    // A soft warm glow around the sun.
    float s = max(dot(dir, -uSunDir), 0.0);
    c += uSunColor * (pow(s, 24.0) * 0.35 + pow(s, 400.0) * 0.6) * step(-0.05, dir.y);
    fragColor = vec4(c, 1.0);
}
)";

// Billboards and ribbons, expanded on the CPU; premultiplied output (alpha 0 = additive).
const char* const kEffectsVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uEye;
in vec3 aPos;
in vec2 aUv;
in vec4 aColor;
in float aKind;
out vec2 vUv;
out vec4 vColor;
out float vKind;
out float vDist;
void main() {
    vUv = aUv;
    vColor = aColor;
    vKind = aKind;
    vDist = distance(aPos, uEye);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kEffectsFragment = R"(
uniform vec3 uFogColor;
uniform vec3 uFog;
in vec2 vUv;
in vec4 vColor;
in float vKind;
in float vDist;
layout(location = 0) out vec4 fragColor;
void main() {
    float k = vKind;
    bool additive = k >= 10.0;
    int kind = int((additive ? k - 10.0 : k) + 0.5);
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
in vec4 aFill;
out vec2 vUv;
out vec2 vLocal;
flat out vec2 vHalf;
out vec4 vColor;
flat out vec4 vColor2;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vHalf = aHalf;
    vColor = aColor;
    vColor2 = aColor2;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
uniform sampler2D uGlyphs;
uniform sampler2D uSprites;
in vec2 vUv;
in vec2 vLocal;
flat in vec2 vHalf;
in vec4 vColor;
flat in vec4 vColor2;
flat in vec4 vShape;
flat in vec4 vFill;
layout(location = 0) out vec4 fragColor;

vec4 premul(vec4 c) { return vec4(c.rgb * c.a, c.a); }
float roundRect(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
// Bars fill from an edge, radial fills sweep from an edge's midpoint around the centre.
bool filled(vec2 p, vec2 h) {
    int kind = int(vFill.x + 0.5);
    float amount = vFill.y;
    int origin = int(vFill.z + 0.5);
    if (kind == 0 || amount >= 1.0) return true;
    if (kind == 1) {
        float t = (p.x + h.x) / (2.0 * h.x);
        return (origin == 1 ? 1.0 - t : t) <= amount;
    }
    if (kind == 2) {
        float t = (h.y - p.y) / (2.0 * h.y);   // from the bottom (screen y grows down)
        return (origin == 1 ? 1.0 - t : t) <= amount;
    }
    vec2 start = origin == 0 ? vec2(0.0, 1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, -1.0) : vec2(-1.0, 0.0);
    // With y down, a positive cross product turns clockwise on screen.
    float a = atan(start.x * p.y - start.y * p.x, dot(start, p));
    if (a < 0.0) a += 6.2831853;
    if (vFill.w < 0.5) a = 6.2831853 - a;
    return a <= amount * 6.2831853;
}
void main() {
    int mode = int(vShape.w + 0.5);
    if (mode == 2) {
        vec2 size = vec2(textureSize(uGlyphs, 0));
        vec2 uv = vUv / size;
        float c = texture(uGlyphs, uv).r;
        vec4 text = premul(vColor) * c;
        float w = vShape.y;
        if (w > 0.0) {
            // The outline is the glyph grown by w pixels: the strongest coverage in a ring.
            float o = c;
            for (int i = 0; i < 8; ++i) {
                float ang = float(i) * 0.7853982;
                vec2 d = vec2(cos(ang), sin(ang)) / size;
                o = max(o, texture(uGlyphs, uv + d * w).r);
                o = max(o, texture(uGlyphs, uv + d * (w * 0.5)).r);
            }
            o = clamp(o * 1.5, 0.0, 1.0);
            text += premul(vColor2) * o * (1.0 - text.a);
        }
        fragColor = text;
        return;
    }
    float d = roundRect(vLocal, vHalf, vShape.x);
    if (mode == 3) {
        float s = max(vShape.z, 0.5);
        float a = 1.0 - smoothstep(-s * 0.5, s, d);
        fragColor = premul(vColor) * a * a;
        return;
    }
    if (!filled(vLocal, vHalf)) discard;
    vec4 base = vColor;
    if (mode == 1) base *= texture(uSprites, vUv / vec2(textureSize(uSprites, 0)));
    vec4 p = premul(base);
    if (vShape.y > 0.0) p = mix(p, premul(vColor2), clamp(d + vShape.y + 0.5, 0.0, 1.0));
    fragColor = p * clamp(0.5 - d, 0.0, 1.0);
}
)";

} // namespace ps::glsl
