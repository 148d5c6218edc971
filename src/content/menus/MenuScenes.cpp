/*
 * Builds the boot scene, the main menu and the test loader as functions handed to the scene
 * manager by name. The main menu puts one script on its root before any widget, because the
 * buttons made here carry that script and the name of the operation to run on it. The script in
 * turn is given the panels it works with. The modes, balls and arenas pages are filled first and
 * made inactive afterwards. Depths count up from kMenuDepth, and the higher number covers the
 * lower.
 */
#include "content/menus/MenuScenes.h"

#include "content/art/Art.h"
#include "content/match/UiKit.h"
#include "content/menus/Dialogs.h"
#include "content/menus/MenuHelpers.h"
#include "content/menus/MenuTexts.h"
#include "content/menus/SettingsPanel.h"
#include "content/menus/StorePages.h"
#include "content/menus/VersusPanel.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "menus/MainMenuScript.h"
#include "menus/QuitScreen.h"
#include "menus/SceneLoaders.h"
#include "menus/SettingsPage.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/FocusScope.h"
#include "state/GameModes.h"

namespace hf::content::menus {
namespace {
using namespace ui;

constexpr Color kTitle{1, 0.58f, 0.12f, 1};
constexpr Color kPlay{0.93f, 0.42f, 0.1f, 0.97f};
constexpr Color kStore{0.13f, 0.42f, 0.85f, 0.95f};
constexpr Color kQuiet{0.12f, 0.14f, 0.22f, 0.92f};
constexpr int kMenuDepth = 100;

// The caption is made empty and then given a key, so its text comes from the catalogue of the
// current language. Button, image and caption each have a depth of their own, here 101, 101 and
// 102, over panels at 100. The lookup relies on MakeButton naming its caption child "Text".
Button& MenuButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const char* key, Behaviour* target,
                   const std::string& operation, Color color, OperationArg argument = {}) {
    Button& b = MakeButton(parent, name, at, size, "", target, operation, color);
    b.argument = std::move(argument);
    b.depth = kMenuDepth + 1;
    b.gameObject()->GetComponent<Image>()->depth = kMenuDepth + 1;
    auto* label = b.gameObject()->FindChild("Text")->GetComponent<Label>();
    label->SetKey(key);
    label->depth = kMenuDepth + 2;
    return b;
}

void BuildBootScene() {
    GameObject* boot = GameObject::Create("Boot");
    boot->AddComponent<GoToMainScene>();
    // The half second before the menu: the game's name on a dark screen rather than nothing.
    MakePanel(boot, "Back", {0, 0}, {4000, 2000}, {0.03f, 0.04f, 0.08f, 1}).depth = kMenuDepth;
    MakeLabel(boot, "Title", {0, 20}, "HOOPFIRE", 110, kTitle, true).depth = kMenuDepth + 1;
    CreateServicesIfMissing();
}

void BuildMainMenu() {
    // Asked for again after the boot scene, so that the menu also has them when it is the first
    // scene loaded.
    CreateServicesIfMissing();
    // The arena behind the menu: the court, the hoop and the shooter, as a player will meet them.
    BuildPreviewStage(kMenuArena, 0);

    GameObject* root = GameObject::Create("MainMenu");
    auto* menu = root->AddComponent<MainMenuScript>();
    menu->soundManagerTemplate = Resources::LoadTemplate(sounds::kSoundManagerTemplate);

    GameObject& ui = Node(root, "Ui");
    // The title over a band of shade, so it reads over the stands.
    MakePanel(&ui, "TitleBand", {0, 250}, {4000, 170}, {0.02f, 0.03f, 0.08f, 0.55f}).depth = kMenuDepth;
    MakeLabel(&ui, "TitleShadow", {4, 256}, "HOOPFIRE", 110, {0, 0, 0, 0.6f}, true).depth = kMenuDepth + 1;
    MakeLabel(&ui, "Title", {0, 260}, "HOOPFIRE", 110, kTitle, true).depth = kMenuDepth + 2;
    Label& tagline = MakeLabel(&ui, "Tagline", {0, 190}, "", 26, {0.92f, 0.94f, 1, 1});
    tagline.SetKey("Menu.Tagline");
    tagline.depth = kMenuDepth + 2;

    // The keys reach the menu's page (the main buttons and the sound switch) and, on their own, the
    // modes page and the dialogs, each of which declares its own scope.
    auto* page = ui.AddComponent<FocusScope>();
    GameObject& main = Node(&ui, "MainButtonPanel", {0, -160});
    page->firstFocus = &MenuButton(&main, "BtnPlay", {0, 60}, {360, 84}, "Menu.Play", menu, "OnModesButtonClicked", kPlay);
    // This button and the next fill the width of the PLAY button: 170 wide at -95 and 95, they run
    // from -180 to -10 and from 10 to 180.
    MenuButton(&main, "BtnBalls", {-95, -40}, {170, 64}, "Menu.Balls", menu, "OnBallsButtonClicked", kStore);
    MenuButton(&main, "BtnArenas", {95, -40}, {170, 64}, "Menu.Arenas", menu, "OnStediumButtonClicked", kStore);
    MenuButton(&main, "BtnSettings", {0, -120}, {360, 56}, "Menu.Settings", menu, "OnSettingsButtonClicked", kQuiet);
    menu->mainButtonPanel = &main;

    GameObject& modes = Node(&ui, "ModesButtonPanel", {0, -85});
    MakePanel(&modes, "Back", {0, -15}, {460, 470}, {0.03f, 0.05f, 0.11f, 0.8f}).depth = kMenuDepth;
    Label& choose = MakeLabel(&modes, "Title", {0, 190}, "", 30, kTitle, true);
    choose.SetKey("Menu.ChooseMode");
    choose.depth = kMenuDepth + 2;
    struct ModeRow {
        const char* name;
        const char* key;
        GameModes mode;
    };
    const ModeRow rows[] = {{"BtnArcade", "Arcade", GameModes::Arcade},
                            {"BtnTimeAttack", "TimeAttack", GameModes::TimeAttack},
                            {"BtnAllStars", "AllStars", GameModes::AllStars},
                            {"BtnTournament", "Tournament", GameModes::Tournament}};
    // The four modes land at 135, 69, 3 and -63; y then stands at -129, where the rival and versus
    // buttons share the next row. A fifth mode would push that pair to -195, into BACK at -215.
    float y = 135;
    for (const ModeRow& r : rows) {
        // The mode travels as an int in the button's argument, so one operation serves all the
        // rows and learns from it which mode was chosen.
        MenuButton(&modes, r.name, {0, y}, {360, 56}, r.key, menu, "OnPlayButtonClicked", kPlay, static_cast<int>(r.mode));
        y -= 66;
    }
    // The second participant: the rival's switch (for Arcade and Time Attack) and a versus match.
    Button& rival = MenuButton(&modes, "BtnRival", {-91, y}, {178, 56}, "Menu.RivalOff", menu, "OnRivalButtonClicked",
                               {0.35f, 0.2f, 0.45f, 0.95f});
    menu->rivalLabel = rival.gameObject()->FindChild("Text")->GetComponent<Label>();
    MenuButton(&modes, "BtnVersus", {91, y}, {178, 56}, "Menu.Versus", menu, "OnVersusButtonClicked", {0.7f, 0.2f, 0.25f, 0.95f});
    MenuButton(&modes, "BtnBack", {0, -215}, {200, 50}, "Menu.Back", menu, "OnBackButtonClicked", kQuiet);
    modes.AddComponent<FocusScope>();
    modes.SetActive(false);
    menu->modesButtonPanel = &modes;
    menu->versusPanel = BuildVersusPanel(ui, *menu, kMenuDepth).gameObject();

    GameObject& balls = Node(&ui, "BallsPanel");
    BuildBallsPage(balls, *menu);
    balls.SetActive(false);
    menu->ballsPanel = &balls;
    GameObject& arenas = Node(&ui, "StediumPanel");
    BuildStadiumPage(arenas, *menu);
    arenas.SetActive(false);
    menu->stediumPanel = &arenas;

    SettingsPage& settings = BuildSettingsPanel(ui, kMenuDepth + 10);
    // Closing the settings page takes the same way as the BACK buttons of the other pages. The
    // callback keeps a plain pointer to the menu script, which sits on the root that also holds
    // the page.
    settings.onClose = [menu] { menu->OnBackButtonClicked(); };
    menu->settingsPanel = settings.gameObject();

    GameObject& sound = Node(&ui, "Sound", {530, -310});
    // Both sound buttons stand on one spot, so they must not be shown together; the script gets
    // both objects below. The argument, 0 or 1, tells its single operation which one was pressed.
    Button& on = MenuButton(&sound, "SoundOn", {0, 0}, {190, 50}, "Menu.SoundOn", menu, "OnSoundButtonClicked", kQuiet, 0);
    Button& off = MenuButton(&sound, "SoundOff", {0, 0}, {190, 50}, "Menu.SoundOff", menu, "OnSoundButtonClicked",
                             {0.35f, 0.1f, 0.1f, 0.92f}, 1);
    menu->soundOn = on.gameObject();
    menu->soundOff = off.gameObject();

    QuitScreen& quit = BuildQuitWindow(&ui);
    auto* back = root->AddComponent<MenuBackKey>();
    // Without both links the Back key does nothing in the menu except cancel a message box.
    back->menu = menu;
    back->quit = &quit;
}

void BuildTestLoader() {
    CreateServicesIfMissing();
    auto* loader = GameObject::Create("TestLoader")->AddComponent<LoadTestScene>();
    loader->soundManagerTemplate = Resources::LoadTemplate(sounds::kSoundManagerTemplate);
}
}  // namespace

void RegisterMenuScenes() {
    // Only the functions are passed on here; a scene's objects come into being when its builder
    // runs.
    SceneManager::Register("Boot", 0, BuildBootScene);
    SceneManager::Register("MainMenu", 1, BuildMainMenu);
    SceneManager::Register("TestLoader", -1, BuildTestLoader);
}

void RegisterMenuContent() { RegisterMenuTexts(); }

}  // namespace hf::content::menus
