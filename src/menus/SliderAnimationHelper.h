#pragma once
// Lets an animation clip drive a slider: the clip animates `value`, and each new value is passed on
// to the slider of the same object.
#include "platform/core/Behaviour.h"

namespace hf {

class Slider;

class SliderAnimationHelper : public BehaviourOf<SliderAnimationHelper> {
public:
    float value = 0;
    float oldValue = 0;  // the value last passed on
    Ref<Slider> slider;

    void Awake() override;
    void Update() override;
    void VisitRefs(RefVisitor& v) override { v(slider); }
};

}  // namespace hf
