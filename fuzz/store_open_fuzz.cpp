// The store's start-up on arbitrary file bytes: whatever prefs.db holds, the game gets a working
// store (the file is moved aside when it is not sound), and reading what is there never crashes.
#include "platform/core/Log.h"
#include "platform/prefs/PrefFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        char pattern[] = "/tmp/hoopfire-fuzz-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern));
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hf;
    Log::SetQuiet(true);
    const auto& folder = Folder();
    for (const auto& f : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(f.path());
    std::ofstream(folder / prefs::kFileName, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    {
        auto readOnly = PrefStore::OpenFileReadOnly(folder / prefs::kFileName);
        if (readOnly.store) readOnly.store->Entries();
    }
    auto opened = prefs::OpenInFolder(folder);
    if (!opened.store) std::abort();  // a usable folder always gives the game a store
    opened.store->Entries();
    if (!opened.store->SetInt(u"k", 7) || opened.store->GetInt(u"k") != 7) std::abort();
    return 0;
}
