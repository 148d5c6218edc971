#include "menus/SettingsPage.h"

#include "platform/ads/AdsSetup.h"
#include "platform/render/Window.h"
#include "platform/ui/Localization.h"
#include "services/SoundManager.h"
#include "state/PlayerSettings.h"
#include "state/Setting.h"

#include <array>
#include <cmath>
#include <string>

namespace hf {
namespace {
// The window sizes the page steps through, the usual 16:9 desktop sizes.
struct WindowSize {
    int width, height;
};
constexpr std::array<WindowSize, 4> kWindowSizes{{{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
// The languages in the order the page steps through them; "" follows the system.
constexpr std::array<const char*, 4> kLanguages{"", "en", "de", "es"};
constexpr float kVolumeStep = 0.1f;
constexpr float kPreviewVolume = 1.0f;  // the click is heard at the effect volume itself

const char* OnOff(bool on) { return on ? "Settings.On" : "Settings.Off"; }

// The window as it is now, which may differ from what the settings read at start: a run with
// --window-size or --fullscreen, a window resized by hand or switched by F11 (the settings store
// those when the run ends). Without a window, the settings themselves.
WindowSize ShownWindowSize(const PlayerSettings& s) {
    if (const Window* w = Window::Current()) return {w->windowedPlacement().width, w->windowedPlacement().height};
    return {s.windowWidth, s.windowHeight};
}
bool ShownFullscreen(const PlayerSettings& s) {
    const Window* w = Window::Current();
    return w ? w->fullscreen() : s.fullscreen;
}

SoundManager* Sound() {
    GameObject* o = GameObject::Find("SoundManager");
    return o ? o->GetComponent<SoundManager>() : nullptr;
}

float Stepped(float value, int direction) {
    // Whole tenths, so that ten presses go from silent to full and back exactly.
    return std::round(value * 10 + static_cast<float>(direction)) / 10;
}
}  // namespace

const OperationTable& SettingsPage::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("OnEffectsVolume", &SettingsPage::OnEffectsVolume)
                                            .Add("OnAmbianceVolume", &SettingsPage::OnAmbianceVolume)
                                            .Add("OnEffectsStep", &SettingsPage::OnEffectsStep)
                                            .Add("OnAmbianceStep", &SettingsPage::OnAmbianceStep)
                                            .Add("OnQualityClicked", &SettingsPage::OnQualityClicked)
                                            .Add("OnFullscreenClicked", &SettingsPage::OnFullscreenClicked)
                                            .Add("OnWindowSizeClicked", &SettingsPage::OnWindowSizeClicked)
                                            .Add("OnLanguageClicked", &SettingsPage::OnLanguageClicked)
                                            .Add("OnLeftHandedClicked", &SettingsPage::OnLeftHandedClicked)
                                            .Add("OnColourBlindClicked", &SettingsPage::OnColourBlindClicked)
                                            .Add("OnAimGuideClicked", &SettingsPage::OnAimGuideClicked)
                                            .Add("OnAdvertsClicked", &SettingsPage::OnAdvertsClicked)
                                            .Add("OnSettingsOpen", &SettingsPage::OnSettingsOpen)
                                            .Add("OnSettingsBack", &SettingsPage::OnSettingsBack);
    return table;
}

void SettingsPage::VisitRefs(RefVisitor& v) {
    v(effectsSlider), v(ambianceSlider), v(qualityValue), v(fullscreenValue), v(windowValue), v(languageValue);
    v(leftHandedValue), v(colourBlindValue), v(aimGuideValue), v(advertsValue), v(underneath);
}

void SettingsPage::OnEnable() { ShowValues(); }

// F11 and the window's own frame change the window while the page is open, with no press on the
// page: it shows the window as it now is.
void SettingsPage::Update() {
    const PlayerSettings& s = PlayerSettings::Current();
    const WindowSize size = ShownWindowSize(s);
    if (ShownFullscreen(s) != shownFullscreen_ || size.width != shownWidth_ || size.height != shownHeight_) ShowValues();
}

void SettingsPage::ShowValues() {
    const PlayerSettings& s = PlayerSettings::Current();
    if (effectsSlider) effectsSlider->SetValue(s.effectsVolume);
    if (ambianceSlider) ambianceSlider->SetValue(s.ambianceVolume);
    static constexpr std::array<const char*, 3> kQualityKeys{"Settings.QualityLow", "Settings.QualityMedium", "Settings.QualityHigh"};
    if (qualityValue) qualityValue->SetKey(kQualityKeys[static_cast<std::size_t>(s.quality)]);
    shownFullscreen_ = ShownFullscreen(s);
    if (fullscreenValue) fullscreenValue->SetKey(OnOff(shownFullscreen_));
    const WindowSize size = ShownWindowSize(s);
    shownWidth_ = size.width, shownHeight_ = size.height;
    if (windowValue) windowValue->SetText(std::to_string(size.width) + " x " + std::to_string(size.height));
    if (languageValue) languageValue->SetKey(s.language.empty() ? "Settings.LanguageSystem" : "Settings.Language." + s.language);
    if (leftHandedValue) leftHandedValue->SetKey(OnOff(s.leftHanded));
    if (colourBlindValue) colourBlindValue->SetKey(OnOff(s.colourBlind));
    if (aimGuideValue) aimGuideValue->SetKey(OnOff(s.aimGuide));
    if (advertsValue) advertsValue->SetKey(OnOff(s.adverts));
}

void SettingsPage::ApplyVolumes(bool preview) {
    SoundManager* sm = Sound();
    if (!sm) return;
    const PlayerSettings& s = PlayerSettings::Current();
    sm->SetVolumes(s.effectsVolume, s.ambianceVolume);
    if (preview && previewClip) sm->PlayOneShot(previewClip, kPreviewVolume);
}

void SettingsPage::OnEffectsVolume(float value) {
    if (value == PlayerSettings::Current().effectsVolume) return;  // the page showing the value it has
    PlayerSettings::StoreEffectsVolume(value);
    ApplyVolumes(true);
}

void SettingsPage::OnAmbianceVolume(float value) {
    if (value == PlayerSettings::Current().ambianceVolume) return;
    PlayerSettings::StoreAmbianceVolume(value);
    ApplyVolumes(false);
}

void SettingsPage::OnEffectsStep(int direction) {
    OnEffectsVolume(Stepped(PlayerSettings::Current().effectsVolume, direction));
    ShowValues();
}

void SettingsPage::OnAmbianceStep(int direction) {
    OnAmbianceVolume(Stepped(PlayerSettings::Current().ambianceVolume, direction));
    ShowValues();
}

void SettingsPage::OnQualityClicked() {
    const std::int32_t next = PlayerSettings::Current().quality >= PlayerSettings::kQualityMax ? PlayerSettings::kQualityMin
                                                                                               : PlayerSettings::Current().quality + 1;
    PlayerSettings::StoreQuality(next);
    // The same road as the start of a run: stored, then handed to the renderer.
    Setting::SetQuality(next);
    ShowValues();
}

void SettingsPage::OnFullscreenClicked() {
    PlayerSettings::StoreFullscreen(!ShownFullscreen(PlayerSettings::Current()));
    if (Window* w = Window::Current()) w->SetFullscreen(PlayerSettings::Current().fullscreen);
    ShowValues();
}

void SettingsPage::OnWindowSizeClicked() {
    const WindowSize now = ShownWindowSize(PlayerSettings::Current());
    std::size_t next = 0;
    for (std::size_t i = 0; i < kWindowSizes.size(); ++i)
        if (kWindowSizes[i].width == now.width && kWindowSizes[i].height == now.height) next = (i + 1) % kWindowSizes.size();
    // A size larger than the screen would put the page's own controls (BACK among them) out of
    // reach: such sizes are passed over, back round to the first, which is always offered.
    if (const Window* w = Window::Current())
        while (next != 0 && !w->FitsDisplay(kWindowSizes[next].width, kWindowSizes[next].height)) next = (next + 1) % kWindowSizes.size();
    PlayerSettings::StoreWindowSize(kWindowSizes[next].width, kWindowSizes[next].height);
    if (Window* w = Window::Current()) w->SetWindowedSize(kWindowSizes[next].width, kWindowSizes[next].height);
    ShowValues();
}

void SettingsPage::OnLanguageClicked() {
    const std::string& now = PlayerSettings::Current().language;
    std::size_t next = 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (now == kLanguages[i]) next = (i + 1) % kLanguages.size();
    PlayerSettings::StoreLanguage(kLanguages[next]);
    const std::string& code = PlayerSettings::Current().language;
    Localization::SetLanguage(code.empty() ? Localization::SystemLanguage() : code);
    ShowValues();
}

void SettingsPage::OnLeftHandedClicked() {
    PlayerSettings::StoreLeftHanded(!PlayerSettings::Current().leftHanded);
    ShowValues();
}

void SettingsPage::OnColourBlindClicked() {
    PlayerSettings::StoreColourBlind(!PlayerSettings::Current().colourBlind);
    ShowValues();
}

void SettingsPage::OnAimGuideClicked() {
    PlayerSettings::StoreAimGuide(!PlayerSettings::Current().aimGuide);
    ShowValues();
}

void SettingsPage::OnAdvertsClicked() {
    PlayerSettings::StoreAdverts(!PlayerSettings::Current().adverts);
    ads::ApplyAdvertsSetting(PlayerSettings::Current().adverts);
    ShowValues();
}

void SettingsPage::OnSettingsOpen() {
    if (underneath) underneath->SetActive(false);
    gameObject()->SetActive(true);
}

void SettingsPage::OnSettingsBack() {
    if (onClose) {
        onClose();
        return;
    }
    gameObject()->SetActive(false);
    if (underneath) underneath->SetActive(true);
}

}  // namespace hf
