#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/AutoPlayer.h"

#include "menus/AlertBox.h"
#include "menus/MessageBox.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/app/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace hf {
namespace {

// The game's power curve gives pi^2/10 (0.99) at a third of the screen whatever its shape; that
// is the swipe that sends the ball at the hoop.
constexpr float kScreenFractionForHoop = 0.5f / 1.5f;
constexpr int kSwipeFrames = 9;
// Answers of OK that met "no video" before the player takes the question's other answer.
constexpr int kTriesBeforeDeclining = 3;
// Compared every frame: as a view, the length is checked first and the letters without a call.
constexpr std::string_view kBallName = "Ball";
}  // namespace

AutoPlayer::AutoPlayer(float skill, std::uint64_t seed) : skill_(std::clamp(skill, 0.0f, 1.0f)), random_(seed ^ 0xA11CEull) {}

float AutoPlayer::Gaussian() {
    // Box-Muller on the player's own generator.
    const float u1 = std::max(random_.Value(), 1e-6f), u2 = random_.Value();
    return std::sqrt(-2 * std::log(u1)) * std::cos(6.2831853f * u2);
}

void AutoPlayer::PlanSwipe() {
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    const float lengthError = Gaussian() * (0.01f + 0.09f * (1 - skill_));  // of the screen height
    const float driftError = Gaussian() * (0.004f + 0.1f * (1 - skill_));   // of the screen width
    const Vec2 from{W * (0.5f + 0.02f * Gaussian()), H * 0.25f};
    const Vec2 to{from.x + driftError * W, from.y + (kScreenFractionForHoop + lengthError) * H};
    path_.clear();
    for (int i = 0; i <= kSwipeFrames; ++i) {
        const float t = static_cast<float>(i) / kSwipeFrames;
        path_.push_back(from + (to - from) * t);
    }
    step_ = 0;
}

// What the player looks at: a ball resting in the shooter's hands, the intro's call to tap, the
// results and pause panels. Found once per scene and kept; each handle is resolved once per look.
GameObject* AutoPlayer::Visible(Ref<GameObject>& cached, const char* name) {
    GameObject* o = cached.Get();
    if (!o) {
        o = GameObject::FindIncludingInactive(name);
        cached = o;
    }
    return o && o->activeInHierarchy() ? o : nullptr;
}

bool AutoPlayer::BallInHands() {
    GameObject* hand = hand_.Get();
    if (!hand) {
        hand = GameObject::FindIncludingInactive("BallStart");
        hand_ = hand;
        if (!hand) return false;
    }
    // The ball last seen in the hand, while it is still there; else a look for a new one.
    GameObject* ball = heldBall_.Get();
    if (!ball || ball->isDestroyed() || ball->transform().parent() != &hand->transform() || ball->Name() != kBallName) {
        // A look at the hand's own children, asked every frame the ball is away: no path to parse.
        ball = nullptr;
        for (Transform* child : hand->transform().children())
            if (child->gameObject().Name() == kBallName) {
                ball = &child->gameObject();
                break;
            }
        heldBall_ = ball;
    }
    // Shown when it and everything above it are, the hand included: one look up its chain.
    return ball && ball->activeInHierarchy();
}

bool AutoPlayer::TapAfterAMoment(const char* path, float now) {
    if (tapTarget_ != path) {
        tapTarget_ = path;
        tapAt_ = now + 0.6f + 0.4f * random_.Value();  // a moment to read it
    }
    if (now < tapAt_) return false;
    const auto at = UiSystem::WidgetCentre(path);
    if (!at) return false;
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.position = *at;
    Input::Inject(e);
    path_ = {*at};
    state_ = State::Lifting;
    tapTarget_.clear();
    return true;
}

bool AutoPlayer::AnswerWhatIsShown(float now) {
    if (const ads::DemoAdNetwork* network = ads::CurrentDemoNetwork(); network && network->card()) {
        // A rewarded video pays only at its end; an interstitial is closed as soon as it may be.
        alertsInARow_ = 0;
        if (network->cardKind() != ads::DemoAdNetwork::CardKind::Rewarded) TapAfterAMoment("AdCard/AdClose", now);
        return true;
    }
    if (AlertBox::IsShowingDialog()) {
        // An alert is bad news (no video to watch yet): a person tries again a moment later, and
        // after a few tries takes the other answer rather than ask again and again.
        if (TapAfterAMoment("AlertBox/Panel/OkButton", now)) ++alertsInARow_;
        return true;
    }
    if (MessageBox::isVisible()) {
        const bool giveUp = alertsInARow_ >= kTriesBeforeDeclining;
        if (TapAfterAMoment(giveUp ? "MessageBox/Camera/Anchor/Panel/Kutu/ButtonCancel" : "MessageBox/Camera/Anchor/Panel/Kutu/ButtonOk",
                            now) &&
            giveUp)
            alertsInARow_ = 0;
        return true;
    }
    if (Visible(tourPanel_, "TourMessage")) {
        TapAfterAMoment("TourMessage/BtnStart", now);
        return true;
    }
    tapTarget_.clear();
    return Visible(extraOffer_, "ExtraOffer") != nullptr;  // left to the player's own choice
}

void AutoPlayer::PollInput() {
    const float now = Time::realtimeSinceStartup();
    auto touch = [](InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        Input::Inject(e);
    };
    switch (state_) {
        case State::Waiting: {
            if (AnswerWhatIsShown(now)) {
                ballSeen_ = false;
                return;
            }
            if (Visible(intro_, "IntroMessage")) {
                if (introTapAt_ < 0) introTapAt_ = now + 0.8f + 0.4f * random_.Value();
                if (now >= introTapAt_) {
                    const Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
                    touch(InputEvent::Type::TouchDown, centre);
                    state_ = State::Lifting;
                    path_ = {centre};
                    introTapAt_ = -1;
                }
                return;
            }
            if (PlayTutorial(now)) return;
            const bool ready = BallInHands() && !Visible(results_, "GameOver") && !Visible(pause_, "GamePause");
            if (!ready) {
                ballSeen_ = false;
                return;
            }
            if (!ballSeen_) {
                ballSeen_ = true;
                readyAt_ = now + 0.35f + 0.5f * random_.Value();  // a moment to look and aim
            }
            if (now < readyAt_ || now < cooldownUntil_) return;
            PlanSwipe();
            touch(InputEvent::Type::TouchDown, path_[0]);
            step_ = 1;
            state_ = State::Swiping;
            return;
        }
        case State::Swiping:
            touch(InputEvent::Type::TouchMove, path_[step_]);
            if (++step_ >= path_.size()) state_ = State::Lifting;
            return;
        case State::Lifting:
            touch(InputEvent::Type::TouchUp, path_.back());
            state_ = State::Waiting;
            ballSeen_ = false;
            // The thrown ball leaves the hands half a second after the release: until then the
            // ball still seen there is not a new one.
            cooldownUntil_ = now + 1.0f;
            return;
    }
}

}  // namespace hf
