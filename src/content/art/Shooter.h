#pragma once
// The shooter: an articulated figure of rigid parts hung on named bones (no skinning), posed by
// default holding the ball in front of the chest. The figure faces +z with its right hand at +x;
// "Player" stands with its feet at its own origin. The bones' names and their chain from the pelvis
// to the right palm are what the game and the animation clips look up.
#include "platform/core/Math.h"

#include <memory>
#include <vector>

namespace hf {
class GameObject;
class Material;
}

namespace hf::content {

struct ShooterLook {
    int jersey = 0xC8202E;
    int trim = 0xF4F4F4;
    int shorts = 0xC8202E;
    int skin = 0x8D5A3B;
    int hair = 0x1A1210;
    int shoes = 0xF2F2F2;
    int number = 7;
};

// The figure's kit, the materials named "Jersey" and "Shorts": a copy of the figure dressed in another
// look takes these in place of its own.
std::vector<std::shared_ptr<Material>> ShooterKit(const ShooterLook& look);

// Builds "Player" under `parent` and returns it.
GameObject& BuildShooter(GameObject& parent, const ShooterLook& look = {});

// The bone chain from the pelvis to the right palm, in order (each the child of the one before).
inline constexpr const char* kHandPath[] = {"Base HumanPelvis",    "Base HumanSpine1",   "Base HumanSpine2",
                                            "Base HumanSpine3",    "Base HumanRibcage",  "Base HumanRCollarbone",
                                            "Base HumanRUpperarm", "Base HumanRForearm", "Base HumanRPalm"};

}  // namespace hf::content
