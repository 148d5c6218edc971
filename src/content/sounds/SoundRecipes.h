#pragma once
// How each of the game's sounds is made (one function per sound, by kind: StruckSounds.cpp,
// AirSounds.cpp, ToneSounds.cpp). Each draws on its own seeded noise, so it is the same every time.
#include "content/sounds/Synth.h"

namespace hf::content::sounds::recipes {

synth::Buffer FloorBounce();
synth::Buffer RimHit();
synth::Buffer BoardHit();
synth::Buffer FenceHit();
synth::Buffer ClockTick();
synth::Buffer Click();
synth::Buffer Swish();
synth::Buffer Shot();
synth::Buffer Crowd();
synth::Buffer Cheer();
synth::Buffer FireLoop();
synth::Buffer FireStart();
synth::Buffer StarsLoop();
synth::Buffer BonusAppear();
synth::Buffer Bonus();
synth::Buffer Horn();
synth::Buffer Whistle();
synth::Buffer Tada();
synth::Buffer Beep();
synth::Buffer Alert();
synth::Buffer Warning();

}  // namespace hf::content::sounds::recipes
