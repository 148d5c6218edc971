/*
 * Builds the playing places out of boxes, planes, cylinders and painted textures, and paints a
 * small picture of three of them. BuildArena makes a root object and hands it to one builder,
 * which sets the atmosphere, lays the floor and adds surroundings, stands and lights through
 * shared helpers. The floor picture takes its own path: FloorOf picks a name and style,
 * ArenaFloorTexture shares one texture per name, and FloorTexture loads or paints it lazily, on
 * several threads. Positions are in metres with the rim above the origin, as in CourtLayout.h.
 */
#include "content/art/Arena.h"

#include "content/CourtLayout.h"
#include "content/art/Paint.h"
#include "content/art/PaintAhead.h"
#include "content/art/PaintCache.h"
#include "ball/CamFollow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace hf::content {
using namespace art;
namespace {

// ---------------------------------------------------------------------------------------------
// The floor picture: court lines drawn from the court's own geometry, in metres.
constexpr float kFloorWidth = 22, kFloorDepth = 24;  // x and z covered by the floor
// With the depth of 24 the floor runs from z = -16.5 to 7.5, which leaves an apron beyond both the
// baseline at 1.6 and the half-court line at -12.4.
constexpr float kFloorCentreZ = -4.5f;
constexpr float kBaselineZ = court::kBoardFrontZ + 1.22f;  // the board hangs 1.22 m inside the baseline
constexpr float kSidelineX = 7.6f;
constexpr float kThreeRadius = 6.75f, kThreeSideX = 6.6f;
// Measured from the baseline, not from the rim: 0.38 + 1.22 puts the baseline at z = 1.6, so the
// free-throw line falls at -4.2. Moving the board shifts the key and half court with it, while the
// arcs round the rim stay.
constexpr float kKeyHalfWidth = 2.45f, kFreeThrowZ = kBaselineZ - 5.8f;
constexpr float kHalfCourtZ = kBaselineZ - 14.0f;

// One floor's look. The surface colour is multiplied by `inside` or `apron`, then covered by
// `paint` and `lines`, whose w says how strongly they cover: 0.85 lets 15 % of the floor show
// through. `surface` is called from several threads at once, so it must not change shared state.
struct FloorStyle {
    std::function<Vec4(float x, float z)> surface;  // the bare floor at a point
    Vec4 inside, paint, lines, apron;               // tints: court, key, lines, outside the lines
    float lineWidth = 0.05f;
    bool paintKey = true;
};

// Projects p onto the line through a and b and clamps the result to the segment, so that past an
// end the distance is to that end point. a and b must differ, because their squared distance is
// the divisor.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Distance to the nearest court line at a floor point. With `wholeArcs` the arcs count on both
// sides of where they end: never more than the true distance, and without its jumps, so that a
// texel's distance is within a cell's half diagonal of the cell centre's.
float LineDistance(float x, float z, bool wholeArcs = false) {
    const Vec2 p{x, z};
    float d = 1e9f;
    auto seg = [&](Vec2 a, Vec2 b) { d = std::min(d, SegmentDistance(p, a, b)); };
    seg({-kSidelineX, kBaselineZ}, {kSidelineX, kBaselineZ});
    seg({-kSidelineX, kBaselineZ}, {-kSidelineX, kHalfCourtZ});
    seg({kSidelineX, kBaselineZ}, {kSidelineX, kHalfCourtZ});
    seg({-kSidelineX, kHalfCourtZ}, {kSidelineX, kHalfCourtZ});
    // The key and the free-throw circle.
    seg({-kKeyHalfWidth, kBaselineZ}, {-kKeyHalfWidth, kFreeThrowZ});
    seg({kKeyHalfWidth, kBaselineZ}, {kKeyHalfWidth, kFreeThrowZ});
    seg({-kKeyHalfWidth, kFreeThrowZ}, {kKeyHalfWidth, kFreeThrowZ});
    // The free-throw circle is drawn whole, including the half inside the key. Its radius of 1.8
    // is repeated in InKey, and the two must agree or the paint will not meet the line.
    d = std::min(d, std::abs(glm::length(p - Vec2(0, kFreeThrowZ)) - 1.8f));
    // The three-point line: straight near the baseline, an arc round the rim further out.
    const float arcZ = -std::sqrt(kThreeRadius * kThreeRadius - kThreeSideX * kThreeSideX);
    // The straights stop at arcZ = -sqrt(6.75² - 6.6²), about -1.42, which is where x = 6.6 meets
    // the circle, so line and arc join without a gap.
    seg({-kThreeSideX, kBaselineZ}, {-kThreeSideX, arcZ});
    seg({kThreeSideX, kBaselineZ}, {kThreeSideX, arcZ});
    // Nearer the baseline than arcZ the circle would run just outside the straights and on over
    // the apron up to z = 6.75, so painting uses only the part beyond arcZ.
    if (z < arcZ || wholeArcs) d = std::min(d, std::abs(glm::length(p) - kThreeRadius));
    // Under the rim and at half court.
    if (z < 0 || wholeArcs) d = std::min(d, std::abs(glm::length(p) - 1.25f));
    // This circle is whole too: its far half reaches z = -14.2, outside the court but still on the
    // floor picture.
    d = std::min(d, std::abs(glm::length(p - Vec2(0, kHalfCourtZ)) - 1.8f));
    return d;
}

// The rectangle of the key joined with the free-throw disc. The disc is narrower than the key, so
// it adds only the half circle beyond the free-throw line, down to z = -6.
bool InKey(float x, float z) {
    return (std::abs(x) < kKeyHalfWidth && z < kBaselineZ && z > kFreeThrowZ) || glm::length(Vec2(x, z - kFreeThrowZ)) < 1.8f;
}

// Points exactly on a boundary count as outside, which does not show because the line is painted
// over them.
bool InCourt(float x, float z) { return std::abs(x) < kSidelineX && z < kBaselineZ && z > kHalfCourtZ; }

// Returns at once with a texture whose painter runs later, so the painter holds its own copies of
// the style and name. The name is also what the picture is stored and loaded under, and neither
// call sees the style: two different styles must not share a name.
std::shared_ptr<Texture> FloorTexture(const std::string& name, FloorStyle style) {
    // Painted straight into the texture's bytes: a float canvas of a million texels would add 16 MiB
    // to the game's peak memory for a moment, and a pass to convert it.
    auto floor = Texture::MakeLazy(name, 1024, 1024, [style, name](Texture& out) {
        // A stored picture fills `out` and makes all the painting below unnecessary.
        if (LoadPainted(name, out)) return;
        const int W = out.width, H = out.height;
        const float texel = kFloorWidth / W;
        auto worldX = [&](float px) { return (px / W - 0.5f) * kFloorWidth; };                  // plane uv: left edge at -x,
        auto worldZ = [&](float py) { return kFloorCentreZ + (0.5f - py / H) * kFloorDepth; };  // top row at +z
        // Most texels are far from every line: cells whose centre is further from the lines than a
        // line's reach plus the cell's half diagonal need no line distance at all.
        constexpr int kCell = 16;
        const int cellsX = (W + kCell - 1) / kCell, cellsY = (H + kCell - 1) / kCell;
        const float reach = style.lineWidth * 0.5f + texel * 0.5f + 1e-3f;
        // A cell is 0.344 by 0.375 m, so its corners lie 0.254 m from its centre. With the reach
        // of 0.037 a cell is marked when its centre is within about 0.291 m of a line.
        const float halfDiagonal = 0.5f * std::hypot(kCell * kFloorWidth / W, kCell * kFloorDepth / H);
        std::vector<char> nearLines(static_cast<std::size_t>(cellsX) * cellsY);
        // Finished before any thread starts; the bands then only read the marks. The whole arcs
        // can mark a few cells too many, which costs time but never loses a piece of line.
        for (int cy = 0; cy < cellsY; ++cy)
            for (int cx = 0; cx < cellsX; ++cx)
                nearLines[static_cast<std::size_t>(cy) * cellsX + cx] = LineDistance(worldX((cx + 0.5f) * kCell),
                                                                                     worldZ((cy + 0.5f) * kCell),
                                                                                     true) <= reach + halfDiagonal;
        // A million texels of noise and line distances: painted in bands on several threads, so
        // that the first frame of a match does not wait for one core to do it all.
        auto band = [&](int y0, int y1) {
            // A band writes only its own rows of `out`, so the threads need no lock.
            for (int py = y0; py < y1; ++py)
                for (int px = 0; px < W; ++px) {
                    const float x = ((static_cast<float>(px) + 0.5f) / W - 0.5f) * kFloorWidth;
                    const float z = kFloorCentreZ + (0.5f - (static_cast<float>(py) + 0.5f) / H) * kFloorDepth;
                    const Vec4 bare = style.surface(x, z);
                    const bool court = InCourt(x, z);
                    Vec4 c = bare * (court ? style.inside : style.apron);
                    if (style.paintKey && InKey(x, z)) {
                        // The paint is shaded by the brightness of the bare floor, from 0.8 for
                        // black to 1.1 for white, so planks and specks still show through the key.
                        const float grain = (bare.x + bare.y + bare.z) / 3;
                        c = Mix(c, Vec4(Vec3(style.paint) * (0.8f + 0.3f * grain), 1), style.paint.w);
                    }
                    if (nearLines[static_cast<std::size_t>(py / kCell) * cellsX + px / kCell]) {
                        const float k = std::clamp((style.lineWidth * 0.5f - LineDistance(x, z)) / texel + 0.5f, 0.0f, 1.0f);
                        c = Mix(c, style.lines, k * style.lines.w);
                    }
                    // The shading and tints above scale the alpha along with the colour, so it is
                    // set back to opaque before it is written.
                    c.w = 1;
                    std::uint8_t* texel8 = out.Pixel(px, py);
                    for (int ch = 0; ch < 4; ++ch) texel8[ch] = ToByte(c[ch]);
                }
        };
        // At least one band, even if the core count comes back as 0, and at most eight.
        const int threads = std::clamp(UsableCores(), 1, 8);
        std::vector<std::thread> workers;
        // Both ends of a band come from the same formula, so the bands meet without gap or overlap
        // even when the height does not divide evenly: 1024 rows on 3 threads give 0-341, 341-682
        // and 682-1024. The first band is left to the calling thread.
        for (int t = 1; t < threads; ++t) workers.emplace_back(band, H * t / threads, H * (t + 1) / threads);
        band(0, H / threads);
        // The workers use this function's locals by reference and write into `out`, so they must
        // all be done before the picture is stored and the locals go away.
        for (auto& w : workers) w.join();
        StorePainted(name, out);
    });
    // One picture covers the whole floor, so filtering at its edge must not pull in colour from
    // the opposite side.
    floor->repeat = false;
    floor->mipmaps = true;
    return floor;
}

Vec4 Wood(float x, float z) {
    // Maple planks along z, each with its own shade and a fine grain.
    const float plank = 0.07f;
    // Planks are 0.07 m wide. The 1000 added wherever the row is hashed keeps the number positive
    // across the floor: x = -11 lies in row -158 and hashes as 842.
    const int row = static_cast<int>(std::floor(x / plank));
    const float shade = Hash01(static_cast<std::uint32_t>(row + 1000), 3, 11);
    // Along z a plank is cut into boards 2.4 m long. The row's own shift moves the cuts, so the
    // board ends of neighbouring planks do not line up.
    const int segment = static_cast<int>(std::floor(z / 2.4f + Hash01(static_cast<std::uint32_t>(row + 1000), 7, 11) * 3));
    const float shade2 = Hash01(static_cast<std::uint32_t>(row + 1000), static_cast<std::uint32_t>(segment + 500), 12);
    const float grain = Fractal(x * 40, z * 2.5f, 13, 3);
    // The weights add up to 1, so the row's shade and the board's shade together stay between the
    // two wood colours.
    Vec4 c = Mix(Rgb(0xC8955A), Rgb(0xE2B47A), shade * 0.6f + shade2 * 0.4f);
    c = Mix(c, Rgb(0xA8713E), grain * 0.35f);
    const float edge = std::abs(x / plank - std::round(x / plank));
    // The seam reaches 2.8 mm to either side of a plank's border. That is thinner than a texel of
    // about 21 mm, so a seam darkens only the texels whose centre happens to fall on it.
    if (edge < 0.04f) c *= 0.82f;
    return c;
}

Vec4 Asphalt(float x, float z) {
    const float n = Fractal(x * 3, z * 3, 21, 4);
    // One possible speck per square of 1/60 m. The offsets keep both values positive before the
    // cast, since turning a negative float into an unsigned integer is undefined; the floor's
    // lowest x is -11 and lowest z is -16.5, well inside the 20 and 30 allowed for.
    const float speck = Hash01(static_cast<std::uint32_t>((x + 20) * 60), static_cast<std::uint32_t>((z + 30) * 60), 22);
    Vec4 c = Mix(Rgb(0x34363A), Rgb(0x4A4C50), n);
    if (speck > 0.93f) c *= 1.25f;
    // A few cracks: thin dark ridges of a low-frequency noise.
    const float crack = std::abs(Fractal(x * 0.5f, z * 0.5f, 23, 3) - 0.5f);
    // The noise crosses 0.5 along winding curves, and keeping just the points within 0.006 of that
    // value leaves thin lines. A larger limit makes the cracks wider.
    if (crack < 0.006f) c *= 0.55f;
    return c;
}

// Stays close to white so that the style's tints, which multiply it, decide the colour of the
// court.
Vec4 Synthetic(float x, float z) {
    const float n = Fractal(x * 6, z * 6, 31, 3);
    return Mix(Rgb(0xE8E8EC), Rgb(0xFFFFFF), n * 0.5f);
}

// ---------------------------------------------------------------------------------------------
// Crowds: a strip of spectators that tiles across (the crowd behaviour jumps its offset about).
std::shared_ptr<Texture> CrowdTexture(std::uint32_t seed, Vec4 tint, int seats = 0x2A2430) {
    // The name carries the seed, the tint and the seat colour, which is everything the painter
    // depends on. An added input belongs in the name too, so that different crowds do not go by
    // the same one.
    return LazyTexture(
        fmt::format("Crowd-{}-{:08X}-{:06X}", seed, PackRgba(tint), seats), 256, 128,
        [seed, tint, seats](Canvas& cv) {
            // Opaque, with the row behind as a dark backdrop: no cut-out pixels, so hidden rows cost nothing.
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 256; ++x) cv.Set(x, y, Mix(Rgb(seats) * 0.6f, Rgb(seats), static_cast<float>(y) / 128));
            const int people = 6;
            const int skins[] = {0xF1C8A4, 0xD9A37A, 0xA8714A, 0x7A4E30, 0x5A3620};
            // The second argument of Hash01 selects the trait: 1 place, 2 height, 3 and 4 shirt, 5
            // skin, 6 cheering, 7 hair. A new trait needs a number of its own, or it would follow
            // one of these.
            for (int i = 0; i < people; ++i) {
                const float cx = (static_cast<float>(i) + 0.5f) * 256.0f / people + (Hash01(i, 1, seed) - 0.5f) * 10;
                const float top = 6 + Hash01(i, 2, seed) * 12;  // heads near the top: the row in front hides the rest
                Vec4 shirt = Mix(Hue01(Hash01(i, 3, seed)), Vec4(1), Hash01(i, 4, seed) * 0.3f) * tint;
                shirt.w = 1;
                // The remainder covers a hash of exactly 1, which would give index 5, one past the
                // end; it wraps to 0.
                const Vec4 skin = Rgb(skins[static_cast<int>(Hash01(i, 5, seed) * 5) % 5]);
                const bool cheering = Hash01(i, 6, seed) > 0.6f;
                // Raised arms are drawn before the shirt and head, which then cover the ends at
                // the shoulders.
                if (cheering) {
                    cv.Line(cx - 14, top + 34, cx - 22, top - 4, 7, skin);
                    cv.Line(cx + 14, top + 34, cx + 22, top - 4, 7, skin);
                }
                cv.Rect(cx - 17, top + 26, cx + 17, 128, shirt);
                cv.Circle(cx - 15, top + 34, 8, shirt);
                cv.Circle(cx + 15, top + 34, 8, shirt);
                cv.Rect(cx - 4, top + 18, cx + 4, top + 28, skin);
                cv.Circle(cx, top + 10, 11, skin);
                // Hair is a disc 8 pixels above the face. The face drawn after it covers the lower
                // part and leaves a cap of hair showing.
                cv.Circle(cx, top + 4, 10, Rgb(Hash01(i, 7, seed) > 0.5f ? 0x1A1410 : 0x6A4020));
                cv.Circle(cx, top + 12, 9.5f, skin);
            }
        },
        true, true);
}

