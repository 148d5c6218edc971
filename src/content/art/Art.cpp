#include "content/art/Art.h"

#include "content/CourtLayout.h"
#include "content/art/Arena.h"
#include "content/art/Balls.h"
#include "content/art/BonusIcons.h"
#include "content/art/Hoop.h"
#include "content/art/Shooter.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace hf::content {

void RegisterArt() {
    RegisterBallTextures();
    RegisterCourtPictures();
    RegisterBonusIcons();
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
    player.transform().SetLocalPosition({0, -court::kContainerTarget.y, 0});

    GameObject* ballStart = player.FindChild("Base HumanPelvis/Base HumanSpine1/Base HumanSpine2/Base HumanSpine3/Base HumanRibcage/"
                                             "Base HumanRCollarbone/Base HumanRUpperarm/Base HumanRForearm/Base HumanRPalm/BallDummy/BallStart");
    if (ballStart) {
        GameObject* ball = GameObject::Create("DisplayBall", ballStart);
        ball->AddComponent<MeshRenderer>(BallMesh(), BallMaterial(ballIndex));
    }

    // The camera a little behind and above the shooter's shoulder, looking at the rim.
    GameObject* cam = GameObject::Create("Main Camera", stage);
    cam->transform().SetPosition(court::kContainerTarget + Vec3(0.7f, 1.2f, -distance - 4.6f));
    cam->transform().LookAt(court::kRimCentre + Vec3(0, -0.9f, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
}

}  // namespace hf::content
