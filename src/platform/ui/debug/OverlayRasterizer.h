#pragma once
// Draws an OverlayList into memory on the CPU, as the renderer would on the GPU (triangles in
// order, nearest texel, alpha blending over what is there), and saves PNGs. For pixel tests and
// screenshots where there is no GL.
#include "platform/render/Overlay.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hf {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // top row first
    RgbaImage() = default;
    RgbaImage(int w, int h, std::uint32_t fill = 0xFF000000u);
    // Pixel at x, y with y counted up from the bottom, as the overlay's coordinates are.
    std::uint8_t* At(int x, int yUp);
    const std::uint8_t* At(int x, int yUp) const;
};

void RasterizeOverlay(const OverlayList& list, RgbaImage& target);
bool SavePng(const RgbaImage& image, const std::string& path);

}  // namespace hf
