#include "match/AnimPlay.h"

#include "platform/core/Time.h"

namespace hf {

Routine AnimPlay::Play(Ref<Animation> animation, std::string clipName, WrapMode wrapMode) {
    Animation* player = animation.Get();
    AnimationState* state = player ? player->State(clipName) : nullptr;
    if (!state) co_return;
    isPlaying = true;
    float progress = 0;
    player->Play(clipName);
    state->speed = 0;
    state->wrapMode = wrapMode;
    float previous = Time::realtimeSinceStartup();
    while (isPlaying) {
        // The player may have gone with its object; the state is looked up again each step, as
        // adding a clip moves the states.
        player = animation.Get();
        state = player && !player->isDestroyed() ? player->State(clipName) : nullptr;
        if (!state) co_return;
        const float now = Time::realtimeSinceStartup();
        progress += now - previous;
        previous = now;
        const float length = state->length();
        state->SetNormalizedTime(length > 0 ? progress / length : 1);
        player->Sample();
        if (progress >= length) {
            if (wrapMode == WrapMode::Loop)
                progress = 0;
            else
                isPlaying = false;
        }
        co_await EndOfFrame{};
    }
    co_await NextFrame{};
}

}  // namespace hf
