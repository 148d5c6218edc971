#pragma once
// The small visual behaviours of the ball and the swipe: the swipe's glowing trail, the fire of the
// fire modes, the ball's cosmetic effect, a fake shadow under a flying ball, and a display ball's spin.
#include "platform/core/Behaviour.h"

namespace hf {

class Camera;
class MeshRenderer;
class TrailRenderer;
class SoundManager;

enum class BallEffects {
    None = 0,
    Trail0 = 1,
    Trail1 = 2,
    Trail2 = 3,
    Trail3 = 4,
    Trail4 = 5,
    Trail5 = 6,
    Fire = 7,
    Stars = 8,
    Electric = 9
};

// The trail that follows the finger during a swipe and fades out in 0.3 s after it.
class TrailController : public BehaviourOf<TrailController> {
public:
    Ref<GameObject> _trailObject;
    Ref<Camera> _cam;
    static constexpr float DELAY_BEFORE_CLEAR = 0.3f;

    void BeginDrawTrail();
    void EndDrawTrail(bool playAnim);
    bool drawing() const { return _enabled; }
    bool fading() const { return _endDrawRoutine != 0; }

    void Awake() override;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override;

private:
    Routine EndDrawWithAnimRoutine();
    Routine FadeOut();
    void ClearNow();
    TrailRenderer* Renderer() const;

    Vec3 _dragPos{0}, _positionVector{0};
    float _distance = 10;
    bool _enabled = false;
    RoutineId _endDrawRoutine = 0;
};

// The fire particles (and, at high quality, the light) of the fire modes.
class FireScript : public BehaviourOf<FireScript> {
public:
    float startLife = 0.6f;
    void Start() override;
    void Emission(bool state);
    void Restart(bool state);
    void FireColor(Vec4 color);

private:
    int quality_ = 1;
};

// Switches a ball's cosmetic effect; the coloured trails are drawn here.
class Effects : public BehaviourOf<Effects> {
public:
    bool inStore = false;
    Ref<TrailRenderer> trailRenderer;
    Ref<GameObject> trailObj;
    Ref<SoundManager> soundManager;
    BallEffects currentEffect = BallEffects::None;

    void Start() override;
    void ChangeEffect(BallEffects effect);
    void VisitRefs(RefVisitor& v) override;
};

// A shadow on the floor under a flying ball, shaped by the arena's lighting.
class BallShadow : public BehaviourOf<BallShadow> {
public:
    void Start() override;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& v) override { v(renderer_); }

private:
    Ref<MeshRenderer> renderer_;  // found once, at the start
    // Where the shadow was last placed, and from what: a resting or held ball leaves it in place.
    struct Placement {
        ObjectId parent;  // the ball's object: an id, as a copy of the ball is another object
        unsigned parentVersion = 0;
        Vec3 world{0};
        Vec3 localPosition{0};
        Quat localRotation{1, 0, 0, 0};
    };
    Placement placement_;
};

// A steady spin about the object's own z axis, for display balls.
class RotateBall : public BehaviourOf<RotateBall> {
public:
    float degreesPerSecond = -120;
    void Update() override;
};

}  // namespace hf
