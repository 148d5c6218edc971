/*
 * Registers the procedural art and builds two stages to view it on. BuildPreviewStage gathers
 * arena, hoop, shooter and camera under one root named "Stage", placed from the constants in
 * court. BuildEffectsStage runs it first, then finds that root by name and adds a burning ball,
 * which FlightLoop moves every frame. Neither builder calls RegisterArt, so it must have run
 * before the ball pictures are looked up by path.
 */
#include "content/art/Art.h"

#include "content/CourtLayout.h"
#include "content/art/Arena.h"
#include "content/art/Balls.h"
#include "content/art/BonusIcons.h"
#include "content/art/Hoop.h"
#include "content/art/Shooter.h"
#include "content/art/StoreArt.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

#include <cmath>

namespace hf::content {

namespace {
// Flies its object from the shooter's hands to the rim along an arc, once every `period` seconds.
class FlightLoop final : public BehaviourOf<FlightLoop> {
public:
    Vec3 from{0.2f, 2.5f, -4.6f}, to{0, 3.25f, -0.05f};
    float period = 1.3f, height = 2.0f;
    void Update() override {
        // The phase, 0 up to but not including 1, comes from the global clock, so `period` must
        // not be zero.
        const float t = std::fmod(Time::time(), period) / period;
        Vec3 p = from + (to - from) * t;
        // The sine is zero at both ends, so the arc meets `from` and `to` exactly. Halfway, y is
        // 2.875 + 2 = 4.875.
        p.y += height * std::sin(t * 3.14159265f);
        transform().SetPosition(p);
        transform().Rotate({-400 * Time::deltaTime(), 0, 0});
    }
};
}  // namespace

void RegisterArt() {
    RegisterBallTextures();
    RegisterCourtPictures();
    RegisterBonusIcons();
    RegisterStoreArt();
}

void BuildPreviewStage(int arenaIndex, int ballIndex) {
    GameObject* stage = GameObject::Create("Stage");
    BuildArena(arenaIndex, *stage);
    BuildHoop(*stage);

    // The shooter's spot: 5 m straight in front of the hoop, facing it.
    const float distance = 5;
    GameObject* spot = GameObject::Create("MainContainer", stage);
    spot->transform().SetPosition(court::kContainerTarget + Vec3(0, 0, -distance));
    GameObject* container = GameObject::Create("Container", spot);
    GameObject& player = BuildShooter(*container);
    // The spot stands at the container's height; taking that height off again puts the player's
    // origin back at 0.
    player.transform().SetLocalPosition({0, -court::kContainerTarget.y, 0});

    GameObject* ballStart = player.FindChild(
        "Base HumanPelvis/Base HumanSpine1/Base HumanSpine2/Base HumanSpine3/Base HumanRibcage/"
        "Base HumanRCollarbone/Base HumanRUpperarm/Base HumanRForearm/Base HumanRPalm/BallDummy/BallStart");
    // The path must match the bone names BuildShooter gives; if it finds nothing, the stage simply
    // has no ball in hand.
    if (ballStart) {
        GameObject* ball = GameObject::Create("DisplayBall", ballStart);
        ball->AddComponent<MeshRenderer>(BallMesh(), BallMaterial(ballIndex));
    }

    // The camera a little behind and above the shooter's shoulder, looking at the rim.
    GameObject* cam = GameObject::Create("Main Camera", stage);
    cam->transform().SetPosition(court::kContainerTarget + Vec3(0.7f, 1.2f, -distance - 4.6f));
    // Aimed after the position is set, because the direction depends on where the camera stands.
    cam->transform().LookAt(court::kRimCentre + Vec3(0, -0.9f, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
}

}  // namespace hf::content

namespace hf::content {

void BuildEffectsStage(int arenaIndex) {
    // Must come first: it creates the "Stage" that the next line looks up. Ball 21 is the flame
    // picture.
    BuildPreviewStage(arenaIndex, 21);
    GameObject* ball = GameObject::Create("FlyingBall", GameObject::Find("Stage"));
    ball->AddComponent<MeshRenderer>(BallMesh(), BallMaterial(21));
    ball->AddComponent<FlightLoop>();
    auto* fire = ball->AddComponent<ParticleSystem>();
    fire->rateOverTime = 140;
    fire->startLifetime = 0.6f;
    fire->startSpeed = {0.2f, 0.6f};
    fire->startSize = {0.2f, 0.36f};
    fire->endSizeFactor = 0.2f;
    fire->coneAngle = 30;
    fire->shapeRadius = 0.1f;
    fire->startColor = {1.0f, 0.75f, 0.3f, 1};
    fire->endColor = {0.9f, 0.15f, 0.02f, 0};
    // Positive y, so the flames are drawn upwards instead of falling.
    fire->gravity = {0, 1.2f, 0};
    fire->seed = 91;
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.24f;
    trail->sharedMaterial->SetColor("_TintColor", Vec4(0.4f, 0.25f, 0, 0.6f));
}

}  // namespace hf::content
