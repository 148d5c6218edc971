/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one go.
 * The Put helpers append the low byte first whatever the machine's own order, as WAV requires.
 */
#include "platform/audio/WavFile.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fmt/format.h>

#include <fstream>
#include <vector>

namespace hf {
namespace {
// 0x1234 goes out as 0x34, 0x12.
void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Copies exactly four characters without a terminator, so the tag must have at least four.
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.sampleCount() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 1000 samples make 2000 data bytes, 2036 here and a file of
    // 2044.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, rate);
    // Bytes per second, then bytes per sample frame and bits per sample.
    Put32(bytes, rate * 2);
    Put16(bytes, 2);
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : clip.samples()) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        // The cast keeps the bit pattern, so -1 is stored as 0xffff.
        Put16(bytes, static_cast<std::uint16_t>(v));
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = fmt::format("cannot write \"{}\": {}", file.string(), std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace hf
