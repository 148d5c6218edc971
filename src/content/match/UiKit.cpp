/*
 * Makes the HUD's widgets in code: each maker creates an object through Node, adds its component,
 * fills in the fields and returns a reference, so that the caller can go on to set depth, texture
 * or pivot. Places are measured from the centre of the screen until AnchorToEdge turns one into an
 * offset from a side. That offset comes from the object's present local position, so an object has
 * to be placed before it is anchored.
 */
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

namespace {
// The screen the HUD's places are given on, in units: the virtual screen of a 16:9 window.
constexpr Vec2 kLayoutHalf{640, 360};

// Gives a side's own point measured from the centre, with y upwards: TopLeft is (-640, 360).
Vec2 SidePoint(AnchorSide side) {
    switch (side) {
        case AnchorSide::Center: return {0, 0};
        case AnchorSide::Top: return {0, kLayoutHalf.y};
        case AnchorSide::Bottom: return {0, -kLayoutHalf.y};
        case AnchorSide::Left: return {-kLayoutHalf.x, 0};
        case AnchorSide::Right: return {kLayoutHalf.x, 0};
        case AnchorSide::TopLeft: return {-kLayoutHalf.x, kLayoutHalf.y};
        case AnchorSide::TopRight: return {kLayoutHalf.x, kLayoutHalf.y};
        case AnchorSide::BottomLeft: return {-kLayoutHalf.x, -kLayoutHalf.y};
        case AnchorSide::BottomRight: return {kLayoutHalf.x, -kLayoutHalf.y};
    }
    return {0, 0};
}
}  // namespace

Anchor& AnchorToEdge(GameObject& o, AnchorSide side) {
    const Vec3 at = o.transform().localPosition();
    // An anchor already on the object is used again, so anchoring twice changes the side instead
    // of leaving two anchors on one object.
    auto* anchor = o.GetComponent<Anchor>();
    if (!anchor) anchor = o.AddComponent<Anchor>();
    anchor->side = side;
    // An object at (-600, -40) held to Left gets the offset (-600, -40) - (-640, 0) = (40, -40):
    // 40 units in from the left edge.
    anchor->offset = Vec2{at.x, at.y} - SidePoint(side);
    anchor->Apply();
    return *anchor;
}

// Top, Bottom and Center lie on the mirror's axis and come back unchanged.
AnchorSide Mirrored(AnchorSide side) {
    switch (side) {
        case AnchorSide::Left: return AnchorSide::Right;
        case AnchorSide::Right: return AnchorSide::Left;
        case AnchorSide::TopLeft: return AnchorSide::TopRight;
        case AnchorSide::TopRight: return AnchorSide::TopLeft;
        case AnchorSide::BottomLeft: return AnchorSide::BottomRight;
        case AnchorSide::BottomRight: return AnchorSide::BottomLeft;
        default: return side;
    }
}

void MirrorAnchor(Anchor& anchor) {
    anchor.side = Mirrored(anchor.side);
    // Side and offset have to flip together: Left with (40, -40) becomes Right with (-40, -40),
    // which moves x from -600 to 600 on the layout screen.
    anchor.offset.x = -anchor.offset.x;
    anchor.Apply();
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
    // The caption is found by the child name "Text" that MakeButton gives it; a button without
    // such a child is left as it was.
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
    // The back is at depth 1 and the caption at 2, so a caller that raises the button over other
    // panels has to raise both.
    back->depth = 1;
    auto* button = o.AddComponent<Button>();
    button->target = target;
    button->operation = operation;
    button->tintTarget = back;
    // The caption's size follows the button's height: a button 60 units high gets 27.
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
    // The slider shares its object with the dark back, so looking for an Image on that object
    // finds the back; the moving fill is reached through the slider's foreground.
    auto* slider = o.AddComponent<Slider>();
    slider->size = size;
    auto* fg = Node(&o, "Foreground").AddComponent<Image>();
    // Leaves 3 units of the back showing on each side: a bar of 480 x 10 has a fill of 474 x 4.
    fg->size = size - Vec2(6, 6);
    fg->color = fill;
    fg->depth = 1;
    fg->fillDirection = vertical ? FillDirection::BottomToTop : FillDirection::LeftToRight;
    slider->foreground = fg;
    return *slider;
}

}  // namespace hf::content::ui
