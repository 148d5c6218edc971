#pragma once
// A static triangle mesh (floors, stands, a torus rim). Only for objects without a Rigidbody: Bullet
// cannot give a concave mesh a mass; a moving body should use a compound of primitives instead.
#include "platform/physics/Collider.h"

#include <cstdint>
#include <memory>
#include <vector>

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace hf {

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh);
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    btCollisionShape* CreateShape(Vec3 scale) const override;
    std::shared_ptr<const void> SharedShapeData() const override;

private:
    void BuildBvh() const;
    std::shared_ptr<const TriangleMesh> mesh_;
    // The bounding-volume tree is built once per mesh and shared by the scaled shapes made from it.
    mutable std::shared_ptr<btTriangleIndexVertexArray> arrays_;
    mutable std::shared_ptr<btBvhTriangleMeshShape> bvh_;
};

}  // namespace hf
