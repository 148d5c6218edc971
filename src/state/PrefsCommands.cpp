/*
 * Adds the preference flags to the command line, and a command that acts on them. Parsing fills
 * the one Flags object behind Wanted; Run then prints the store, resets it, or opens it and hands
 * it to Prefs. Dump and Reset return an exit status, while nullopt after a successful opening
 * means there is none and the run goes on. Problems are reported on stderr with status 2, except a
 * failed write of the dump, which gives 1.
 */
#include "state/PrefsCommands.h"

#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/app/OutputFiles.h"
#include "platform/prefs/PrefFolder.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsDump.h"
#include "state/DecodedPrefs.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

namespace hf {
namespace {
struct Flags {
    bool dump = false;
    bool decoded = false;
    bool reset = false;
};
Flags& Wanted() {
    // Static, because add_flag keeps references to these fields and writes them during parsing,
    // after the registering callback has returned.
    static Flags f;
    return f;
}

int Fail(const std::string& line) {
    std::fprintf(stderr, "hoopfire: %s\n", line.c_str());
    return 2;
}

// The folder the command works on; empty (with the line printed) when there is none.
std::filesystem::path FolderFor(const Options& o, const char* flag, int& status) {
    // `status` is written only on failure, so callers set it to 0 first and test it before they
    // use the path.
    if (!o.dataDir.empty()) return o.dataDir;
    auto folder = prefs::DefaultFolder();
    if (!folder.error.empty()) status = Fail(fmt::format("{}: no preference folder ({})", flag, folder.error));
    return folder.folder;
}

int Dump(const Options& o, bool decoded) {
    // Tested before the store is opened, so an unusable output ends the command before anything is
    // read.
    if (const std::string why = output::CheckWritable("-"); !why.empty()) return Fail("--dump-prefs: " + why);
    int status = 0;
    const auto folder = FolderFor(o, "--dump-prefs", status);
    if (status) return status;
    // Read-only: a dump must not change the store, not even by moving an old entry.
    const auto file = folder / prefs::kFileName;
    auto opened = PrefStore::OpenFileReadOnly(file);
    if (opened.failure != PrefStore::Failure::None)
        return Fail(fmt::format("--dump-prefs: cannot read \"{}\": {}", file.string(), opened.reason));
    // No failure and still no store counts as an empty list, so the dump is printed all the same,
    // without entries.
    const auto entries = opened.store ? opened.store->Entries() : std::vector<StoredEntry>{};
    const std::string text = (decoded ? DecodedPrefsJson(entries) : prefs::DumpJson(entries)) + "\n";
    if (const std::string error = output::WriteWhole("-", text); !error.empty()) {
        std::fprintf(stderr, "hoopfire: --dump-prefs: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Reset(const Options& o) {
    int status = 0;
    const auto folder = FolderFor(o, "--reset-progress", status);
    if (status) return status;
    std::string error;
    // The old store is moved first, and an error here returns before anything is opened or
    // deleted. Only then is a store opened in the same folder and emptied, so DeleteAll does not
    // run on a store that could not be put aside.
    const auto movedTo = prefs::MoveAside(folder, "reset", error);
    if (!error.empty()) return Fail("--reset-progress: " + error);
    auto opened = prefs::OpenInFolder(folder);
    if (!opened.store) return Fail("--reset-progress: " + opened.error);
    opened.store->DeleteAll();
    if (movedTo)
        std::printf("hoopfire: progress reset; the old store is kept as \"%s\"\n", movedTo->c_str());
    else
        std::printf("hoopfire: progress reset (there was no store in \"%s\")\n", folder.c_str());
    return 0;
}

std::optional<int> Run(const Options& o) {
    const Flags& f = Wanted();
    // --reset-progress excludes --dump-prefs on the command line, so at most one of these two is
    // set.
    if (f.dump) return Dump(o, f.decoded);
    if (f.reset) return Reset(o);
    auto opened = prefs::OpenForRun(o.dataDir);
    if (!opened.store) return Fail(opened.error);
    Prefs::Use(std::move(opened.store));
    return std::nullopt;
}
}  // namespace

void RegisterPrefsCommands() {
    RegisterFlags({"prefs",
                   [](CLI::App& app) {
                       Flags& f = Wanted();
                       auto* dump = app.add_flag("--dump-prefs", f.dump,
                                                 "Print the preference store as it is on disk (keys scrambled, values as stored) as one "
                                                 "JSON object, and exit; changes nothing");
                       app.add_flag("--decoded", f.decoded,
                                    "With --dump-prefs: print the game's keys and decoded values instead (old entries under \"legacy\")")
                           ->needs(dump);
                       app.add_flag("--reset-progress", f.reset,
                                    "Delete all progress and settings, without asking (the old store is kept beside the new one as "
                                    "prefs.db.reset-<UTC time>), and exit")
                           ->excludes(dump);
                   },
                   {}});
    Application::AddCommand("prefs", Run);
}

}  // namespace hf
