#pragma once
// The lines under the items of the store pages, which follow the item shown: the ball's number in
// the catalogue and what it changes in a match, and the arena's name.
#include "platform/core/Behaviour.h"
#include "platform/ui/Label.h"

namespace hf::content::menus {

class BallPageCaptions : public BehaviourOf<BallPageCaptions> {
public:
    Ref<Label> counter;  // "4 / 22"
    Ref<Label> perk;     // empty for a ball that plays like any other
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override { v(counter), v(perk); }

private:
    int shown_ = -1;
};

class ArenaPageCaptions : public BehaviourOf<ArenaPageCaptions> {
public:
    Ref<Label> name;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override { v(name); }

private:
    int shown_ = -1;
};

// The text key of what ball `ball` changes in a match (the special balls of the match's rules), or
// null when it plays like any other.
const char* BallPerkKey(int ball);

}  // namespace hf::content::menus
