/*
 * Holds the settings of the run in one object, `current`, and keeps it in step with the stored
 * preferences. Load fills it key by key through checked readers, which replace a value out of
 * range by the default. The Store functions go the other way: they bring a value into range where
 * it has one, update `current` and then write the key. Quality has its own reader and is only
 * carried over by Load, and the window position lives in the preferences alone.
 */
#include "state/PlayerSettings.h"

#include "platform/core/Log.h"
#include "platform/ui/Localization.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
PlayerSettings current;

std::int32_t ReadInt(std::string_view key, std::int32_t def, std::int32_t min, std::int32_t max) {
    // A missing key returns here, so a first start gets the defaults without warnings. The bounds
    // below are inclusive, and a value outside them is not moved to the nearest one: a stored
    // WindowWidth of 500 reads as 1280, not 640.
    if (!UserPrefs::HasKey(key)) return def;
    const std::int32_t v = UserPrefs::GetInt(key, def);
    if (v >= min && v <= max) return v;
    Log::Warning("preference \"{}\" is {}, outside {} to {}; using {}", key, v, min, max, def);
    return def;
}

// Only 0 and 1 count as a switch; a stored 2 gives the default with a warning instead of counting
// as on.
bool ReadSwitch(std::string_view key, bool def) { return ReadInt(key, def ? 1 : 0, 0, 1) == 1; }

float ReadVolume(std::string_view key, float def) {
    if (!UserPrefs::HasKey(key)) return def;
    const float v = UserPrefs::GetFloat(key, def);
    if (std::isfinite(v) && v >= PlayerSettings::kVolumeMin && v <= PlayerSettings::kVolumeMax) return v;
    Log::Warning("preference \"{}\" is {}, outside {} to {}; using {}", key, v, PlayerSettings::kVolumeMin, PlayerSettings::kVolumeMax,
                 def);
    return def;
}

std::string ReadLanguage() {
    if (!UserPrefs::HasKey(PrefKey::Language)) return {};
    std::string code = UserPrefs::GetString(PrefKey::Language);
    // An empty code is a valid choice, the system's language, so it passes without a warning.
    if (code.empty() || Localization::HasLanguage(code)) return code;
    Log::Warning("preference \"{}\" is \"{}\", a language the game has no texts in; using the system's", PrefKey::Language, code);
    return {};
}

float ClampVolume(float v) {
    // std::clamp would let NaN through, because its comparisons with NaN are false. Infinity also
    // ends as 0 here, not as the loudest level.
    if (!std::isfinite(v)) return 0;
    return std::clamp(v, PlayerSettings::kVolumeMin, PlayerSettings::kVolumeMax);
}
}  // namespace

void PlayerSettings::Load() {
    const PlayerSettings defaults;
    PlayerSettings s;
    s.effectsVolume = ReadVolume(PrefKey::SoundEffect, defaults.effectsVolume);
    s.ambianceVolume = ReadVolume(PrefKey::AmbianceVolume, defaults.ambianceVolume);
    // `s` starts from the defaults, so without this line a Load after ReadQuality would put the
    // quality back to 1.
    s.quality = current.quality;
    s.fullscreen = ReadSwitch(PrefKey::Fullscreen, defaults.fullscreen);
    s.windowWidth = ReadInt(PrefKey::WindowWidth, defaults.windowWidth, kWidthMin, kWidthMax);
    s.windowHeight = ReadInt(PrefKey::WindowHeight, defaults.windowHeight, kHeightMin, kHeightMax);
    s.language = ReadLanguage();
    s.leftHanded = ReadSwitch(PrefKey::LeftHanded, defaults.leftHanded);
    s.colourBlind = ReadSwitch(PrefKey::ColourBlind, defaults.colourBlind);
    s.aimGuide = ReadSwitch(PrefKey::AimGuide, defaults.aimGuide);
    s.adverts = ReadSwitch(PrefKey::Adverts, defaults.adverts);
    // Assigned as a whole into the same object, so a reference taken earlier from Current() stays
    // valid.
    current = s;
}

PlayerSettings& PlayerSettings::Current() { return current; }

std::int32_t PlayerSettings::ReadQuality() {
    current.quality = ReadInt(PrefKey::Quality, PlayerSettings{}.quality, kQualityMin, kQualityMax);
    return current.quality;
}

void PlayerSettings::StoreEffectsVolume(float volume) {
    current.effectsVolume = ClampVolume(volume);
    UserPrefs::SetFloat(PrefKey::SoundEffect, current.effectsVolume);
}

void PlayerSettings::StoreAmbianceVolume(float volume) {
    current.ambianceVolume = ClampVolume(volume);
    UserPrefs::SetFloat(PrefKey::AmbianceVolume, current.ambianceVolume);
}

void PlayerSettings::StoreQuality(std::int32_t level) {
    current.quality = std::clamp(level, kQualityMin, kQualityMax);
    UserPrefs::SetInt(PrefKey::Quality, current.quality);
}

void PlayerSettings::StoreFullscreen(bool on) {
    current.fullscreen = on;
    UserPrefs::SetInt(PrefKey::Fullscreen, on ? 1 : 0);
}

void PlayerSettings::StoreWindowSize(std::int32_t width, std::int32_t height) {
    // Each side is clamped by itself, so the proportions can change: 400 by 300 becomes 640 by
    // 360.
    current.windowWidth = std::clamp(width, kWidthMin, kWidthMax);
    current.windowHeight = std::clamp(height, kHeightMin, kHeightMax);
    UserPrefs::SetInt(PrefKey::WindowWidth, current.windowWidth);
    UserPrefs::SetInt(PrefKey::WindowHeight, current.windowHeight);
}

void PlayerSettings::StoreWindowPosition(std::int32_t x, std::int32_t y) {
    UserPrefs::SetInt(PrefKey::WindowX, x);
    UserPrefs::SetInt(PrefKey::WindowY, y);
}

bool PlayerSettings::StoredWindowPosition(std::int32_t& x, std::int32_t& y) {
    // Both halves must be stored; otherwise x and y keep what the caller put in them.
    if (!UserPrefs::HasKey(PrefKey::WindowX) || !UserPrefs::HasKey(PrefKey::WindowY)) return false;
    x = UserPrefs::GetInt(PrefKey::WindowX);
    y = UserPrefs::GetInt(PrefKey::WindowY);
    return true;
}

void PlayerSettings::StoreLanguage(std::string_view code) {
    // A code without texts is stored as the empty one, so the next ReadLanguage accepts it without
    // a warning.
    current.language = Localization::HasLanguage(code) ? std::string(code) : std::string();
    UserPrefs::SetString(PrefKey::Language, current.language);
}

void PlayerSettings::StoreLeftHanded(bool on) {
    current.leftHanded = on;
    UserPrefs::SetInt(PrefKey::LeftHanded, on ? 1 : 0);
}

void PlayerSettings::StoreColourBlind(bool on) {
    current.colourBlind = on;
    UserPrefs::SetInt(PrefKey::ColourBlind, on ? 1 : 0);
}

void PlayerSettings::StoreAimGuide(bool on) {
    current.aimGuide = on;
    UserPrefs::SetInt(PrefKey::AimGuide, on ? 1 : 0);
}

void PlayerSettings::StoreAdverts(bool on) {
    current.adverts = on;
    UserPrefs::SetInt(PrefKey::Adverts, on ? 1 : 0);
}

}  // namespace hf
