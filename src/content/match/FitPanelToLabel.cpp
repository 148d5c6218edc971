#include "content/match/FitPanelToLabel.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace hf::content {

void FitPanelToLabel::LateUpdate() {
    Image* b = back.Get();
    const Label* l = label.Get();
    if (!b || !l) return;
    const Vec2 text = l->LayoutSize();
    // A label with nothing to say leaves no empty plate behind.
    if (text.x <= 0) {
        b->size = {0, 0};
        return;
    }
    b->size = {std::max(least.x, text.x + padding.x), std::max(least.y, text.y + padding.y)};
}

}  // namespace hf::content
