#include "platform/render/Mesh.h"

#include "platform/render/GpuRelease.h"

#include <algorithm>
#include <cmath>

namespace hf {

Mesh::~Mesh() {
    gpu_release::Queue(gpu_release::Kind::VertexArray, gpuVao, gpuContext);
    gpu_release::Queue(gpu_release::Kind::Buffer, gpuVbo, gpuContext);
    gpu_release::Queue(gpu_release::Kind::Buffer, gpuIbo, gpuContext);
}

namespace {
constexpr float kPi = 3.14159265358979f;

void Triangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

std::uint32_t Vertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// A grid of (columns + 1) x (rows + 1) vertices from `at(u, v)`, triangles wound so that the normal
// given by `at` faces the viewer.
template <class F> void Grid(Mesh& m, int columns, int rows, F at) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            Vec3 p, n;
            const float u = static_cast<float>(c) / columns, v = static_cast<float>(r) / rows;
            at(u, v, p, n);
            Vertex(m, p, n, {u, v});
        }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t i = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            // (u along +column, v along +row): u x v must point along the normal.
            Triangle(m, i, i + 1, i + stride);
            Triangle(m, i + 1, i + stride + 1, i + stride);
        }
}

void Disc(Mesh& m, float radius, float y, int segments, bool up) {
    const auto centre = Vertex(m, {0, y, 0}, {0, up ? 1.f : -1.f, 0}, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * s / segments;
        Vertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, {0, up ? 1.f : -1.f, 0},
               {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s), b = a + 1;
        if (up)
            Triangle(m, centre, b, a);
        else
            Triangle(m, centre, a, b);
    }
}
}  // namespace

void Mesh::Append(const Mesh& o, const Mat4& t, Vec4 color) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(t)));
    const bool mirrored = glm::determinant(glm::mat3(t)) < 0;
    const bool hadColors = !colors.empty() || color != Vec4(1) || !o.colors.empty();
    if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), Vec4(1));
    for (std::size_t i = 0; i < o.positions.size(); ++i) {
        positions.push_back(Vec3(t * Vec4(o.positions[i], 1)));
        normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
        uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
        if (hadColors) colors.push_back((i < o.colors.size() ? o.colors[i] : Vec4(1)) * color);
    }
    for (std::size_t i = 0; i + 2 < o.indices.size(); i += 3) {
        if (mirrored)
            indices.insert(indices.end(), {base + o.indices[i], base + o.indices[i + 2], base + o.indices[i + 1]});
        else
            indices.insert(indices.end(), {base + o.indices[i], base + o.indices[i + 1], base + o.indices[i + 2]});
    }
    ++version;
}

void Mesh::SetColor(Vec4 color) {
    colors.assign(positions.size(), color);
    ++version;
}

void Mesh::Bounds(Vec3& mn, Vec3& mx) const {
    mn = Vec3(0), mx = Vec3(0);
    if (positions.empty()) return;
    mn = mx = positions[0];
    for (const Vec3& p : positions) mn = glm::min(mn, p), mx = glm::max(mx, p);
}