// ---------------------------------------------------------------------------------------------
std::shared_ptr<Material> Lit(int hex, float smooth = 0.2f) {
    auto m = Material::Make(Shading::Lit);
    m->SetColor(Rgb(hex));
    m->smoothness = smooth;
    return m;
}

// Backgrounds: lit per vertex, cheap for the large areas of the screen they cover.
std::shared_ptr<Material> Flat(int hex) {
    auto m = Material::Make(Shading::Flat);
    m->SetColor(Rgb(hex));
    return m;
}

// Unlit, so the colour looks the same whatever the lights do. It gives off no light itself; lamps
// that should brighten the court also need an AddLight.
std::shared_ptr<Material> Glow(Vec4 colour) {
    auto m = Material::Make(Shading::Unlit, "Glow");
    m->SetColor(colour);
    return m;
}

// Places a new child in the parent's space. With a null mesh it gets no renderer and serves as a
// plain node, as for the blocks of seats and the lights. A mesh may come with a null material if
// the caller sets one afterwards, as Stand does.
GameObject& Object(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                   Vec3 position, Vec3 euler = Vec3(0), bool shadows = false) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles(euler);
    if (mesh) {
        auto* r = o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
        r->castShadows = shadows;
    }
    return *o;
}

// Calls for a directional light spell out the default range of 10 only to get to the `shadows`
// argument after it.
void AddLight(GameObject& parent, const char* name, LightType type, Vec3 position, Vec3 euler, Vec3 colour, float intensity,
              float range = 10, bool shadows = false) {
    GameObject& o = Object(parent, name, nullptr, nullptr, position, euler);
    auto* l = o.AddComponent<Light>(type, colour, intensity, range);
    l->shadows = shadows;
}

