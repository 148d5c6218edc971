// The HUD as a player sees it: no two items share a place, in any language, and the pop-ups of play
// are gone when a panel opens.
#include "content/Content.h"
#include "content/match/HudSprites.h"
#include "match/MatchFixture.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"
#include "platform/app/Screen.h"
#include "platform/ui/Localization.h"
#include "state/PlayerSettings.h"
#include "state/Security.h"
#include "state/Setting.h"

#include <functional>

#include <gtest/gtest.h>

namespace hf::test {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

GameObject* Hud(const std::string& path) {
    GameObject* hud = GameObject::FindIncludingInactive("Hud");
    return hud ? hud->FindChild("GuiBoard/" + path) : nullptr;
}

Widget* WidgetAt(const char* path) {
    GameObject* o = Hud(path);
    if (!o) return nullptr;
    o->SetActive(true);
    for (Transform* t = o->transform().parent(); t; t = t->parent()) t->gameObject().SetActive(true);
    return o->GetComponent<Widget>();
}

struct Window {
    int width, height;
    bool leftHanded;
    friend std::ostream& operator<<(std::ostream& os, const Window& w) {
        return os << w.width << "x" << w.height << (w.leftHanded ? " left-handed" : "");
    }
};

// On windows of every common shape, 4:3 to 21:9, for either hand: the HUD is anchored to the edges
// it belongs to, so nothing leaves the screen and nothing comes to lie on something else.
TEST(HudLayout, NoTwoItemsShareAPlaceInAnyLanguageOnAnyWindow) {
    const Window windows[] = {{1024, 768, false},  {1280, 720, false}, {1920, 1080, false},
                              {2560, 1080, false}, {1024, 768, true},  {2560, 1080, true}};
    for (const Window& window : windows)
        for (const char* language : {"en", "de", "es"}) {
            SCOPED_TRACE(::testing::Message() << window);
            MatchFixture m(GameModes::Arcade, 1, 0, true, [&] { PlayerSettings::StoreLeftHanded(window.leftHanded); });
            Screen::SetSize(window.width, window.height);
            Localization::SetLanguage(language);
            m.StartPlay();
            // Every pop-up at once, each with its widest text, at its resting size.
            m.game().ShootEnd(2, false, true);
            if (auto* l = Hud("ScoreAdd/Label")->GetComponent<Label>()) l->SetText("+1200");
            if (auto* k = Hud("ScoreAdd/Kind")->GetComponent<Label>()) k->SetKey("Match.Bank");
            for (auto* a : {Hud("ScoreAdd"), Hud("LevelUp"), Hud("BonusIcon")})
                if (a && a->GetComponent<Animation>()) a->GetComponent<Animation>()->Stop();
            struct Item {
                const char* name;
                const char* path;
            };
            const Item items[] = {
                {"points", "ScoreAdd/Label"},           {"shot kind", "ScoreAdd/Kind"},
                {"level up", "LevelUp/Text"},           {"badge", "BonusIcon"},
                {"score board", "PlayerBoard/Back"},    {"balls board", "SingleBoard/Back"},
                {"pause button", "PauseBtn/Button"},    {"view button", "PauseBtn/View"},
                {"power meter", "GamePower/UserMeter"}, {"power caption", "GamePower/Title"},
                {"second board", "MultiBoard/Back"},
            };
            auto* badge = Hud("BonusIcon")->GetComponent<Sprite>();
            ASSERT_NE(badge, nullptr);
            badge->SetSprite("BoostX4");
            badge->MakePixelPerfect();
            std::vector<std::pair<const char*, Rect>> rects;
            for (const Item& i : items) {
                Widget* w = WidgetAt(i.path);
                ASSERT_NE(w, nullptr) << i.path;
                w->transform().SetLocalScale({1, 1, 1});
                rects.emplace_back(i.name, w->ScreenRect());
            }
            // Everything on the screen, and each board's caption inside its board.
            for (const auto& [name, r] : rects)
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= window.width && r.y + r.height <= window.height)
                    << language << ": " << name << " leaves the screen";
            for (const char* board : {"PlayerBoard/ScoreTitle", "SingleBoard/SingleTitle", "MultiBoard/MultiTitle"}) {
                const std::string path(board);
                Widget* caption = WidgetAt(board);
                Widget* back = WidgetAt((path.substr(0, path.find('/')) + "/Back").c_str());
                ASSERT_TRUE(caption && back) << board;
                for (const char* key : {"BALL LEFT", "TIME LEFT"}) {
                    if (path.find("Single") != std::string::npos) static_cast<Label*>(caption)->SetKey(key);
                    const Rect c = caption->ScreenRect(), b = back->ScreenRect();
                    EXPECT_TRUE(c.x >= b.x && c.x + c.width <= b.x + b.width) << language << ": " << board << " is wider than its board";
                }
            }
            for (std::size_t a = 0; a < rects.size(); ++a)
                for (std::size_t b = a + 1; b < rects.size(); ++b)
                    EXPECT_FALSE(Overlap(rects[a].second, rects[b].second))
                        << language << ": " << rects[a].first << " and " << rects[b].first << " at " << rects[a].second.x << ","
                        << rects[a].second.y << " " << rects[a].second.width << "x" << rects[a].second.height << " and "
                        << rects[b].second.x << "," << rects[b].second.y << " " << rects[b].second.width << "x" << rects[b].second.height;
            Localization::SetLanguage("en");
            PlayerSettings::StoreLeftHanded(false);
        }
}

