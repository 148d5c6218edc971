/*
 * Runs the visuals of the swipe and the ball, each behaviour on its own. TrailController is driven
 * by a begin and an end call: between them LateUpdate carries the trail object along with the
 * touch, and afterwards a coroutine may fade it before it is cleared. FireScript and Effects
 * change state when called, while BallShadow and RotateBall work every frame. Colours come from
 * the current EffectPalette, except the fire's, which the caller passes in.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "ball/Effects.h"
#include "ball/EffectPalette.h"

#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "services/SoundManager.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <algorithm>

namespace hf {

// ---- TrailController -------------------------------------------------------------------------

void TrailController::VisitRefs(RefVisitor& v) {
    v(_trailObject);
    v(_cam);
}

void TrailController::Awake() {
    if (_trailObject) _trailObject->SetActive(false);
    // The palette is read here alone, so a change of the setting does not recolour a trail that is
    // already awake.
    if (TrailRenderer* r = Renderer()) r->startColor = EffectPalette::Current().swipeTrail;
}

TrailRenderer* TrailController::Renderer() const { return _trailObject ? _trailObject->GetComponent<TrailRenderer>() : nullptr; }

void TrailController::LateUpdate() {
    if (!_enabled) return;
    // Without a touch the trail is placed at the screen's origin.
    const Vec2 p = Input::touchCount() > 0 ? Input::GetTouch(0).position : Vec2{0, 0};
    _dragPos = {p.x, p.y, 0};
    if (_cam && _trailObject) {
        const Ray ray = _cam->ScreenPointToRay(_dragPos);
        _positionVector = ray.origin + ray.direction * _distance;
        _trailObject->transform().SetPosition(_positionVector);
    }
}

void TrailController::ClearNow() {
    if (TrailRenderer* r = Renderer()) r->Clear();
    if (_trailObject) _trailObject->SetActive(false);
}

void TrailController::BeginDrawTrail() {
    if (_enabled) return;
    // A fade still running must be stopped first: its routine ends in ClearNow, which would hide
    // the new trail in the middle of a swipe.
    if (_endDrawRoutine || (_trailObject && _trailObject->activeSelf())) {
        if (_endDrawRoutine) StopCoroutine(_endDrawRoutine);
        _endDrawRoutine = 0;
        ClearNow();
    }
    if (TrailRenderer* r = Renderer(); r && r->sharedMaterial) {
        // The last fade may have left this material's alpha at 0, which would make the new trail
        // invisible.
        Vec4 c = r->sharedMaterial->GetColor("_Color");
        c.w = 1;
        r->sharedMaterial->SetColor("_Color", c);
    }
    if (_trailObject) {
        // Uses the point LateUpdate last computed; the next LateUpdate moves the trail to the
        // touch.
        _trailObject->transform().SetPosition(_positionVector);
        _trailObject->SetActive(true);
    }
    _enabled = true;
}

void TrailController::EndDrawTrail(bool playAnim) {
    if (!_enabled) return;
    // Stops LateUpdate from moving the trail, so it fades where the swipe ended.
    _enabled = false;
    if (!playAnim) {
        ClearNow();
        return;
    }
    _endDrawRoutine = StartCoroutine(EndDrawWithAnimRoutine());
}

Routine TrailController::EndDrawWithAnimRoutine() {
    co_await FadeOut();
    ClearNow();
    // Zero means no fade is running, which fading() and BeginDrawTrail rely on.
    _endDrawRoutine = 0;
}

Routine TrailController::FadeOut() {
    TrailRenderer* r = Renderer();
    // Found once: the fade writes the colour every frame.
    Vec4* colour = r && r->sharedMaterial ? &r->sharedMaterial->ColorSlot("_Color") : nullptr;
    const Vec4 base = colour ? *colour : Vec4(1);
    float t = 0;
    // At t = 0.15 alpha is 0.5 and from 0.3 on it is 0, but the loop runs until t reaches 1, so
    // fading() stays true after the trail has become invisible.
    while (t < 1) {
        t = std::min(1.0f, t + Time::deltaTime());
        const float alpha = 1 - std::clamp(t / DELAY_BEFORE_CLEAR, 0.0f, 1.0f);
        if (colour) *colour = Vec4{base.x, base.y, base.z, alpha};
        co_await NextFrame{};
    }
}

// ---- FireScript ------------------------------------------------------------------------------

void FireScript::Start() { quality_ = UserPrefs::GetInt(PrefKey::Quality, 1); }

// Switching off ends only the emission; the particle system itself is not stopped here. The light
// follows only when the quality read in Start is above 1.
void FireScript::Emission(bool state) {
    if (auto* ps = gameObject()->GetComponent<ParticleSystem>()) {
        ps->startLifetime = startLife;
        ps->emissionEnabled = state;
        if (state && !ps->isPlaying()) ps->Play();
    }
    if (quality_ > 1)
        if (auto* light = gameObject()->GetComponent<Light>()) light->SetEnabled(state);
}

void FireScript::Restart(bool state) {
    // Sets the system's time before Emission, which may start it playing.
    if (auto* ps = gameObject()->GetComponent<ParticleSystem>()) ps->SetTime(state ? 50.0f : 0.0f);
    Emission(state);
}

void FireScript::FireColor(Vec4 color) {
    if (auto* ps = gameObject()->GetComponent<ParticleSystem>(); ps && ps->material) ps->material->SetColor("_TintColor", color);
}

// ---- Effects ---------------------------------------------------------------------------------

namespace {
Vec4 TrailColour(BallEffects e) {
    // Trail0 is 1 and maps to index 0, Trail5 to 5; None gives -1 and Fire 6, both outside the
    // palette, and return transparent black.
    const int index = static_cast<int>(e) - static_cast<int>(BallEffects::Trail0);
    if (index < 0 || index >= static_cast<int>(EffectPalette::Current().trails.size())) return {0, 0, 0, 0};
    return EffectPalette::Current().trails[static_cast<std::size_t>(index)];
}
}  // namespace

void Effects::VisitRefs(RefVisitor& v) {
    v(trailRenderer);
    v(trailObj);
    v(soundManager);
}

void Effects::Start() {
    if (GameObject* sm = GameObject::Find("SoundManager")) soundManager = sm->GetComponent<SoundManager>();
    // Applies the effect chosen before the start, which also switches the trail off when there is
    // none.
    ChangeEffect(currentEffect);
}

void Effects::ChangeEffect(BallEffects effect) {
    // The old trail goes off first, so the effects without a trail need nothing more. In the store
    // the whole trail object is switched, in play only its renderer.
    if (inStore) {
        if (trailObj) trailObj->SetActive(false);
    } else if (trailRenderer) {
        trailRenderer->SetEnabled(false);
    }
    const bool noTrail = effect == BallEffects::None || effect == BallEffects::Fire || effect == BallEffects::Stars ||
                         effect == BallEffects::Electric;
    if (!noTrail) {
        // A value past the last effect keeps the colour the trail last had.
        const bool known = static_cast<int>(effect) >= 1 && static_cast<int>(effect) <= 6;
        if (inStore && trailObj) {
            trailObj->SetActive(true);
            if (auto* r = trailObj->GetComponent<TrailRenderer>(); r && known) r->material().SetColor("_TintColor", TrailColour(effect));
        } else if (trailRenderer) {
            if (known) trailRenderer->material().SetColor("_TintColor", TrailColour(effect));
            trailRenderer->SetEnabled(true);
        }
    }
    currentEffect = effect;
}

// ---- BallShadow, RotateBall ------------------------------------------------------------------

void BallShadow::Start() { renderer_ = gameObject()->GetComponent<MeshRenderer>(); }

void BallShadow::LateUpdate() {
    Transform& t = transform();
    Transform* parent = t.parent();
    if (!parent) return;
    // Read first: an unchanged version means the ball has not moved since the shadow was placed.
    const unsigned parentVersion = parent->version();
    const Vec3 b = parent->position();
    const float h = b.y;
    Vec3 world;
    switch (Setting::currentArena) {
        case 2:
        case 3: {
            world = {b.x, 0.01f, b.z};
            // The shadow grows and fades with height: at h = 0.5 the scale is 0.68 and the alpha
            // 0.3.
            const float s = h * 1.3f + 0.03f;
            t.SetLocalScale({s, s, s});
            if (MeshRenderer* r = renderer_.Get()) {
                Vec4 c = r->material().color();
                c.w = 0.8f - h;
                r->material().SetColor(c);
            }
            break;
        }
        // Here the shadow slides sideways by the ball's height: a ball at (0, 2, 0) casts it at
        // (-2, 0.01, 2), and in the default case at (1.9, 0.01, -2).
        case 1: world = {b.x - h, 0.01f, b.z + h}; break;
        default: world = {b.x + h - 0.1f, 0.01f, b.z - h}; break;
    }
    // The local pose comes from the ball's pose and the target alone: placing it again from the same
    // ones (with nothing else having moved the shadow since) would write the same values.
    const ObjectId ball = parent->gameObject().Id();
    // Exact comparison is intended: any difference, however small, only causes the shadow to be
    // placed again.
    if (placement_.parentVersion == parentVersion && placement_.parent == ball && placement_.world == world &&
        t.localPosition() == placement_.localPosition && t.localRotation() == placement_.localRotation)
        return;
    t.SetPositionAndRotation(world, QuatIdentity());  // level, whatever the ball's spin
    // The local pose is read back after placing, so the next frame's test compares the very values
    // the transform holds.
    placement_ = {ball, parentVersion, world, t.localPosition(), t.localRotation()};
}

// Scaling by the frame time keeps the speed independent of the frame rate; at -120 a full turn
// takes 3 seconds.
void RotateBall::Update() { transform().Rotate({0, 0, degreesPerSecond * Time::deltaTime()}); }

}  // namespace hf
