// The names of the widgets that scripts tap are a contract (the README lists them, and recorded
// scripts of players and of the examples name them): each is found in the real scenes, active or
// not yet shown, and has a button to press.
#include "menus/MenuFixture.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hf::test {
namespace {

// The object whose path ends in `path` ("a/b": an object "b" under one named "a"), shown or not.
GameObject* FindByPath(Engine& engine, const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    for (const auto& o : engine.objects()) {
        if (!o || o->isDestroyed() || o->Name() != parts.back()) continue;
        const Transform* t = o->transform().parent();
        bool matches = true;
        for (auto it = parts.rbegin() + 1; it != parts.rend() && matches; ++it, t = t ? t->parent() : nullptr)
            matches = t && t->gameObject().Name() == *it;
        if (matches) return o.get();
    }
    return nullptr;
}

TEST(WidgetNames, EveryNameScriptsTapIsInItsScene) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
        {"MainMenu",
         {"BtnPlay",
          "BtnBalls",
          "BtnArenas",
          "Sound",
          "BtnArcade",
          "BtnTimeAttack",
          "BtnAllStars",
          "BtnTournament",
          "ModesButtonPanel/BtnBack",
          "BtnVersus",
          "VersusComputer",
          "VersusHost",
          "VersusJoin",
          "VersusBack",
          "HostCancel",
          "JoinGo",
          "JoinBack",
          "BallsPanel/BallButton",
          "BallsPanel/BallNext",
          "BallsPanel/BtnBack",
          "StediumPanel/ArenaButton",
          "StediumPanel/ArenaPrev",
          "StediumPanel/BtnBack",
          "QuitYes",
          "QuitNo",
          "ButtonOk",
          "ButtonCancel",
          "OkButton"}},
        {"GameScene",
         {"PauseBtn/Button", "PauseBtn/View", "GamePause/Resume", "GamePause/Restart", "GamePause/Menu", "GameMessage/Close",
          "GameOver/Restart", "GameOver/Menu"}},
    };
    for (const auto& [scene, names] : scenes) {
        MenuFixture m(scene);
        m.Frames(2);
        for (const std::string& name : names) {
            GameObject* o = FindByPath(m.engine(), name);
            ASSERT_NE(o, nullptr) << scene << ": no " << name;
            EXPECT_NE(o->GetComponentInChildren<Button>(true), nullptr) << scene << ": " << name << " has no button";
        }
    }
}

}  // namespace
}  // namespace hf::test
