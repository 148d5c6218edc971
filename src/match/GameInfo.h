#pragma once
// The record of one versus game as its driver keeps it: who plays, the scores, and the terms of the
// game. The players' data are key-value tables, so that a transport can carry whatever it knows of
// each side (a name, a ball, an address) without the record changing.
#include <cstdint>
#include <map>
#include <string>

namespace hf {

class GameInfo {
public:
    using PlayerData = std::map<std::string, std::string>;

    GameInfo(std::string inId, std::int64_t gameId, PlayerData inPlayer1, PlayerData inPlayer2, std::int32_t inScore1,
             std::int32_t inScore2, std::int32_t inRoom, std::string inMode, std::int32_t inTimeBall, std::int32_t inCoins,
             std::int32_t inPrize, std::int32_t inArena, std::int32_t inDifficulty)
        : id_(std::move(inId)),
          gameId_(gameId),
          player1_(std::move(inPlayer1)),
          player2_(std::move(inPlayer2)),
          score1_(inScore1),
          score2_(inScore2),
          room_(inRoom),
          mode_(std::move(inMode)),
          timeball_(inTimeBall),
          coins_(inCoins),
          prize_(inPrize),
          arena_(inArena),
          difficulty_(inDifficulty) {}

    const std::string& id() const { return id_; }
    std::int64_t GameId() const { return gameId_; }
    const PlayerData& player1() const { return player1_; }
    const PlayerData& player2() const { return player2_; }
    std::int32_t score1() const { return score1_; }
    std::int32_t score2() const { return score2_; }
    std::int32_t room() const { return room_; }
    void room(std::int32_t value) { room_ = value; }
    const std::string& mode() const { return mode_; }
    std::int32_t timeball() const { return timeball_; }
    std::int32_t coins() const { return coins_; }
    std::int32_t prize() const { return prize_; }
    std::int32_t arena() const { return arena_; }
    std::int32_t difficulty() const { return difficulty_; }

    // The driver keeps the scores up to date as the game goes.
    void SetScores(std::int32_t score1, std::int32_t score2) { score1_ = score1, score2_ = score2; }

private:
    std::string id_;
    std::int64_t gameId_;
    PlayerData player1_, player2_;
    std::int32_t score1_, score2_;
    std::int32_t room_;
    std::string mode_;
    std::int32_t timeball_, coins_, prize_, arena_, difficulty_;
};

}  // namespace hf
