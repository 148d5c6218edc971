#pragma once
// The player's settings, as the settings page shows them: one preference key each (PrefKeys), read
// once at start and stored again by the page the moment the player changes one. Progress keys are
// never touched here, so changing a setting cannot lose any.
//
// A stored value out of its range (an older version, a hand edit) reads as the default with one
// warning naming the key; the stored entry is left as it is until the player sets it.
#include <cstdint>
#include <string>
#include <string_view>

namespace hf {

struct PlayerSettings {
    //                                    default  meaning
    float effectsVolume = 0.75f;      // 0.75     every effect's level, 0 to 1 ("SoundEffect")
    float ambianceVolume = 1.0f;      // 1        the crowd loop's level on top of the effects', 0 to 1
    std::int32_t quality = 1;         // 1        0 low, 1 medium, 2 high (the renderer's levels)
    bool fullscreen = false;          // off      the window opens full screen
    std::int32_t windowWidth = 1280;  // 1280     the windowed size, in pixels
    std::int32_t windowHeight = 720;  // 720
    std::string language;             // ""       "en", "de", "es", or "" for the system's
    bool leftHanded = false;          // off      the in-game buttons and boards mirrored
    bool colourBlind = false;         // off      trail and fire in colours told apart without red-green
    bool aimGuide = false;            // off      the measured swipe's path drawn; its matches keep their own bests
    bool adverts = true;              // on       off: the demonstration network never shows a card

    // The ranges a stored value must lie in.
    static constexpr float kVolumeMin = 0, kVolumeMax = 1;
    static constexpr std::int32_t kQualityMin = 0, kQualityMax = 2;
    static constexpr std::int32_t kWidthMin = 640, kWidthMax = 7680;
    static constexpr std::int32_t kHeightMin = 360, kHeightMax = 4320;

    // Reads every key (defaults for those missing or out of range) into Current(). The quality is
    // Setting::Init's to read, once per run, through ReadQuality.
    static void Load();
    // The stored "Quality", or its default with one warning when out of range; kept in Current().
    static std::int32_t ReadQuality();
    // The settings of this run: what Load read, with the page's changes since.
    static PlayerSettings& Current();

    // Each stores its key and updates Current(); what a change does to the running game is the
    // caller's (the settings page applies it at once).
    static void StoreEffectsVolume(float volume);
    static void StoreAmbianceVolume(float volume);
    static void StoreQuality(std::int32_t level);
    static void StoreFullscreen(bool on);
    static void StoreWindowSize(std::int32_t width, std::int32_t height);
    static void StoreWindowPosition(std::int32_t x, std::int32_t y);
    // The last windowed position, when one was stored.
    static bool StoredWindowPosition(std::int32_t& x, std::int32_t& y);
    static void StoreLanguage(std::string_view code);
    static void StoreLeftHanded(bool on);
    static void StoreColourBlind(bool on);
    static void StoreAimGuide(bool on);
    static void StoreAdverts(bool on);
};

}  // namespace hf
