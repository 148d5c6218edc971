#pragma once
// A slider or progress bar: a value from 0 to 1 shown as the fill amount of its foreground image.
// An interactive slider follows a finger dragged along it.
#include "platform/ui/Image.h"

#include <functional>

namespace hf {

class Slider : public ComponentOf<Slider, Widget> {
public:
    Slider() = default;
    void VisitRefs(RefVisitor& v) override { v(foreground); }

    Ref<Image> foreground;     // its fill shows the value
    int numberOfSteps = 0;     // above 1: the value snaps to that many evenly spaced stops
    bool interactive = false;  // takes taps and drags (and so blocks them)
    std::function<void(float)> onChange;

    float value() const { return value_; }
    void SetValue(float v);
    // A drag to this screen point (pixels).
    void DragTo(Vec2 point);

    void OnEnable() override;
    Slider* AsSlider() override { return this; }

private:
    float value_ = 0;
};

}  // namespace hf
