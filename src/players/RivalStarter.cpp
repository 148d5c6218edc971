#include "players/RivalStarter.h"

#include "match/GameScript.h"
#include "players/Obstacle.h"
#include "state/Setting.h"

namespace hf {

void RivalStarter::VisitRefs(RefVisitor& v) {
    v(rival);
    v(game);
}

void RivalStarter::Start() {
    if (Obstacle* r = rival.Get()) r->Init();
}

void RivalStarter::Update() {
    Obstacle* r = rival.Get();
    GameScript* g = game.Get();
    if (!r || !g) return;
    // A game that ended and goes on (an extra ball or extra time) finds the rival's cycle stopped,
    // as every game end stops it: it throws again with the next ball.
    if (playing_ && ended_ && !Setting::gameEnded) r->ResetBall();
    ended_ = Setting::gameEnded;
    if (playing_ || g->gameIntro || Setting::gameEnded) return;
    playing_ = true;
    r->ResetGame();
}

}  // namespace hf
