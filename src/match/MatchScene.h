#pragma once
// What the match's bodies share about the scene: the widgets, clips and effects they drive, and the
// game's number formats.
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Slider.h"

#include <string>

namespace hf {

// "{0:00000}" (the score), "{0:00}" (balls, counters), "{0:00}:{1:00}" (the clock), "{0:0.0}" (a rate).
inline std::string FormatScore(int v) { return FormatNumber("{0:00000}", v); }
inline std::string FormatCount(int v) { return FormatNumber("{0:00}", v); }
inline std::string FormatClock(int minutes, int seconds) { return FormatNumber("{0:00}:{1:00}", minutes, seconds); }
inline std::string FormatRate(float v) { return FormatNumber("{0:0.0}", v); }

inline Color AsColor(Vec4 c) { return {c.x, c.y, c.z, c.w}; }

// The intro's and end scene's placements are given with the hoop facing +z; this court's hoop faces
// -z, so they are turned half a turn about the hoop.
inline Vec3 SceneFrame(Vec3 p) { return {-p.x, p.y, -p.z}; }
inline float SceneHeading(float degrees) { return degrees >= 180 ? degrees - 180 : degrees + 180; }

// The label on the child `name` of `object`.
inline Label* FindLabel(const Ref<GameObject>& object, const char* name) {
    GameObject* o = object.Get();
    GameObject* child = o ? o->FindChild(name) : nullptr;
    return child ? child->GetComponent<Label>() : nullptr;
}

// The "_TintColor" of a particle system's material.
inline void SetParticleTint(ParticleSystem& ps, Vec4 tint) {
    if (ps.material) ps.material->SetColor("_TintColor", tint);
}

}  // namespace hf
