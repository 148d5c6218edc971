#pragma once
// Keeps its object at a side or corner of the virtual screen (plus an offset in units), whatever the
// window's aspect: a HUD corner stays in its corner. Its parent is expected at the screen's centre.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hf {

enum class AnchorSide { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

class Anchor : public ComponentOf<Anchor> {
public:
    AnchorSide side = AnchorSide::Center;
    Vec2 offset{0};
    void Apply();  // moves the object now (the UI system does it every frame)

    void OnEnable() override;
    void OnDisable() override;
};

void ApplyAllAnchors();

}  // namespace hf