// The sun's direction as Euler angles: it travels along `direction`.
Vec3 Facing(Vec3 direction) { return EulerFromQuat(LookRotation(glm::normalize(direction))); }

// Rows of seats rising away from the court with a crowd strip on each. `yaw` turns the block so its
// crowd faces the court (0: a block behind the hoop facing -z).
void Stand(GameObject& parent, const std::string& name, Vec3 origin, float yaw, float length, int rows, std::shared_ptr<Texture> crowd,
           std::shared_ptr<Material> riserMaterial, float rowHeight = 0.45f, float rowDepth = 0.85f) {
    GameObject& block = Object(parent, name, nullptr, nullptr, origin, {0, yaw, 0});
    // All rows are merged into one mesh, so a block's seats are a single object to draw however
    // many rows it has.
    auto risers = std::make_shared<Mesh>();
    for (int r = 0; r < rows; ++r) {
        // Each riser is a box from the block's base up to its row, not a thin step. With the
        // default sizes row 0 is 0.6 m high and row 8 is 0.6 + 8 × 0.45 = 4.2 m. The crowd loop
        // below repeats this formula and must be changed with it.
        const float h = 0.6f + rowHeight * static_cast<float>(r);
        risers->Append(*meshes::Box({length, h, rowDepth}),
                       glm::translate(Mat4(1), Vec3(0, h / 2, rowDepth * (static_cast<float>(r) + 0.5f))));
    }
    Object(block, "Seats", risers, riserMaterial, Vec3(0));
    auto strip = meshes::Quad({8, 1.1f});
    for (int r = 0; r < rows; ++r) {
        const float h = 0.6f + rowHeight * static_cast<float>(r);
        // The strip is 1.1 m high, so raising its centre by 0.55 stands it on the riser.
        GameObject& c = Object(block, "Crowd", strip, nullptr, {0, h + 0.55f, rowDepth * (static_cast<float>(r) + 0.45f)});
        c.transform().SetLocalScale({length / 8, 1, 1});
        // A material per row, because the texture offset differs from row to row and the crowd
        // behaviour moves it.
        auto m = Material::Make(Shading::Flat, "Crowd");
        m->SetMainTexture(crowd);
        m->emission = 0.3f;  // the stands catch the hall's light from every side
        // What the crowd behaviour sets at its start, so the strip looks right before it runs.
        m->mainTextureScale = {3 * c.transform().localScale().x, 0.99f};
        // The start depends on the row and the block's length, so the rows of a block do not show
        // the same people right above each other.
        m->mainTextureOffset = {Hash01(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(length * 10), 77) * 10, 0};
        c.GetComponent<MeshRenderer>()->sharedMaterial = m;
        // The name and row give the rows of a block different seeds. The value of std::hash is not
        // fixed by the standard, so the seeds may differ between standard libraries.
        c.AddComponent<CrowdScript>()->seed = 0x9E3779B97F4A7C15ull ^
                                              (static_cast<std::uint64_t>(std::hash<std::string>{}(name)) + static_cast<std::uint64_t>(r));
    }
}

