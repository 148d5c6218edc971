/*
 * Moves the thrower to its target while the bomb spins and pulses, then swaps the bomb for the
 * explosion. Start makes the tween sequences; ThrowBomb fills them and schedules WaitForCompletion
 * for the end of the flight. A throw before Start does nothing, as there is no flight sequence
 * yet.
 */
#include "players/BombScript.h"

#include "match/GameScript.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace hf {
namespace {
constexpr float kFlightSeconds = 0.6f;
constexpr Vec3 kPulseScale{2, 2, 1};
}  // namespace

const OperationTable& BombScript::Operations() const {
    static const OperationTable table =
        OperationTable().Add("ThrowBomb", &BombScript::ThrowBomb).Add("WaitForCompletion", &BombScript::WaitForCompletion);
    return table;
}

// Every Ref field of the class is passed here; a new one belongs in the list too.
void BombScript::VisitRefs(RefVisitor& v) {
    v(gameScript);
    v(bomb);
    v(explosion);
    v(player1Pos);
    v(player2Pos);
    v(flight_);
    v(spin_);
    v(pulse_);
}

void BombScript::Start() {
    flight_ = gameObject()->AddComponent<TweenSequence>();
    if (GameObject* b = bomb.Get()) {
        spin_ = b->AddComponent<TweenSequence>();
        pulse_ = b->AddComponent<TweenSequence>();
    }
}

bool BombScript::flying() const { return bomb && bomb->activeSelf(); }

void BombScript::ThrowBomb(int player) {
    GameObject* b = bomb.Get();
    if (!b || !player1Pos || !flight_) return;
    bombPlayer_ = player;
    b->SetActive(true);
    if (explosion) explosion->SetActive(false);
    if (player == 1) {
        transform().SetPosition(player1Pos->transform().position());
        if (player2Pos) endPos_ = player2Pos->transform().position();
    } else {
        endPos_ = player1Pos->transform().position();
    }
    // A pulse cut short by this throw may have left the bomb enlarged.
    b->transform().SetLocalScale({1, 1, 1});
    flight_->Kill();
    flight_->MoveTo(endPos_, kFlightSeconds, Ease::InOutSine);
    if (spin_) {
        spin_->Kill();
        spin_->RotateTo({0, 0, Random::Game().Range(0.0f, 360.0f)}, kFlightSeconds);
    }
    // The name is the one registered in Operations.
    Invoke("WaitForCompletion", kFlightSeconds);
    if (pulse_) {
        pulse_->Kill();
        // Two chained halves of 0.3 s, up to double size and back, fill the 0.6 s flight.
        pulse_->ScaleTo(kPulseScale, kFlightSeconds / 2, Ease::InOutSine).ScaleTo({1, 1, 1}, kFlightSeconds / 2, Ease::InOutSine);
    }
}

void BombScript::WaitForCompletion() {
    if (bomb) bomb->SetActive(false);
    if (explosion) explosion->SetActive(true);
    if (bombPlayer_ == 2 && gameScript) gameScript->ClearLevelCounter();
}

}  // namespace hf
