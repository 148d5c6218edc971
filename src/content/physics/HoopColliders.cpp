#include "content/physics/HoopColliders.h"

#include "content/CourtLayout.h"
#include "content/physics/CourtMaterials.h"
#include "content/physics/NetDamper.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"

#include <cmath>

namespace hf::content {
namespace {

// The rim's ring of spheres: enough that neighbours overlap (a ball rolling round the rim meets no
// gaps), few enough to stay cheap. 2π·0.23 / 40 = 3.6 cm between centres, for 3.6 cm spheres.
constexpr int kRimSpheres = 40;

// A direct child by name, or a new one at `courtPoint` (in the root's space).
GameObject& Part(GameObject& root, const char* name, Vec3 courtPoint) {
    if (GameObject* existing = root.FindChild(name)) return *existing;
    GameObject* part = GameObject::Create(name, &root);
    part->transform().SetLocalPosition(courtPoint);
    return *part;
}

// Where a court point and a court size fall in a part's own space.
struct Placement {
    Vec3 centre;
    Vec3 size;
};
Placement Place(const GameObject& root, const GameObject& part, Vec3 courtPoint, Vec3 courtSize = Vec3(0)) {
    const Vec3 world = root.transform().TransformPoint(courtPoint);
    const Vec3 scale = part.transform().lossyScale() / root.transform().lossyScale();
    return {part.transform().InverseTransformPoint(world), courtSize / glm::abs(scale)};
}

template <class T, class... Args> T& AddCollider(GameObject& o, const PhysicMaterial& m, Args&&... args) {
    T& c = *o.AddComponent<T>(std::forward<Args>(args)...);
    c.SetMaterial(m);
    return c;
}

void AddBox(GameObject& root, GameObject& part, const PhysicMaterial& m, Vec3 courtCentre, Vec3 courtSize, bool trigger = false) {
    const Placement p = Place(root, part, courtCentre, courtSize);
    BoxCollider& box = AddCollider<BoxCollider>(part, m, p.size);
    box.SetCenter(p.centre);
    box.SetTrigger(trigger);
}

}  // namespace

void AddHoopColliders(GameObject& hoop) {
    using namespace court;
    const Vec3 boardCentre{0, kBoardBottomY + 0.5f * kBoardHeight, kBoardFrontZ + 0.5f * kBoardThickness};
    GameObject& pano = Part(hoop, "pano", boardCentre);
    AddBox(hoop, pano, BoardMaterial(), boardCentre, {kBoardWidth, kBoardHeight, kBoardThickness});

    GameObject& pota = Part(hoop, "pota", kRimCentre);
    const float sphereRadius = kRimTube * Place(hoop, pota, Vec3(0), Vec3(1)).size.x;
    for (int i = 0; i < kRimSpheres; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRimSpheres;
        const Vec3 at = kRimCentre + Vec3(std::cos(a) * kRimRadius, 0, std::sin(a) * kRimRadius);
        SphereCollider& s = AddCollider<SphereCollider>(pota, RimMaterial(), sphereRadius);
        s.SetCenter(Place(hoop, pota, at).centre);
    }
    // The bracket from the back of the ring to the board.
    const float bracketFrom = kRimCentre.z + kRimRadius + kRimTube;
    AddBox(hoop, pota, RimMaterial(), {0, kRimCentre.y - 0.01f, 0.5f * (bracketFrom + kBoardFrontZ)},
           {0.12f, 0.03f, kBoardFrontZ - bracketFrom});

    // The basket volume; its object stands at the volume's centre, as the ball compares heights
    // with it (entered from above, left downward).
    const Vec3 targetCentre{kRimCentre.x, 0.5f * (kTargetTopY + kTargetBottomY), kRimCentre.z};
    GameObject& target = Part(hoop, "BasketTarget", targetCentre);
    AddBox(hoop, target, PhysicMaterial{}, targetCentre, {2 * kTargetRadius, kTargetTopY - kTargetBottomY, 2 * kTargetRadius}, true);

    const float netInner = kRimRadius - kRimTube;
    const Vec3 netCentre{kRimCentre.x, kRimCentre.y - 0.5f * kNetLength, kRimCentre.z};
    GameObject& net = Part(hoop, "Net", netCentre);
    AddBox(hoop, net, PhysicMaterial{}, netCentre, {2 * netInner, kNetLength, 2 * netInner}, true);
    if (!net.GetComponent<NetDamper>()) net.AddComponent<NetDamper>();

    // The post behind the board and the arm that holds the board.
    const float postTop = kBoardBottomY + 0.5f * kBoardHeight;
    GameObject& post = Part(hoop, "Post", {0, 0.5f * postTop, kPostZ});
    AddBox(hoop, post, PostMaterial(), {0, 0.5f * postTop, kPostZ}, {0.2f, postTop, 0.2f});
    const float armFrom = kBoardFrontZ + kBoardThickness;
    AddBox(hoop, post, PostMaterial(), {0, postTop - 0.2f, 0.5f * (armFrom + kPostZ - 0.1f)}, {0.12f, 0.12f, kPostZ - 0.1f - armFrom});
}

void AddArenaColliders(GameObject& arena) {
    using namespace court;
    constexpr float kSlab = 1.0f;    // thick enough that nothing tunnels through it
    constexpr float kMargin = 2.0f;  // the floor runs on beyond the fence
    constexpr float kFenceHeight = 4.0f;
    constexpr float kFenceThickness = 0.1f;
    const float width = 2 * kCourtHalfWidth;
    const float length = kCourtBackZ - kCourtFrontZ;
    const float midZ = 0.5f * (kCourtBackZ + kCourtFrontZ);

    const Vec3 floorCentre{0, kFloorY - 0.5f * kSlab, midZ};
    GameObject& floor = Part(arena, "Floor", {0, kFloorY, midZ});
    AddBox(arena, floor, FloorMaterial(), floorCentre, {width + 2 * kMargin, kSlab, length + 2 * kMargin});

    GameObject& fence = Part(arena, "tel_orguler", Vec3(0));
    const float y = kFloorY + 0.5f * kFenceHeight;
    const float t = kFenceThickness;
    AddBox(arena, fence, FenceMaterial(), {0, y, kCourtBackZ + 0.5f * t}, {width, kFenceHeight, t});
    AddBox(arena, fence, FenceMaterial(), {0, y, kCourtFrontZ - 0.5f * t}, {width, kFenceHeight, t});
    AddBox(arena, fence, FenceMaterial(), {-kCourtHalfWidth - 0.5f * t, y, midZ}, {t, kFenceHeight, length});
    AddBox(arena, fence, FenceMaterial(), {kCourtHalfWidth + 0.5f * t, y, midZ}, {t, kFenceHeight, length});
}

void AddBallBody(GameObject& ball, int layer) {
    ball.SetLayer(layer);
    AddCollider<SphereCollider>(ball, BallMaterial(), court::kBallRadius);
    Rigidbody& body = *ball.AddComponent<Rigidbody>();
    body.SetMass(kBallMass);
    body.SetKinematic(true);
}

}  // namespace hf::content
