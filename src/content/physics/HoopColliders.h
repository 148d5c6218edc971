#pragma once
// Colliders for the hoop and the arena, laid out from CourtLayout. Each function finds the parts by
// name among the root's children, creates those that are missing (placed at the part's centre), and
// adds the colliders to them, so the same call serves a bare demo and the finished art alike.
// Existing parts should not be rotated against their root: the colliders are placed by position and
// scale only.
namespace hf {
class GameObject;
}

namespace hf::content {

// Under a hoop root standing at the court's origin: "pano" (backboard box), "pota" (the rim as a ring
// of small touching spheres and the bracket to the board), "BasketTarget" (the basket trigger just
// below the rim), "Net" (a trigger that softly slows a ball passing through it) and "Post".
void AddHoopColliders(GameObject& hoopRoot);

// Under an arena root at the court's origin: "Floor" (a thick slab with its top at floor level) and
// the fence "tel_orguler" (four walls around the playing area, as one compound on the first child of
// that name).
void AddArenaColliders(GameObject& arenaRoot);

// A ball's body: a sphere collider of the court's ball radius and a kinematic rigidbody (a ball waits
// in the hand until it is thrown), on the given layer.
void AddBallBody(GameObject& ball, int layer);

}  // namespace hf::content
