// The tutorial's steps and the tournament's chain of levels come with those features. Until then a
// match never enters them: the scene carries no tutorial overlay (so a pending tutorial is not
// started) and the command line refuses the tournament. Reaching one anyway is a fault of the scene,
// and says so.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"

#include "platform/core/Log.h"

namespace hf {

void GameScript::Tutorial(int no, int state) { Log::Error("tutorial step {} ({}) reached, but the tutorial is not built", no, state); }
void GameScript::TutorialTouchBegan() { Log::Error("a tutorial touch reached a match without the tutorial"); }
void GameScript::Tournament() { Log::Error("the tournament is not built; this match cannot start"); }

}  // namespace hf
