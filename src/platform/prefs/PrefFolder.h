#pragma once
// Where the preference store lives and how a run opens it: the folder given on the command line,
// or $XDG_DATA_HOME/hoopfire (default ~/.local/share/hoopfire), holding prefs.db. A store that is
// not sound is moved aside and a new one started; a folder that cannot be used is an error for an
// explicit folder and a warning (and a store in memory) for the default one.
#include "platform/prefs/PrefStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace hf::prefs {

inline constexpr const char* kFileName = "prefs.db";

struct FolderResult {
    std::filesystem::path folder;
    std::string error;  // set when no default folder can be named (no XDG_DATA_HOME, no HOME)
};
FolderResult DefaultFolder();

struct OpenResult {
    std::unique_ptr<PrefStore> store;
    std::string error;  // set (and no store) when the folder cannot be used
};

// Creates the folder when needed and opens its store; a store that cannot be opened, is not a
// database or fails its integrity check is moved aside (one warning says where) and replaced.
OpenResult OpenInFolder(const std::filesystem::path& folder);

// The store of one run. An explicit `dataDir` that cannot be used is an error (a bad command line);
// with no `dataDir`, an unusable default folder gives one warning and a store in memory.
OpenResult OpenForRun(const std::string& dataDir);

// Moves the folder's store and its log files to prefs.db.<tag>-<UTC time>. Returns where it went,
// nullopt when there was no store, or sets `error` when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& folder, const std::string& tag, std::string& error);

}  // namespace hf::prefs
