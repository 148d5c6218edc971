/*
 * Lays out the settings page row by row and ties its widgets to one SettingsPage script. Builder
 * holds the page, the script and a y that moves down after each row, so the order of the calls is
 * the order on screen. Buttons reach the script by operation name and the two sliders by
 * callbacks; in return the script is given the sliders and the value labels. The focus scope goes
 * on last, and the page is handed back inactive.
 */
#include "content/menus/SettingsPanel.h"

#include "content/match/UiKit.h"
#include "content/sounds/SoundNames.h"
#include "menus/SettingsPage.h"
#include "platform/core/Resources.h"
#include "platform/ui/FocusScope.h"

#include <string>

namespace hf::content::menus {
namespace {
using namespace ui;

constexpr Color kTitle{1, 0.58f, 0.12f, 1};
constexpr Color kValue{0.13f, 0.42f, 0.85f, 0.95f};
constexpr Color kStep{0.12f, 0.14f, 0.22f, 0.95f};
constexpr Color kBack{0.12f, 0.14f, 0.22f, 0.92f};
constexpr Color kFill{1, 0.62f, 0.15f, 1};

// The page's grid, in units of the virtual screen: names on the left, controls on the right.
constexpr float kNameX = -150, kControlX = 150, kTopRow = 200, kRowStep = 44;
constexpr Vec2 kValueSize{260, 38};

// Used only while BuildSettingsPanel runs; it holds references, and nothing keeps it afterwards. y
// is the middle of the next free row.
struct Builder {
    GameObject& page;
    SettingsPage& script;
    int depth;
    float y = kTopRow;

    void Name(const std::string& name, const char* key) {
        // The suffix keeps this label apart from the control of the same row: "QualityName" beside
        // "Quality".
        Label& l = MakeLabel(&page, name + "Name", {kNameX, y}, "", 22, {0.92f, 0.94f, 1, 1}, true);
        l.SetKey(key);
        l.depth = depth + 2;
    }

    Button& Control(const std::string& name, Vec2 at, Vec2 size, const std::string& operation, Color color, OperationArg arg = {}) {
        Button& b = MakeButton(&page, name, at, size, "", &script, operation, color);
        b.argument = std::move(arg);
        b.depth = depth + 1;
        b.gameObject()->GetComponent<Image>()->depth = depth + 1;
        b.gameObject()->FindChild("Text")->GetComponent<Label>()->depth = depth + 2;
        return b;
    }

    // A name and one button showing the value; a press changes it. Returns the value's label.
    Label* ValueRow(const std::string& name, const char* key, const std::string& operation) {
        Name(name, key);
        Button& b = Control(name, {kControlX, y}, kValueSize, operation, kValue);
        // Moved only now, since the name and the button must share one y.
        y -= kRowStep;
        return b.gameObject()->FindChild("Text")->GetComponent<Label>();
    }

    // A name, a slider and the two step buttons (for the keys and the gamepad) either side of it.
    Slider* VolumeRow(const std::string& name, const char* key, const std::string& stepOperation) {
        Name(name, key);
        // The argument is the direction, -1 here and 1 for the other button, so both share one
        // operation. At x 40 and 260 and 38 wide, they leave 11 units on either side of the bar,
        // which runs from 70 to 230.
        Control(name + "Down", {kControlX - 110, y}, {38, 38}, stepOperation, kStep, -1)
            .gameObject()
            ->FindChild("Text")
            ->GetComponent<Label>()
            ->SetText("-");
        Slider& bar = MakeBar(&page, name + "Slider", {kControlX, y}, {160, 24}, kFill);
        bar.interactive = true;
        bar.depth = depth + 1;
        bar.gameObject()->GetComponent<Image>()->depth = depth + 1;
        bar.foreground->depth = depth + 2;
        Control(name + "Up", {kControlX + 110, y}, {38, 38}, stepOperation, kStep, 1)
            .gameObject()
            ->FindChild("Text")
            ->GetComponent<Label>()
            ->SetText("+");
        y -= kRowStep;
        return &bar;
    }
};
}  // namespace

SettingsPage& BuildSettingsPanel(GameObject& parent, int depth) {
    GameObject& page = Node(&parent, "SettingsPanel");
    auto* script = page.AddComponent<SettingsPage>();
    script->previewClip = Resources::Load<AudioClip>(sounds::kClick);
    MakePanel(&page, "Dim", {0, 0}, {4000, 2000}, {0, 0, 0, 0.35f}).depth = depth;
    MakePanel(&page, "Back", {0, -10}, {700, 620}, {0.03f, 0.05f, 0.11f, 0.98f}).depth = depth;
    Label& title = MakeLabel(&page, "Title", {0, 260}, "", 36, kTitle, true);
    title.SetKey("Settings.Title");
    title.depth = depth + 2;

    Builder b{page, *script, depth};
    // Ten rows, 44 apart, run from 200 down to -196. An eleventh at -240 would reach down to -259
    // and meet the back button, whose top edge is at -246.
    Slider* effects = b.VolumeRow("Effects", "Settings.Effects", "OnEffectsStep");
    Slider* ambiance = b.VolumeRow("Ambiance", "Settings.Ambiance", "OnAmbianceStep");
    script->effectsSlider = effects;
    script->ambianceSlider = ambiance;
    // A drag on a bar changes the volume as it goes; setting the shown value is not a change.
    effects->onChange = [script](float v) { script->OnEffectsVolume(v); };
    // Bar and script belong to the same page, so the plain pointer kept here refers to an object
    // of the bar's own tree.
    ambiance->onChange = [script](float v) { script->OnAmbianceVolume(v); };
    script->qualityValue = b.ValueRow("Quality", "Settings.Quality", "OnQualityClicked");
    script->fullscreenValue = b.ValueRow("Fullscreen", "Settings.Fullscreen", "OnFullscreenClicked");
    script->windowValue = b.ValueRow("WindowSize", "Settings.WindowSize", "OnWindowSizeClicked");
    script->languageValue = b.ValueRow("Language", "Settings.Language", "OnLanguageClicked");
    script->leftHandedValue = b.ValueRow("LeftHanded", "Settings.LeftHanded", "OnLeftHandedClicked");
    script->colourBlindValue = b.ValueRow("ColourBlind", "Settings.ColourBlind", "OnColourBlindClicked");
    script->aimGuideValue = b.ValueRow("AimGuide", "Settings.AimGuide", "OnAimGuideClicked");
    script->advertsValue = b.ValueRow("Adverts", "Settings.Adverts", "OnAdvertsClicked");

    Button& back = b.Control("SettingsBack", {0, -270}, {200, 48}, "OnSettingsBack", kBack);
    back.gameObject()->FindChild("Text")->GetComponent<Label>()->SetKey("Menu.Back");
    auto* scope = page.AddComponent<FocusScope>();
    // Keys and gamepad start on the first row, and the Back key presses this page's own button.
    scope->firstFocus = effects;
    scope->backButton = &back;
    page.SetActive(false);
    return *script;
}

}  // namespace hf::content::menus
