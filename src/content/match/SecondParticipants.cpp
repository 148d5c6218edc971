#include "content/match/SecondParticipants.h"

#include "content/art/Balls.h"
#include "content/art/Shooter.h"
#include "content/match/UiKit.h"
#include "content/match/VersusScene.h"
#include "match/GameScript.h"
#include "match/SecondBoard.h"
#include "players/BombScript.h"
#include "match/MatchRun.h"
#include "platform/app/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "players/ComputerOpponent.h"
#include "players/NetworkLobby.h"
#include "players/NetworkOpponent.h"
#include "players/Obstacle.h"
#include "players/RecordedOpponent.h"
#include "players/Opponent.h"
#include "players/VersusDriver.h"
#include "menus/LevelUp.h"
#include "players/RivalStarter.h"
#include "state/PlayerSettings.h"
#include "state/SecondParticipant.h"
#include "state/Setting.h"

#include <cstdlib>

namespace hf::content {
namespace {
using namespace ui;

bool RivalPlays() {
    return NextMatch::second == SecondParticipant::Rival &&
           (Setting::currentMode == GameModes::Arcade || Setting::currentMode == GameModes::TimeAttack);
}

// The second figures' kits: the rival in purple, the versus opponent in blue, told apart from the
// player's red at a glance.
constexpr ShooterLook kRivalLook{0x6A2C9A, 0xF2D14A, 0x6A2C9A, 0xC68A5E, 0x2A1A10, 0x222222, 23};
constexpr ShooterLook kOpponentLook{0x1E4FB8, 0xF4F4F4, 0x1E4FB8, 0x5C3A22, 0x0E0A08, 0x111111, 11};

// The rival plays the next ball of the catalogue after the player's, so that the two are told apart.
int RivalBall() { return (Setting::currentBall + 1) % Setting::kBallCount; }

void BuildSecondBoard(GameObject& owner, GameScript& game, const char* titleKey) {
    auto* display = owner.AddComponent<SecondBoard>();
    display->game = &game;
    // Beside the player's board, on the side it stands on (mirrored for a left hand, as the HUD is).
    const float x = PlayerSettings::Current().leftHanded ? 175.0f : -175.0f;
    GameObject& board = Node(game.guiBoard.Get(), "SecondBoard", {x, 300});
    AnchorToEdge(board, PlayerSettings::Current().leftHanded ? AnchorSide::TopRight : AnchorSide::TopLeft);
    MakePanel(&board, "Back", {0, 0}, {280, 86}, {0.12f, 0.04f, 0.06f, 0.72f});
    Label& title = MakeLabel(&board, "Title", {-60, 24}, "", 20, {0.95f, 0.8f, 0.8f, 1}, true);
    title.SetKey(titleKey);
    Label& score = MakeLabel(&board, "Score", {0, -12}, "00000", 46, {1, 1, 1, 1}, true);
    Label& level = MakeLabel(&board, "Level", {70, 24}, "", 18, {0.95f, 0.85f, 0.85f, 1}, true);
    Label& fire = MakeLabel(&board, "Fire", {0, -86}, "", 20, {1, 1, 1, 1}, true);
    Slider& bar = MakeBar(&board, "LevelBar", {0, -62}, {260, 16}, {1, 0.45f, 0.2f, 1});
    for (Label* l : {&title, &score, &level, &fire}) l->depth = 1;
    fire.depth = 3;
    display->board = &board;
    display->scoreLabel = &score;
    display->levelLabel = &level;
    display->fireLabel = &fire;
    display->levelBar = &bar;
    board.SetActive(false);
}

bool VersusPlays() {
    return (NextMatch::second == SecondParticipant::ComputerVersus || NextMatch::second == SecondParticipant::NetworkVersus) &&
           Setting::currentMode == GameModes::TimeAttack;
}

std::shared_ptr<VersusPeer> PeerFor(Opponent& opponent) {
    if (NextMatch::second != SecondParticipant::NetworkVersus)
        return std::make_shared<ComputerOpponent>(NextMatch::computerSkill, opponent);
    // Met on the menu's Versus panel (or its replay): the two games have said their hellos already.
    if (auto met = NetworkLobby::TakeMetPeer()) return met;
    if (NetworkGame::replaying) return std::make_shared<RecordedOpponent>(NetworkGame::hosting);
    const auto& options = Application::options();
    const auto seed = static_cast<std::uint32_t>(options.seed ? *options.seed : 0);
    NetworkOpponent::Settings settings;
    settings.role = NetworkGame::hosting ? NetworkOpponent::Role::Host : NetworkOpponent::Role::Joiner;
    settings.mode = static_cast<std::uint8_t>(Setting::currentMode);
    settings.seed = seed;
    settings.hostWaitSeconds = NetworkGame::hostWaitSeconds;
    settings.joinedAt = NetworkGame::host + ":" + std::to_string(NetworkGame::port);
#ifdef HOOPFIRE_TEST_OVERRIDES
    // Only a build with the tests: a test speaks another protocol version through a real game.
    if (const char* version = std::getenv("HOOPFIRE_TEST_PROTOCOL_VERSION"))
        settings.version = static_cast<std::uint16_t>(std::strtoul(version, nullptr, 10));
#endif
    return std::make_shared<NetworkOpponent>(settings, matchrun::TakeNetworkLink());
}

// A match over the network cannot be played again from its pause or results: the other player's
// game is over too, and a new match needs a new meeting. There the panels offer the menu alone,
// in the middle where the two buttons were.
void OfferOnlyTheMenu(GameObject* panel) {
    GameObject* restart = panel ? panel->FindChild("Restart") : nullptr;
    GameObject* menu = panel ? panel->FindChild("Menu") : nullptr;
    if (!restart || !menu) return;
    restart->SetActive(false);
    const Vec3 at = menu->transform().localPosition();
    menu->transform().SetLocalPosition({0, at.y, at.z});
    if (auto* scope = panel->GetComponent<FocusScope>(); scope && scope->firstFocus.Get() == restart->GetComponent<Button>())
        scope->firstFocus = menu->GetComponent<Button>();
}
}  // namespace

GameObject* BeginSecondParticipant() {
    // A new player's first match is the training, whatever was chosen: it is played alone.
    if (GameScript::TutorialDue()) return nullptr;
    if (VersusPlays()) {
        GameObject* versus = GameObject::Create("Versus");
        versus->AddComponent<VersusDriver>();
        return versus;
    }
    if (!RivalPlays()) return nullptr;
    GameObject* rival = GameObject::Create("Rival");
    rival->AddComponent<RivalStarter>();
    return rival;
}

void FinishSecondParticipant(GameObject* participant, GameScript& game) {
    if (!participant) return;
    if (auto* starter = participant->GetComponent<RivalStarter>()) {
        auto* rival = participant->AddComponent<Obstacle>();
        rival->gameScript = &game;
        rival->currentBall = RivalBall();
        rival->kit = ShooterKit(kRivalLook);
        starter->rival = rival;
        starter->game = &game;
        game.obstacle = rival;
        BuildSecondBoard(*participant, game, "Versus.Rival");
    }
    if (auto* driver = participant->GetComponent<VersusDriver>()) {
        GameObject* figure = GameObject::Create("Opponent");
        auto* opponent = figure->AddComponent<Opponent>();
        opponent->_standardBallMaterial = BallMaterial(0);
        opponent->kit = ShooterKit(kOpponentLook);
        driver->game = &game;
        driver->opponent = opponent;
        driver->peer = PeerFor(*opponent);
        driver->bombScript = &BuildBomb(game);
        driver->rankUp = &BuildLevelUpBanner(game.guiBoard->transform().parent()->gameObject());
        game.opponent = opponent;
        BuildSecondBoard(*participant, game, "Versus.Opponent");
        if (NextMatch::second == SecondParticipant::NetworkVersus)
            for (GameObject* panel : {game.gamePauseObj.Get(), game.gameOverObj.Get()}) OfferOnlyTheMenu(panel);
    }
}

}  // namespace hf::content
