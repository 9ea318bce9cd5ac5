/*
 * Holds the shader texts and puts them together into the sources that Program builds, one pair for
 * each kind of program. Mesh and shape shaders share one text per stage, cut to a variant by a
 * macro, and vertex shaders start with the common code for bending and fog. Colours leave the
 * fragment shaders multiplied by their alpha, to suit the painter's blending, where alpha 0 adds.
 * FogShareUnderSky repeats the sky shader's reckoning on the processor, so the two must change
 * together.
 */
#include "platform/render/gl/Shaders.h"

#include <fmt/core.h>

#include "platform/render/RoadBend.h"

// Whatever can be worked out for a vertex is: on a software renderer every line of a fragment shader counts.

namespace platform {
namespace {

/// Below this height of a view ray the sky is the fog alone.
constexpr float kSkyFoot = -0.12f;

// The bend grows with the square of the way ahead: nothing up to BEND_START, a quarter of the
// curve half way to BEND_REACH, all of it there, and more beyond. Fog is measured from the unbent
// point and across the ground alone, so height does not thicken it. An end of 0 switches off both.
constexpr const char* kWorld = R"(
uniform mat4 uViewProjection;
uniform vec4 uEye;
uniform vec4 uWorld;  // the curve in x and y, the fog's start and end; all 0 for what is not outdoors

float FogAt(vec3 world) {
    return uWorld.w > 0.0 ? smoothstep(uWorld.z, uWorld.w, distance(world.xz, uEye.xz)) : 0.0;
}

vec4 Project(vec3 world) {
    if (uWorld.w > 0.0) {
        float ahead = world.z - uEye.z;
        float bent = max(ahead - BEND_START, 0.0) / (BEND_REACH - BEND_START);
        float sunk = max(ahead - uWorld.w * SINK_SHARE, 0.0);
        world.xy += uWorld.xy * bent * bent - vec2(0.0, sunk * sunk * SINK_RATE);
    }
    return uViewProjection * vec4(world, 1.0);
}
)";

// The normal is divided by the squared scale of each axis before the matrix multiplies it by the
// scale once, which leaves it upright on stretched meshes without inverting a matrix; 1e-8 guards
// against an axis scaled to 0. For an opaque surface a low vertex alpha means self-lit, for a
// blended one it means see-through. The steep factor 9 makes the edge of the shadow crisp: light
// goes from none to full while `sun` goes from about 0.064 to 0.176.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;
uniform vec4 uLight;
uniform vec4 uTint;
uniform vec4 uSurface;  // unlit, vertex alpha is opacity, vertex colours are hidden, rim strength
uniform vec4 uEffects;  // power glow, locked, texture tiling
out vec4 vColor;
out vec4 vLight;  // facing the sun, facing away from the eye, fog, self-lit
out vec2 vUv;

const vec3 kLockedColor = vec3(0.27, 0.24, 0.50);
const vec3 kGlowColor = vec3(1.0, 0.97, 0.72);

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
    vec3 squaredScale = aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz;
    vec3 leaning = aNormal / max(squaredScale, 1e-8);
    vec3 normal = normalize(vec3(dot(aRowX.xyz, leaning), dot(aRowY.xyz, leaning), dot(aRowZ.xyz, leaning)));
    float sun = dot(normal, uLight.xyz);
    float edge = 1.0 - abs(dot(normal, normalize(uEye.xyz - world)));

    vec4 tint = aTint * uTint;
    vec3 color = mix(mix(aColor.rgb, vec3(1.0), uSurface.z), kLockedColor, uEffects.y) * tint.rgb;
    color = mix(color, kGlowColor, uEffects.x * (0.12 + 0.75 * edge * edge));
    float selfLit = max(max(uSurface.x, uEffects.x * 0.6), (1.0 - aColor.a) * (1.0 - uSurface.y));
    color *= mix(0.965 + 0.055 * sun, 1.0, selfLit);

    vColor = vec4(color, tint.a * mix(1.0, aColor.a, uSurface.y));
    vLight = vec4((sun - 0.12) * 9.0 + 0.5, (edge - 0.66) * 7.0 * uSurface.w * (0.75 + 0.25 * normal.y),
                  FogAt(world), selfLit);
    vUv = aUv * uEffects.zw;
    gl_Position = Project(world);
}
)";

