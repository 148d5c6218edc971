/*
 * Carries out the other player's throws without choosing anything: it has no random draws and
 * schedules no next ball. ballAngle and ballDistance must be set before ResetBall, which stands
 * the rig there, and ballDistance is read again at the release, where it sets the flight time.
 * ShootAnim then plays the motion and releases the ball through Shoot.
 */
#include "players/Opponent.h"

#include "ball/Effects.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "state/Setting.h"

namespace hf {
namespace {
constexpr float kReleaseAfter = 0.5f;  // from the start of the motion to the release
}

void Opponent::Init() {
    if (!rig_.Copy("OppBall", "Player3", kit)) return;
    GameObject* ballTemplate = rig_.tmpBall.Get();
    if (auto* r = ballTemplate->GetComponentInChildren<MeshRenderer>(true)) {
        std::shared_ptr<const Texture> texture;
        if (Setting::storeBall && !Setting::storeBall->empty()) texture = Resources::Load<Texture>((*Setting::storeBall)[0].texture());
        // A given material is put on the template and takes the texture itself; otherwise the
        // texture goes on the renderer's own material.
        if (_standardBallMaterial) {
            r->sharedMaterial = _standardBallMaterial;
            _standardBallMaterial->SetMainTexture(texture);
        } else {
            r->material().SetMainTexture(texture);
        }
    }
    // Switched off on the template, before Intro makes the first copy from it.
    for (const char* child : {"Shine", "DragonEffect"})
        if (GameObject* o = ballTemplate->FindChild(child)) o->SetActive(false);
    if (auto* effects = ballTemplate->GetComponent<Effects>()) effects->ChangeEffect(BallEffects::None);
    Intro(true);
}

void Opponent::Intro(bool state) {
    if (state)
        rig_.IntroPose();
    else
        rig_.IntoPlay();
}

void Opponent::ResetGame() {
    Intro(false);
    ResetBall();
}

void Opponent::ResetBall() {
    if (Setting::gameEnded || !rig_.mainContainer) return;
    rig_.Place(ballAngle, ballDistance);
    rig_.NewBall();
    rig_.PlayClip("ball_idle");
}

Routine Opponent::ShootAnim(float size, float direction) {
    rig_.PlayClip("ball_shoot");
    co_await WaitForSeconds{kReleaseAfter};
    Shoot(size, direction);
}

void Opponent::Shoot(float size, float direction) {
    // Checked again here because the game may have ended during the wait in ShootAnim.
    if (Setting::gameEnded || !rig_.mainContainer) return;
    rig_.Launch(size, direction, ballDistance);
}

void Opponent::GameOver() { rig_.Remove(); }

}  // namespace hf
