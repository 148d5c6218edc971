#pragma once
// A picture in memory (RGBA, 8 bits a channel, top row first). The renderer uploads it on first use
// and again whenever `version` changes; code that makes or edits pixels never touches GL.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    bool filterLinear = true;
    bool mipmaps = true;
    bool repeat = false;
    unsigned version = 1;            // bump after changing pixels

    // Owned by the renderer: the GPU copy and the version it holds.
    mutable unsigned gpuHandle = 0;
    mutable unsigned gpuVersion = 0;
    mutable unsigned gpuContext = 0;   // which renderer made gpuHandle

    static std::shared_ptr<Texture> Make(std::string name, int width, int height);
    // A picture painted only when first needed (the renderer's upload, or EnsurePixels): costly
    // procedural art costs nothing until something shows it, and nothing at all in a headless run.
    using Painter = std::function<void(Texture&)>;
    static std::shared_ptr<Texture> MakeLazy(std::string name, int width, int height, Painter painter);
    void EnsurePixels() const;
    bool painted() const { return !painter_; }
    std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }

private:
    mutable Painter painter_;
};

}  // namespace hf
