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
    Texture() = default;
    // A picture's GL texture is its own: a copy would delete it under the original.
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();  // hands its GL texture to the renderer to delete (GpuRelease.h)

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    bool filterLinear = true;
    bool mipmaps = true;
    bool repeat = false;
    unsigned version = 1;  // bump after changing pixels

    // The smaller levels of the mipmap chain (each half the one before, down to 1x1), made on the
    // CPU so that an upload only copies: a software GPU compiles a shader of its own to make them.
    mutable std::vector<std::vector<std::uint8_t>> mipLevels;
    mutable unsigned mipsVersion = 0;  // the version the levels were made from
    void MakeMipLevels() const;

    // Owned by the renderer: the GPU copy and the version it holds.
    mutable unsigned gpuHandle = 0;
    mutable unsigned gpuVersion = 0;
    mutable unsigned gpuContext = 0;  // which renderer made gpuHandle

    static std::shared_ptr<Texture> Make(std::string name, int width, int height);
    // A picture painted only when first needed (the renderer's upload, or EnsurePixels): costly
    // procedural art costs nothing until something shows it, and nothing at all in a headless run.
    // EnsurePixels may be called from any thread: one paints, the others wait for it. So a painter
    // of a picture a mesh shows may run on a worker: it touches only its texture and what it holds.
    using Painter = std::function<void(Texture&)>;
    static std::shared_ptr<Texture> MakeLazy(std::string name, int width, int height, Painter painter);
    void EnsurePixels() const;
    bool painted() const;
    // The painting as a task for another thread, so that the picture is ready before it is first
    // drawn; the task holds the picture, and does nothing if it was painted meanwhile.
    static std::function<void()> PaintTask(std::shared_ptr<const Texture> t);
    // Frees the pixels (and the mipmap levels) of a picture that can be painted again: once the GPU
    // holds them, a CPU copy is memory nothing reads. The next EnsurePixels paints it afresh.
    void ReleasePixels() const;
    bool repaintable() const { return static_cast<bool>(paint_); }
    std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }

private:
    struct PaintJob;
    void Paint(const std::shared_ptr<PaintJob>& job) const;
    std::shared_ptr<const Painter> paint_;
    mutable std::shared_ptr<PaintJob> job_;  // pending until painted
};

}  // namespace hf
