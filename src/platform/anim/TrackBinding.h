#pragma once
// What a player keeps for each track of its states from one frame to the next, so that a frame
// costs an evaluation and a write per track: the object the track's path led to, the property its
// name found, and where its keys were found last.
#include "platform/anim/AnimatedProperty.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <vector>

namespace hf {

class GameObject;

struct BoundTrack {
    Ref<GameObject> target;  // resolved from the track's path when first needed, and again if it goes away
    const AnimatedProperty* property = nullptr;
    std::size_t nextKey = 1;
};

struct StateBinding {
    std::vector<BoundTrack> tracks;
    unsigned propertyGeneration = 0;
};

// One property of one object to be written at the end of a sampling: the weighted sum of what the
// states playing give it (a stepped property: the value of the heaviest).
struct PendingWrite {
    GameObject* object = nullptr;
    const AnimatedProperty* property = nullptr;
    PropertyLanes sum{};
    float weight = 0;
    float heaviest = -1;
};

}  // namespace hf
