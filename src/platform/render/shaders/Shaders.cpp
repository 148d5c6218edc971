/*
 * Holds the GLSL text of the renderer's programs and hands it out by name. All() builds the table
 * once, Get() searches it, and Source() turns one body into a complete stage by adding the version
 * and precision lines. The table holds views, not copies: they point at string constants or at the
 * static strings kept by LitFragment(), so they stay valid while the program runs. Within a pair,
 * what the vertex body sends out must match what the fragment body takes in by name and type, or
 * the pair does not link.
 */
#include "platform/render/shaders/Shaders.h"

#include <stdexcept>

namespace hf::shaders {
namespace {

// After the version line, in front of every stage: GLSL ES has no default precision for floats in a
// fragment stage nor for shadow samplers anywhere; desktop GLSL accepts and ignores both lines.
constexpr std::string_view kPreamble = "precision highp float;\nprecision highp sampler2DShadow;\n";

// Attribute slots shared by every mesh: position, normal, uv, colour.
constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat4 u_lightViewProj;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvTransform;  // scale in xy, offset in zw
uniform vec4 u_pointPos[4];   // position, 1 / range squared
uniform vec3 u_pointColor[4];
uniform int u_pointCount;
uniform vec3 u_eye;
uniform vec2 u_fog;           // start, end
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;
out vec3 v_pointFront;        // the point lights on the front and on the back of the surface
out vec3 v_pointBack;
out float v_fog;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    // Point lights light diffusely and fall off over metres: worked out per vertex (large surfaces
    // are divided finely enough), they cost a software rasteriser nothing per pixel.
    vec3 n = normalize(v_normal);
    v_pointFront = vec3(0.0);
    v_pointBack = vec3(0.0);
    for (int i = 0; i < u_pointCount; ++i) {
        vec3 d = u_pointPos[i].xyz - world.xyz;
        float fall = clamp(1.0 - dot(d, d) * u_pointPos[i].w, 0.0, 1.0);
        float facing = dot(n, d) * inversesqrt(max(dot(d, d), 0.0001));
        vec3 light = u_pointColor[i] * (fall * fall);
        v_pointFront += light * max(facing, 0.0);
        v_pointBack += light * max(-facing, 0.0);
    }
    v_fog = clamp((length(u_eye - world.xyz) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0);
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
    v_shadow = u_lightViewProj * world;
    gl_Position = u_viewProj * world;
}
)";

// Needs SHADOWS defined in front, which LitFragment() does. Shadow() counts points outside the map
// as lit, and moves the compared depth towards the light by 1.5 to 4.5 times u_shadowTexel, more
// as the surface turns edge-on, so that a surface does not shadow itself in stripes. The soft kind
// averages four reads: three lit and one dark give 0.75. A surface facing away from the sun skips
// the shadow and gets no highlight. A smoothness of 0.5 gives an exponent of 66 and a strength of
// 0.2.
constexpr std::string_view kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadow;
in vec3 v_pointFront;
in vec3 v_pointBack;
in float v_fog;
uniform sampler2D u_mainTex;
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_color;
uniform vec3 u_eye;
uniform vec3 u_lightDir;      // the way the sun's light travels
uniform vec3 u_lightColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec3 u_fogColor;
uniform float u_smoothness;
uniform float u_emission;
uniform float u_cutoff;       // alpha below this is dropped (0: none)
uniform float u_shadowTexel;
out vec4 o_color;

// SHADOWS is 0 (none), 1 (hard) or 2 (soft), fixed when the program is built: a software rasteriser
// runs both sides of every branch, so a shadow switched off by a uniform would still cost its reads.
float Shadow(vec3 n) {
#if SHADOWS == 0
    return 1.0;
#else
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -u_lightDir), 0.0, 1.0);
    p.z -= u_shadowTexel * (1.5 + 3.0 * slope);
#if SHADOWS == 1
    return texture(u_shadowMap, p);
#else
    float s = 0.0;
    float d = u_shadowTexel * 1.5;
    s += texture(u_shadowMap, p + vec3(-d, -d, 0.0));
    s += texture(u_shadowMap, p + vec3(d, -d, 0.0));
    s += texture(u_shadowMap, p + vec3(-d, d, 0.0));
    s += texture(u_shadowMap, p + vec3(d, d, 0.0));
    return s * 0.25;
#endif
#endif
}

