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
    if (playing_ || !r || !g || g->gameIntro || Setting::gameEnded) return;
    playing_ = true;
    r->ResetGame();
}

}  // namespace hf
