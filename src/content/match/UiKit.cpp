#include "content/match/UiKit.h"

namespace hf::content::ui {
namespace {
// Units kept clear between a button's caption and its edges: a longer translation is drawn smaller.
constexpr float kCaptionInset = 6;
}  // namespace

GameObject& Node(GameObject* parent, const std::string& name, Vec2 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    return *o;
}

Label& MakeLabel(GameObject* parent, const std::string& name, Vec2 at, const std::string& text, float size, Color color, bool bold) {
    auto* label = Node(parent, name, at).AddComponent<Label>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->style = bold ? FontStyle::Bold : FontStyle::Regular;
    return *label;
}

Label& Keyed(Label& label, const std::string& key) {
    label.SetKey(key);
    return label;
}

Button& Keyed(Button& button, const std::string& key) {
    if (GameObject* text = button.gameObject()->FindChild("Text"))
        if (auto* label = text->GetComponent<Label>()) label->SetKey(key);
    return button;
}

Image& MakePanel(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    auto* image = Node(parent, name, at).AddComponent<Image>();
    image->size = size;
    image->color = color;
    return *image;
}

Button& MakeButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, Behaviour* target,
                   const std::string& operation, Color color) {
    GameObject& o = Node(parent, name, at);
    auto* back = o.AddComponent<Image>();
    back->size = size;
    back->color = color;
    back->depth = 1;
    auto* button = o.AddComponent<Button>();
    button->target = target;
    button->operation = operation;
    button->tintTarget = back;
    Label& label = MakeLabel(&o, "Text", {0, 0}, text, size.y * 0.45f, {1, 1, 1, 1}, true);
    label.depth = 2;
    label.maxWidth = size.x - 2 * kCaptionInset;
    return *button;
}

Slider& MakeBar(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color fill, bool vertical) {
    GameObject& o = Node(parent, name, at);
    auto* back = o.AddComponent<Image>();
    back->size = size;
    back->color = {0.05f, 0.06f, 0.09f, 0.75f};
    auto* slider = o.AddComponent<Slider>();
    slider->size = size;
    auto* fg = Node(&o, "Foreground").AddComponent<Image>();
    fg->size = size - Vec2(6, 6);
    fg->color = fill;
    fg->depth = 1;
    fg->fillDirection = vertical ? FillDirection::BottomToTop : FillDirection::LeftToRight;
    slider->foreground = fg;
    return *slider;
}

}  // namespace hf::content::ui
