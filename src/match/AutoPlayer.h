#pragma once
// A player for headless runs, tests and demonstrations. It plays only through the input layer, with
// the touches a person would make: a tap on the intro, then for each ball in the hands a swipe up
// of about a third of the screen (where the game's power curve gives a throw at the hoop), with human
// noise in length and drift that grows as the skill falls. It never reads or writes the match's state.
// In the training match it waits for each hint, copies the swipe the finger shows, taps on the
// messages to go on and presses the finished screen's continue control.
// What is on screen comes first, as it would for a person: it closes an interstitial card after a
// moment, lets a rewarded video run to its end, says OK to an alert and to a question (the
// tournament's offer to continue from its checkpoint; Cancel once a few OKs in a row met no video,
// so that a missing video cannot hold it in a loop), and presses the tournament panel's start.
// It never takes the extra offer after a game over: an input script may.
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hf {

class GameObject;

class AutoPlayer final : public EngineSystem {
public:
    AutoPlayer(float skill, std::uint64_t seed);
    void PollInput() override;

private:
    enum class State { Waiting, Swiping, Lifting };
    void PlanSwipe();
    // Answers what covers the game (cards, dialogs, the tournament panel); true while something does.
    bool AnswerWhatIsShown(float now);
    // Taps the named widget a human moment after it first showed; true once the press is made.
    bool TapAfterAMoment(const char* path, float now);
    GameObject* Visible(Ref<GameObject>& cached, const char* name);  // the object while it is shown
    bool BallInHands();
    float Gaussian();
    // The training match (AutoPlayerTutorial.cpp): true when the tutorial's overlay or finished
    // screen is up, and so this frame is the tutorial's.
    bool PlayTutorial(float now);
    void PlanSwipeAlong(Vec2 from, Vec2 to);  // a watched swipe, made again with the hand's noise
    void StartTap(Vec2 at);

    float skill_;
    Random random_;  // its own: the player's hand must not change the game's random numbers
    State state_ = State::Waiting;
    float readyAt_ = -1;  // real time at which the next swipe may start
    float introTapAt_ = -1;
    float cooldownUntil_ = -1;
    std::vector<Vec2> path_;
    std::size_t step_ = 0;
    bool ballSeen_ = false;
    Ref<GameObject> intro_, hand_, results_, pause_, heldBall_, tourPanel_, extraOffer_;
    std::string tapTarget_;  // what the next tap is for, and when it may come
    float tapAt_ = -1;
    int alertsInARow_ = 0;  // alerts since the last advert card: after a few, Cancel the question
    // The tutorial as watched: since when the finger's hint is up, the lowest and highest points
    // its tip has shown, and when the next tap on a message or the finished screen falls.
    Ref<GameObject> tutorial_, tutorialMessage_, tutorialInfo_, tutorialFinger_, tutorialFinished_;
    float hintSeenAt_ = -1;
    Vec2 hintLow_{0}, hintHigh_{0};
    bool hintKnown_ = false;  // watched for a whole cycle since the instruction came up
    float tutorialTapAt_ = -1;
};

}  // namespace hf
