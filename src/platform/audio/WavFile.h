#pragma once
// Clips as WAV files (16-bit PCM, mono), so that the game's sounds can be listened to and measured
// with ordinary tools.
#include <filesystem>
#include <string>

namespace hf {

class AudioClip;

// False, with `error` set, when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error);

}  // namespace hf
