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
};

constexpr Recipe kRecipes[] = {
    {kFloorBounce, recipes::FloorBounce}, {kRimHit, recipes::RimHit},       {kBoardHit, recipes::BoardHit},     {kFenceHit, recipes::FenceHit},
    {kSwish, recipes::Swish},             {kShot, recipes::Shot},           {kCrowd, recipes::Crowd},           {kCheer, recipes::Cheer},
    {kFireLoop, recipes::FireLoop},       {kFireStart, recipes::FireStart}, {kStarsLoop, recipes::StarsLoop},   {kBonusAppear, recipes::BonusAppear},
    {kBonus, recipes::Bonus},             {kClockTick, recipes::ClockTick}, {kHorn, recipes::Horn},             {kWhistle, recipes::Whistle},
    {kClick, recipes::Click},             {kTada, recipes::Tada},           {kBeep, recipes::Beep},             {kAlert, recipes::Alert},
    {kWarning, recipes::Warning},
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
        Resources::Register<AudioClip>(path, [path, make = r.make] {
            return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), kRate, make());
        });
    }
}

}  // namespace hf::content::sounds
