// The automatic player in the training match, as a new player goes through it: it watches the
// demonstration, then the finger's hint for a full cycle, and swipes the way the finger went; it
// reads each message a moment and taps to go on; on the finished screen it presses the continue
// control where it is drawn.
#include "match/AutoPlayer.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace hf {
namespace {
constexpr float kHintWatchSeconds = 1.8f;  // a little over one cycle of the finger's clip
constexpr float kReadSeconds = 0.9f;       // a message read, or the finished screen looked at
constexpr int kSwipeFrames = 9;

// The tip of the finger's hand: the top middle of its picture, in screen pixels.
bool FingertipOf(GameObject& finger, Vec2& tip) {
    GameObject* hand = finger.FindChild("Hand");
    auto* picture = hand ? hand->GetComponent<Image>() : nullptr;
    if (!picture) return false;
    const Rect r = picture->ScreenRect();
    tip = {r.x + r.width / 2, r.y + r.height};
    return true;
}

Vec2 CentreOf(GameObject& o) {
    auto* picture = o.GetComponent<Image>();
    return picture ? picture->ScreenRect().center() : Vec2{Screen::width() * 0.5f, Screen::height() * 0.5f};
}
}  // namespace

void AutoPlayer::StartTap(Vec2 at) {
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.position = at;
    Input::Inject(e);
    path_ = {at};
    state_ = State::Lifting;
}

void AutoPlayer::PlanSwipeAlong(Vec2 from, Vec2 to) {
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    const Vec2 error{Gaussian() * (0.004f + 0.1f * (1 - skill_)) * W, Gaussian() * (0.01f + 0.09f * (1 - skill_)) * H};
    to += error;
    path_.clear();
    for (int i = 0; i <= kSwipeFrames; ++i) path_.push_back(from + (to - from) * (static_cast<float>(i) / kSwipeFrames));
    step_ = 0;
}

bool AutoPlayer::PlayTutorial(float now) {
    auto tapWhenRead = [&](Vec2 at) {
        if (tutorialTapAt_ < 0) tutorialTapAt_ = now + kReadSeconds + 0.4f * random_.Value();
        if (now < tutorialTapAt_ || now < cooldownUntil_) return;
        tutorialTapAt_ = -1;
        StartTap(at);
    };
    if (GameObject* finished = Visible(tutorialFinished_, "TutorialFinished")) {
        if (GameObject* go = finished->FindChild("Continue")) tapWhenRead(CentreOf(*go));
        return true;
    }
    if (!Visible(tutorial_, "TutorialObj")) {
        hintSeenAt_ = tutorialTapAt_ = -1;
        hintKnown_ = false;
        return false;
    }
    if (Visible(tutorialMessage_, "TutorialMessage")) {
        hintSeenAt_ = -1;
        hintKnown_ = false;
        tapWhenRead({Screen::width() * 0.5f, Screen::height() * 0.5f});
        return true;
    }
    GameObject* finger = Visible(tutorialFinger_, "TutorialFinger");
    Vec2 tip;
    if (finger && FingertipOf(*finger, tip)) {
        if (hintSeenAt_ < 0) {
            hintSeenAt_ = now;
            hintLow_ = hintHigh_ = tip;
        }
        hintLow_ = tip.y < hintLow_.y ? tip : hintLow_;
        hintHigh_ = tip.y > hintHigh_.y ? tip : hintHigh_;
        if (now - hintSeenAt_ < kHintWatchSeconds) return true;
        hintKnown_ = true;
    } else if (!hintKnown_ || !Visible(tutorialInfo_, "TutorialInfo")) {
        // The demonstration: watch it. (A swipe too weak to throw leaves the finger hidden under
        // the instruction: the swipe watched before is tried again.)
        hintSeenAt_ = -1;
        hintKnown_ = false;
        return true;
    }
    if (now < cooldownUntil_ || !BallInHands()) return true;
    hintSeenAt_ = -1;
    PlanSwipeAlong(hintLow_, hintHigh_);
    InputEvent e;
    e.type = InputEvent::Type::TouchDown;
    e.position = path_[0];
    Input::Inject(e);
    step_ = 1;
    state_ = State::Swiping;
    return true;
}

}  // namespace hf
