// The settings' keys on a real store: stored, read again by the next run, and a value out of its
// range read as the default with one warning, leaving the progress keys alone.
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/Localization.h"
#include "state/PlayerSettings.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/StoreFixture.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace hf {
namespace {

// Writes settings to a real store, loads them back and compares the result, for an empty store,
// for valid values and for values out of range. PlayerSettings::Load fills the shared current
// settings, while the quality takes effect through Setting::Init. That call does its once-per-run
// work only while Setting::isInit is false, and the flag outlives a test, so each test starts by
// clearing it.
class PlayerSettingsTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Setting::isInit = false;
    }
};

TEST_F(PlayerSettingsTest, DefaultsOnAnEmptyStore) {
    // The counts are shared by the whole process, so they are cleared for the last check to cover
    // this Load alone. A missing key is normal and must not warn.
    Log::ResetCounts();
    PlayerSettings::Load();
    const PlayerSettings& s = PlayerSettings::Current();
    EXPECT_FLOAT_EQ(s.effectsVolume, 0.75f);
    EXPECT_FLOAT_EQ(s.ambianceVolume, 1);
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 720);
    EXPECT_EQ(s.language, "");
    EXPECT_FALSE(s.leftHanded || s.colourBlind || s.aimGuide);
    EXPECT_TRUE(s.adverts);
    EXPECT_EQ(Log::WarningCount(), 0);
}

TEST_F(PlayerSettingsTest, StoredSettingsAreReadByTheNextRun) {
    // Registered before the reload so that "de" names a language the program has. The table of bad
    // values below uses "fr", for which no catalogue is added here.
    Localization::AddCatalogue("de", "Deutsch", {});
    UserPrefs::SetInt(PrefKey::Ball, 7);  // progress, which no setting may touch
    PlayerSettings::StoreEffectsVolume(0.3f);
    PlayerSettings::StoreAmbianceVolume(0.5f);
    PlayerSettings::StoreFullscreen(true);
    PlayerSettings::StoreWindowSize(1920, 1080);
    PlayerSettings::StoreLanguage("de");
    PlayerSettings::StoreLeftHanded(true);
    PlayerSettings::StoreColourBlind(true);
    PlayerSettings::StoreAimGuide(true);
    PlayerSettings::StoreAdverts(false);
    PlayerSettings::StoreQuality(0);
    // From here on the values come from the reopened file, not from the store object that took the
    // writes.
    Reopen();
    // Clears the settings held in memory. Without this, values left there by the Store calls could
    // hide one that never reached the file.
    PlayerSettings::Current() = {};
    PlayerSettings::Load();
    Setting::Init();
    const PlayerSettings& s = PlayerSettings::Current();
    // The stored values differ from the defaults, 0.3 against 0.75 here, so a setting that fell
    // back to its default would show.
    EXPECT_FLOAT_EQ(s.effectsVolume, 0.3f);
    EXPECT_FLOAT_EQ(s.ambianceVolume, 0.5f);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.windowWidth, 1920);
    EXPECT_EQ(s.windowHeight, 1080);
    EXPECT_EQ(s.language, "de");
    EXPECT_TRUE(s.leftHanded && s.colourBlind && s.aimGuide);
    EXPECT_FALSE(s.adverts);
    EXPECT_EQ(s.quality, 0);
    EXPECT_EQ(Application::qualityLevel(), 0);
    EXPECT_EQ(UserPrefs::GetInt(PrefKey::Ball), 7);
}

TEST_F(PlayerSettingsTest, AValueOutOfRangeReadsAsTheDefaultWithOneWarning) {
    // One bad value: store writes it under its key, and isDefault tells whether the loaded
    // settings ignored it.
    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<bool(const PlayerSettings&)> isDefault;
    };
    // NaN compares false with both ends of a range, so a check for "below 0 or above 1" alone
    // would let it through. For adverts the default is true, so 3 taken as a plain nonzero flag
    // would also satisfy isDefault; there the warning count tells the two apart.
    const Case cases[] = {
        {"effects above 1", [] { UserPrefs::SetFloat(PrefKey::SoundEffect, 3); },
         [](const PlayerSettings& s) { return s.effectsVolume == 0.75f; }},
        {"ambiance below 0", [] { UserPrefs::SetFloat(PrefKey::AmbianceVolume, -0.5f); },
         [](const PlayerSettings& s) { return s.ambianceVolume == 1; }},
        {"ambiance not a number", [] { UserPrefs::SetFloat(PrefKey::AmbianceVolume, std::nanf("")); },
         [](const PlayerSettings& s) { return s.ambianceVolume == 1; }},
        {"full screen 2", [] { UserPrefs::SetInt(PrefKey::Fullscreen, 2); }, [](const PlayerSettings& s) { return !s.fullscreen; }},
        {"a window 10 wide", [] { UserPrefs::SetInt(PrefKey::WindowWidth, 10); },
         [](const PlayerSettings& s) { return s.windowWidth == 1280; }},
        {"a window 99999 high", [] { UserPrefs::SetInt(PrefKey::WindowHeight, 99999); },
         [](const PlayerSettings& s) { return s.windowHeight == 720; }},
        {"language fr", [] { UserPrefs::SetString(PrefKey::Language, "fr"); }, [](const PlayerSettings& s) { return s.language.empty(); }},
        {"left-handed -1", [] { UserPrefs::SetInt(PrefKey::LeftHanded, -1); }, [](const PlayerSettings& s) { return !s.leftHanded; }},
        {"colour-blind 5", [] { UserPrefs::SetInt(PrefKey::ColourBlind, 5); }, [](const PlayerSettings& s) { return !s.colourBlind; }},
        {"aim guide 9", [] { UserPrefs::SetInt(PrefKey::AimGuide, 9); }, [](const PlayerSettings& s) { return !s.aimGuide; }},
        {"adverts 3", [] { UserPrefs::SetInt(PrefKey::Adverts, 3); }, [](const PlayerSettings& s) { return s.adverts; }},
    };
    for (const Case& c : cases) {
        // Leaves the row's own key as the only one stored. Otherwise the bad values of earlier
        // rows would warn again and the count would exceed one.
        UserPrefs::DeleteAll();
        c.store();
        // Reset after the write and right before Load, so that only warnings from reading are
        // counted.
        Log::ResetCounts();
        PlayerSettings::Load();
        EXPECT_TRUE(c.isDefault(PlayerSettings::Current())) << c.what;
        EXPECT_EQ(Log::WarningCount(), 1) << c.what;
    }
    // The quality is read once per run, by Setting::Init: 7 plays at the default level.
    UserPrefs::DeleteAll();
    UserPrefs::SetInt(PrefKey::Quality, 7);
    Log::ResetCounts();
    // Init has not run in this test yet, so the flag cleared in SetUp still makes this the first
    // Init of the run, the one that reads the quality.
    Setting::Init();
    EXPECT_EQ(Application::qualityLevel(), 1);
    EXPECT_EQ(Log::WarningCount(), 1);
}

}  // namespace
}  // namespace hf