// A face sheet has 8 by 8 cells, and Cell starts from the one at u 0 to 1/8 and v 7/8 to 1: uv
// (0.5, 0.5) with offset (0, -0.5) reads (0.0625, 0.4375). The clamp keeps moved pupils from
// reading the neighbouring cell. Eyes are laid over the mouth by their alpha. The rim and the fog
// are multiplied by alpha too, or they would show where the picture is empty. Discarded pixels
// write no depth either.
constexpr const char* kMeshFragment = R"(
in vec4 vColor;
in vec4 vLight;
in vec2 vUv;
uniform vec4 uFog;  // its colour; how much of the picture behind it the surface covers (0 adds to it)
uniform sampler2D uTexture;
uniform vec4 uCells;
uniform vec4 uPupils;
out vec4 oColor;

const vec3 kShadow = vec3(0.80, 0.77, 0.92);
const vec3 kRim = vec3(0.17, 0.13, 0.06);

vec4 Cell(vec2 uv, vec2 offset) {
    return texture(uTexture, (clamp(uv, 0.01, 0.99) + vec2(0.0, 7.0)) / 8.0 + offset, MIP_BIAS);
}

void main() {
    vec4 color = vec4(vColor.rgb, 1.0);
#if defined(FACE)
    vec4 eyes = Cell(vUv - uPupils.xy, uCells.xy);
    color *= eyes + Cell(vUv, uCells.zw) * (1.0 - eyes.a);
#elif defined(TEXTURED)
    color *= texture(uTexture, vUv, MIP_BIAS);
    if (color.a < 0.02) discard;
#endif
    color.rgb *= mix(kShadow, vec3(1.0), clamp(max(vLight.x, vLight.w), 0.0, 1.0));
    color.rgb += kRim * (clamp(vLight.y, 0.0, 1.0) * color.a);
    color.rgb = mix(color.rgb, uFog.rgb * (color.a * uFog.a), vLight.z);
    oColor = vec4(color.rgb, color.a * uFog.a) * vColor.a;
}
)";

// Positions are already in the world, so no matrix of their own is applied. Fog thins a shape
// rather than colouring it, which is why Painter::HidesBehind refuses shapes that may stand in
// fog.
constexpr const char* kShapeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aField;
uniform vec4 uTint;  // alpha 0 adds to the picture behind
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec3 vField;

void main() {
    float opacity = aColor.a * (1.0 - FogAt(aPosition));
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * uTint * opacity;
    vOutline = vec4(aOutline.rgb, 1.0) * uTint * (aOutline.a * opacity);
    vField = aField.xyz;
    gl_Position = Project(aPosition);
}
)";

constexpr const char* kShapeFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec3 vField;  // where the letter ends, where its outline ends, softness
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
#if defined(GLYPH)
    float field = texture(uTexture, vUv).r;
    float blur = max(length(vec2(dFdx(field), dFdy(field))) * 1.2, 0.004) + vField.z;
    vec2 inside = clamp((field - vField.xy) / blur + 0.5, 0.0, 1.0);
    oColor = mix(vOutline * inside.y, vColor, inside.x);
#elif defined(PLAIN)
    oColor = vColor;
#elif defined(MASK)
    if (texture(uTexture, vUv, MIP_BIAS).a < 0.5) discard;
    oColor = vec4(0.0);
#else
    oColor = texture(uTexture, vUv, MIP_BIAS) * vColor;
#endif
}
)";

/// One triangle that covers the picture, on the far plane.
constexpr const char* kScreenVertex = R"(
uniform mat4 uScreenToRay;
out vec2 vUv;
out vec3 vRay;

void main() {
    vUv = vec2((gl_VertexID & 1) * 2, gl_VertexID & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vRay = mat3(uScreenToRay) * gl_Position.xyz;
}
)";

// The ray is scaled to length 1 for each pixel, as blending between corners does not keep its
// length. At height -0.03 fog and sky mix half and half; the sky runs from its low to its high
// colour between about 0.017 and 0.35.
constexpr const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec4 uFog;
uniform vec4 uLow;
uniform vec4 uHigh;
out vec4 oColor;

void main() {
    float height = vRay.y * inversesqrt(dot(vRay, vRay));
    vec4 sky = mix(uLow, uHigh, clamp(height * 3.0 - 0.05, 0.0, 1.0));
    oColor = vec4(mix(uFog, sky, smoothstep(SKY_FOOT, 0.06, height)).rgb, 1.0);
}
)";