// A run of chain-link fence between two floor points, in panels on posts; each panel is a
// "tel_orguler" (what a ball hits and rattles).
void Fence(GameObject& parent, Vec3 from, Vec3 to, float height, std::shared_ptr<Material> wire, std::shared_ptr<Material> post) {
    const Vec3 run = to - from;
    const float length = glm::length(run);
    // Rounds up so that no panel is wider than 3 m: a run of 18 m gets 6 panels of 3 m, one of
    // 18.5 m gets 7 of about 2.64 m.
    const int panels = std::max(1, static_cast<int>(std::ceil(length / 3.0f)));
    // A panel's long side lies along x, hence the 90 taken off: a run along +x gives 90 - 90 = 0,
    // a run along -z gives 180 - 90 = 90.
    const float yaw = std::atan2(run.x, run.z) * kRadToDeg - 90;
    for (int i = 0; i < panels; ++i) {
        const float t0 = static_cast<float>(i) / panels, t1 = static_cast<float>(i + 1) / panels;
        const Vec3 centre = from + run * ((t0 + t1) / 2) + Vec3(0, height / 2, 0);
        GameObject& panel = Object(parent, "tel_orguler", meshes::Box({length / panels, height, 0.02f}), wire, centre, {0, yaw, 0}, true);
        (void)panel;
        // One post at the start of each panel; the post that closes the run is added after the
        // loop.
        Object(parent, "FencePost", meshes::Cylinder(0.05f, height + 0.1f, 10), post, from + run * t0 + Vec3(0, (height + 0.1f) / 2, 0),
               Vec3(0), true);
    }
    Object(parent, "FencePost", meshes::Cylinder(0.05f, height + 0.1f, 10), post, to + Vec3(0, (height + 0.1f) / 2, 0), Vec3(0), true);
    // The cylinder stands along y. The 90 about z lays it down along x, and the yaw then turns it
    // with the run.
    Object(parent, "FenceRail", meshes::Cylinder(0.03f, length, 8), post, from + run * 0.5f + Vec3(0, height, 0), {0, yaw, 90}, true);
}

std::shared_ptr<Texture> ChainLinkTexture() {
    static auto t = LazyTexture(
        "ChainLink", 64, 64,
        [](Canvas& cv) {
            // Fully transparent, yet close to the wire in colour, so that filtering between wire
            // and gap does not give the wire a dark edge.
            cv.Fill(Vec4(0.7f, 0.72f, 0.74f, 0));
            const Vec4 wire = Rgb(0xB8BCC0);
            // The neighbouring tiles' diagonals are drawn as well, so the thick strokes are
            // complete at the corners and the pattern repeats without a seam.
            for (int i = -1; i <= 1; ++i) {
                cv.Line(i * 64.0f, 0, i * 64.0f + 64, 64, 5, wire);
                cv.Line(i * 64.0f + 64, 0, i * 64.0f, 64, 5, wire);
            }
        },
        true, false);
    return t;
}

