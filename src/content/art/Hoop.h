#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace hf {
class GameObject;
}

namespace hf::content {

// The hoop at the court's origin: "Hoop" with "pano" (the backboard and its square), "pota" (the
// rim), "BasketTarget" (an empty object where the basket trigger goes), "Net" and "Post".
GameObject& BuildHoop(GameObject& parent);

// Makes the net swing: a ball passing through the rim (or near it) pushes the rings of the net,
// which spring back. Only the look changes; nothing here touches the match.
class NetMotion final : public BehaviourOf<NetMotion> {
public:
    void Kick(Vec3 velocity);  // a push at the rim, as a ball going through gives
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override { v(ball_); }

    std::shared_ptr<Mesh> mesh;  // this net's own copy (its vertices move)
    std::vector<Vec3> rest;      // the vertex positions at rest
    std::vector<float> depth;    // 0 at the rim, 1 at the bottom ring

private:
    Vec3 offset_{0}, velocity_{0};
    Ref<GameObject> ball_;
    int lookup_ = 0;
    Vec3 lastBall_{0};
};

}  // namespace hf::content
