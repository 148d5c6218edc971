#pragma once
// Texture and sprite widgets. An Image draws a texture (or plain colour) over its rect, filled up to
// `fillAmount` along its fill direction (progress bars). A Sprite draws one named cell of an atlas;
// MakePixelPerfect sizes it to the cell's pixels.
#include "platform/ui/Widget.h"

#include <map>
#include <memory>
#include <string>

namespace hf {

enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Image : public ComponentOf<Image, Widget> {
public:
    std::shared_ptr<const Texture> texture;  // null: plain colour
    Vec4 uv{0, 0, 1, 1};                     // u0, v0 (top), u1, v1
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::LeftToRight;

    void MakePixelPerfect();  // size = the texture's (or the cell's) pixels
    void Draw(OverlayBuilder& out) const override;

protected:
    virtual Vec4 CurrentUv() const { return uv; }
    virtual Vec2 PixelSize() const;
};

struct SpriteAtlas {
    struct Cell {
        int x = 0, y = 0, width = 0, height = 0;  // pixels, from the top-left corner
    };
    std::shared_ptr<Texture> texture;
    std::map<std::string, Cell, std::less<>> cells;
    const Cell* Find(std::string_view name) const;
};

class Sprite : public ComponentOf<Sprite, Image> {
public:
    std::shared_ptr<const SpriteAtlas> atlas;
    // A name that is not in the atlas draws nothing (and is logged once).
    void SetSprite(std::string name);
    const std::string& spriteName() const { return sprite_; }
    void Draw(OverlayBuilder& out) const override;

protected:
    Vec4 CurrentUv() const override;
    Vec2 PixelSize() const override;

private:
    std::string sprite_;
};

}  // namespace hf
