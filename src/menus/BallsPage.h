#pragma once
// The ball page of the main menu's store: one ball of the catalogue at a time on a turning display
// ball, previous and next buttons that wrap at both ends, and one action button that gets a locked
// ball for a rewarded advert, selects an unlocked one, or shows that the ball shown is the one in use.
// The display ball is a 3D object of the menu's scene: the page shows it while the page is open.
#include "menus/StoreButtonFace.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "state/Setting.h"

#include <cstdint>

namespace hf {

class BallsPage : public BehaviourOf<BallsPage> {
public:
    Ref<GameObject> ball;          // the display ball; its renderer's shared material shows the ball
    Ref<GameObject> ballLock;      // shown over a locked ball
    Ref<GameObject> buttonObject;  // the action button; its first child is the get marker
    StoreButtonFace getButtonSprite, selectButtonSprite, selectedButtonSprite;

    // The ball shown, kept for the whole run; every start of the page sets it to the current ball.
    static inline std::int32_t ballselectionNum = 0;
    // The catalogue as it was when the page started.
    Setting::Catalogue storeBall;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void BallNext();
    void BallPrev();
    void ChangeBall(bool reset);
    void BallIsSelected();
    // Grants ball `no` outright; nothing in the page calls it.
    void BallBuy(std::int32_t no, bool fromStart);

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override { v(ball), v(ballLock), v(buttonObject); }
};

}  // namespace hf
