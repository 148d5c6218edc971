#pragma once
// The other player of a versus game: a figure with its own copy of the player's rig that throws at
// the same hoop but decides nothing. Where it stands and how it throws are given by its driver, and
// the outcome of each throw is reported to the match by the driver too (its balls, on the layer
// "OppBall", fly and bounce here but are not judged). The driver calls Init, places it with
// ballAngle and ballDistance, starts ShootAnim for each throw and ResetBall for the next ball.
#include "match/SecondShooter.h"
#include "players/ShooterRig.h"

#include <memory>

namespace hf {

class Material;

class Opponent : public ComponentOf<Opponent, SecondShooter> {
public:
    float ballAngle = 0;                              // degrees about the hoop of its spot
    float ballDistance = 0;                           // from the hoop
    std::shared_ptr<Material> _standardBallMaterial;  // the look of its balls

    void Init();
    void Intro(bool state);
    void ResetGame() override;
    void ResetBall();
    // The throw: the figure's motion, then the release half a second later. A throw of a ball that
    // has already left only moves the aim again.
    Routine ShootAnim(float size, float direction);
    void GameOver() override;

    const ShooterRig& rig() const { return rig_; }
    GameObject* CurrentBall() const override { return rig_.ball.Get(); }
    void VisitRefs(RefVisitor& v) override { rig_.Visit(v); }

private:
    void Shoot(float size, float direction);
    ShooterRig rig_;
};

}  // namespace hf
