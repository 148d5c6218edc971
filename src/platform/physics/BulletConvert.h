#pragma once
// Conversions between the engine's glm types and Bullet's. Internal to the physics layer.
#include "platform/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace hf {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace hf
