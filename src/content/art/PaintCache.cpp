/*
 * Keeps painted pictures as files holding a magic, the build stamp, the size and the raw RGBA
 * bytes, and reads them back in that same order. Loading checks each part before trusting the
 * next, and storing writes a partial file that is renamed when complete. Both work from the folder
 * and stamp that SetPaintCacheFolder leaves in two plain globals without a lock, so set them
 * before other threads load or store. An empty folder or stamp makes every load miss and every
 * store do nothing.
 */
#include "content/art/PaintCache.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <algorithm>
#include <vector>

namespace hf::content::art {
namespace {

constexpr char kMagic[8] = {'H', 'F', 'P', 'A', 'I', 'N', 'T', '1'};

std::filesystem::path folder;
std::string buildStamp;

// Any failed step gives an empty stamp, which turns keeping off instead of letting pictures of an
// unknown build match.
std::string ThisBuild() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto size = std::filesystem::file_size(exe, ec);
    if (ec) return {};
    const auto written = std::filesystem::last_write_time(exe, ec);
    if (ec) return {};
    return exe.string() + ":" + std::to_string(size) + ":" + std::to_string(written.time_since_epoch().count());
}

// Names come from the art code; anything but letters, digits, '-' and '_' is replaced, so that a
// name can never reach outside the folder.
std::filesystem::path FileFor(const std::string& name) {
    // Names that differ only in replaced characters share one file: "a/b" and "a.b" both become
    // "a_b.rgba".
    std::string safe = name;
    for (char& c : safe)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) c = '_';
    return folder / (safe + ".rgba");
}

// Reads the start of a kept picture: true when it is one of ours, from this build.
bool ReadHeader(std::ifstream& in) {
    if (!in) return false;
    char magic[sizeof kMagic];
    std::uint32_t stampLength = 0;
    if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic)) return false;
    // The length is compared before the string is made, so a damaged length can't ask for a huge
    // allocation.
    if (!in.read(reinterpret_cast<char*>(&stampLength), sizeof stampLength) || stampLength != buildStamp.size()) return false;
    std::string stamp(stampLength, '\0');
    return in.read(stamp.data(), stampLength) && stamp == buildStamp;
}

}  // namespace

void SetPaintCacheFolder(std::filesystem::path f, std::string build) {
    folder = std::move(f);
    // Must follow the move into `folder`, which it tests; with keeping off, the executable isn't
    // looked at.
    buildStamp = build.empty() && !folder.empty() ? ThisBuild() : std::move(build);
}

const std::filesystem::path& PaintCacheFolder() { return folder; }

std::filesystem::path PaintCacheFolderFor(const std::string& dataDir) {
    if (!dataDir.empty()) return std::filesystem::path(dataDir) / "cache";
    // A relative or empty value is passed over, so the cache never depends on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "hoopfire";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return std::filesystem::path(home) / ".cache" / "hoopfire";
    return {};
}

// True doesn't promise that LoadPainted succeeds: the size and the pixels are not looked at here.
bool KeepsPainted(const std::string& name) {
    if (folder.empty() || buildStamp.empty()) return false;
    std::ifstream in(FileFor(name), std::ios::binary);
    return ReadHeader(in);
}

bool LoadPainted(const std::string& name, Texture& out) {
    if (folder.empty() || buildStamp.empty() || out.width <= 0 || out.height <= 0) return false;
    std::ifstream in(FileFor(name), std::ios::binary);
    std::uint32_t width = 0, height = 0;
    if (!ReadHeader(in)) return false;
    if (!in.read(reinterpret_cast<char*>(&width), sizeof width) || !in.read(reinterpret_cast<char*>(&height), sizeof height)) return false;
    // Checked before the buffer is made, so its size comes from the caller's picture: 256 by 128
    // takes 131072 bytes.
    if (width != static_cast<std::uint32_t>(out.width) || height != static_cast<std::uint32_t>(out.height)) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()))) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than it says: not ours
    // Only reached when everything matched; on any failure `out` keeps the pixels it had.
    out.rgba = std::move(pixels);
    return true;
}

void StorePainted(const std::string& name, const Texture& t) {
    // A picture whose pixels don't fill its size, such as one not painted yet, is not kept.
    if (folder.empty() || buildStamp.empty() || t.rgba.size() != static_cast<std::size_t>(t.width) * t.height * 4) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return;
    // Written beside and renamed into place, so that a run starting meanwhile never reads half a file;
    // the partial file is this thread's own, as pictures are painted on several.
    static std::atomic<unsigned> writes{0};
    const auto file = FileFor(name);
    auto partial = file;
    // The process id separates runs and the counter separates writes within one. Staying in the
    // same folder lets the rename replace the old file in one step.
    partial += ".part" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
    {
        // The enclosing block closes the stream before the rename, so buffered bytes go out under
        // the partial name.
        std::ofstream o(partial, std::ios::binary | std::ios::trunc);
        if (!o) return;
        const std::uint32_t stampLength = static_cast<std::uint32_t>(buildStamp.size());
        const std::uint32_t width = static_cast<std::uint32_t>(t.width), height = static_cast<std::uint32_t>(t.height);
        o.write(kMagic, sizeof kMagic);
        o.write(reinterpret_cast<const char*>(&stampLength), sizeof stampLength);
        o.write(buildStamp.data(), stampLength);
        o.write(reinterpret_cast<const char*>(&width), sizeof width);
        o.write(reinterpret_cast<const char*>(&height), sizeof height);
        o.write(reinterpret_cast<const char*>(t.rgba.data()), static_cast<std::streamsize>(t.rgba.size()));
        if (!o) {
            o.close();
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) std::filesystem::remove(partial, ec);
}

}  // namespace hf::content::art
