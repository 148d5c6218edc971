#pragma once
// The behaviour on every ball: it tells a basket (into the hoop's volume from above, out of it
// downward) from a miss (below height 1, or no basket when its life time runs out), reports the
// outcome once to the owner of its layer, plays its contact sounds, pulls toward the hoop when the
// magnet is on, spins in flight and removes itself.
#include "platform/core/Behaviour.h"

#include <memory>
#include <string>

namespace hf {

class AudioClip;
class GameScript;
class SecondShooter;
class Rigidbody;
class SoundManager;

class BallScript : public BehaviourOf<BallScript> {
public:
    float lifeTime = 4;
    Ref<GameScript> gameScript;
    Ref<GameObject> basketTarget, magneticObj;
    Ref<SoundManager> soundManager;
    // The rival its balls report to (set by the rival on its template ball).
    Ref<SecondShooter> obstacle;
    Ref<GameObject> basketBaseWaveFX, flawlessBasketFX, normalBasketFX, fireBasketFX;
    std::shared_ptr<AudioClip> potaSound, fenceSound;
    bool magnetic = false;
    std::string lastCollider;
    // The number of this ball's throw in its game, set at the launch: the outcome is scored as that
    // throw's (the money balls of All-Stars double by their own number, not by the count at landing).
    int throwNumber = 0;

    void ballRotate() { ballRotate_ = true; }
    bool basketState() const { return basketState_; }
    bool missed() const { return missed_; }
    // The ball touched the backboard on its way (a bank shot when it then scores).
    bool touchedBoard() const { return panoCollider_; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    void DestroyBall();
    void SetBasketFXs(bool isClean, bool isOnFire);
    void Report(int sec, bool clean, bool pano);

    bool basketReady_ = false;
    bool basketState_ = false;
    bool panoCollider_ = false;
    bool missed_ = false;
    bool destroyTimer_ = false;
    bool magneticShow_ = false;
    bool ballRotate_ = false;
    // The spin of one fixed step while the ball turns in the hands, made again only if the step changes.
    float spinStep_ = -1;  // no step yet
    Quat spin_{1, 0, 0, 0};
    Rigidbody* body_ = nullptr;  // cached before the first frame; lives as long as the ball
};

}  // namespace hf
