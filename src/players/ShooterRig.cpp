/*
 * Clones the player's container, aim target and figure and works them as a second shooter. Copy
 * must succeed first, since Place, NewBall and Launch use the references it fills without testing
 * them all. A turn then runs Place, NewBall, Launch: Place sets the aim over the hoop, NewBall
 * turns a held ball towards it, and Launch throws from the hand to it. Whether a ball is held is
 * read from its parent, and whether it can still be thrown from its body being kinematic.
 */
#include "players/ShooterRig.h"

#include "ball/Effects.h"
#include "match/MatchScene.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

namespace hf {
namespace {
// The bones from the figure's pelvis to the hand that holds the ball.
constexpr const char* kHandBones[] = {
    "Base HumanPelvis",      "Base HumanSpine1",    "Base HumanSpine2",   "Base HumanSpine3", "Base HumanRibcage",
    "Base HumanRCollarbone", "Base HumanRUpperarm", "Base HumanRForearm", "Base HumanRPalm",  "BallDummy"};
// The figure's intro spot beside the hoop and its heading, in the hoop's own frame; and where it
// hangs in the rig during play (as the player's figure does).
constexpr Vec3 kIntroSpot{0.35f, 0, 2.5f};
constexpr float kIntroHeading = 120;
constexpr Vec3 kFigureInRig{0, -1.9f, -0.7f};
// Where a template ball waits, out of view.
constexpr Vec3 kParked{0, 0, -20};

GameObject* CopyOf(const char* name) {
    GameObject* original = GameObject::FindIncludingInactive(name);
    if (!original) {
        Log::Error("a second shooter needs \"{}\" in the scene", name);
        return nullptr;
    }
    return Instantiate(*original);
}
}  // namespace

bool ShooterRig::Copy(std::string_view ballLayer, std::string_view meshChild, const std::vector<std::shared_ptr<Material>>& kit) {
    GameObject* rig = CopyOf("MainContainer");
    GameObject* target = CopyOf("ContainerTarget");
    GameObject* figure = CopyOf("Player");
    // Tested only after all three copies were tried, so one run logs each name that is missing.
    if (!rig || !target || !figure) return false;
    mainContainer = rig;
    ballTarget = rig->FindChild("BallTarget");
    container = rig->FindChild("Container");
    containerTarget = target;
    // The player's lightning belongs to the player's rig alone.
    if (GameObject* bolt = rig->FindChild("Container/CamTarget/Yildirim")) bolt->SetActive(false);
    player = figure;
    // Materials are matched by name: a kit material replaces the figure's material of the same
    // name, and an empty kit leaves the look as it was.
    if (!kit.empty())
        for (MeshRenderer* r : figure->GetComponentsInChildren<MeshRenderer>(true))
            for (const auto& m : kit)
                if (r->sharedMaterial && m && r->sharedMaterial->name == m->name) r->sharedMaterial = m;
    playerMesh = figure->FindChild(meshChild);
    GameObject* hand = figure;
    // A missing bone turns hand to null and the null is carried on, so the single check below
    // covers the whole chain.
    for (const char* bone : kHandBones) hand = hand ? hand->FindChild(bone) : nullptr;
    GameObject* start = hand ? hand->FindChild("BallStart") : nullptr;
    GameObject* ballTemplate = start ? start->FindChild("TmpBall") : nullptr;
    if (!ballTarget || !container || !ballTemplate) {
        Log::Error("the copy of the player's rig and figure lacks its aim, container or template ball");
        return false;
    }
    ballStart = start;
    tmpBall = ballTemplate;
    ballTemplate->SetLayer(ballLayer);
    // Taken out of the hand, so that the template stays parked while the figure moves and only its
    // copies are held.
    ballTemplate->transform().SetParent(nullptr, true);
    ballTemplate->transform().SetPosition(kParked);
    if (auto* effects = ballTemplate->GetComponent<Effects>()) effects->ChangeEffect(BallEffects::None);
    return true;
}

// Overwrites ball without destroying the one before, so a caller must first deal with a ball still
// in the hand. A thrown ball is left to fly on.
GameObject* ShooterRig::HeldCopyOfTemplate() {
    GameObject* copy = Instantiate(*tmpBall, ballStart->transform().position(), QuatIdentity(), &ballStart->transform());
    copy->SetActive(true);
    copy->SetName("Ball");
    ball = copy;
    return copy;
}

void ShooterRig::PlayClip(const char* clip) {
    if (GameObject* p = player.Get())
        if (auto* a = p->GetComponent<Animation>()) a->Play(clip);
}

void ShooterRig::IntroPose() {
    GameObject* figure = player.Get();
    if (!figure) return;
    figure->transform().SetParent(nullptr, true);
    figure->transform().SetPosition(SceneFrame(kIntroSpot));
    figure->transform().SetEulerAngles({0, SceneHeading(kIntroHeading), 0});
    PlayClip("multi_vs_2");
    // Posing twice does not leave two balls in the hand.
    if (!BallInHand()) HeldCopyOfTemplate();
}

void ShooterRig::IntoPlay() {
    GameObject* figure = player.Get();
    if (!figure || !container) return;
    figure->transform().SetParent(&container->transform(), false);
    figure->transform().SetLocalPosition(kFigureInRig);
    figure->transform().SetLocalRotation(QuatIdentity());
    PlayClip("ball_idle");
    if (ball) Destroy(ball.Get());
    // Cleared at once, so that nothing takes the intro's ball for the current one.
    ball.Reset();
}

void ShooterRig::Place(float angle, float distance) {
    const Transform& hoop = containerTarget->transform();
    Transform& rig = mainContainer->transform();
    // The spot lies along the hoop's forward direction turned by the angle about the vertical: 180
    // and 5 give a point 5 units away on the opposite side.
    rig.SetPosition(hoop.position() + QuatAngleAxis(angle, Up()) * hoop.forward() * distance);
    rig.LookAt(hoop.position());
    container->transform().SetLocalEulerAngles({0, 0, 0});
    const Vec3 aim = ballTarget->transform().position();
    // Puts the aim back over the hoop at its own height, which undoes the sideways and depth shift
    // left by the last Launch.
    ballTarget->transform().SetPosition({hoop.position().x, aim.y, hoop.position().z});
}

bool ShooterRig::BallInHand() const {
    const GameObject* b = ball.Get();
    // ball still points at a ball after its throw, but Launch has detached it from ballStart, so
    // it no longer counts as held.
    return b && ballStart && b->transform().parent() == &ballStart->transform();
}

void ShooterRig::NewBall() {
    if (BallInHand()) Destroy(ball.Get());
    GameObject* copy = HeldCopyOfTemplate();
    if (auto* body = copy->GetComponent<Rigidbody>()) {
        // Kinematic keeps physics from moving the held ball, and it is also the mark by which
        // Launch knows the ball has not been thrown.
        body->SetKinematic(true);
        body->SetConstraints(kFreezeRotation);
    }
    copy->transform().SetLocalEulerAngles({0, 0, 0});
    copy->transform().SetPosition(ballStart->transform().position());
    copy->transform().LookAt(ballTarget->transform().position());
}

bool ShooterRig::Launch(float size, float direction, float distance) {
    Transform& aim = ballTarget->transform();
    const Vec3 l = aim.localPosition();
    // A size of 1 and a direction of 0 leave the aim alone; 1.05 and 0.05 move it 0.05 in depth
    // and about 0.033 sideways. This happens before the ball is checked, so a refused launch
    // shifts the aim too.
    aim.SetLocalPosition({l.x + direction / 1.5f, l.y, l.z + size - 1});
    GameObject* b = ball.Get();
    auto* body = b ? b->GetComponent<Rigidbody>() : nullptr;
    if (!body || !body->isKinematic()) return false;
    const Vec3 p0 = ballStart->transform().position();
    const Vec3 pt = aim.position();
    const float g = Physics::gravity().y;
    b->transform().SetParent(nullptr, true);
    // Kinematic goes off before the velocity and force are set, as a kinematic body does not
    // respond to forces.
    body->SetKinematic(false);
    body->SetVelocity(Vec3(0));
    // The flight time grows with the distance: 0.8 s at 2, 1 s at 5 and 1.2 s at 8.
    const float t = (distance - 2) / 6 * 0.4f + 0.8f;
    // The velocity that covers the gap to the aim in t seconds, with the upward part also making
    // up for the fall under gravity. With gravity at -9.81, a rise of 1 and t of 1, it is 1 +
    // 4.905 = 5.905. VelocityChange applies it whatever the ball's mass.
    body->AddForce({(pt.x - p0.x) / t, (std::abs(pt.y - p0.y) + 0.5f * (-g) * t * t) / t, (pt.z - p0.z) / t}, ForceMode::VelocityChange);
    body->SetAngularVelocity({-50, 0, 0});
    body->SetConstraints(kConstraintsNone);
    return true;
}

void ShooterRig::Remove() {
    // During play the figure hangs inside the rig, so destroying the rig removes it as well.
    if (GameObject* rig = mainContainer.Get())
        Destroy(rig);
    else if (GameObject* figure = player.Get())
        Destroy(figure);
}

void ShooterRig::Visit(RefVisitor& v) {
    for (auto* r : {&mainContainer, &player, &tmpBall, &ball, &playerMesh, &container, &containerTarget, &ballStart, &ballTarget}) v(*r);
}

}  // namespace hf