void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * u_color * v_color;
    if (albedo.a < u_cutoff) discard;
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(u_eye - v_world);
    float shininess = 4.0 + 124.0 * u_smoothness;
    float specStrength = 0.05 + 0.6 * u_smoothness * u_smoothness;

    vec3 ambient = mix(u_groundAmbient, u_skyAmbient, n.y * 0.5 + 0.5);
    vec3 diffuse = ambient;
    vec3 specular = vec3(0.0);

    vec3 l = -u_lightDir;
    float ndl = max(dot(n, l), 0.0);
    float lit = ndl > 0.0 ? Shadow(n) : 0.0;
    diffuse += u_lightColor * ndl * lit;
    vec3 h = normalize(l + toEye);
    specular += u_lightColor * pow(max(dot(n, h), 0.0), shininess) * specStrength * lit;

    // Point lights light diffusely only: their highlights are lost in the sun's.
    diffuse += gl_FrontFacing ? v_pointFront : v_pointBack;

    vec3 colour = albedo.rgb * mix(diffuse, vec3(1.0), u_emission) + specular;
    // A soft shoulder instead of a hard clip: bright floors keep their grain.
    colour = vec3(1.0) - exp(-colour * 1.6);
    colour = mix(colour, u_fogColor, v_fog);
    o_color = vec4(colour, albedo.a);
}
)";

// Backgrounds (stands, walls, distant buildings): the sun and the sky worked out per vertex, so that
// the pixels that cover most of the screen cost a texture read and a multiply.
constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvTransform;
uniform vec3 u_eye;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec2 u_fog;
uniform float u_emission;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
out float v_fog;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 n = normalize(u_normalMatrix * a_normal);
    vec3 light = mix(u_groundAmbient, u_skyAmbient, n.y * 0.5 + 0.5) + u_lightColor * max(dot(n, -u_lightDir), 0.0);
    v_light = mix(light, vec3(1.0), u_emission);
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
    v_fog = clamp((length(u_eye - world.xyz) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0);
    gl_Position = u_viewProj * world;
}
)";

// The light arrives finished from the vertex stage, with emission already mixed in, so there is no
// normal, shadow or highlight here. The vertex stage cannot tell which side is seen, so both sides
// of a surface get the same light. The 1.6 curve and the fog mix are those of the lit body and
// must change together with it, or equal light would look different on the two: white under a
// light of 1 comes out at about 0.8 in both.
constexpr std::string_view kFlatFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_fog;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform vec3 u_fogColor;
uniform float u_cutoff;
out vec4 o_color;
void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * u_color * v_color;
    if (albedo.a < u_cutoff) discard;
    vec3 colour = vec3(1.0) - exp(-albedo.rgb * v_light * 1.6);
    o_color = vec4(mix(colour, u_fogColor, v_fog), albedo.a);
}
)";

// Slot 1 is left out because no normal is needed, but uv and colour keep slots 2 and 3 so that the
// same mesh layout fits. The uv is scaled first and shifted after: with scale 2 and offset 0.5, a
// uv of 0.25 becomes 1.0.
constexpr std::string_view kUnlitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec4 u_uvTransform;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
)";

// No light, fog or brightness curve: texture times tint times vertex colour goes out as it is. The
// test is strictly less than, so a cutoff of 0 keeps even pixels with alpha 0.
constexpr std::string_view kUnlitFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform float u_cutoff;
out vec4 o_color;
void main() {
    vec4 c = texture(u_mainTex, v_uv) * u_color * v_color;
    if (c.a < u_cutoff) discard;
    o_color = c;
}
)";

// Transforms positions only, in the same order as the lit vertex body. When it fills a shadow map,
// u_viewProj must hold the matrix the lit program gets as u_lightViewProj, or the compared depths
// would not agree.
constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProj;
void main() {
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
)";

// The depth comes from gl_Position through the rasteriser, so the colour is a constant. No texture
// is read and no cutoff applied: a cut-out surface leaves its depth over whole triangles, holes
// included.
constexpr std::string_view kDepthFragment = R"(
out vec4 o_color;
void main() {
    o_color = vec4(1.0);
}
)";

// One triangle over the whole screen, shaded from the horizon colour to the top colour.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 u_inverseViewProj;
out vec3 v_direction;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = u_inverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = u_inverseViewProj * vec4(p, -1.0, 1.0);
    v_direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The direction is normalised per pixel because its length varies across the triangle. Below the
