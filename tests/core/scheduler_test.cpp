// Delayed calls by name and timed routines on game time and real time.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Exercises the two ways a behaviour can act later: calls made by name through Invoke and
// InvokeRepeating, and coroutines that wait for a time or for a phase of the frame. Ticker and
// Caller register their methods by name in Operations, and they and Counter write down what ran
// and when, which the tests compare after playing a chosen number of 1/60 s frames. Most
// expectations are therefore frame arithmetic: 60 frames are one second of real time, and of game
// time at scale 1. The tests also cover what ends or delays pending work: cancelling, destroying,
// deactivating, a zero time scale and a held world.
class Ticker : public BehaviourOf<Ticker> {
public:
    std::vector<float> calls;  // game time of each call
    int chained = 0;
    void Tick() { calls.push_back(Time::time()); }
    // Drops Tick alone. The tests schedule it by name, so the cancelling happens from inside a
    // scheduled call.
    void CancelSelf() { CancelInvoke("Tick"); }
    void Chain() {
        ++chained;
        Invoke("Chain", 0);  // at once, but not in this same pass
    }
    // Invoke receives a string, and this table ties each string to a method. The static is built
    // on first use and shared by all Tickers, which works because it holds member pointers and not
    // bound objects.
    const OperationTable& Operations() const override {
        static const OperationTable t =
            OperationTable().Add("Tick", &Ticker::Tick).Add("CancelSelf", &Ticker::CancelSelf).Add("Chain", &Ticker::Chain);
        return t;
    }

    int gameSteps = 0, realSteps = 0;
    // Loops without end, so it goes on until it is stopped or its behaviour goes away.
    Routine OnGameTime() {
        for (;;) {
            // Five frames are 0.083 s and six are 0.1 s. A wait of 0.095 s falls between them, so
            // float rounding cannot move the wake-up to a neighbouring frame.
            co_await WaitForSeconds{0.095f};  // six frames of 1/60 s
            ++gameSteps;
        }
    }
    // The same wait on the real clock: equal in count to OnGameTime at scale 1, and still counting
    // at scale 0.
    Routine OnRealTime() {
        for (;;) {
            co_await WaitForSecondsRealtime{0.095f};
            ++realSteps;
        }
    }
    std::vector<std::string> trace;
    Routine Inner() {
        trace.push_back("inner start");
        co_await NextFrame{};
        trace.push_back("inner end");
    }
    Routine Outer() {
        trace.push_back("outer start");
        // Outer is suspended until Inner has finished, including Inner's own wait for a frame.
        co_await Inner();
        trace.push_back("outer end");
    }
    // Each wait names another phase of the frame: what each resume saw, with its frame number.
    Routine ThroughThePhases() {
        for (int round = 0; round < 2; ++round) {
            co_await WaitForFixedUpdate{};
            trace.push_back("fixed " + std::to_string(Time::frameCount()));
            co_await EndOfFrame{};
            trace.push_back("end of frame " + std::to_string(Time::frameCount()));
            co_await NextFrame{};
            trace.push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
};

struct InvokeCase {
    const char* what;
    float timeScale;
    float delay;
    float repeat;  // < 0: Invoke, else InvokeRepeating
    int frames;    // of 1/60 s
    int expectedCalls;
    // gtest finds this overload by argument lookup and prints the case's description in place of
    // its raw bytes.
    friend void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.what; }
};

class InvokeTable : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(InvokeTable, CallsComeOnGameTime) {
    const InvokeCase c = GetParam();
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    Time::SetTimeScale(c.timeScale);
    // A negative repeat marks a single call; 0 or more would be taken as the period.
    if (c.repeat < 0)
        t->Invoke("Tick", c.delay);
    else
        t->InvokeRepeating("Tick", c.delay, c.repeat);
    fx.Frames(c.frames);
    EXPECT_EQ(static_cast<int>(t->calls.size()), c.expectedCalls) << c.what;
    // The small allowance covers rounding in a game time summed up from 1/60 s steps.
    for (float when : t->calls) EXPECT_GE(when + 1e-4f, c.delay) << c.what << ": never early";
}

// With 210 frames, 3.5 s, a period of 1 s starting at 0 gives calls at 0, 1, 2 and 3, and starting
// at 1 s gives three. At half speed 61 frames make about 0.508 s of game time, enough for calls at
// 0.1 to 0.5; 60 would land right on 0.5 and depend on rounding. Tests are named by index because
// gtest allows only letters, digits and underscores there, and the descriptions have spaces.
INSTANTIATE_TEST_SUITE_P(Scheduler, InvokeTable,
                         ::testing::Values(InvokeCase{"once after 1 s, 0.9 s played", 1, 1.0f, -1, 54, 0},
                                           InvokeCase{"once after 1 s, 1.1 s played", 1, 1.0f, -1, 66, 1},
                                           InvokeCase{"once at 0 s comes in the first frame", 1, 0.0f, -1, 1, 1},
                                           InvokeCase{"frozen clock: never", 0, 0.5f, -1, 600, 0},
                                           InvokeCase{"frozen clock: a delay of 0 still comes", 0, 0.0f, -1, 60, 1},
                                           InvokeCase{"every 1 s from 0, 3.5 s played", 1, 0.0f, 1.0f, 210, 4},
                                           InvokeCase{"every 1 s from 1 s, 3.5 s played", 1, 1.0f, 1.0f, 210, 3},
                                           InvokeCase{"every 1 s, frozen", 0, 1.0f, 1.0f, 600, 0},
                                           InvokeCase{"every 0.1 s at half speed for 1 s", 0.5f, 0.1f, 0.1f, 61, 5}),
                         [](const auto& param) { return std::to_string(param.index); });

TEST(Scheduler, CancelAndIsInvoking) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->InvokeRepeating("Tick", 0.5f, 0.5f);
    // 1.2 s lies between the second tick at 1.0 s and the third, which would be due at 1.5 s.
    t->Invoke("CancelSelf", 1.2f);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    EXPECT_FALSE(t->IsInvoking("Chain"));
    fx.Frames(120);
    EXPECT_EQ(t->calls.size(), 2u) << "0.5 s and 1.0 s, then cancelled at 1.2 s";
    EXPECT_FALSE(t->IsInvoking("Tick"));
    t->Invoke("Tick", 1);
    t->Invoke("CancelSelf", 2);
    // Without a name this drops all pending calls of the behaviour, and IsInvoking without a name
    // asks whether any is left. The 180 frames that follow, 3 s, go past both due times.
    t->CancelInvoke();
    EXPECT_FALSE(t->IsInvoking());
    fx.Frames(180);
    EXPECT_EQ(t->calls.size(), 2u);
}

