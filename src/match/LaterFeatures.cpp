// The tournament's chain of levels comes with that feature. Until then a match never enters it: the
// command line refuses the tournament. Reaching it anyway is a fault of the scene, and says so.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "platform/core/Log.h"

namespace hf {

void GameScript::Tournament() { Log::Error("the tournament is not built; this match cannot start"); }

}  // namespace hf
