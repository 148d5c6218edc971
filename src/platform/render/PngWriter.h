#pragma once
#include <string>
#include <vector>

namespace hf {
// Writes RGBA rows (top row first) as a PNG file; false when the file cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
}  // namespace hf
