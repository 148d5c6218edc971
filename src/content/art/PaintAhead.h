#pragma once
// Pictures painted on other threads as soon as a scene shows them, so that most are ready by the
// time its first frame draws them. Only a run that draws turns this on: a headless run paints
// nothing until something asks for the pixels.
#include "platform/core/EngineSystem.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>

namespace hf {
class Engine;
}

namespace hf::content::art {

// On: a worker starts painting what is queued. Off: the queue is dropped and the worker joined
// (what it was painting is finished first); a picture left unpainted is painted when first asked for.
void SetPaintAhead(bool on);
bool PaintAheadOn();
// Queues `t` to be painted ahead, when that is on.
void PaintAhead(const std::shared_ptr<const Texture>& t);

// Queues the unpainted pictures of every renderer now shown. A picture that is made but never
// shown (an arena kept inactive) is not painted.
void PaintAheadShown();

// Looks at what is shown after each scene load: once before the first frame's behaviours start,
// once after (when they have switched on what they show), before the renderer draws. Add it to
// the engine before the renderer.
class PaintAheadSystem final : public EngineSystem {
public:
    explicit PaintAheadSystem(Engine& engine) : engine_(engine) {}
    void PollInput() override { Look(); }
    void Render() override { Look(); }

private:
    void Look();
    Engine& engine_;
    std::int64_t loadSeen_ = -1;
    int looks_ = 0;
};

// The cores this process may run on (its affinity), at least 1.
int UsableCores();

}  // namespace hf::content::art
