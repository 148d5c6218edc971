#include "players/ComputerOpponent.h"

#include "ball/BallScript.h"
#include "platform/core/GameObject.h"
#include "players/Opponent.h"
#include "state/Setting.h"

#include <algorithm>
#include <cmath>

namespace hf {
namespace {
// The computer's hand and rhythm, and the rules it keeps for its side (those of the player's own
// baskets), in one place.
struct ComputerTuning {
    // Its spots: one side of the key (the player's balls come from the other), near the hoop.
    float angleMin = 195, angleMax = 260;
    float distanceMin = 3, distanceMax = 5.5f;
    // From a new ball to the throw: a moment to aim, longer for a weaker player.
    float aimMin = 0.6f, aimPerMissingSkill = 0.6f, aimSpread = 0.4f;
    // From the throw to its next ball: the release comes half a second in, then a second to watch.
    float nextBallAfter = 1.5f;
    // The spread of its throws: the size (1 reaches the aim point) and the sideways direction.
    float sizeErrorAtBest = 0.012f, sizeErrorPerMissingSkill = 0.09f;
    float directionErrorAtBest = 0.01f, directionErrorPerMissingSkill = 0.12f;
    // Streaks, energy and its drain, as for the player.
    int streak = 3;
    float cleanEnergy = 2, rimEnergy = 1;
    float drainPerSecond = 0.2f;
};
constexpr ComputerTuning kComputer;
}  // namespace

ComputerOpponent::ComputerOpponent(float skill, Opponent& opponent)
    : skill_(std::clamp(skill, 0.0f, 1.0f)), opponent_(&opponent), random_(1) {}

float ComputerOpponent::Gaussian() {
    const float u1 = std::max(random_.Value(), 1e-6f), u2 = random_.Value();
    return std::sqrt(-2 * std::log(u1)) * std::cos(6.2831853f * u2);
}

void ComputerOpponent::Begin(const GameInfo& game) {
    random_.Seed(static_cast<std::uint64_t>(Random::Game().Range(0, 1 << 30)) ^ 0xC0FFEEull);
    basePoints_ = game.difficulty() + 2;
    begun_ = true;
    nextPlaceAt_ = 0;  // its first ball at once
    drainedAt_ = -1;
}

void ComputerOpponent::Tell(const VersusEvent& event) {
    switch (event.kind) {
        case VersusEvent::Kind::TimeUp: timeUp_ = true; break;
        // The player's bomb empties the computer's energy bar as the player's own is emptied.
        case VersusEvent::Kind::Bomb: levelCounter_ = 0; break;
        default: break;
    }
}

void ComputerOpponent::Drain(float now) {
    if (drainedAt_ < 0) drainedAt_ = now;
    while (now - drainedAt_ >= 1) {
        drainedAt_ += 1;
        if (levelCounter_ > 0) {
            levelCounter_ = std::max(0.0f, levelCounter_ - kComputer.drainPerSecond);
        } else if (level_ > 1) {
            --level_;
            levelCounter_ = maxLevelBasket_ * static_cast<float>(level_);
        }
    }
}

void ComputerOpponent::PlanNextBall(float now, std::vector<VersusEvent>& out) {
    VersusEvent place;
    place.kind = VersusEvent::Kind::Place;
    place.angle = random_.Range(kComputer.angleMin, kComputer.angleMax);
    place.distance = random_.Range(kComputer.distanceMin, kComputer.distanceMax);
    out.push_back(place);
    throwAt_ = now + kComputer.aimMin + kComputer.aimPerMissingSkill * (1 - skill_) + kComputer.aimSpread * random_.Value();
}

VersusEvent ComputerOpponent::Score(bool basket, bool clean, bool board) {
    // The match settles the fire between the two sides; what it left is where the computer stands.
    if (const Opponent* o = opponent_.Get()) fireMode_ = o->fireMode;
    VersusEvent r;
    r.kind = VersusEvent::Kind::Result;
    if (!basket) {
        basketCounter_ = fireCounter_ = 0;
        fireMode_ = 0;
    } else {
        ++basketCounter_;
        const float full = maxLevelBasket_ * static_cast<float>(level_);
        int multiplier = 1;
        if (clean) {
            ++fireCounter_;
            if (levelCounter_ < full) levelCounter_ += kComputer.cleanEnergy;
            if (fireCounter_ >= kComputer.streak) fireMode_ = 2;
            if (fireMode_ == 2)
                multiplier = level_ == 4 && levelCounter_ > full / 10 * 9 ? 10 : 6;
            else
                multiplier = fireMode_ == 1 ? 3 : 2;
        } else {
            if (levelCounter_ < full) levelCounter_ += kComputer.rimEnergy;
            fireCounter_ = 0;
            if (basketCounter_ >= kComputer.streak) fireMode_ = 1;
            multiplier = fireMode_ > 0 ? 2 : 1;
        }
        int points = basePoints_ * multiplier;
        if (board && Setting::currentBonus != GameBonus::None) {
            r.bonus = Setting::currentBonus;
            if (r.bonus == GameBonus::FactoryX2) points *= 2;
            if (r.bonus == GameBonus::FactoryX4) points *= 4;
            if (r.bonus == GameBonus::FactoryX6) points *= 6;
        }
        points *= level_;
        score_ += points;
        r.point = points;
        if (level_ <= 3 && levelCounter_ >= full) {
            levelCounter_ -= full;
            ++level_;
        } else if (level_ == 4 && levelCounter_ > full) {
            levelCounter_ = full;
        }
    }
    r.fireMode = fireMode_;
    r.clean = basket && clean;
    r.score = score_;
    r.level = level_;
    r.levelCounter = levelCounter_;
    return r;
}

void ComputerOpponent::Judge(std::vector<VersusEvent>& out) {
    const Opponent* o = opponent_.Get();
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        GameObject* ball = it->ball.Get();
        const BallScript* script = ball ? ball->GetComponent<BallScript>() : nullptr;
        if (!it->launched) {
            // Half a second passes between the throw and the release.
            const bool inHand = ball && o && o->rig().ballStart && ball->transform().parent() == &o->rig().ballStart->transform();
            if (inHand) {
                ++it;
                continue;
            }
            it->launched = true;
        }
        const int fireBefore = o ? o->fireMode : 0;
        bool judged = true;
        if (script && script->basketState()) {
            out.push_back(Score(true, script->lastCollider.empty(), script->touchedBoard()));
        } else if (!script || script->missed()) {
            out.push_back(Score(false, false, false));
        } else {
            judged = false;
        }
        if (judged) {
            const int fireAfter = out.back().fireMode;
            if (fireAfter > fireBefore) {
                VersusEvent message;
                message.kind = VersusEvent::Kind::Message;
                message.text = "Opponent on fire!";
                message.toast = true;
                out.push_back(message);
            }
            if (fireAfter == 2 && fireBefore != 2) out.push_back(VersusEvent::Of(VersusEvent::Kind::Bomb));
            it = inFlight_.erase(it);
        } else {
            ++it;
        }
    }
}

