/*
 * Turns a shared triangle mesh into Bullet shapes. SetMesh checks the mesh and drops anything
 * built from the old one; the first CreateShape then builds the tree in unscaled coordinates, and
 * each shape is a thin scaled wrapper around it. Bullet holds plain pointers all the way down, so
 * SharedShapeData gives the body shared ownership of the whole chain.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <tuple>

namespace hf {
namespace {
// A mesh Bullet can build a tree over: whole triangles, indices in range.
bool Usable(const TriangleMesh& m) {
    // Seven indices fail here, for instance, and with four vertices an index of 4 fails below.
    if (m.indices.empty() || m.indices.size() % 3 != 0) return false;
    for (std::uint32_t i : m.indices)
        if (i >= m.vertices.size()) return false;
    return true;
}
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::MeshCollider(std::shared_ptr<const TriangleMesh> mesh) { SetMesh(std::move(mesh)); }
// Copies share the mesh and any finished tree; a later SetMesh on one replaces only its own
// pointers.
MeshCollider::MeshCollider(const MeshCollider& other)
    : ComponentOf<MeshCollider, Collider>(other), mesh_(other.mesh_), arrays_(other.arrays_), bvh_(other.bvh_) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    if (mesh && !Usable(*mesh)) {
        Log::Error(
            "MeshCollider: the mesh has {} indices for {} vertices; it needs whole triangles with "
            "indices in range, so it collides with nothing",
            mesh->indices.size(), mesh->vertices.size());
        mesh.reset();
    }
    mesh_ = std::move(mesh);
    arrays_.reset();
    bvh_.reset();
    ShapeChanged();
}

void MeshCollider::BuildBvh() const {
    if (bvh_ || !mesh_) return;
    static_assert(sizeof(Vec3) == 3 * sizeof(btScalar), "vertices are handed to Bullet as they are");
    // Bullet reads the mesh's own arrays in place through non-const pointers, so the mesh must
    // outlive them.
    arrays_ = std::make_shared<btTriangleIndexVertexArray>(
        static_cast<int>(mesh_->indices.size() / 3), reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh_->indices.data())),
        static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh_->vertices.size()),
        reinterpret_cast<btScalar*>(const_cast<Vec3*>(mesh_->vertices.data())), static_cast<int>(sizeof(Vec3)));
    bvh_ = std::make_shared<btBvhTriangleMeshShape>(arrays_.get(), true);
}

btCollisionShape* MeshCollider::CreateShape(Vec3 scale) const {
    BuildBvh();
    // Without a mesh the caller still gets a valid shape to own.
    if (!bvh_) return new btEmptyShape();
    return new btScaledBvhTriangleMeshShape(bvh_.get(), ToBt(scale));
}

std::shared_ptr<const void> MeshCollider::SharedShapeData() const {
    if (!bvh_) return nullptr;
    // Keeps the old mesh and tree alive for a body still using them after SetMesh has let go.
    return std::make_shared<std::tuple<std::shared_ptr<const TriangleMesh>, std::shared_ptr<btTriangleIndexVertexArray>,
                                       std::shared_ptr<btBvhTriangleMeshShape>>>(mesh_, arrays_, bvh_);
}

}  // namespace hf
