/*
 * Reads the setting at each call and returns a shared constant palette.
 */
#include "ball/EffectPalette.h"

#include "state/PlayerSettings.h"

namespace hf {

const EffectPalette& EffectPalette::Current() { return PlayerSettings::Current().colourBlind ? kColourBlindPalette : kStandardPalette; }

}  // namespace hf
