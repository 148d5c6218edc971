// Puts a new ball into the shooter's hands and moves the shooter to the next spot: random in Arcade
// and Time Attack, held for three throws in the Tournament, five racks in All-Stars, fixed in the
// tutorial. The power curve hardens ball by ball.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"
#include "match/MatchRules.h"

#include "ball/CamFollow.h"
#include "match/MatchScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "state/Security.h"

namespace hf {

namespace {
// The rack angle of All-Stars by throws already made (0-4, 5-9, ...).
float RackAngle(int throwsMade) {
    // Whole racks thrown pick the angle: with racks of five, 7 throws give 7 / 5 = 1, the second
    // angle. The clamp keeps a count past the last rack on the last angle instead of reading
    // beyond the array.
    const auto& angles = kMatchRules.allStarsAngles;
    return angles[static_cast<std::size_t>(std::clamp(throwsMade / kMatchRules.allStarsRack, 0, static_cast<int>(angles.size()) - 1))];
}
}  // namespace

// Shows the throws left, then the baskets made in green. ResetBall calls it before testing for the
// end, so the label gets to 0 left.
void GameScript::WriteAllStarsCounter() {
    multiLabel->SetText(FormatCount(kMatchRules.allStarsThrows - statTotalShoot) + " / [33FF00]" + FormatCount(statTotalBasket) + "[-]");
}

void GameScript::ResetBall() {
    if (Setting::currentDifficulty == 0 && userMeterSlider) userMeterSlider->SetValue(0.03f);
    const bool rackedMode = Setting::currentMode == GameModes::AllStars || Setting::currentMode == GameModes::Tournament;
    if (!(statTotalShoot > 0 && rackedMode)) PlayClip(player, "ball_idle");
    // A ball still under the hand was never thrown, so it goes before its replacement comes. One
    // that has left the hand has another parent and is spared, as it may still score.
    if (ball && ball->transform().parent() == &ballStart->transform()) Destroy(ball.Get());

    GameObject* copy = Instantiate(*tmpBall, ballStart->transform().position(), QuatIdentity());
    copy->SetActive(true);
    copy->transform().SetPosition(ballStart->transform().position());
    copy->transform().SetParent(&ballStart->transform(), true);
    // AutoPlayer::BallInHands finds the held ball by this exact name among the hand's children.
    copy->SetName("Ball");
    ball = copy;

    if (Setting::multiMode) {
        PlaceAt(ballAngle, ballDistance);
    } else if (Setting::currentMode == GameModes::AllStars) {
        WriteAllStarsCounter();
        if (statTotalShoot >= kMatchRules.allStarsThrows) {
            // The last ball of the last rack may still be on its way: the game ends when it has
            // reported, so that its points count in the results and the best score.
            if (ballsInFlight_ > 0)
                gameOverPending_ = true;
            else
                GameOver();
            return;
        }
        const int t = statTotalShoot;
        // The last ball of each rack: with racks of five, throws 4, 9, 14 and so on, counted from
        // 0.
        const bool moneyBall = t % kMatchRules.allStarsRack == kMatchRules.allStarsRack - 1;
        std::shared_ptr<const Texture> texture = ballTexture;
        if (moneyBall && !IsMoneyBall(Setting::currentBall)) texture = allstarTexture;
        if (auto* r = copy->GetComponentInChildren<MeshRenderer>(true)) r->material().SetMainTexture(texture);
        ballDistance = kMatchRules.allStarsDistance;
        PlaceAt(RackAngle(t), ballDistance);
    } else if (Setting::currentMode == GameModes::Tournament) {
        // Throws 0, 3, 6 draw a new spot and the two after each reuse it. A tourDistance of 0
        // means no spot is stored, so one is drawn whatever the count.
        if (statTotalShoot % 3 != 0 && tourDistance > 0) {
            ballDistance = tourDistance;
            mainContainer->transform().SetPosition(tourPos);
        } else {
            if (statTotalShoot % 3 == 0) tourDistance = 0;
            PlaceAtRandomSpot();
            tourPos = mainContainer->transform().position();
            tourDistance = ballDistance;
        }
    } else if (tutorialMode) {
        ballDistance = 4;
        // Forgets the stored spot, so that the first ball after the tutorial draws its own.
        oldDistance = 0;
        PlaceAt(tutorialNo == 2 ? 110.0f : 180.0f, ballDistance);
    } else if (oldDistance > 0) {
        ballDistance = oldDistance;
        mainContainer->transform().SetPosition(oldPos);
    } else {
        PlaceAtRandomSpot();
        oldPos = mainContainer->transform().position();
        oldDistance = ballDistance;
    }

    // Aiming has to follow the placement above, since the direction to the hoop depends on where
    // the shooter now stands.
    mainContainer->transform().LookAt(containerTarget->transform().position());
    container->transform().SetLocalRotation(QuatIdentity());
    camContainer->transform().SetLocalRotation(QuatIdentity());
    const bool smooth = statTotalShoot > 0 && rackedMode;
    if (CamFollow* cam = MainCamFollow()) cam->FollowBall(false, smooth);
    camContainer->transform().LookAt(camTarget->transform().position());
    if (GameObject* camera = MainCamera()) camera->transform().LookAt(camTarget->transform().position());
    const Vec3 hoop = containerTarget->transform().position();
    ballTarget->transform().SetPosition({hoop.x, ballTarget->transform().position().y, hoop.z});
    camLocation->transform().SetLocalPosition(
        {0, camLocation->transform().localPosition().y, camTarget->transform().localPosition().z - 2});
    if (auto* body = copy->GetComponent<Rigidbody>()) {
        body->SetKinematic(true);
        body->SetConstraints(kFreezeRotation);
    }
    // The shooter was moved and turned after the ball was made, so the ball is seated on the hand
    // again.
    copy->transform().SetPosition(ballStart->transform().position());
    copy->transform().SetLocalRotation(QuatIdentity());
    isFlicked = false;
    ballReady = false;
    shootTimer = 0;
    AdaptDifficulty();
}

// Turns the hoop's forward direction about the vertical and steps that far from the hoop: 180
// degrees at distance 4 is 4 units directly behind its forward. Sets the position only; ResetBall
// does the facing.
void GameScript::PlaceAt(float angle, float distance) {
    const Transform& c = containerTarget->transform();
    mainContainer->transform().SetPosition(c.position() + QuatAngleAxis(angle, Up()) * c.forward() * distance);
}

void GameScript::PlaceAtRandomSpot() {
    const float a = Random::Game().Range(90.0f, 270.0f);
    // Within 45 degrees of 180 the throw may be up to 7 long; nearer the sides it stops at 5.
    ballDistance = (a > 135 && a < 225) ? Random::Game().Range(3.0f, 7.0f) : Random::Game().Range(3.0f, 5.0f);
    PlaceAt(a, ballDistance);
}

// Moves difficultySpeed on once per ball placed. It climbs through positive values to 10, jumps to
// -10, then stays negative. In the Tournament it follows the level, and 0 stays 0.
void GameScript::AdaptDifficulty() {
    float& k = difficultySpeed;
    const bool hard = Setting::currentDifficulty == 1;
    if (Setting::currentMode == GameModes::Tournament) {
        const float u = hard ? 1.0f : 0.5f;
        const float level = static_cast<float>(Security::getTourLevel());
        if (k > 0) {
            // On the easier setting level 3 gives 1.5, raised to 2; level 10 gives 5; level 21
            // gives 10.5, past 10, so -10.
            k = u * level;
            if (k < 2) {
                k = 2;
                return;
            }
            if (k <= 10) return;
            k = -10;
        } else if (k == 0) {
            return;
        }
        if (hard) {
            // Level 11 gives -9 and level 19 gives -1, held at -2.
            k = u * level - 20;
            if (k > -2) k = -2;
        }
        return;
    }
    const float s = hard ? 0.3f : 0.2f;
    // With steps of 0.2, 9.9 would pass 10 and becomes -10; later balls climb from there and stop
    // at -0.5. A start of 0 also lands on -0.5.
    const float next = k + s;
    if (k > 0 && next > 10)
        k = -10;
    else if (k <= 0 && next > -0.5f)
        k = -0.5f;
    else
        k = next;
}

}  // namespace hf