namespace meshes {

std::shared_ptr<Mesh> Box(Vec3 size) {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                          {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const Face& f : faces) {
        // u x v = n for the winding in Grid; pick the pair so that it does.
        Vec3 u = f.u, v = f.v;
        if (glm::dot(glm::cross(u, v), f.n) < 0) std::swap(u, v);
        Grid(*m, 1, 1, [&](float a, float b, Vec3& p, Vec3& n) {
            p = (f.n + u * (a * 2 - 1) + v * (b * 2 - 1)) * h;
            n = f.n;
        });
    }
    // Seen from outside with the face's v up, the mirrored view puts -u on the right: flip both so
    // that a picture reads the right way round, top row at the top.
    for (Vec2& uv : m->uvs) uv = Vec2(1) - uv;
    return m;
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    Grid(*m, segments, rings, [&](float u, float v, Vec3& p, Vec3& n) {
        const float theta = u * 2 * kPi, phi = (v - 0.5f) * kPi;
        // Longitude grows from +z towards +x, so that u x v points outwards.
        n = {std::cos(phi) * std::sin(theta), std::sin(phi), std::cos(phi) * std::cos(theta)};
        p = n * radius;
    });
    for (Vec2& uv : m->uvs) uv = Vec2(1) - uv;  // as for the cylinder
    return m;
}

std::shared_ptr<Mesh> Cone(float r0, float r1, float height, int segments, bool caps) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    const float slope = (r0 - r1) / height;
    Grid(*m, segments, 1, [&](float u, float v, Vec3& p, Vec3& n) {
        const float a = -u * 2 * kPi;  // clockwise seen from above, so that u x v faces outwards
        const float r = r0 + (r1 - r0) * v;
        p = {r * std::cos(a), (v - 0.5f) * height, r * std::sin(a)};
        n = glm::normalize(Vec3(std::cos(a), slope, std::sin(a)));
    });
    // Seen from outside the mirrored view puts -u on the right; the picture's top row goes on top.
    for (Vec2& uv : m->uvs) uv = Vec2(1) - uv;
    if (caps) {
        if (r0 > 0) Disc(*m, r0, -height / 2, segments, false);
        if (r1 > 0) Disc(*m, r1, height / 2, segments, true);
    }
    return m;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool caps) { return Cone(radius, radius, height, segments, caps); }

std::shared_ptr<Mesh> Torus(float radius, float tube, int segments, int sides) {
    auto m = std::make_shared<Mesh>();
    m->name = "Torus";
    Grid(*m, segments, sides, [&](float u, float v, Vec3& p, Vec3& n) {
        const float a = -u * 2 * kPi, b = v * 2 * kPi;
        const Vec3 ring{std::cos(a), 0, std::sin(a)};
        n = ring * std::cos(b) + Vec3(0, std::sin(b), 0);
        p = ring * radius + n * tube;
    });
    return m;
}

std::shared_ptr<Mesh> Plane(Vec2 size, Vec2 repeat, int divisions) {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    divisions = std::max(1, divisions);
    Grid(*m, divisions, divisions, [&](float u, float v, Vec3& p, Vec3& n) {
        p = {(u - 0.5f) * size.x, 0, (0.5f - v) * size.y};
        n = {0, 1, 0};
    });
    // The picture's top row lies at +z, its left edge at -x.
    for (Vec2& uv : m->uvs) uv *= repeat;
    return m;
}

std::shared_ptr<Mesh> Quad(Vec2 size) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    Grid(*m, 1, 1, [&](float u, float v, Vec3& p, Vec3& n) {
        p = {(0.5f - u) * size.x, (v - 0.5f) * size.y, 0};
        n = {0, 0, -1};
    });
    // Seen from -z, +x is on the right of a camera looking along +z: u grows to the right there,
    // and the picture's top row is at the top.
    for (Vec2& uv : m->uvs) uv = Vec2(1) - uv;
    return m;
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    m->name = "Capsule";
    const float half = std::max(0.0f, height / 2 - radius);
    const int rows = rings * 2 + 1;
    Grid(*m, segments, rows, [&](float u, float v, Vec3& p, Vec3& n) {
        const int row = static_cast<int>(std::lround(v * rows));
        // Rows 0..rings: the lower cap; rings+1..rows: the upper cap (the straight part between).
        const bool upper = row > rings;
        const float t = upper ? static_cast<float>(row - rings - 1) / rings : static_cast<float>(row) / rings;
        const float phi = upper ? t * kPi / 2 : (t - 1) * kPi / 2;
        const float a = -u * 2 * kPi;
        n = {std::cos(phi) * std::cos(a), std::sin(phi), std::cos(phi) * std::sin(a)};
        p = n * radius + Vec3(0, upper ? half : -half, 0);
    });
    for (Vec2& uv : m->uvs) uv = Vec2(1) - uv;  // as for the cylinder
    return m;
}

}  // namespace meshes
}  // namespace hf
