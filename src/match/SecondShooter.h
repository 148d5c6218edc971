#pragma once
// What the match knows of a second shooter on the court, the rival or the versus opponent: its
// counters, which the fire and versus scoring rules read and write, and the calls the match makes
// on it. The classes themselves live with the players; the match needs nothing more of them.
#include "platform/core/Behaviour.h"

#include <memory>
#include <vector>

namespace hf {

class Material;

class SecondShooter : public Behaviour {
public:
    int score = 0;
    int fireMode = 0;  // 0 none, 1 fire, 2 super fire
    int level = 0;
    float levelCounter = 0;
    // Its own colours: materials that replace those of the same name on its copy of the player's
    // figure (the scene gives them, so that the two figures are told apart).
    std::vector<std::shared_ptr<Material>> kit;

    // The ball in its hands, or the last it threw until the next is in its hands; none before play.
    virtual GameObject* CurrentBall() const { return nullptr; }

    // Puts the shooter into play with a ball in its hands.
    virtual void ResetGame() {}
    // Takes the shooter off the court at the end of the game.
    virtual void GameOver() {}
    // The outcome of one of its balls as the ball behaviour judged it: the rival scores its own;
    // the opponent's outcomes come from its driver instead, so it ignores these.
    virtual void ShootEnd(int /*sec*/, bool /*clean*/, bool /*pano*/) {}
};

}  // namespace hf
