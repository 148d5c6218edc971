#pragma once
// Triangle meshes in CPU memory (the renderer uploads them on first use, and again when `version`
// changes) and the procedural builders the content makes its models from. Builders wind triangles
// counter-clockwise seen from outside, with outward normals.
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hf {

struct Mesh {
    Mesh() = default;
    // A mesh's GL objects are its own: a copy would delete them under the original.
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();  // hands its GL objects to the renderer to delete (GpuRelease.h)

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;  // per vertex, white when empty
    std::vector<std::uint32_t> indices;
    unsigned version = 1;  // bump after changing the arrays

    // Owned by the renderer.
    mutable unsigned gpuVao = 0, gpuVbo = 0, gpuIbo = 0, gpuVersion = 0;
    mutable std::size_t gpuIndexCount = 0;
    mutable unsigned gpuContext = 0;
    mutable Vec3 boundsCentre{0};
    mutable float boundsRadius = 0;
    mutable unsigned boundsVersion = 0;

    std::size_t vertexCount() const { return positions.size(); }
    // Adds `other` moved by `transform` (normals turned with it), tinted by `color`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Vec4 color = Vec4(1));
    void SetColor(Vec4 color);  // every vertex
    // The smallest box that holds every vertex.
    void Bounds(Vec3& min, Vec3& max) const;
};

namespace meshes {
// A box centred on the origin.
std::shared_ptr<Mesh> Box(Vec3 size);
// A UV sphere: u runs once round the equator, v from the north pole (0) to the south pole (1).
std::shared_ptr<Mesh> Sphere(float radius, int segments = 32, int rings = 16);
// Upright (along y), centred on the origin, with caps.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24, bool caps = true);
// A cone or truncated cone along y from radiusBottom at -height/2 to radiusTop at +height/2.
std::shared_ptr<Mesh> Cone(float radiusBottom, float radiusTop, float height, int segments = 24, bool caps = true);
// A ring in the xz plane: `radius` to the centre of the tube.
std::shared_ptr<Mesh> Torus(float radius, float tube, int segments = 48, int sides = 12);
// A flat rectangle in the xz plane facing +y, with uv repeated `uvRepeat` times.
// `divisions` cells along each side: lighting worked out per vertex needs them on large planes.
std::shared_ptr<Mesh> Plane(Vec2 size, Vec2 uvRepeat = Vec2(1), int divisions = 1);
// A rectangle in the xy plane facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> Quad(Vec2 size);
// Upright capsule: total height includes both half-sphere ends.
std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24, int rings = 8);
}  // namespace meshes

}  // namespace hf
