#pragma once
// A picture in memory (RGBA, 8 bits a channel, top row first). The renderer uploads it on first use
// and again whenever `version` changes; code that makes or edits pixels never touches GL.
#include <cstdint>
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
    std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

}  // namespace hf
