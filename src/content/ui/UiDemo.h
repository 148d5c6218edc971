#pragma once
// "UiDemo": a scene that shows the UI toolkit at work: labels in the three languages with colour
// tags, the number formats, a slider, buttons bound to an operation with arguments, and widgets
// driven by a looping clip and a scale tween.
#include "platform/core/Behaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Slider.h"

namespace hf::content {

class UiDemoController : public BehaviourOf<UiDemoController> {
public:
    void VisitRefs(RefVisitor& v) override { v(pressedLabel), v(scoreLabel), v(clockLabel), v(sliderLabel), v(slider), v(badge); }
    const OperationTable& Operations() const override;

    Ref<Label> pressedLabel, scoreLabel, clockLabel, sliderLabel;
    Ref<Slider> slider;
    Ref<ScaleTween> badge;
    int lastPressed = 0;

    void OnPlayButtonClicked(int buttonIndex);
    void Start() override;
    void Update() override;
};

void RegisterUiDemoScene();
void BuildUiDemo();

}  // namespace hf::content
