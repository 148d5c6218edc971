/*
 * Ties each sound's resource path to its recipe and its length in one table, which both functions
 * read. RegisterSounds gives Resources a loader per row that builds an AudioClip from the length
 * and the recipe, while MakeSound looks the path up and runs the recipe at once.
 */
#include "content/sounds/GameSounds.h"

#include "content/sounds/SoundNames.h"
#include "content/sounds/SoundRecipes.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

namespace hf::content::sounds {
using synth::Buffer;
using synth::kRate;

namespace {
struct Recipe {
    std::string_view path;
    Buffer (*make)();
    float seconds;  // what `make` gives; known up front, so that a clip needs no synthesis to be played silently
};

// The seconds must match the buffer a recipe returns, not the one it starts with: StarsLoop fills
// 4.3 s, MakeLoop cuts off 0.3 s, so its row says 4.0.
constexpr Recipe kRecipes[] = {
    {kFloorBounce, recipes::FloorBounce, 0.45f},
    {kRimHit, recipes::RimHit, 1.8f},
    {kBoardHit, recipes::BoardHit, 0.55f},
    {kFenceHit, recipes::FenceHit, 0.7f},
    {kSwish, recipes::Swish, 0.55f},
    {kShot, recipes::Shot, 0.4f},
    {kCrowd, recipes::Crowd, 8.0f},
    {kCheer, recipes::Cheer, 3.2f},
    {kFireLoop, recipes::FireLoop, 4.0f},
    {kFireStart, recipes::FireStart, 1.3f},
    {kStarsLoop, recipes::StarsLoop, 4.0f},
    {kBonusAppear, recipes::BonusAppear, 0.9f},
    {kBonus, recipes::Bonus, 1.1f},
    {kClockTick, recipes::ClockTick, 0.12f},
    {kHorn, recipes::Horn, 1.7f},
    {kWhistle, recipes::Whistle, 0.7f},
    {kClick, recipes::Click, 0.06f},
    {kTada, recipes::Tada, 1.6f},
    {kBeep, recipes::Beep, 0.17f},
    {kAlert, recipes::Alert, 0.31f},
    {kWarning, recipes::Warning, 0.46f},
};
static_assert(std::size(kRecipes) == kAll.size(), "every sound name has a recipe");
}  // namespace

Buffer MakeSound(std::string_view path) {
    for (const Recipe& r : kRecipes)
        if (r.path == path) return r.make();
    return {};
}

void RegisterSounds() {
    for (const Recipe& r : kRecipes) {
        const std::string path(r.path);
        Resources::Register<AudioClip>(path, [path, make = r.make, seconds = r.seconds] {
            // The clip is named by the last part of its path, "Sounds/rim" giving "rim"; without a
            // slash, npos + 1 wraps to 0 and the whole path is kept.
            return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), kRate, synth::SamplesFor(seconds), make);
        });
    }
}

}  // namespace hf::content::sounds