// horizon t is clamped to 0 and the plain horizon colour stays. The top colour is reached at a
// height of 0.4, about 24 degrees up; the square root makes the change quick near the horizon: a
// height of 0.1 gives t = 0.25 and already an even mix.
constexpr std::string_view kSkyFragment = R"(
in vec3 v_direction;
uniform vec3 u_top;
uniform vec3 u_horizon;
out vec4 o_color;
void main() {
    float up = normalize(v_direction).y;
    float t = clamp(up * 2.5, 0.0, 1.0);
    o_color = vec4(mix(u_horizon, u_top, sqrt(t)), 1.0);
}
)";

// A picture stretched over the whole target: the smaller scene shown at the window's size. It is
// drawn as a rectangle of two triangles (vertices 0-5) of plain texture reads, which llvmpipe
// recognises and copies with its fast 2D path, several times faster than a scaled blit.
constexpr std::string_view kStretchVertex = R"(
out vec2 v_uv;
void main() {
    int i = gl_VertexID;
    v_uv = vec2(float(i == 1 || i == 2 || i == 4), float(i == 2 || i == 4 || i == 5));
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is set to 1, so whatever the scene left in its alpha channel does not reach the target.
constexpr std::string_view kStretchFragment = R"(
in vec2 v_uv;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main() {
    o_color = vec4(texture(u_mainTex, v_uv).rgb, 1.0);
}
)";

// The UI: pixels with the origin at the bottom-left corner.
constexpr std::string_view kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is passed on without a cutoff, so how see-through parts mix with the picture is up to the
// blend state at the draw.
constexpr std::string_view kOverlayFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main() {
    o_color = texture(u_mainTex, v_uv) * v_color;
}
)";

// The lit fragment body with its shadow kind fixed in front.
std::string_view LitFragment(int shadows) {
    // Static, because the function returns a view: a local string would be gone by the time the
    // caller read it. The three are built together on the first call. The define stands ahead of
    // the body so that the #if lines see it, and Source() later puts the version line ahead of
    // both.
    static const std::string bodies[3] = {
        "#define SHADOWS 0\n" + std::string(kLitFragment),
        "#define SHADOWS 1\n" + std::string(kLitFragment),
        "#define SHADOWS 2\n" + std::string(kLitFragment),
    };
    // The index is not checked: shadows must be 0, 1 or 2.
    return bodies[shadows];
}

}  // namespace

// Built on the first call and not changed afterwards, so references to its entries can be kept.
const std::vector<Program>& All() {
    // The names are the keys for Get(), where the first match wins, so each must be unique. The
    // three lit entries share one vertex body and differ only in the shadow kind of the fragment
    // stage.
    static const std::vector<Program> all = {
        {"lit", kLitVertex, LitFragment(0)},
        {"lit-hard-shadows", kLitVertex, LitFragment(1)},
        {"lit-soft-shadows", kLitVertex, LitFragment(2)},
        {"flat", kFlatVertex, kFlatFragment},
        {"unlit", kUnlitVertex, kUnlitFragment},
        {"depth", kDepthVertex, kDepthFragment},
        {"sky", kSkyVertex, kSkyFragment},
        {"overlay", kOverlayVertex, kOverlayFragment},
        {"stretch", kStretchVertex, kStretchFragment},
    };
    return all;
}

// Walks the short table and compares names exactly, so "Lit" does not find "lit". The result
// refers to the static table, not to a temporary.
const Program& Get(std::string_view name) {
    for (const Program& p : All())
        if (p.name == name) return p;
    // An unknown name throws instead of giving a fallback. The name is copied to a std::string
    // because a literal and a string_view cannot be joined with +.
    throw std::out_of_range("no shader program named " + std::string(name));
}

// Takes one stage at a time, so a program needs two calls. For the hard-shadow fragment in Essl300
// the text runs: #version 300 es, the two precision lines, #define SHADOWS 1, then the body.
std::string Source(std::string_view body, Dialect dialect) {
    // GLSL wants #version before anything but blanks and comments, so this line must stay first.
    // The bodies carry no version line of their own.
    std::string s = dialect == Dialect::Glsl330 ? "#version 330 core\n" : "#version 300 es\n";
    s += kPreamble;
    s += body;
    return s;
}

}  // namespace hf::shaders
