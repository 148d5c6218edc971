#pragma once
// The arenas: 0 an indoor hall with a wooden court and stands of crowd, 1 a street court at dusk
// behind a wire fence, 2 a big stadium under floodlights, and 3 the plain practice gym that a game
// scene started directly plays in. Each has its court lines, lights, crowd strips ("Crowd"), the
// floor "Floor" and, where it has a fence, the fence pieces "tel_orguler". Pictures are painted the
// first time they are drawn.
#include "platform/core/Component.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"

#include <memory>

#include <string>

namespace hf {
class GameObject;
}

namespace hf::content {

inline constexpr int kArenaCount = 4;

// The arena's root (named "Arena<index>"), built under `parent`.
GameObject& BuildArena(int index, GameObject& parent);
// The arena's floor picture (1024 x 1024), shared while anything holds it.
std::shared_ptr<Texture> ArenaFloorTexture(int index);
// The arena's picture for the store page (indices 0..2), 512 x 288.
std::shared_ptr<Texture> PaintArenaPicture(int index);
// "Assets/Courts/Court1" .. "Court3".
void RegisterCourtPictures();

// The sky, ambient light and fog of an arena: applied when its arena becomes active, so that the
// arena the match switches on brings its own atmosphere.
class ArenaAtmosphere final : public ComponentOf<ArenaAtmosphere> {
public:
    Environment environment;
    void OnEnable() override { Environment::Current() = environment; }
};

}  // namespace hf::content
