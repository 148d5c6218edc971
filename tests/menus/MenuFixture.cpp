/*
 * Brings up the game's engine headless on one scene and drives it with injected input at a fixed
 * 60 frames per second. The constructor first puts the process-wide state (preferences, random
 * seed, input, screen size, time scale) to known values, then installs the systems and loads the
 * scene. Time moves only through Frames, and the simulated presses use it to let the game see each
 * event.
 */
#include "MenuFixture.h"

#include "content/Content.h"
#include "platform/app/Options.h"
#include "platform/app/Screen.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf::test {

MenuFixture::MenuFixture(const std::string& scene, const std::string& language) {
    content::RegisterAll();
    Prefs::Use(PrefStore::InMemory());
    // Marks the tutorial as already done. It must follow the switch to the in-memory store, or it
    // would be written to another one.
    UserPrefs::SetInt(PrefKey::Tutorial, 1);
    Random::Game().Seed(1);
    Input::Reset();
    Screen::SetSize(1280, 720);
    Time::SetTimeScale(1);
    engine_ = std::make_unique<Engine>();
    Options options;
    options.headless = true;
    content::InstallSystems(*engine_, options);
    // Comes after the systems are installed and before the scene loads, so that its labels start
    // out in this language.
    if (!language.empty()) Localization::SetLanguage(language);
    EXPECT_TRUE(engine_->scenes().LoadNow(scene));
    Frames(1);
}

MenuFixture::~MenuFixture() {
    // The systems need a living engine to be taken out of, so this precedes the reset.
    content::UninstallSystems(*engine_);
    engine_.reset();
    Input::Reset();
    Localization::SetLanguage(Localization::kFallback);
}

void MenuFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60.0);
}

GameObject* MenuFixture::Find(const std::string& path) const { return GameObject::Find(path); }

bool MenuFixture::Active(const std::string& path) const {
    GameObject* o = GameObject::FindIncludingInactive(path);
    // Falls back to the ordinary lookup when the wider one finds nothing; an unknown path counts
    // as not active.
    if (!o) o = GameObject::Find(path);
    return o && o->activeInHierarchy();
}

std::string MenuFixture::scene() const { return engine_->scenes().activeSceneName(); }

void MenuFixture::Press(const std::string& path) {
    GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path << " is not on screen";
    auto* button = o->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << path << " is not a button";
    EXPECT_TRUE(button->Click()) << path;
    Frames(1);
}

void MenuFixture::Tap() {
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.position = {640, 360};
    Input::Inject(e);
    Frames(1);
    // Press and release are injected a frame apart, so the game sees them as two separate states.
    e.type = InputEvent::Type::TouchUp;
    Input::Inject(e);
    Frames(1);
}

void MenuFixture::BackKey() {
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = KeyCode::Back;
    Input::Inject(down);
    Frames(1);
    InputEvent up = down;
    up.type = InputEvent::Type::KeyUp;
    Input::Inject(up);
    Frames(1);
}

}  // namespace hf::test
