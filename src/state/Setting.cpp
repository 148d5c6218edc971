#include "state/Setting.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "state/PlayerSettings.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {
namespace {
constexpr std::string_view kArenaTexture = "Assets/Courts/Court";  // arena N shows picture N + 1
constexpr std::string_view kBallTexture = "Assets/Balls/ball_";    // ball N has texture N
// Default for the opened state, so that an entry that was never stored differs from a stored 0.
constexpr std::int32_t kNeverRecorded = -1;
}  // namespace

void Setting::Init() {
    currentPage = MenuPages::Home;
    SetStoreItems();
    if (isInit) return;
    // Wraps rather than overflows after 2^31 runs; counted in one transaction, as another copy of
    // the game on the same folder may be counting its own run.
    UserPrefs::AddInt(PrefKey::Run, 1);
    isInit = true;
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    currentDifficulty = UserPrefs::GetInt(PrefKey::Difficulty, 0);
    // A level outside 0 to 2 (an older version, a hand edit) plays at the default, with one warning.
    SetQuality(PlayerSettings::ReadQuality());
}

Setting::Catalogue Setting::MakeCatalogue(std::string_view prefix, std::int32_t count, std::string_view texture,
                                          std::int32_t firstTexture) {
    auto list = std::make_shared<std::vector<StoreItem>>();
    list->reserve(static_cast<std::size_t>(count));
    for (std::int32_t n = 0; n < count; ++n) {
        const std::int32_t locked = UserPrefs::GetInt(PrefKey::Item(prefix, n, PrefKey::LockSuffix), n == 0 ? 0 : 1);
        const std::int32_t opened = UserPrefs::GetInt(PrefKey::Item(prefix, n, PrefKey::OpenSuffix), kNeverRecorded);
        list->emplace_back(n, std::string(texture) + std::to_string(n + firstTexture), locked, opened);
    }
    return list;
}

// Assigns new lists instead of editing the old ones. A Catalogue copied earlier stays alive but no
// longer follows the store.
void Setting::SetStoreItems() {
    storeArena = MakeCatalogue(PrefKey::ArenaPrefix, kArenaCount, kArenaTexture, 1);
    currentArena = StoredArena();
    storeBall = MakeCatalogue(PrefKey::BallPrefix, kBallCount, kBallTexture, 0);
    currentBall = StoredBall();
}

void Setting::ResetItems() {
    // The catalogue's fixed sizes, so that a reset before the first Init clears the same keys.
    for (std::int32_t n = 0; n < kArenaCount; ++n)
        for (auto suffix : {PrefKey::LockSuffix, PrefKey::OpenSuffix, PrefKey::AvlSuffix})
            UserPrefs::DeleteKey(PrefKey::Item(PrefKey::ArenaPrefix, n, suffix));
    UserPrefs::SetInt(PrefKey::Arena, 0);
    currentArena = 0;
    for (std::int32_t n = 0; n < kBallCount; ++n)
        for (auto suffix : {PrefKey::LockSuffix, PrefKey::OpenSuffix, PrefKey::AvlSuffix})
            UserPrefs::DeleteKey(PrefKey::Item(PrefKey::BallPrefix, n, suffix));
    UserPrefs::SetInt(PrefKey::Ball, 0);
    currentBall = 0;
    SetStoreItems();
}

void Setting::SetQuality(std::int32_t level) {
    UserPrefs::GetInt(PrefKey::Quality);  // moves a legacy plain "Quality" to the scrambled form first
    UserPrefs::SetInt(PrefKey::Quality, level);
    // Applies what the store now returns, not the argument, so the engine runs at the level the
    // next start will read.
    Application::SetQualityLevel(UserPrefs::GetInt(PrefKey::Quality, 1));
}

// For a count of 3, stored values 0 to 2 pass, while -1 and 3 log the warning and give 0.
std::int32_t Setting::StoredSelection(std::string_view key, std::int32_t count) {
    const std::int32_t stored = UserPrefs::GetInt(key, 0);
    if (stored >= 0 && stored < count) return stored;
    Log::Warning("preference \"{}\" selects {}, which is not in the catalogue of {}; using 0", key, stored, count);
    return 0;
}

std::int32_t Setting::StoredArena() { return StoredSelection(PrefKey::Arena, kArenaCount); }
std::int32_t Setting::StoredBall() { return StoredSelection(PrefKey::Ball, kBallCount); }

}  // namespace hf
