// What a preference write costs: UserPrefs::SetInt (scramble, encode, one commit) against a bare
// SQLite upsert of the same row on the same connection, and the tail of the write times, which
// must stay far inside a frame (16.7 ms at 60 fps).
#include "platform/prefs/PrefFolder.h"
#include "platform/prefs/Prefs.h"
#include "state/Security.h"
#include "state/UserPrefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using namespace hf;
constexpr std::string_view kKey = "Scored_Basket";
constexpr int kValues = 1024;

// A store in a fresh temporary folder, for the whole benchmark run.
struct Fixture {
    Fixture() {
        char pattern[] = "/tmp/hoopfire-bench-XXXXXX";
        folder = mkdtemp(pattern);
        auto opened = prefs::OpenInFolder(folder);
        if (!opened.store) std::abort();
        store = &*opened.store;
        Prefs::Use(std::move(opened.store));
        const std::u16string key = UserPrefs::secKey(kKey);
        for (char16_t c : key) keyBytes += static_cast<char>(c & 0xFF), keyBytes += static_cast<char>(c >> 8);
        for (int i = 0; i < kValues; ++i) values.push_back(Security::secInt(i));
        sqlite3_prepare_v2(store->connection(),
                           "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value", -1,
                           &upsert, nullptr);
    }
    ~Fixture() {
        sqlite3_finalize(upsert);
        Prefs::Use(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void BareUpsert(int i) {
        const std::string& v = values[static_cast<std::size_t>(i % kValues)];
        sqlite3_bind_blob(upsert, 1, keyBytes.data(), static_cast<int>(keyBytes.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) std::abort();
        sqlite3_reset(upsert);
    }
    std::filesystem::path folder;
    PrefStore* store = nullptr;
    std::string keyBytes;
    std::vector<std::string> values;
    sqlite3_stmt* upsert = nullptr;
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_UserPrefsSetInt(benchmark::State& state) {
    Shared();
    int i = 0;
    for (auto _ : state) UserPrefs::SetInt(kKey, i++ % kValues);
}
BENCHMARK(BM_UserPrefsSetInt);

void BM_BareSqliteUpsert(benchmark::State& state) {
    Fixture& f = Shared();
    int i = 0;
    for (auto _ : state) f.BareUpsert(i++);
}
BENCHMARK(BM_BareSqliteUpsert);

// Both writes interleaved, so that the disk's moods fall on both alike: the ratio of their mean
// times, and the 99th percentile and the worst of UserPrefs writes, in microseconds.
void BM_SetIntAgainstBare(benchmark::State& state) {
    Fixture& f = Shared();
    using Clock = std::chrono::steady_clock;
    std::vector<double> ours, bare;
    int i = 0;
    for (auto _ : state) {
        // Each goes first every other time: the write that follows another runs warmer.
        const bool oursFirst = i % 2 == 0;
        const auto t0 = Clock::now();
        if (oursFirst)
            UserPrefs::SetInt(kKey, i % kValues);
        else
            f.BareUpsert(i);
        const auto t1 = Clock::now();
        if (oursFirst)
            f.BareUpsert(i);
        else
            UserPrefs::SetInt(kKey, i % kValues);
        const auto t2 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(oursFirst ? t1 - t0 : t2 - t1).count());
        bare.push_back(std::chrono::duration<double, std::micro>(oursFirst ? t2 - t1 : t1 - t0).count());
        ++i;
    }
    const auto mean = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return s / static_cast<double>(v.size());
    };
    state.counters["ratio"] = mean(ours) / mean(bare);
    std::sort(ours.begin(), ours.end());
    std::sort(bare.begin(), bare.end());
    const auto at = [](const std::vector<double>& v, int percent) { return v[v.size() * static_cast<std::size_t>(percent) / 100]; };
    state.counters["median_ratio"] = at(ours, 50) / at(bare, 50);
    state.counters["p99_us"] = at(ours, 99);
    state.counters["max_us"] = ours.back();
    state.counters["bare_p99_us"] = at(bare, 99);
    state.counters["bare_max_us"] = bare.back();
}
BENCHMARK(BM_SetIntAgainstBare)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
