/*
 * Adds the export option to the command line and a command that acts on it before a normal run.
 * The option fills a shared optional, and the command reads it to choose between carrying on and
 * exporting. The export loads each clip through the resources, so the sounds must be registered
 * first.
 */
#include "content/sounds/SoundExport.h"

#include "content/sounds/SoundNames.h"
#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Resources.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace hf::content::sounds {
namespace {
// Stays empty unless the option is given, which is how the command tells an absent option from an
// empty folder name.
std::optional<std::string>& ExportDir() {
    static std::optional<std::string> dir;
    return dir;
}
}  // namespace

std::string ExportSounds(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (dir.empty()) return "needs a folder";
    fs::create_directories(dir, ec);
    // The second test catches a path that exists but is no directory.
    if (ec || !fs::is_directory(dir, ec)) return fmt::format("cannot use \"{}\" as a folder", dir);
    for (std::string_view path : kAll) {
        auto clip = Resources::Load<AudioClip>(path);
        if (!clip) return fmt::format("no clip \"{}\"", path);
        std::string error;
        // The first failure ends the export; files already written stay on disk.
        if (!WriteWav(fs::path(dir) / (clip->name() + ".wav"), *clip, error)) return error;
    }
    return {};
}

void RegisterSoundExport() {
    RegisterFlags({"sounds",
                   [](CLI::App& app) {
                       app.add_option("--export-sounds", ExportDir(),
                                      "Write every sound of the game to DIR as WAV files (DIR/<name>.wav) and exit");
                   },
                   {}});
    Application::AddCommand("sounds", [](const Options&) -> std::optional<int> {
        // No value means the command has nothing to do and gives no exit code.
        if (!ExportDir()) return std::nullopt;
        const std::string error = ExportSounds(*ExportDir());
        if (!error.empty()) {
            std::fprintf(stderr, "hoopfire: --export-sounds: %s\n", error.c_str());
            return 2;
        }
        std::printf("wrote %zu sounds to %s\n", kAll.size(), ExportDir()->c_str());
        return 0;
    });
}

}  // namespace hf::content::sounds
