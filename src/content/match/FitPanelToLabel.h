#pragma once
// Keeps a panel's back around its label, whatever the text and the language: the tutorial's lines
// are one to three lines long and of very different widths in English, German and Spanish. An
// empty label has no panel.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace hf {
class Image;
class Label;
}  // namespace hf

namespace hf::content {

class FitPanelToLabel : public BehaviourOf<FitPanelToLabel> {
public:
    Ref<Image> back;
    Ref<Label> label;
    Vec2 padding{48, 28};  // units around the text, both sides together
    Vec2 least{320, 72};   // the smallest the panel gets

    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override { v(back), v(label); }
};

}  // namespace hf::content