std::shared_ptr<Texture> WindowsTexture(std::uint32_t seed) {
    return LazyTexture(
        fmt::format("Windows-{}", seed), 128, 256,
        [seed](Canvas& cv) {
            cv.Fill(Rgb(0x1A1C26));
            for (int row = 0; row < 16; ++row)
                for (int col = 0; col < 8; ++col) {
                    // A grid of 8 by 16 windows in cells of 16 pixels, of which a little under
                    // half are lit. The shade of a lit window comes from a second hash, so it does
                    // not depend on how far the first one passed the limit.
                    const float lit = Hash01(row, col, seed);
                    const Vec4 c = lit > 0.55f ? Mix(Rgb(0xFFC870), Rgb(0xFFF0C0), Hash01(col, row, seed + 1)) : Rgb(0x2A3040);
                    cv.Rect(col * 16.0f + 4, row * 16.0f + 4, col * 16.0f + 12, row * 16.0f + 13, c);
                }
        },
        true, true);
}

std::shared_ptr<Texture> BannerTexture(int hex, int accent) {
    return LazyTexture(fmt::format("Banner-{:06X}-{:06X}", hex, accent), 64, 128, [hex, accent](Canvas& cv) {
        cv.Fill(Rgb(hex));
        cv.Rect(0, 110, 64, 128, Rgb(accent));
        cv.Star(32, 50, 22, Rgb(accent));
    });
}

struct ArenaFloor {
    const char* name;
    FloorStyle style;
    float smoothness;
};

// Describes a floor without painting anything, so it can be called just to read the smoothness. An
// index other than 0, 1 or 2 gives the gym. The braces follow the order of FloorStyle: surface,
// inside, paint, lines, apron.
ArenaFloor FloorOf(int arena) {
    switch (arena) {
        case 0: {
            FloorStyle floor{Wood, Vec4(1), Rgb(0x1F4FA8, 0.85f), Rgb(0xF6F6F2), Rgb(0xB87840)};
            floor.inside = Vec4(1.0f, 0.98f, 0.95f, 1);
            return {"HallFloor", std::move(floor), 0.55f};
        }
        case 1: {
            FloorStyle floor{Asphalt, Vec4(1), Rgb(0xB83A2A, 0.7f), Rgb(0xF2E6C0, 0.9f), Vec4(0.85f, 0.85f, 0.85f, 1)};
            floor.inside = Vec4(0.75f, 0.95f, 0.85f, 1);
            return {"StreetFloor", std::move(floor), 0.15f};
        }
        case 2: {
            FloorStyle floor{Synthetic, Rgb(0x1D5FB8), Rgb(0xC8202E, 0.95f), Rgb(0xFFFFFF), Rgb(0x183A70)};
            floor.lineWidth = 0.06f;
            return {"StadiumFloor", std::move(floor), 0.7f};
        }
        default:
            return {"GymFloor", {Wood, Vec4(0.9f, 0.9f, 0.9f, 1), Rgb(0x3A7A3A, 0.7f), Rgb(0xFFFFFF), Vec4(0.7f, 0.7f, 0.7f, 1)}, 0.4f};
    }
}

void Floor(GameObject& root, int arena) {
    auto m = Material::Make(Shading::Lit, "Floor");
    m->SetMainTexture(ArenaFloorTexture(arena));
    m->smoothness = FloorOf(arena).smoothness;
    // Size and centre must be the ones FloorTexture maps its texels with, or the painted lines no
    // longer lie under the rim and board.
    GameObject& floor = Object(root, "Floor", meshes::Plane({kFloorWidth, kFloorDepth}, Vec2(1), 16), m,
                               {0, court::kFloorY, kFloorCentreZ});
    floor.GetComponent<MeshRenderer>()->castShadows = false;
}

// A plain box seen from inside: walls, and optionally a ceiling.
void Hall(GameObject& root, Vec3 halfSize, std::shared_ptr<Material> walls, std::shared_ptr<Material> ceiling, float centreZ) {
    // x and z are half sizes but y is the full height: {17, 13, 19} makes a hall 34 m wide, 13 m
    // high and 38 m deep. A null ceiling leaves the top open.
    const float t = 0.3f;
    Object(root, "Wall", meshes::Box({halfSize.x * 2, halfSize.y, t}), walls, {0, halfSize.y / 2, centreZ + halfSize.z});
    Object(root, "Wall", meshes::Box({halfSize.x * 2, halfSize.y, t}), walls, {0, halfSize.y / 2, centreZ - halfSize.z});
    Object(root, "Wall", meshes::Box({t, halfSize.y, halfSize.z * 2}), walls, {halfSize.x, halfSize.y / 2, centreZ});
    Object(root, "Wall", meshes::Box({t, halfSize.y, halfSize.z * 2}), walls, {-halfSize.x, halfSize.y / 2, centreZ});
    if (ceiling) Object(root, "Ceiling", meshes::Box({halfSize.x * 2, t, halfSize.z * 2}), ceiling, {0, halfSize.y, centreZ});
    // One centimetre below the court floor, so the two surfaces do not flicker through each other
    // where they overlap.
    Object(root, "Ground", meshes::Plane({halfSize.x * 2, halfSize.z * 2}), walls, {0, -0.01f, centreZ});
}

