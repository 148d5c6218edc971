#pragma once
// The settings page, opened from the main menu and from the pause panel. Every control stores its
// preference key at once (PlayerSettings) and applies it to the running game at once: the volumes
// to the sound service (a click plays at the new level, so the player hears it while sliding), the
// quality to the renderer, the language to every label, the window mode and size to the window,
// the advert switch to the advert network. The in-game options (left hand, colour-blind palette,
// aim guide) take effect in the next match scene that wakes.
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <functional>
#include <memory>

namespace hf {

class SettingsPage : public BehaviourOf<SettingsPage> {
public:
    Ref<Slider> effectsSlider, ambianceSlider;
    Ref<Label> qualityValue, fullscreenValue, windowValue, languageValue;
    Ref<Label> leftHandedValue, colourBlindValue, aimGuideValue, advertsValue;
    std::shared_ptr<AudioClip> previewClip;  // played at the effect volume as it changes
    // What the page covers while it is open (the pause panel), shown again when it closes.
    Ref<GameObject> underneath;
    // Called by the back button and the Back key instead, when set: the page's owner hides it and
    // shows what was under it (the main menu's buttons).
    std::function<void()> onClose;

    // Sliders (the value 0 to 1) and the steps of the buttons beside them (+1 or -1: a tenth).
    void OnEffectsVolume(float value);
    void OnAmbianceVolume(float value);
    void OnEffectsStep(int direction);
    void OnAmbianceStep(int direction);
    void OnQualityClicked();  // 0 → 1 → 2 → 0
    void OnFullscreenClicked();
    void OnWindowSizeClicked();  // the next of the sizes in kWindowSizes
    void OnLanguageClicked();    // the system's → English → German → Spanish → the system's
    void OnLeftHandedClicked();
    void OnColourBlindClicked();
    void OnAimGuideClicked();
    void OnAdvertsClicked();
    void OnSettingsOpen();
    void OnSettingsBack();

    // Shows every control's current value (the labels follow a change of language by themselves).
    void ShowValues();

    void OnEnable() override;
    void Update() override;
    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    void ApplyVolumes(bool preview);
    // What FULL SCREEN and WINDOW SIZE show, to follow F11 or a window resized while the page is open.
    bool shownFullscreen_ = false;
    int shownWidth_ = 0, shownHeight_ = 0;
};

}  // namespace hf
