#pragma once
// What the main camera shows of the match, measured on the scene's own meshes: how much of the ball
// the shooter's figure leaves visible, whether points lie on the screen, and at what angle the
// backboard's face is seen. Occlusion is found by casting rays from the camera's eye against every
// triangle of the figure, so a head, a shoulder or an arm in the way counts as it would on screen.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"

#include <vector>

namespace hf::test {

// The triangles of every mesh under `root` in world space, leaving out the objects under those in
// `skip` (the ball hangs in the figure's hand, and must not hide itself).
std::vector<Vec3> WorldTriangles(const GameObject& root, const std::vector<const GameObject*>& skip);

// The share (0 to 1) of the ball's disc, as the camera sees it, that no triangle covers: sample
// points spread over the disc, each tested with a ray from the eye to the ball's near surface.
float VisibleShareOfBall(const Camera& camera, Vec3 centre, float radius, const std::vector<Vec3>& triangles);

// True when no triangle lies between the eye and `point`.
bool SeenUncovered(const Camera& camera, Vec3 point, const std::vector<Vec3>& triangles);

// True when `world` lies in front of the camera and at least `margin` pixels inside the picture.
bool OnPicture(const Camera& camera, Vec3 world, int width, int height, float margin = 0);

// The backboard's face: its four corners, and the angle in degrees between its facing direction
// and the line from its centre to the eye (0 face-on, 90 edge-on; above 90 the eye is behind it).
std::vector<Vec3> BoardFaceCorners();
float BoardFaceAngle(const Camera& camera);

}  // namespace hf::test
