/*
 * Each frame compares the animated number with the last one sent, and sets the slider only when
 * they differ.
 */
#include "menus/SliderAnimationHelper.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"

namespace hf {

void SliderAnimationHelper::Awake() { slider = gameObject()->GetComponent<Slider>(); }

void SliderAnimationHelper::Update() {
    Slider* s = slider.Get();
    if (!s || value == oldValue) return;
    s->SetValue(value);
    oldValue = value;
}

}  // namespace hf
