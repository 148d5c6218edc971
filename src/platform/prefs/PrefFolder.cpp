#include "platform/prefs/PrefFolder.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace hf::prefs {
namespace fs = std::filesystem;
namespace {
constexpr const char* kAppFolder = "hoopfire";
// SQLite keeps a write-ahead log and its index beside the file; they belong to it wherever it goes
// (a log left behind would be replayed into the next store of the same name).
constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::error_code isFolder;  // a name too long for the file system must not throw here
    if (fs::is_directory(folder, isFolder)) return {};
    if (!ec) ec = isFolder;
    return ec ? ec.message() : "it is not a folder";
}
}  // namespace

FolderResult DefaultFolder() {
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return {fs::path(xdg) / kAppFolder, {}};
    if (const char* home = std::getenv("HOME"); home && *home) return {fs::path(home) / ".local" / "share" / kAppFolder, {}};
    return {{}, "neither XDG_DATA_HOME nor HOME is set"};
}

std::optional<fs::path> MoveAside(const fs::path& folder, const std::string& tag, std::string& error) {
    const fs::path file = folder / kFileName;
    std::error_code ec;
    // The link itself is looked at, so a dangling symlink counts as present. Nullopt with error
    // left untouched means there was nothing to move.
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    const std::string base = fmt::format("{}.{}-{}", kFileName, tag, UtcStamp());
    fs::path target = folder / base;
    // A rename would replace an existing target, so a name already taken within the same second
    // gets -2, then -3.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = folder / fmt::format("{}-{}", base, n);
    fs::rename(file, target, ec);
    if (ec) {
        error = fmt::format("cannot move \"{}\" aside: {}", file.string(), ec.message());
        return std::nullopt;
    }
    for (const char* suffix : kCompanions) {
        const fs::path companion = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        // The suffix goes after the whole new name, so SQLite still finds the log beside the moved
        // file.
        fs::rename(companion, target.string() + suffix, ec);
        // A companion that cannot be moved is deleted instead; if that fails too, an error is
        // returned although the store itself has already moved.
        if (ec) fs::remove(companion, ec);
        if (ec) {
            error = fmt::format("cannot move \"{}\" aside: {}", companion.string(), ec.message());
            return std::nullopt;
        }
    }
    return target;
}

// A store the player may read but not write (a read-only file or folder, a copy on read-only
// media) is progress all the same: it is read once into memory and played on from there.
OpenResult OpenForReadingOnly(const fs::path& file, const std::string& why) {
    auto opened = PrefStore::OpenFileReadOnly(file);
    if (!opened.store) return {nullptr, fmt::format("cannot open \"{}\" ({}), nor read it: {}", file.string(), why, opened.reason)};
    auto inMemory = PrefStore::InMemory();
    for (const StoredEntry& e : opened.store->Entries()) {
        if (const auto* i = std::get_if<std::int64_t>(&e.value)) {
            if (*i >= INT32_MIN && *i <= INT32_MAX) inMemory->SetInt(e.key, static_cast<std::int32_t>(*i));
        } else if (const auto* d = std::get_if<double>(&e.value)) {
            inMemory->SetFloat(e.key, static_cast<float>(*d));
        } else {
            inMemory->SetString(e.key, std::get<std::string>(e.value));
        }
    }
    Log::Warning("the preference store \"{}\" cannot be written ({}); playing on with its progress in memory: progress will not be kept",
                 file.string(), why);
    return {std::move(inMemory), {}};
}

// Why the player may not write the store, or empty. The process's own rights decide (root may
// write a file whose mode says otherwise, and then it is written).
std::string WhyNotWritable(const fs::path& folder, const fs::path& file) {
    if (access(file.c_str(), W_OK) != 0 && errno != ENOENT) return "the file is read-only";
    if (access(folder.c_str(), W_OK) != 0) return "its folder is read-only";
    return {};
}

OpenResult OpenInFolder(const fs::path& folder) {
    if (std::string why = EnsureFolder(folder); !why.empty())
        return {nullptr, fmt::format("cannot create \"{}\": {}", folder.string(), why)};
    const fs::path file = folder / kFileName;
    std::error_code ec;
    const bool exists = fs::is_regular_file(file, ec);
    if (exists)
        if (const std::string why = WhyNotWritable(folder, file); !why.empty()) return OpenForReadingOnly(file, why);
    auto opened = PrefStore::OpenFile(file);
    if (opened.store) return {std::move(opened.store), {}};
    if (opened.failure != PrefStore::Failure::Broken) {
        // Locked for too long, the disk full: the file stays as it is, whatever it holds.
        return {nullptr, fmt::format("cannot open \"{}\": {}", file.string(), opened.reason)};
    }

    std::string error;
    const auto movedTo = MoveAside(folder, "broken", error);
    if (!movedTo) {
        if (error.empty()) error = "it cannot be created";
        return {nullptr, fmt::format("cannot open \"{}\" ({}), and {}", file.string(), opened.reason, error)};
    }
    auto fresh = PrefStore::OpenFile(file);
    if (!fresh.store) return {nullptr, fmt::format("cannot start a new store in \"{}\": {}", file.string(), fresh.reason)};
    Log::Warning("the preference store \"{}\" could not be used ({}); it was moved to \"{}\" and the game starts on defaults",
                 file.string(), opened.reason, movedTo->string());
    return {std::move(fresh.store), {}};
}

OpenResult OpenForRun(const std::string& dataDir) {
    if (!dataDir.empty()) {
        auto result = OpenInFolder(dataDir);
        if (!result.store) result.error = "--data-dir: " + result.error;
        return result;
    }
    const auto folder = DefaultFolder();
    OpenResult result;
    if (folder.error.empty())
        result = OpenInFolder(folder.folder);
    else
        result.error = folder.error;
    if (!result.store) {
        Log::Warning("preferences cannot be kept ({}); playing on with them in memory: progress will not be kept", result.error);
        result = {PrefStore::InMemory(), {}};
    }
    return result;
}

}  // namespace hf::prefs
