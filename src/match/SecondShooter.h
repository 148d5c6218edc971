#pragma once
// What the match knows of a second shooter on the court, the rival or the versus opponent: its
// counters, which the fire and versus scoring rules read and write, and the calls the match makes
// on it. The classes themselves live with the players; the match needs nothing more of them.
#include "platform/core/Behaviour.h"

namespace hf {

class SecondShooter : public Behaviour {
public:
    int score = 0;
    int fireMode = 0;  // 0 none, 1 fire, 2 super fire
    int level = 0;
    float levelCounter = 0;

    // Puts the shooter into play with a ball in its hands.
    virtual void ResetGame() {}
    // Takes the shooter off the court at the end of the game.
    virtual void GameOver() {}
    // The outcome of one of its balls as the ball behaviour judged it: the rival scores its own;
    // the opponent's outcomes come from its driver instead, so it ignores these.
    virtual void ShootEnd(int /*sec*/, bool /*clean*/, bool /*pano*/) {}
};

}  // namespace hf
