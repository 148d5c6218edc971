/*
 * Moves the player's stored settings into the window, the language and the adverts at the start of
 * a run, and the window's placement back into storage at its end, with a flag that keeps the
 * settings from being loaded twice.
 */
#include "content/SettingsAtStart.h"

#include "platform/ads/AdsSetup.h"
#include "platform/app/Options.h"
#include "platform/render/RenderSetup.h"
#include "platform/render/Window.h"
#include "platform/ui/Localization.h"
#include "state/PlayerSettings.h"

namespace hf::content {
namespace {
bool readForWindow = false;
}  // namespace

void ReadSettingsForWindow() {
    PlayerSettings::Load();
    readForWindow = true;
    const PlayerSettings& s = PlayerSettings::Current();
    Window::Placement p;
    p.width = s.windowWidth;
    p.height = s.windowHeight;
    std::int32_t x = 0, y = 0;
    if (PlayerSettings::StoredWindowPosition(x, y)) p.x = x, p.y = y;
    Window::SetStartPlacement(p);
    // Never passes false, so a start state set earlier is not undone by a stored windowed setting.
    if (s.fullscreen) Window::SetStartFullscreen(true);
}

void ApplySettingsAtStart(const Options&) {
    // A windowed run read them before its window opened; reading again would warn twice.
    if (!readForWindow) PlayerSettings::Load();
    // Cleared so that a later run without a window loads the settings itself.
    readForWindow = false;
    const PlayerSettings& s = PlayerSettings::Current();
    ApplyLanguageChoice(s.language);
    if (!ads::AdsFlagGiven()) ads::ApplyAdvertsSetting(s.adverts);
}

void RememberWindow() {
    const Window* w = Window::Current();
    if (!w) return;
    const Window::Placement p = w->windowedPlacement();
    PlayerSettings::StoreWindowSize(p.width, p.height);
    if (p.x && p.y) PlayerSettings::StoreWindowPosition(*p.x, *p.y);
    if (!FullscreenFlagGiven()) PlayerSettings::StoreFullscreen(w->fullscreen());
}

}  // namespace hf::content