TEST(Scheduler, ACallScheduledDuringCallsWaitsForTheNextFrame) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->Invoke("Chain", 0);
    fx.Frames(5);
    // One run in each of the five frames. If a pass also took up calls made while it was running,
    // Chain would keep feeding it and the first frame would not end.
    EXPECT_EQ(t->chained, 5);
}

// Calls due at the same moment run in the order they were made, whichever behaviour made them and
// whatever their names.
class Caller : public BehaviourOf<Caller> {
public:
    // Owned by the test and shared by both Callers, so that their calls land in one common order.
    // It must be set before a call comes due.
    std::vector<std::string>* trace = nullptr;
    std::string tag;
    void A() { trace->push_back(tag + "A"); }
    void B() { trace->push_back(tag + "B"); }
    void C() { trace->push_back(tag + "C"); }
    const OperationTable& Operations() const override {
        static const OperationTable t = OperationTable().Add("A", &Caller::A).Add("B", &Caller::B).Add("C", &Caller::C);
        return t;
    }
};

TEST(Scheduler, CallsDueTogetherRunInTheOrderTheyWereMade) {
    test::EngineFixture fx;
    std::vector<std::string> trace;
    auto* one = GameObject::Create("one")->AddComponent<Caller>();
    auto* two = GameObject::Create("two")->AddComponent<Caller>();
    one->trace = two->trace = &trace;
    one->tag = "1", two->tag = "2";
    // No frame is played between the six Invokes below, so they share one current time and one due
    // moment.
    fx.Frames(1);
    // The sequence mixes objects and names on purpose: sorting by behaviour or by name would give
    // a different trace.
    two->Invoke("C", 0.5f);
    one->Invoke("B", 0.5f);
    two->Invoke("A", 0.5f);
    one->Invoke("C", 0.5f);
    one->Invoke("A", 0.5f);
    two->Invoke("B", 0.5f);
    // 40 frames are 0.67 s, past the common due time of 0.5 s.
    fx.Frames(40);
    EXPECT_EQ(trace, (std::vector<std::string>{"2C", "1B", "2A", "1C", "1A", "2B"}));
}

TEST(Scheduler, CallsDieWithTheirBehaviour) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->InvokeRepeating("Tick", 0, 0.1f);
    // Destruction takes effect at the end of the frame. A repeating call renews itself, so if it
    // outlived its owner it would still be pending after 60 frames.
    Destroy(t->gameObject());
    fx.Frames(60);
    EXPECT_EQ(fx.engine().scheduler().PendingCount(), 0u);
}

TEST(Routines, GameTimeWaitsFreezeAndRealTimeWaitsGoOn) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->StartCoroutine(t->OnGameTime());
    t->StartCoroutine(t->OnRealTime());
    fx.Frames(63);  // 1.05 s
    // Each step takes six frames, so the tenth comes at frame 60 and the next at 66; stopping at
    // 63 keeps clear of both.
    EXPECT_EQ(t->gameSteps, 10);
    EXPECT_EQ(t->realSteps, 10);
    Time::SetTimeScale(0);
    fx.Frames(60);
    EXPECT_EQ(t->gameSteps, 10) << "game time stands still";
    // By frame 123 the real-time routine has also stepped at frames 66, 72 and on to 120, ten
    // more.
    EXPECT_EQ(t->realSteps, 20) << "real time goes on";
}