constexpr const char* kCoverFragment = R"(
in vec2 vUv;
uniform vec4 uTint;
uniform sampler2D uTexture;
out vec4 oColor;

void main() { oColor = texture(uTexture, vUv) * uTint; }
)";

/// Filtering a picture laid on its own pixels would give each of them back as it is, at several times the cost.
constexpr const char* kCopyFragment = R"(
uniform sampler2D uTexture;
out vec4 oColor;

void main() { oColor = vec4(texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); }
)";

/// The samples in the order that a copy adds them up, so that the picture comes out as a copy would make it.
constexpr const char* kResolveFragment = R"(
uniform highp sampler2DMS uSamples;
out vec4 oColor;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) sum += texelFetch(uSamples, texel, i);
    oColor = sum * (1.0 / float(SAMPLES));
}
)";

// The version has to be the very first line of a shader. `variant` is pasted behind a #define, so
// it may carry a value, as in "SAMPLES 4"; "BASIC" matches no branch and leaves the #else. Numbers
// are printed with {:f} because a whole one without its decimal point would be an integer, which
// this language does not turn into a float.
ShaderSource Assemble(const char* vertex, const char* fragment, const char* variant = "BASIC",
                      const char* version = "300 es") {
    const std::string head = fmt::format(
        "#version {}\nprecision highp float;\n#define {}\n#define MIP_BIAS -0.45\n#define BEND_START {:f}\n"
        "#define BEND_REACH {:f}\n#define SINK_SHARE {:f}\n#define SINK_RATE {:f}\n#define SKY_FOOT {:f}\n",
        version, variant, RoadBend::kStart, RoadBend::kReach, RoadBend::kSinkShare, RoadBend::kSinkRate, kSkyFoot);
    return {head + kWorld + vertex, head + fragment};
}

}  // namespace

ShaderSource SourceOf(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Toon: return Assemble(kMeshVertex, kMeshFragment);
        case ProgramKind::ToonTextured: return Assemble(kMeshVertex, kMeshFragment, "TEXTURED");
        case ProgramKind::Face: return Assemble(kMeshVertex, kMeshFragment, "FACE");
        case ProgramKind::Shape: return Assemble(kShapeVertex, kShapeFragment);
        case ProgramKind::PlainShape: return Assemble(kShapeVertex, kShapeFragment, "PLAIN");
        case ProgramKind::MaskShape: return Assemble(kShapeVertex, kShapeFragment, "MASK");
        case ProgramKind::Glyph: return Assemble(kShapeVertex, kShapeFragment, "GLYPH");
        case ProgramKind::Sky: return Assemble(kScreenVertex, kSkyFragment);
        case ProgramKind::Copy: return Assemble(kScreenVertex, kCopyFragment);
        // Multisampled textures can be read in a shader only from version 310 es on.
        case ProgramKind::Resolve:
            return Assemble(kScreenVertex, kResolveFragment, fmt::format("SAMPLES {}", kSamplesPerPixel).c_str(),
                            "310 es");
        default: return Assemble(kScreenVertex, kCoverFragment);
    }
}

// Gives the share of rows, from the foot up, in which the sky would show only fog; Painter clears
// those and draws the sky above them. If row 40 is the first to rise, the result is 39 / 128,
// about 0.30. It is 0 when the lowest row already rises and 1 when none does.
float FogShareUnderSky(const glm::mat3& screenToRay) {
    // Rows are looked at from the bottom up, each at points across it, with room to spare for what lies between.
    constexpr int kRows = 128, kPoints = 16;
    // Rows count as clear only up to a height of -0.13, not -0.12, in case a ray between two
    // points rises higher than both.
    constexpr float kSpare = 0.01f;
    const auto rises = [&](float y) {
        for (int point = 0; point <= kPoints; ++point) {
            const Vec3 ray = screenToRay * Vec3(-1 + 2.0f * point / kPoints, y, 1);
            // The same height as in the sky's fragment shader.
            if (ray.y * glm::inversesqrt(glm::dot(ray, ray)) > kSkyFoot - kSpare) return true;
        }
        return false;
    };
    int row = 0;
    while (row <= kRows && !rises(-1 + 2.0f * row / kRows)) ++row;
    // The last row found clear may lie just under the first that is not: one row lower is kept to be sure.
    return std::max(row - 1, 0) / static_cast<float>(kRows);
}

}  // namespace platform
