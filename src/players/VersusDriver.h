#pragma once
// Runs a versus game through the match's entry points only, as a remote driver would: it flags the
// game as versus, keeps its record, sets the opponent up and starts play after the intro, places the
// opponent and makes it throw as the other side says, reports the other side's results, messages and
// bombs, hands the player each new ball, shows the level-up banner when either side's energy level
// rises, and ends the game once the clock is out and no ball of either side is in flight, with the
// versus results. Who the other side is (the computer here, a network link later) is its peer.
#include "match/GameInfo.h"
#include "platform/core/Behaviour.h"
#include "players/VersusPeer.h"

#include <memory>
#include <optional>
#include <vector>

namespace hf {

class BombScript;
class GameScript;
class LevelUp;
class Opponent;

class VersusDriver : public BehaviourOf<VersusDriver> {
public:
    Ref<GameScript> game;
    Ref<Opponent> opponent;
    Ref<BombScript> bombScript;
    Ref<LevelUp> rankUp;
    std::shared_ptr<VersusPeer> peer;

    // The label of the results panel that says why the other side has gone, when it has.
    static constexpr const char* kEndReasonName = "EndReason";

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override;

    const std::optional<GameInfo>& info() const { return info_; }
    bool finished() const { return finished_; }
    // "player", "opponent" or "draw" (on the network "host", "joiner" or "draw"), once finished.
    const std::string& winner() const { return winner_; }
    // The other side went away before the end of the game.
    bool peerLost() const { return peerLost_; }

private:
    void StartPlay();
    void Handle(const VersusEvent& e);
    void HandThePlayerANewBall();
    void TellThePlayersSide();
    void WatchLevelsAndFire();
    void TellThePlayersBall();
    void EndWithoutTheOtherSide();
    void Finish();
    void ShowResults();

    std::optional<GameInfo> info_;
    std::vector<VersusEvent> events_;
    bool playing_ = false, timeUp_ = false, otherDone_ = false, finished_ = false, doneTold_ = false, peerLost_ = false;
    bool waitingShown_ = false;
    int otherScore_ = 0;
    int playerLevel_ = 1, opponentLevel_ = 1, playerFire_ = 0;
    std::size_t throwsTold_ = 0, resultsTold_ = 0;
    int scoreTold_ = 0;
    std::string winner_;
};

}  // namespace hf
