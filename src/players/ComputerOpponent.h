#pragma once
// The computer on the other side of a versus game. It plays as a person would with the same rules
// as the player: it picks its spot, aims for a moment, throws with an error that grows as its skill
// falls (the throw itself is the opponent's, with the same physics as every ball), watches its ball
// to tell a basket (clean, off the board, or off the rim) from a miss, and keeps its own streaks,
// fire, energy and score. It draws from a generator of its own, seeded once from the game's.
#include "players/VersusPeer.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace hf {

class BallScript;
class GameObject;
class Opponent;

class ComputerOpponent final : public VersusPeer {
public:
    // `opponent` is the figure it plays with: the computer watches the balls it throws.
    ComputerOpponent(float skill, Opponent& opponent);

    void Begin(const GameInfo& game) override;
    void Tell(const VersusEvent& event) override;
    void Poll(float now, std::vector<VersusEvent>& out) override;

private:
    struct InFlight {
        Ref<GameObject> ball;
        bool launched = false;
    };
    void PlanNextBall(float now, std::vector<VersusEvent>& out);
    void Judge(std::vector<VersusEvent>& out);
    VersusEvent Score(bool basket, bool clean, bool board);
    void Drain(float now);
    float Gaussian();

    float skill_;
    Ref<Opponent> opponent_;
    Random random_;
    int basePoints_ = 2;
    bool begun_ = false, timeUp_ = false, done_ = false;
    float nextPlaceAt_ = -1, throwAt_ = -1;
    float drainedAt_ = 0;
    std::vector<InFlight> inFlight_;
    // Its own counters, as the player's rules keep them.
    int score_ = 0, level_ = 1, fireMode_ = 0, basketCounter_ = 0, fireCounter_ = 0;
    float levelCounter_ = 0;
    float maxLevelBasket_ = 14;
};

}  // namespace hf
