#include "players/VersusDriver.h"

#include "ball/Effects.h"
#include "match/GameScript.h"
#include "match/MatchRun.h"
#include "match/MatchScene.h"
#include "menus/LevelUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "players/BombScript.h"
#include "players/Opponent.h"
#include "services/SoundManager.h"
#include "state/Security.h"
#include "state/Setting.h"

#include <algorithm>

namespace hf {
namespace {
// The player's spots: the other side of the key from the opponent's.
struct PlayerSpots {
    float angleMin = 100, angleMax = 165;
    float distanceMin = 3, distanceMax = 5.5f;
};
constexpr PlayerSpots kPlayerSpots;
// Where the opponent waits for its first ball, before the other side places it.
constexpr float kOpponentFirstAngle = 225, kOpponentFirstDistance = 4;
// The bomb flies at head height between the two spots.
constexpr float kBombHeight = 0.4f;
// Seconds of the intro left once a peer on another machine has come.
constexpr float kIntroAfterMeeting = 1;
}  // namespace

void VersusDriver::VisitRefs(RefVisitor& v) {
    v(game);
    v(opponent);
    v(bombScript);
    v(rankUp);
}

void VersusDriver::Start() {
    Setting::multiMode = true;
    info_.emplace("local", game ? game->SinglePlayGameId() : 0, GameInfo::PlayerData{{"name", "player"}},
                  GameInfo::PlayerData{{"name", "computer"}}, 0, 0, 0, std::string(ModeName(Setting::currentMode)), 0, 0, 0,
                  Setting::currentArena, Setting::currentDifficulty);
    if (Opponent* o = opponent.Get()) {
        o->ballAngle = kOpponentFirstAngle;
        o->ballDistance = kOpponentFirstDistance;
        o->Init();
        // The player's bombs land where the opponent stands.
        if (BombScript* bomb = bombScript.Get()) bomb->player2Pos = o->rig().mainContainer;
    }
}

void VersusDriver::OnDestroy() { Setting::multiMode = false; }

void VersusDriver::Update() {
    GameScript* g = game.Get();
    if (!g || !peer || finished_) return;
    if (!playing_) {
        // The intro ends as a single match's does, on a tap or after its time; the driver starts
        // play itself, so that the opponent is put into play with it.
        // A peer on another machine must be there first: until it is, the intro is held (a timer
        // of zero never runs out) and says so; once it has come, the intro ends a moment later.
        // Asked first, since it is where a peer on another machine listens: one that is gone by then
        // ends the match in this very frame.
        const bool ready = peer->Ready();
        if (peer->Lost()) return EndWithoutTheOtherSide();
        if (!ready) {
            g->introTimer = 0;
            if (!waitingShown_) g->ServerMessage(Localization::Get("Versus.Waiting"), false);
            // A tap does nothing while the other side is not there: the intro's call to tap waits too.
            if (g->introMessage) g->introMessage->SetActive(false);
            waitingShown_ = true;
            return;
        }
        if (waitingShown_ && g->introTimer <= 0) {
            g->introTimer = Time::time() + kIntroAfterMeeting;
            g->ServerMessage("", false);
            if (g->introMessage && g->gameIntro) g->introMessage->SetActive(true);
        }
        if (g->gameIntro && g->introTimer > 0 && (Time::time() > g->introTimer || Input::GetMouseButtonUp(0))) StartPlay();
        return;
    }
    events_.clear();
    peer->Poll(Time::time(), events_);
    for (const VersusEvent& e : events_) Handle(e);
    if (peer->Lost() && !otherDone_) return EndWithoutTheOtherSide();
    HandThePlayerANewBall();
    TellThePlayersSide();
    WatchLevelsAndFire();
    if (!timeUp_ && Security::getTimer() <= 0) {
        timeUp_ = true;
        peer->Tell(VersusEvent::Of(VersusEvent::Kind::TimeUp));
    }
    // The clock of both sides on the second board's place of the single one.
    if (g->multiLabel && g->singleLabel) g->multiLabel->SetText(g->singleLabel->text());
    // This side's play is over once the clock is out and every result has been told.
    if (timeUp_ && !doneTold_ && !g->BallInPlay() && resultsTold_ == g->throws().size()) {
        doneTold_ = true;
        // The end carries the final count: points of the last basket may be added after its result was told.
        VersusEvent done = VersusEvent::Of(VersusEvent::Kind::Done);
        done.score = Security::getScore();
        done.level = Security::getLevel();
        peer->Tell(done);
    }
    if (doneTold_ && otherDone_) Finish();
}

void VersusDriver::EndWithoutTheOtherSide() {
    peerLost_ = true;
    if (!playing_) StartPlay();
    Finish();
}

void VersusDriver::StartPlay() {
    GameScript* g = game.Get();
    playing_ = true;
    g->StartMultiGame();
    if (g->multiTitle) g->multiTitle->SetKey("TIME LEFT");
    playerLevel_ = Security::getLevel();
    peer->Begin(*info_);
    TellThePlayersBall();
    g->ServerMessage(Localization::Get("Your turn"), true);
}

void VersusDriver::Handle(const VersusEvent& e) {
    GameScript* g = game.Get();
    Opponent* o = opponent.Get();
    switch (e.kind) {
        case VersusEvent::Kind::Place:
            if (!o) break;
            o->ballAngle = e.angle;
            o->ballDistance = e.distance;
            o->ResetBall();
            break;
        case VersusEvent::Kind::Throw:
            if (o) o->StartCoroutine(o->ShootAnim(e.size, e.direction));
            break;
        case VersusEvent::Kind::Result:
            g->ShootEnd2(e.fireMode, e.clean, e.bonus, e.point, e.score, e.level, e.levelCounter);
            // The other side's own count is the one that stands, a ball that landed after the
            // clock ran out too: both sides end with the same two scores.
            otherScore_ = e.score;
            info_->SetScores(Security::getScore(), e.score);
            if (e.level > opponentLevel_ && rankUp) rankUp->AnimStart(e.level, Localization::Get("Versus.OpponentLevel"));
            opponentLevel_ = e.level;
            break;
        case VersusEvent::Kind::Message: g->ServerMessage(Localization::Get(e.text), e.toast); break;
        case VersusEvent::Kind::Bomb:
            if (BombScript* bomb = bombScript.Get(); bomb && o && o->rig().mainContainer) {
                bomb->transform().SetPosition(o->rig().mainContainer->transform().position() + Vec3(0, kBombHeight, 0));
                bomb->ThrowBomb(2);
            }
            break;
        case VersusEvent::Kind::Done:
            otherDone_ = true;
            otherScore_ = std::max(otherScore_, e.score);
            break;
        case VersusEvent::Kind::TimeUp: break;
    }
}

void VersusDriver::HandThePlayerANewBall() {
    GameScript* g = game.Get();
    // As the throw's time-out of a single match would: a while after the throw began (once the
    // clock is out too: a ball in the hands cannot be thrown then, and the thrown one is done).
    if (Setting::gameEnded || g->shootTimer <= 0 || Time::time() <= g->shootTimer + g->shootTime) return;
    Random& random = Random::Game();
    g->ballAngle = random.Range(kPlayerSpots.angleMin, kPlayerSpots.angleMax);
    g->ballDistance = random.Range(kPlayerSpots.distanceMin, kPlayerSpots.distanceMax);
    g->ResetBall();
    TellThePlayersBall();
}

void VersusDriver::TellThePlayersBall() {
    // The other side sees this player across the key, where its own opponent stands.
    VersusEvent place;
    place.kind = VersusEvent::Kind::Place;
    place.angle = 360 - game->ballAngle;
    place.distance = game->ballDistance;
    peer->Tell(place);
}

void VersusDriver::TellThePlayersSide() {
    const auto& throws = game->throws();
    for (; throwsTold_ < throws.size(); ++throwsTold_) {
        VersusEvent shot;
        shot.kind = VersusEvent::Kind::Throw;
        shot.size = throws[throwsTold_].power;
        shot.direction = throws[throwsTold_].direction;
        peer->Tell(shot);
    }
    // Results in the order of the throws, each once it is known.
    while (resultsTold_ < throws.size() && throws[resultsTold_].outcome != ThrowOutcome::Pending) {
        VersusEvent result;
        result.kind = VersusEvent::Kind::Result;
        result.clean = throws[resultsTold_].outcome == ThrowOutcome::Clean;
        result.fireMode = Setting::fireMode;
        result.score = Security::getScore();
        // The points of the throw: what the score grew by since the last result told.
        result.point = result.score - scoreTold_;
        scoreTold_ = result.score;
        result.level = Security::getLevel();
        result.levelCounter = Setting::levelCounter;
        peer->Tell(result);
        ++resultsTold_;
    }
    info_->SetScores(Security::getScore(), opponent ? opponent->score : 0);
}

void VersusDriver::WatchLevelsAndFire() {
    const int level = Security::getLevel();
    if (level > playerLevel_ && rankUp) rankUp->AnimStart(level, Localization::Get("Versus.YourLevel"));
    playerLevel_ = level;
    if (Setting::fireMode == 2 && playerFire_ != 2 && bombScript) {
        bombScript->ThrowBomb(1);
        peer->Tell(VersusEvent::Of(VersusEvent::Kind::Bomb));
    }
    playerFire_ = Setting::fireMode;
}

void VersusDriver::Finish() {
    finished_ = true;
    GameScript* g = game.Get();
    g->GameOver();
    if (Opponent* o = opponent.Get(); o && otherScore_ > o->score) o->score = otherScore_;
    const int mine = Security::getScore(), theirs = opponent ? opponent->score : 0;
    info_->SetScores(mine, theirs);
    winner_ = mine > theirs ? peer->SideName(true) : mine < theirs ? peer->SideName(false) : "draw";
    ShowResults();
    if (Opponent* o = opponent.Get()) o->GameOver();
    peer->Close();
    matchrun::OnVersusResultsShown(winner_, peerLost_, peerLost_ ? peer->NeverMet() : std::string());
}

void VersusDriver::ShowResults() {
    GameScript* g = game.Get();
    g->ShowGui(false);
    g->KillMessage();
    // The results stand alone: the last basket's pop, a banner and the fire end with the game (the
    // counters stay as they were, for the report).
    if (g->scoreAdd) g->scoreAdd->SetActive(false);
    if (rankUp) rankUp->AnimEnd();
    if (g->fire) g->fire->Emission(false);
    if (g->soundManager) g->soundManager->StopFireSound();
    const bool won = winner_ == peer->SideName(true);
    g->Intro(true, true, won);
    g->isGameOver = true;
    const int mine = Security::getScore(), theirs = opponent ? opponent->score : 0;
    g->endMode->SetText(Localization::Get("Versus.Title"));
    g->endScoreLabel->SetText(Localization::Get(won ? "Versus.YouWin" : winner_ == "draw" ? "Versus.Draw" : "Versus.OpponentWins"));
    g->endScore->SetText(std::to_string(mine) + " : " + std::to_string(theirs));
    g->endStatistic->SetText(Localization::Get("Versus.You") + " : [FFBB00]" + std::to_string(mine) + "[-]\n" +
                             Localization::Get("Versus.Opponent") + " : [FFBB00]" + std::to_string(theirs) + "[-]\n" +
                             Localization::Get("Total Shots : ") + "[FFBB00]" + std::to_string(g->statTotalShoot) + "[-]\n" +
                             Localization::Get("Baskets : ") + "[FFBB00]" + std::to_string(g->statTotalBasket) + "[-]");
    // No best score is kept for a versus game.
    if (g->endHscore) g->endHscore->gameObject()->SetActive(false);
    if (GameObject* best = g->gameOverObj->FindChild("BestTitle")) best->SetActive(false);
    // Why the other side is not there stays on the results, in the row the best score leaves free
    // (the message line above the panel would run across its title).
    if (GameObject* reason = g->gameOverObj->FindChild(kEndReasonName)) {
        if (Label* line = reason->GetComponent<Label>(); line && peerLost_) line->SetText(Localization::Get(peer->LostKey()));
        reason->SetActive(peerLost_);
    }
    g->gameOverObj->SetActive(true);
}

}  // namespace hf
