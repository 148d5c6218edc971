#pragma once
// The copies a second shooter plays with, and the moves the rival and the versus opponent share:
// a copy of the player's rig and figure, the template ball taken from the figure's hand, the intro
// pose, a spot in front of the hoop, a new ball in the hand, and the launch of a throw.
#include "platform/core/GameObject.h"

#include <memory>
#include <vector>

#include <string_view>

namespace hf {

class Material;

struct ShooterRig {
    Ref<GameObject> mainContainer, player, tmpBall, ball, playerMesh, container;
    Ref<GameObject> containerTarget, ballStart, ballTarget;

    // Copies "MainContainer", "ContainerTarget" and "Player" from the scene and takes the template ball
    // from the copy's hand onto `ballLayer`, parked out of view. `meshChild` names the child of the
    // figure kept as its mesh; the `kit` replaces the figure's materials of the same names. False,
    // with an error logged, when the scene lacks one of them.
    bool Copy(std::string_view ballLayer, std::string_view meshChild, const std::vector<std::shared_ptr<Material>>& kit = {});

    // The figure beside the hoop for the intro, holding a ball.
    void IntroPose();
    // The figure back in its rig for play, without a ball in its hands. Nothing before Copy.
    void IntoPlay();
    // The rig at `angle` degrees about the hoop, `distance` from it, facing it; the aim reset.
    void Place(float angle, float distance);
    // A new ball in the hand (one still held there is destroyed; a thrown one is left to itself).
    void NewBall();
    bool BallInHand() const;
    // Moves the aim by the throw and, while the ball is still held, launches it at the aim point
    // with the flight time of `distance`. False when the ball had already left.
    bool Launch(float size, float direction, float distance);
    // Removes the copies (the figure goes with the rig while it is in it).
    void Remove();
    void PlayClip(const char* clip);

    void Visit(RefVisitor& v);

private:
    GameObject* HeldCopyOfTemplate();
};

}  // namespace hf