TEST(HudLayout, ThePopUpsOfPlayHideWhenAPanelOpens) {
    struct Case {
        const char* panel;
        std::function<void(MatchFixture&)> open;
    };
    const Case cases[] = {
        {"pause", [](MatchFixture& m) { m.game().Pause(true); }},
        {"results",
         [](MatchFixture& m) {
             for (int i = 0; i < 5; ++i) m.game().ShootEnd(-1, false, false);
             m.Seconds(1);
         }},
    };
    for (const Case& c : cases) {
        MatchFixture m(GameModes::Arcade);
        m.StartPlay();
        Security::setLevel(1);
        m.game().ShootEnd(2, true, false);  // points on screen
        m.game().ShowIcon("BoostX2");
        ASSERT_TRUE(m.game().scoreAdd->activeSelf());
        c.open(m);
        EXPECT_FALSE(m.game().scoreAdd->activeInHierarchy()) << c.panel;
        EXPECT_FALSE(Hud("BonusIcon")->activeInHierarchy()) << c.panel;
        EXPECT_FALSE(Hud("LevelUp/Text")->activeInHierarchy()) << c.panel;
        // A basket that counts while the panel is up shows nothing over it.
        m.game().ShootEnd(2, false, false);
        EXPECT_FALSE(m.game().scoreAdd->activeInHierarchy()) << c.panel;
    }
}

// The board badges carry their caption painted in: a long translation ("ENERGIE 3") must stay on
// the plate, clear of its rounded ends, rather than run over them.
TEST(HudLayout, EveryBadgeCaptionStaysOnItsPlateInEveryLanguage) {
    constexpr int kEnd = 24;  // pixels at each end of a cell where the plate rounds off
    content::RegisterAll();
    for (const char* language : {"en", "de", "es"}) {
        Localization::SetLanguage(language);
        const auto atlas = content::HudSprites();
        atlas->texture->EnsurePixels();
        const Texture& t = *atlas->texture;
        for (const auto& [name, cell] : atlas->cells) {
            int inside = 0, outside = 0;
            for (int y = cell.y; y < cell.y + cell.height; ++y)
                for (int x = cell.x; x < cell.x + cell.width; ++x) {
                    const std::uint8_t* p = t.rgba.data() + (static_cast<std::size_t>(y) * t.width + x) * 4;
                    if (p[0] < 250 || p[1] < 250 || p[2] < 250 || p[3] < 250) continue;  // only the caption is pure white
                    (x < cell.x + kEnd || x >= cell.x + cell.width - kEnd ? outside : inside)++;
                }
            EXPECT_GT(inside, 0) << name << " in " << language << " has a caption";
            EXPECT_EQ(outside, 0) << name << " in " << language << ": the caption runs onto the plate's ends";
        }
    }
    Localization::SetLanguage(Localization::kFallback);
}

// The training's finished screen on the narrowest window the game is played in (4:3): its panel on
// the screen and every line of it inside the panel, in every language.
TEST(HudLayout, TheTrainingsFinishedScreenFitsA4By3WindowInEveryLanguage) {
    for (const char* language : {"en", "de", "es"}) {
        MatchFixture m(GameModes::Arcade, 1, 0, /*tutorialDone=*/false);
        Screen::SetSize(1024, 768);
        Localization::SetLanguage(language);
        m.Frames(1);
        GameObject* screen = m.game().helpObject.Get();
        ASSERT_NE(screen, nullptr);
        screen->SetActive(true);
        m.Frames(1);
        const Rect panel = screen->FindChild("Back")->GetComponent<Widget>()->ScreenRect();
        EXPECT_TRUE(panel.x >= 0 && panel.x + panel.width <= 1024) << language << ": the panel leaves the screen";
        const float unitsWide = panel.width / UiScreen::pixelsPerUnit();
        for (const char* line : {"Title", "Text"}) {
            const Label* label = screen->FindChild(line)->GetComponent<Label>();
            EXPECT_LE(label->LayoutSize().x, unitsWide) << language << ": " << line << " runs past the panel";
        }
        Localization::SetLanguage("en");
    }
}

}  // namespace
}  // namespace hf::test