// ---------------------------------------------------------------------------------------------
void IndoorHall(GameObject& root) {
    Environment env;
    env.skyAmbient = {0.798f, 0.76f, 0.722f};
    env.groundAmbient = {0.494f, 0.38f, 0.285f};
    env.fogColor = {0.12f, 0.1f, 0.09f};
    env.fogStart = 30, env.fogEnd = 90;
    env.skyTop = {0.1f, 0.09f, 0.08f}, env.skyHorizon = {0.16f, 0.14f, 0.12f};
    root.AddComponent<ArenaAtmosphere>()->environment = env;

    Floor(root, 0);

    auto walls = Flat(0x2C3448);
    Hall(root, {17, 13, 19}, walls, Flat(0x1A1E28), 0);
    auto seats = Flat(0x7A1E24);
    Stand(root, "StandBehind", {0, 0, 5.5f}, 0, 24, 9, CrowdTexture(101, Vec4(1)), seats);
    // Seven rows of 0.85 m reach x = 10.5 + 5.95 = 16.45, just short of the wall's inner face at
    // 16.85. An eighth row would stick through it.
    Stand(root, "StandRight", {10.5f, 0, -3}, 90, 26, 7, CrowdTexture(102, Vec4(1)), seats);
    Stand(root, "StandLeft", {-10.5f, 0, -3}, -90, 26, 7, CrowdTexture(103, Vec4(1)), seats);
    // Banners on the far wall and a scoreboard high above the stands.
    for (int i = 0; i < 6; ++i) {
        auto m = Material::Make(Shading::Flat, "Banner");
        m->SetMainTexture(BannerTexture(i % 2 ? 0x1F4FA8 : 0xC8202E, 0xF0C030));
        Object(root, "Banner", meshes::Quad({1.4f, 2.8f}), m, {-8.75f + 3.5f * static_cast<float>(i), 9.6f, 18.6f});
    }
    Object(root, "Scoreboard", meshes::Box({5, 2.2f, 0.4f}), Flat(0x101014), {0, 10.2f, 14});
    // The box's front is at z = 14 - 0.2 = 13.8; the face hangs 2 cm before it so that it is not
    // hidden or flickering.
    Object(root, "ScoreboardFace", meshes::Quad({4.6f, 1.8f}), Glow(Rgb(0x2A3A5A)), {0, 10.2f, 13.78f});
    // Ceiling lamps: glowing panels, with the sun standing in for the big skylight.
    for (int i = -2; i <= 2; ++i)
        for (int j = -1; j <= 1; ++j)
            Object(root, "Lamp", meshes::Box({1.6f, 0.12f, 0.6f}), Glow(Rgb(0xFFF4DC)),
                   {static_cast<float>(i) * 5.5f, 12.7f, static_cast<float>(j) * 7 - 2});
    // Only the sun casts shadows here; the three lamps keep the default of none.
    AddLight(root, "Sun", LightType::Directional, {0, 12, 0}, Facing({1, -1, -1}), {1.0f, 0.95f, 0.86f}, 0.95f, 10, true);
    AddLight(root, "LampA", LightType::Point, {-5, 8, -6}, Vec3(0), {1.0f, 0.9f, 0.75f}, 0.6f, 16);
    AddLight(root, "LampB", LightType::Point, {5, 8, -6}, Vec3(0), {1.0f, 0.9f, 0.75f}, 0.6f, 16);
    AddLight(root, "LampC", LightType::Point, {0, 7, 2}, Vec3(0), {1.0f, 0.92f, 0.8f}, 0.5f, 14);
}

void StreetCourt(GameObject& root) {
    Environment env;
    env.skyAmbient = {0.646f, 0.57f, 0.798f};
    env.groundAmbient = {0.418f, 0.304f, 0.266f};
    env.fogColor = {0.42f, 0.28f, 0.3f};
    env.fogStart = 25, env.fogEnd = 110;
    env.skyTop = {0.13f, 0.12f, 0.32f}, env.skyHorizon = {0.95f, 0.52f, 0.3f};
    root.AddComponent<ArenaAtmosphere>()->environment = env;

    Floor(root, 1);
    Object(root, "Ground", meshes::Plane({90, 90}), Flat(0x2A2624), {0, -0.02f, 0});

    auto wire = Material::Make(Shading::FlatCutout, "Fence");
    wire->SetMainTexture(ChainLinkTexture());
    wire->mainTextureScale = {12, 1.3f};
    auto post = Lit(0x3A4048, 0.5f);
    const float fenceHeight = 4;
    // Three sides only. There is no run along z = -14, behind the shooter.
    Fence(root, {-9, 0, 4.5f}, {9, 0, 4.5f}, fenceHeight, wire, post);
    Fence(root, {9, 0, 4.5f}, {9, 0, -14}, fenceHeight, wire, post);
    Fence(root, {-9, 0, -14}, {-9, 0, 4.5f}, fenceHeight, wire, post);

    // The city beyond the fence.
    for (int i = 0; i < 9; ++i) {
        const float h = 8 + Hash01(i, 1, 55) * 18, w = 6 + Hash01(i, 2, 55) * 5;
        auto m = Material::Make(Shading::Flat, "Building");
        m->SetMainTexture(WindowsTexture(60 + static_cast<std::uint32_t>(i)));
        // The picture has 8 columns and 16 rows of windows, so dividing by 8 and 16 m keeps a
        // window cell about 1 m square whatever the building's size.
        m->mainTextureScale = {w / 8, h / 16};
        m->emission = 0.65f;
        const float x = -30 + static_cast<float>(i) * 7.5f;
        Object(root, "Building", meshes::Box({w, h, 6}), m, {x, h / 2, 22 + Hash01(i, 3, 55) * 8});
    }
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const float h = 10 + Hash01(i, 4 + side, 56) * 10;
            auto m = Material::Make(Shading::Flat, "Building");
            // For the left side i + side * 5 is negative; the unsigned cast wraps and adding 70
            // wraps it back, giving seeds 65 to 67. The right side gets 75 to 77.
            m->SetMainTexture(WindowsTexture(70 + static_cast<std::uint32_t>(i + side * 5)));
            m->mainTextureScale = {1, h / 16};
            m->emission = 0.65f;
            Object(root, "Building", meshes::Box({7, h, 8}), m, {static_cast<float>(side) * 20, h / 2, 10 - static_cast<float>(i) * 10});
        }
    // Low bleachers behind the fence.
    auto seats = Flat(0x8A8E94);
    Stand(root, "BleachersBehind", {0, 0, 6}, 0, 14, 3, CrowdTexture(201, Vec4(0.9f, 0.85f, 0.9f, 1)), seats, 0.4f, 0.8f);
    Stand(root, "BleachersRight", {10.2f, 0, -4}, 90, 12, 3, CrowdTexture(202, Vec4(0.9f, 0.85f, 0.9f, 1)), seats, 0.4f, 0.8f);
    Stand(root, "BleachersLeft", {-10.2f, 0, -4}, -90, 12, 3, CrowdTexture(203, Vec4(0.9f, 0.85f, 0.9f, 1)), seats, 0.4f, 0.8f);
    // Street lamps.
    for (Vec3 p : {Vec3(-8.3f, 0, 3.8f), Vec3(8.3f, 0, 3.8f), Vec3(-8.3f, 0, -8), Vec3(8.3f, 0, -8)}) {
        // The lamp posts stand at x = 8.3, between the edge of the playing area at 8 and the fence
        // at 9.
        Object(root, "LampPost", meshes::Cylinder(0.07f, 6, 10), post, p + Vec3(0, 3, 0), Vec3(0), true);
        Object(root, "LampHead", meshes::Box({0.5f, 0.16f, 0.3f}), Glow(Rgb(0xFFE0A0)), p + Vec3(0, 6, 0));
        AddLight(root, "StreetLight", LightType::Point, p + Vec3(0, 5.7f, 0), Vec3(0), {1.0f, 0.78f, 0.5f}, 0.9f, 11);
    }
    AddLight(root, "Sun", LightType::Directional, {0, 10, 0}, Facing({-1, -1, 1}), {1.0f, 0.66f, 0.42f}, 0.85f, 10, true);
}