class Counter : public BehaviourOf<Counter> {
public:
    int started = 0, updates = 0;
    void Start() override { ++started; }
    void Update() override { ++updates; }
};

TEST(HeldWorld, NothingUnderTheHoldRunsAndGameTimeStandsStill) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    auto* counter = GameObject::Create("c")->AddComponent<Counter>();
    t->InvokeRepeating("Tick", 0.1f, 0.1f);
    t->StartCoroutine(t->OnGameTime());
    t->StartCoroutine(t->OnRealTime());
    fx.Frames(30);
    // Everything is noted just before the hold, so that the checks below measure change and not
    // absolute counts.
    const float gameTime = Time::time();
    const auto calls = t->calls.size();
    const int gameSteps = t->gameSteps, realSteps = t->realSteps, updates = counter->updates;
    const double realTime = Time::realtimePrecise();

    fx.engine().HoldWorld();
    fx.Frames(1);
    // Made when the hold is already in force, to show that Start is held back as well as Update.
    auto* late = GameObject::Create("late")->AddComponent<Counter>();
    fx.Frames(119);
    EXPECT_EQ(Time::time(), gameTime) << "no game time passes";
    // The hold works apart from the time scale, so code that reads the scale does not see a pause.
    EXPECT_EQ(Time::timeScale(), 1) << "and it is not a pause";
    EXPECT_NEAR(Time::realtimePrecise() - realTime, 2.0, 1e-9) << "real time goes on";
    EXPECT_EQ(t->calls.size(), calls) << "delayed calls wait";
    EXPECT_EQ(t->gameSteps, gameSteps) << "routines on game time wait";
    EXPECT_EQ(t->realSteps, realSteps) << "routines on real time wait too";
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(late->started, 0) << "a behaviour made under the hold starts once it is let go";

    fx.engine().ReleaseWorld();
    fx.Frames(12);
    EXPECT_NEAR(Time::time(), gameTime + 0.2f, 1e-4) << "game time runs on from where it stood";
    EXPECT_EQ(late->started, 1);
    EXPECT_EQ(counter->updates, updates + 12);
    // 12 frames are 0.2 s, room for two ticks 0.1 s apart. The 2 s spent under the hold are not
    // made up for with a burst of late calls.
    EXPECT_EQ(t->calls.size(), calls + 2);
    EXPECT_GT(t->realSteps, realSteps) << "a real-time wait that ran out under the hold ends now";
}

TEST(Routines, AwaitedRoutineRunsToItsEndFirst) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->StartCoroutine(t->Outer());
    // StartCoroutine runs the body at once up to its first real wait, so both starts are there
    // before a frame is played.
    EXPECT_EQ(t->trace, (std::vector<std::string>{"outer start", "inner start"}));
    fx.Frames(1);
    // Outer goes on in the same frame in which Inner ends; the nested await costs no extra frame.
    EXPECT_EQ(t->trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routines, EachWaitEndsInItsOwnPhase) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    t->StartCoroutine(t->OnGameTime());  // another routine, on frames only
    fx.Frames(1);
    t->StartCoroutine(t->ThroughThePhases());
    fx.Frames(5);  // 1/60 s frames on 0.02 s steps: frame 1 has none, frames 2 to 5 one each
    // In frame 3 the fixed step is already over when the NextFrame wait ends, so the second
    // round's fixed wait has to run on to frame 4.
    EXPECT_EQ(t->trace, (std::vector<std::string>{"fixed 2", "end of frame 2", "frame 3", "fixed 4", "end of frame 4", "frame 5"}));
}

TEST(Routines, StopAndDeathWithTheBehaviour) {
    test::EngineFixture fx;
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    const RoutineId id = t->StartCoroutine(t->OnGameTime());
    t->StartCoroutine(t->OnRealTime());
    fx.Frames(12);
    t->StopCoroutine(id);
    fx.Frames(12);
    // 12 frames hold two steps of six frames each. The stopped routine stays at 2, while the other
    // goes on to 4 in the next 12, so stopping by id leaves its neighbour alone.
    EXPECT_EQ(t->gameSteps, 2);
    EXPECT_EQ(t->realSteps, 4);
    t->gameObject()->SetActive(false);  // deactivation stops them all
    EXPECT_EQ(fx.engine().routines().RunningCount(), 0u);
    t->gameObject()->SetActive(true);
    t->StartCoroutine(t->OnGameTime());
    Destroy(t->gameObject());
    // Destroy waits for the end of the frame, so one frame has to pass before the count can drop.
    fx.Frames(1);
    EXPECT_EQ(fx.engine().routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace hf
