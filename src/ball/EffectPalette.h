#pragma once
// The colours of the swipe trail, the fire and the ball trails, in two palettes: the game's own,
// and one for red-green colour blindness, whose colours differ along the blue-yellow axis and in
// brightness (the Okabe-Ito set) so that fire, super fire and every trail stay told apart.
// The player's "ColourBlind" setting chooses; each effect reads the palette as it starts.
#include "platform/core/Math.h"

#include <array>

namespace hf {

struct EffectPalette {
    Vec4 swipeTrail;             // the finger's trail while swiping
    Vec4 fire, superFire;        // the fire's tint in fire mode 1 and 2
    std::array<Vec4, 6> trails;  // the ball trails Trail0 to Trail5

    // The palette the player chose.
    static const EffectPalette& Current();
};

inline constexpr EffectPalette kStandardPalette{
    {0.6f, 0.85f, 1, 1},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {{{0.18f, 0.25f, 0.1f, 0.6f},
      {0.24f, 0.16f, 0.13f, 0.6f},
      {0.4f, 0.25f, 0, 0.6f},
      {0.08f, 0.08f, 0.08f, 0.6f},
      {0.1f, 0.22f, 0.32f, 0.6f},
      {0.4f, 0, 0, 0.6f}}},
};

inline constexpr EffectPalette kColourBlindPalette{
    {0.94f, 0.89f, 0.26f, 1},        // yellow
    {0.6f, 0.5f, 0.16f, 0.5f},       // a yellow flame
    {0.22f, 0.42f, 0.75f, 0.5f},     // a blue flame: hotter, and never mistaken for the other
    {{{0.36f, 0.25f, 0, 0.6f},       // orange
      {0.14f, 0.29f, 0.37f, 0.6f},   // sky blue
      {0, 0.25f, 0.18f, 0.6f},       // bluish green
      {0.38f, 0.36f, 0.1f, 0.6f},    // yellow
      {0, 0.15f, 0.3f, 0.6f},        // blue
      {0.3f, 0.18f, 0.25f, 0.6f}}},  // reddish purple
};

}  // namespace hf