void Stadium(GameObject& root) {
    Environment env;
    env.skyAmbient = {0.57f, 0.646f, 0.836f};
    env.groundAmbient = {0.266f, 0.266f, 0.342f};
    env.fogColor = {0.05f, 0.06f, 0.1f};
    env.fogStart = 40, env.fogEnd = 140;
    env.skyTop = {0.01f, 0.015f, 0.04f}, env.skyHorizon = {0.07f, 0.09f, 0.16f};
    root.AddComponent<ArenaAtmosphere>()->environment = env;

    Floor(root, 2);
    Object(root, "Ground", meshes::Plane({120, 120}), Flat(0x151A24), {0, -0.02f, 0});

    // Big bowls of seats all round, two tiers.
    auto lower = Flat(0x1E2A44), upper = Flat(0x28385A);
    // The lower tier's ten rows end at z = 6 + 8.5 = 14.5 and at the sides at x = 20, and the
    // upper tier starts 1 m further out and 6 m up. More or deeper rows below would run into it.
    Stand(root, "LowerBehind", {0, 0, 6}, 0, 34, 10, CrowdTexture(301, Vec4(1)), lower);
    Stand(root, "LowerRight", {11.5f, 0, -4}, 90, 34, 10, CrowdTexture(302, Vec4(1)), lower);
    Stand(root, "LowerLeft", {-11.5f, 0, -4}, -90, 34, 10, CrowdTexture(303, Vec4(1)), lower);
    Stand(root, "UpperBehind", {0, 6, 15.5f}, 0, 46, 10, CrowdTexture(304, Vec4(0.85f, 0.85f, 0.95f, 1)), upper, 0.6f, 0.9f);
    Stand(root, "UpperRight", {21, 6, -4}, 90, 46, 10, CrowdTexture(305, Vec4(0.85f, 0.85f, 0.95f, 1)), upper, 0.6f, 0.9f);
    Stand(root, "UpperLeft", {-21, 6, -4}, -90, 46, 10, CrowdTexture(306, Vec4(0.85f, 0.85f, 0.95f, 1)), upper, 0.6f, 0.9f);
    // An advertising board round the court.
    auto boards = Glow(Rgb(0x2A7AE0));
    Object(root, "AdBoard", meshes::Box({24, 0.9f, 0.15f}), boards, {0, 0.45f, 5.2f});
    Object(root, "AdBoard", meshes::Box({0.15f, 0.9f, 24}), boards, {10.7f, 0.45f, -4});
    Object(root, "AdBoard", meshes::Box({0.15f, 0.9f, 24}), boards, {-10.7f, 0.45f, -4});
    // Floodlight towers at the corners, with their banks of lamps.
    auto steel = Flat(0x50545C);
    for (Vec3 p : {Vec3(-24, 0, 22), Vec3(24, 0, 22), Vec3(-24, 0, -20), Vec3(24, 0, -20)}) {
        Object(root, "Tower", meshes::Cylinder(0.4f, 30, 12), steel, p + Vec3(0, 15, 0));
        // Turns the bank's +z side, where the lamps sit, towards the middle of the court: the
        // tower at (24, 22) gets about -132.5 degrees.
        const float yaw = std::atan2(-p.x, -p.z) * kRadToDeg;
        GameObject& bank = Object(root, "Floodlight", meshes::Box({6, 3, 0.4f}), steel, p + Vec3(0, 30, 0), {-25, yaw, 0});
        // A child of the bank, so it takes over the bank's turn and tilt. It sticks out 7 cm from
        // the front of the box.
        Object(bank, "FloodlightFace", meshes::Box({5.6f, 2.6f, 0.1f}), Glow(Rgb(0xF4F8FF)), {0, 0, 0.22f});
    }
    // The towers merely glow. The court is lit by this sun and two point lights hung over it, so
    // moving a tower does not move any light.
    AddLight(root, "Sun", LightType::Directional, {0, 30, 0}, Facing({0.12f, -1, 0.1f}), {0.95f, 0.97f, 1.0f}, 1.0f, 10, true);
    AddLight(root, "FloodA", LightType::Point, {-8, 14, 8}, Vec3(0), {0.8f, 0.85f, 1.0f}, 0.55f, 30);
    AddLight(root, "FloodB", LightType::Point, {8, 14, -12}, Vec3(0), {0.8f, 0.85f, 1.0f}, 0.55f, 30);
}

void PracticeGym(GameObject& root) {
    Environment env;
    // Fog start and end are not set here, unlike in the other arenas, so the defaults of
    // Environment apply.
    env.skyAmbient = {0.855f, 0.874f, 0.912f};
    env.groundAmbient = {0.475f, 0.456f, 0.437f};
    env.fogColor = {0.3f, 0.3f, 0.32f};
    env.skyTop = {0.3f, 0.3f, 0.32f}, env.skyHorizon = {0.35f, 0.35f, 0.36f};
    root.AddComponent<ArenaAtmosphere>()->environment = env;
    Floor(root, 3);
    Hall(root, {12, 9, 14}, Flat(0x8A8E96), Flat(0x6A6E76), -3);
    Stand(root, "Benches", {0, 0, 5}, 0, 14, 2, CrowdTexture(401, Vec4(1)), Flat(0x6A5030), 0.4f, 0.7f);
    for (int i = -1; i <= 1; ++i)
        Object(root, "Lamp", meshes::Box({2, 0.1f, 0.5f}), Glow(Rgb(0xFFFFFF)), {static_cast<float>(i) * 5, 8.8f, -3});
    AddLight(root, "Sun", LightType::Directional, {0, 9, 0}, Facing({0.1f, -1, 0.15f}), {1, 1, 1}, 0.8f, 10, true);
}

}  // namespace

