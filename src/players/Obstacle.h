#pragma once
// The rival: a computer shooter with its own copy of the player's rig and figure that shares the
// hoop and throws by itself, one ball every 2 to 2.5 s from a new random spot, until the game ends.
// Its balls carry the layer "ObsBall" and report here; it keeps its own score, energy level and
// streaks, fights the player for the fire, shakes the camera on its clean baskets and can take the
// bonus lit on the board. Whoever adds one sets the match's `obstacle`, calls Init once, then
// ResetGame when play begins.
#include "match/SecondShooter.h"
#include "players/ShooterRig.h"

namespace hf {

class GameScript;

class Obstacle : public ComponentOf<Obstacle, SecondShooter> {
public:
    Obstacle() { level = 1; }

    Ref<GameScript> gameScript;
    int currentBall = 0;  // the rival's ball: its look, and the special rules of balls 18 and 19
    float ballDistance = 0;
    int basketCounter = 0;  // baskets in a row
    int fireCounter = 0;    // clean baskets in a row

    void Init();
    void Intro(bool state);
    void ResetGame() override;
    void ResetBall();
    void ShootStart();
    void ShootEnd(int sec, bool clean, bool pano) override;
    float maxLevelCounter() const;
    void GameOver() override;

    const ShooterRig& rig() const { return rig_; }
    GameObject* CurrentBall() const override { return rig_.ball.Get(); }
    bool isFlicked() const { return isFlicked_; }

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    Routine ShootAnim(float size, float direction);
    void Shoot(float size, float direction);

    ShooterRig rig_;
    bool isFlicked_ = false;
};

}  // namespace hf
