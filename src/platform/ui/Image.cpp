/*
 * Draws textured or plain rectangles, cut down to a fill fraction, and atlas cells by name.
 * Image::Draw works for both widgets: it asks the virtual CurrentUv for the texture area and emits
 * one quad. Sprite overrides that and PixelSize to answer from its named cell, and leaves the
 * drawing to Image.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace hf {

Vec2 Image::PixelSize() const { return texture ? Vec2{static_cast<float>(texture->width), static_cast<float>(texture->height)} : size; }

void Image::MakePixelPerfect() {
    // One texel to one pixel at the transform's own scale of 1.
    size = PixelSize() / UiScreen::pixelsPerUnit();
}

void Image::Draw(OverlayBuilder& out) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    Rect r = ScreenRect();
    Vec4 t = CurrentUv();
    // Shrink the rect and its uv together from the far side of the fill.
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            r.width *= fill;
            t.z = t.x + (t.z - t.x) * fill;
            break;
        // The left edge moves before the width shrinks, since the move needs the full width. With
        // width 200 and fill 0.25, x moves by 150, the width becomes 50 and u runs from 0.75 to 1.
        case FillDirection::RightToLeft:
            r.x += r.width * (1 - fill);
            r.width *= fill;
            t.x = t.z - (t.z - t.x) * fill;
            break;
        // y grows upwards on screen while v grows downwards, so keeping the bottom edge means
        // raising the top v: fill 0.25 of v 0 to 1 keeps 0.75 to 1.
        case FillDirection::BottomToTop:
            r.height *= fill;
            t.y = t.w - (t.w - t.y) * fill;
            break;
        case FillDirection::TopToBottom:
            r.y += r.height * (1 - fill);
            r.height *= fill;
            t.w = t.y + (t.w - t.y) * fill;
            break;
    }
    out.Quad(r, t, color.Packed(), texture);
}

const SpriteAtlas::Cell* SpriteAtlas::Find(std::string_view name) const {
    auto it = cells.find(name);
    return it == cells.end() ? nullptr : &it->second;
}

void Sprite::SetSprite(std::string name) {
    sprite_ = std::move(name);
    // Image::Draw uses `texture`, so the atlas has to be set before this call for its texture to
    // be taken over.
    if (atlas) texture = atlas->texture;
    if (atlas && !atlas->Find(sprite_))
        Log::Warning("sprite \"{}\" on \"{}\" is not in its atlas", sprite_, gameObject() ? gameObject()->Name() : "?");
}

Vec4 Sprite::CurrentUv() const {
    const SpriteAtlas::Cell* c = atlas ? atlas->Find(sprite_) : nullptr;
    if (!c || !atlas->texture) return uv;
    const float w = static_cast<float>(atlas->texture->width), h = static_cast<float>(atlas->texture->height);
    // Pixels to fractions: a cell at x 32, 16 wide, in an atlas 128 wide gives u 0.25 to 0.375.
    return {static_cast<float>(c->x) / w, static_cast<float>(c->y) / h, static_cast<float>(c->x + c->width) / w,
            static_cast<float>(c->y + c->height) / h};
}

Vec2 Sprite::PixelSize() const {
    const SpriteAtlas::Cell* c = atlas ? atlas->Find(sprite_) : nullptr;
    return c ? Vec2{static_cast<float>(c->width), static_cast<float>(c->height)} : size;
}

void Sprite::Draw(OverlayBuilder& out) const {
    if (!atlas || !atlas->Find(sprite_)) return;
    Image::Draw(out);
}

}  // namespace hf
