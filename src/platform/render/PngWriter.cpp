// The one translation unit with stb_image_write's implementation (screenshots).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/render/PngWriter.h"

namespace hf {

bool WritePngFile(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    // Widening before multiplying keeps the byte count from overflowing int. A 64 by 64 picture
    // needs 16384 bytes; a longer buffer is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // The stride of width * 4 means rows follow one another without padding.
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace hf
