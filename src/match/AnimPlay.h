#pragma once
// Plays a clip on real time, so that a hint keeps moving while the game's time scale is 0. The
// routine owns the clip's time: the player's own clock is held (speed 0) and the pose is sampled
// at the end of each frame. One flag is shared by every routine: Stop ends them all at their next
// step, and a clip played once that reaches its end does the same.
#include "platform/anim/Animation.h"
#include "platform/core/Routine.h"

#include <string>

namespace hf {

class AnimPlay {
public:
    // Start the returned routine on a behaviour of your own (it dies with that behaviour).
    static Routine Play(Ref<Animation> animation, std::string clipName, WrapMode wrapMode);
    static void Stop() { isPlaying = false; }

    static inline bool isPlaying = true;
};

}  // namespace hf
