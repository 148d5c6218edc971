#pragma once
// Where the player's ears are: put one on the camera. Spatial sources are heard relative to the
// first listener that takes part; with none, the ears stay at the world's origin looking down -z.
#include "platform/core/Component.h"

#include <vector>

namespace hf {

class AudioListener : public ComponentOf<AudioListener> {
public:
    AudioListener();
    AudioListener(const AudioListener& other);
    ~AudioListener() override;

    // The listener in use: the first one created that takes part, or null.
    static AudioListener* Current();

    // The whole game's volume, 0 to 1.
    static inline float volume = 1;
};

}  // namespace hf
