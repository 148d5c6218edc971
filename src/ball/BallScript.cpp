/*
 * Judges one ball's flight and passes the result on. Update waits for the body to stop being
 * kinematic, then starts the life timer and watches for a low ball; the two trigger callbacks
 * detect a downward pass through the hoop; DestroyBall ends the ball. They share basketState_ and
 * missed_: a miss is reported only while both are false. Contacts gathered on the way
 * (lastCollider, panoCollider_) decide how a basket is described. The magnet and the spin run
 * apart from this, in the physics step.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "ball/BallScript.h"

#include "match/GameScript.h"
#include "match/SecondShooter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "services/SoundManager.h"
#include "state/Setting.h"

namespace hf {

const OperationTable& BallScript::Operations() const {
    // Update schedules the removal by this name, so the two strings must stay the same.
    static const OperationTable table = OperationTable().Add("DestroyBall", &BallScript::DestroyBall);
    return table;
}

void BallScript::VisitRefs(RefVisitor& v) {
    v(gameScript);
    v(basketTarget);
    v(magneticObj);
    v(soundManager);
    v(obstacle);
    v(basketBaseWaveFX);
    v(flawlessBasketFX);
    v(normalBasketFX);
    v(fireBasketFX);
}

void BallScript::Start() {
    if (GameObject* sm = GameObject::Find("SoundManager")) soundManager = sm->GetComponent<SoundManager>();
    body_ = gameObject()->GetComponent<Rigidbody>();
}

// sec is -1 for a miss and currentDifficulty + 2 for a basket, so difficulty 1 reports 3.
void BallScript::Report(int sec, bool clean, bool pano) {
    const std::string_view layer = gameObject()->layerName();
    if (layer == "Ball" && gameScript)
        gameScript->ShootEnd(sec, clean, pano, throwNumber);
    else if (layer == "ObsBall" && obstacle)
        obstacle->ShootEnd(sec, clean, pano);
    // The opponent's balls ("OppBall") report nothing: its outcomes come from its driver.
}

void BallScript::Update() {
    // While the body is kinematic neither the life timer nor the miss test runs, so waiting before
    // the throw uses up no life time.
    if (!body_ || body_->isKinematic()) return;
    if (!destroyTimer_) {
        Invoke("DestroyBall", lifeTime);
        destroyTimer_ = true;
    }
    if (!missed_ && !basketState_ && transform().position().y < 1) {
        Report(-1, false, false);
        ballRotate_ = false;
        missed_ = true;
    }
}

void BallScript::FixedUpdate() {
    if (magnetic && basketTarget) {
        const Vec3 target = basketTarget->transform().position();
        const Vec3 here = transform().position();
        const float d = glm::distance(here, target);
        if (d < 1 && here.y > target.y) {
            // Dividing by d makes the pull a constant 4 at any distance; the test on d keeps the
            // division from being by zero.
            if (body_ && d > 0) body_->AddForceAtPosition((target - here) / d * 4.0f, here);
            if (!magneticShow_) {
                magneticShow_ = true;
                if (magneticObj) magneticObj->SetActive(true);
            }
        } else if (magneticShow_) {
            if (magneticObj) magneticObj->SetActive(false);
            magneticShow_ = false;
        }
    }
    if (ballRotate_) {
        // At a step of 0.02 the spin is 10 degrees about y per physics step.
        if (const float step = Time::fixedDeltaTime(); step != spinStep_) {
            spinStep_ = step;
            spin_ = QuatFromEuler({0, 500 * step, 0});
        }
        Transform& t = transform();
        t.SetLocalRotation(t.localRotation() * spin_);  // what Rotate does, without making the spin again
    }
}

void BallScript::OnCollisionEnter(const Collision& collision) {
    // A relative speed of 5 gives 1, and below a speed of 1 (v under 0.2) these contacts make no
    // sound.
    const float v = glm::length(collision.relativeVelocity) / 5;
    GameObject* other = collision.gameObject.Get();
    if (!other) return;
    const std::string& name = other->Name();
    if (name == "pano") {
        panoCollider_ = true;
        if (gameScript) gameScript->ReadyBonus();
    } else if (name == "pota") {
        if (v >= 0.2f && soundManager) soundManager->PlayOneShot(potaSound, v);
    } else if (name == "tel_orguler") {
        if (v >= 0.2f && soundManager) soundManager->PlayOneShot(fenceSound, v * 0.5f);
    }
    // Contacts without a sound are kept too: a basket is clean only if this is still empty when
    // the ball leaves the hoop.
    lastCollider = name;
}

void BallScript::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->Name() != "BasketTarget") return;
    if (other.transform().position().y < transform().position().y) basketReady_ = true;
}

void BallScript::OnTriggerExit(Collider& other) {
    if (other.gameObject()->Name() != "BasketTarget") return;
    if (other.transform().position().y > transform().position().y && basketReady_) {
        basketReady_ = false;
        basketState_ = true;
        const bool clean = lastCollider.empty();
        SetBasketFXs(clean, Setting::fireMode > 0);
        Report(Setting::currentDifficulty + 2, clean, panoCollider_);
        ballRotate_ = false;
    }
}

void BallScript::DestroyBall() {
    // Catches a ball whose time ran out while it was still above height 1, which Update has not
    // counted.
    if (!missed_ && !basketState_) {
        Report(-1, false, false);
        missed_ = true;
    }
    ballRotate_ = false;
    Destroy(gameObject());
}

void BallScript::SetBasketFXs(bool isClean, bool isOnFire) {
    // Switches on the children only; the effect's own object keeps its state.
    auto activateChildren = [](const Ref<GameObject>& fx) {
        if (!fx) return;
        for (Transform* child : fx->transform().children()) child->gameObject().SetActive(true);
    };
    if (isOnFire) activateChildren(fireBasketFX);
    if (isClean) {
        activateChildren(flawlessBasketFX);
        activateChildren(basketBaseWaveFX);
    } else if (normalBasketFX) {
        normalBasketFX->SetActive(true);
    }
}

}  // namespace hf
