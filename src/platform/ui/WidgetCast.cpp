/*
 * Finds widgets among an object's components, trying the exact known types first and a
 * dynamic_cast last; FirstWidget runs AsWidget over the components in their stored order.
 */
#include "platform/ui/WidgetCast.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <typeinfo>

namespace hf {

Widget* AsWidget(Component* c) {
    if (c->isBehaviour()) return nullptr;
    // The same name means the same type; a name not listed here still gets the cast.
    const char* type = typeid(*c).name();
    // Pointers are compared here, not text, so a type whose name is stored twice may miss and is
    // then resolved by the dynamic_cast.
    if (type == typeid(Label).name()) return static_cast<Label*>(c);
    if (type == typeid(Sprite).name()) return static_cast<Sprite*>(c);
    if (type == typeid(Image).name()) return static_cast<Image*>(c);
    if (type == typeid(Button).name()) return static_cast<Button*>(c);
    if (type == typeid(Slider).name()) return static_cast<Slider*>(c);
    return dynamic_cast<Widget*>(c);
}

Widget* FirstWidget(const GameObject& o) {
    for (const auto& c : o.components())
        if (Widget* w = AsWidget(c.get()); w && !c->isDestroyed()) return w;
    return nullptr;
}

}  // namespace hf
