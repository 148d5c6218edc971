#include "platform/ui/WidgetCast.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace hf {

Widget* AsWidget(Component* c) {
    // A behaviour is never a widget: passed over without a cast.
    return c->isBehaviour() ? nullptr : dynamic_cast<Widget*>(c);
}

Widget* FirstWidget(const GameObject& o) {
    for (const auto& c : o.components())
        if (Widget* w = AsWidget(c.get()); w && !c->isDestroyed()) return w;
    return nullptr;
}

}  // namespace hf