void ComputerOpponent::Poll(float now, std::vector<VersusEvent>& out) {
    if (!begun_ || done_) return;
    Drain(now);
    Judge(out);
    if (timeUp_) {
        throwAt_ = nextPlaceAt_ = -1;
        if (inFlight_.empty()) {
            done_ = true;
            out.push_back(VersusEvent::Of(VersusEvent::Kind::Done));
        }
        return;
    }
    if (throwAt_ >= 0 && now >= throwAt_) {
        VersusEvent shot;
        shot.kind = VersusEvent::Kind::Throw;
        shot.size = 1 + Gaussian() * (kComputer.sizeErrorAtBest + kComputer.sizeErrorPerMissingSkill * (1 - skill_));
        shot.direction = Gaussian() * (kComputer.directionErrorAtBest + kComputer.directionErrorPerMissingSkill * (1 - skill_));
        out.push_back(shot);
        // The ball the driver's throw is about to launch is the one in the opponent's hands now.
        if (const Opponent* o = opponent_.Get()) inFlight_.push_back({o->rig().ball, false});
        throwAt_ = -1;
        nextPlaceAt_ = now + kComputer.nextBallAfter;
    }
    if (nextPlaceAt_ >= 0 && now >= nextPlaceAt_) {
        nextPlaceAt_ = -1;
        PlanNextBall(now, out);
    }
}

}  // namespace hf