std::shared_ptr<Texture> ArenaFloorTexture(int index) {
    // One picture per floor while any holds it: a floor painted ahead at launch is the very one
    // the arena then shows.
    ArenaFloor floor = FloorOf(index);
    // The maker refers to the local `floor` and moves its style out, so it may run only during
    // this call, and only once.
    return OneTexturePerKey(floor.name, [&] { return FloorTexture(floor.name, std::move(floor.style)); });
}

// Any index other than 0, 1 or 2 builds the practice gym, in step with FloorOf. A new arena needs
// a case in both.
GameObject& BuildArena(int index, GameObject& parent) {
    GameObject* root = GameObject::Create("Arena" + std::to_string(index), &parent);
    switch (index) {
        case 0: IndoorHall(*root); break;
        case 1: StreetCourt(*root); break;
        case 2: Stadium(*root); break;
        default: PracticeGym(*root); break;
    }
    return *root;
}

std::shared_ptr<Texture> PaintArenaPicture(int index) {
    // A painted postcard of the arena: its sky or walls, its court in perspective and the hoop.
    Canvas cv("Court" + std::to_string(index + 1), 512, 288);
    const Vec4 tops[] = {Rgb(0x2C3448), Rgb(0x26205A), Rgb(0x04060E)};
    const Vec4 horizons[] = {Rgb(0x4A4038), Rgb(0xF08850), Rgb(0x142040)};
    const Vec4 floors[] = {Rgb(0xD4A060), Rgb(0x45474C), Rgb(0x1D5FB8)};
    const Vec4 keys[] = {Rgb(0x1F4FA8), Rgb(0xB83A2A), Rgb(0xC8202E)};
    // Only three looks exist, so other indices are clamped: 3 is painted like the stadium, though
    // its name still says Court4.
    const int i = std::clamp(index, 0, 2);
    const float horizon = 150;
    for (int y = 0; y < 288; ++y)
        for (int x = 0; x < 512; ++x) {
            Vec4 c;
            if (y < horizon) {
                c = Mix(tops[i], horizons[i], static_cast<float>(y) / horizon);
            } else {
                const float depth = (static_cast<float>(y) - horizon) / (288 - horizon);
                c = floors[i] * (0.65f + 0.35f * depth);
                // Position across the court, with -1 and 1 at the edges of the key. The half width
                // grows from 40 pixels at the horizon to 300 at the bottom: at depth 0.5 it is
                // 170, so x = 426 gives 1. This is what makes the key look like it recedes.
                const float spread = (static_cast<float>(x) - 256) / (40 + depth * 260);
                if (std::abs(spread) < 1 && depth < 0.6f) c = Mix(c, keys[i], 0.85f);
                // The limit is in units of the half width, so the edge lines widen towards the
                // viewer, from about 2 pixels at the horizon to about 10 at depth 0.5.
                if (std::abs(std::abs(spread) - 1) < 0.03f && depth < 0.6f) c = Rgb(0xF4F4F0);
            }
            c.w = 1;
            cv.Set(x, y, c);
        }
    // Crowd, fence or floodlights along the horizon.
    for (int k = 0; k < 64; ++k) {
        const float x = static_cast<float>(k) * 8 + 4;
        const Vec4 shirt = Mix(Hue01(Hash01(k, 1, 9)), Vec4(1), 0.3f) * (i == 1 ? 0.6f : 1.0f);
        // Head and body use the same hash for their height, which keeps the head on its shoulders.
        cv.Circle(x, horizon - 18 - Hash01(k, 2, 9) * 30, 4, Rgb(0xD9A37A) * 0.8f);
        cv.Rect(x - 4, horizon - 14 - Hash01(k, 2, 9) * 30, x + 4, horizon, Vec4(Vec3(shirt), 1));
    }
    if (i == 1)
        for (int k = 0; k < 32; ++k) {
            cv.Line(k * 16.0f, horizon - 70, k * 16.0f + 40, horizon, 1.5f, Rgb(0xB0B4B8, 0.8f));
            cv.Line(k * 16.0f + 40, horizon - 70, k * 16.0f, horizon, 1.5f, Rgb(0xB0B4B8, 0.8f));
        }
    if (i == 2)
        for (float x : {60.0f, 452.0f}) {
            cv.Rect(x - 3, 20, x + 3, horizon, Rgb(0x50545C));
            cv.Rect(x - 26, 12, x + 26, 34, Rgb(0xF4F8FF));
        }
    // The hoop: board, square, rim and net.
    cv.Rect(206, 40, 306, 100, Rgb(0xF4F6F8));
    cv.Rect(206, 40, 306, 44, Rgb(0xD0202A));
    cv.Rect(206, 96, 306, 100, Rgb(0xD0202A));
    cv.Rect(206, 40, 210, 100, Rgb(0xD0202A));
    cv.Rect(302, 40, 306, 100, Rgb(0xD0202A));
    // A red block with a smaller white one on top leaves a frame 4 pixels wide.
    cv.Rect(238, 66, 274, 94, Rgb(0xD0202A));
    cv.Rect(242, 70, 270, 90, Rgb(0xF4F6F8));
    cv.Rect(252, 100, 260, 170, Rgb(0x2B3F66));
    // Seven strings, 42 pixels apart from first to last at the top and 30 at the bottom, so the
    // net narrows. The rim is drawn after them and covers their upper ends.
    for (int k = 0; k < 7; ++k) cv.Line(236 + k * 7.0f, 104, 242 + k * 5.0f, 128, 1.5f, Rgb(0xF0F0F0));
    cv.Ring(256, 104, 20, 3, Rgb(0xE8521C));
    return cv.Finish(false, true);
}

// The paths count from 1 while the arenas count from 0: Court1 shows arena 0. The gym has no
// picture. The index is captured by value because the makers can outlive the loop.
void RegisterCourtPictures() {
    for (int i = 0; i < 3; ++i)
        Resources::Register<Texture>("Assets/Courts/Court" + std::to_string(i + 1), [i] { return PaintArenaPicture(i); });
}

}  // namespace hf::content
