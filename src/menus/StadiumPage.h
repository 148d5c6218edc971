#pragma once
// The arena page of the main menu's store: one arena's picture at a time, previous and next buttons
// that wrap at both ends, and one action button that gets a locked arena for a rewarded advert,
// selects an unlocked one (the next match is played there), or shows that the arena shown is the
// one in use.
#include "menus/StoreButtonFace.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "state/Setting.h"

#include <cstdint>

namespace hf {

class StadiumPage : public BehaviourOf<StadiumPage> {
public:
    Ref<GameObject> stadiumImage;  // an image widget showing the arena's picture
    Ref<GameObject> stadiumLock;   // shown over a locked arena
    Ref<GameObject> buttonObject;  // the action button; its first child is the get marker
    StoreButtonFace getButtonSprite, selectButtonSprite, selectedButtonSprite;

    // The arena shown, kept for the whole run; every start of the page sets it to the current arena.
    static inline std::int32_t stadiumSelectionNum = 0;
    // The catalogue as it was when the page started.
    Setting::Catalogue storeStadiums;

    void Start() override;

    void ArenaNext();
    void ArenaPrev();
    void ChangeArena(bool reset);
    void StadiumBuyOrSelect();

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override { v(stadiumImage), v(stadiumLock), v(buttonObject); }
};

}  // namespace hf
