// What the game reads of injected events: touch phases frame by frame, the primary button and keys.
#include "platform/app/Screen.h"
#include "platform/input/InputSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Tests what the game sees of injected input once an engine frame has run. Events are built by the
// two helpers, injected without touching the engine, and take effect only when a frame steps the
// registered InputSystem; the static Input queries are then read for that frame. So the order in
// each test is inject, step, query. The last test runs the system with thousands of events and
// compares digests in place of single queries.
InputEvent TouchAt(InputEvent::Type type, float x, float y, int id = 0) {
    InputEvent e;
    e.type = type;
    e.id = id;
    e.position = {x, y};
    return e;
}

InputEvent KeyEvent(KeyCode key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    return e;
}

// The constructor body runs after both members exist, so the engine is handed the address of a
// finished InputSystem.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        Screen::SetSize(1280, 720);
        fx.engine().AddSystem(&input);
    }
    // Members are destroyed in reverse order, so input goes before fx. Removing the system first
    // keeps the engine from holding a pointer to a dead object while it shuts down.
    ~InputTest() override { fx.engine().RemoveSystem(&input); }
    void Frame() { fx.Frames(1); }
    test::EngineFixture fx;
    InputSystem input{InputSystem::Settings{}};
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneAFrame) {
    using T = InputEvent::Type;
    // All four events are queued before the first frame, yet the touch must spend a frame in each
    // phase. A tap shorter than a frame would otherwise begin and end unseen.
    Input::Inject(TouchAt(T::TouchDown, 100, 50));
    Input::Inject(TouchAt(T::TouchMove, 100, 80));
    Input::Inject(TouchAt(T::TouchMove, 110, 120));
    Input::Inject(TouchAt(T::TouchUp, 110, 120));
    struct Want {
        TouchPhase phase;
        Vec2 position, delta;
        bool held, down, up;
    };
    // The second row's delta spans both moves: x goes 100, 100, 110 and y goes 50, 80, 120, which
    // gives 10 and 70.
    const Want frames[] = {
        {TouchPhase::Began, {100, 50}, {0, 0}, true, true, false},
        {TouchPhase::Moved, {110, 120}, {10, 70}, true, false, false},  // moves of one frame add up
        {TouchPhase::Ended, {110, 120}, {0, 0}, false, false, true},
    };
    for (const auto& w : frames) {
        Frame();
        // An ended touch still counts during its Ended frame, so the count is 1 in all three rows.
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, w.phase);
        EXPECT_EQ(t.position, w.position);
        EXPECT_EQ(t.deltaPosition, w.delta);
        EXPECT_EQ(Input::GetMouseButton(0), w.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), w.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), w.up);
    }
    // One frame later the touch and the release are gone, but the pointer keeps its last position.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{110, 120}));
}

TEST_F(InputTest, AFingerHeldStillIsStationaryAndASecondOneCounts) {
    using T = InputEvent::Type;
    Input::Inject(TouchAt(T::TouchDown, 10, 10));
    Frame();
    // The second frame has no new event for the finger, which turns Began into Stationary.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::Inject(TouchAt(T::TouchDown, 500, 500, 1));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "only the primary pointer is button 0";
    // The id defaults to 0, so this cancels the first finger while finger 1 stays down.
    Input::Inject(TouchAt(T::TouchCancel, 10, 10));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "a cancelled touch is not a release";
    // Events for touches that are not down are dropped, not queued for ever.
    Input::Inject(TouchAt(T::TouchMove, 1, 1, 5));
    Input::Inject(TouchAt(T::TouchUp, 1, 1, 5));
    Frame();
    // Finger 0 left after its Canceled frame and id 5 never went down, so finger 1 is the one
    // left.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeysPressOnOneFrameAndReleaseOnTheNext) {
    Input::Inject(KeyEvent(KeyCode::Back, true));
    Input::Inject(KeyEvent(KeyCode::Back, true));  // auto-repeat: ignored
    // The release arrives in the same frame as the press, but must wait for the next one so that
    // the game can see the key down.
    Input::Inject(KeyEvent(KeyCode::Back, false));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(Input::GetKey(KeyCode::Back));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Back));
    EXPECT_FALSE(Input::GetKey(KeyCode::Back));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Back));
    EXPECT_EQ(KeyFromName("Escape"), KeyCode::Back);
    EXPECT_EQ(KeyFromName("Space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("Enter"), std::nullopt);
}

// The digest covers every event with its frame however often it is read: read now and then, or
// only at the end of a run long enough that the events waiting for it are folded in on the way.
TEST(InputDigest, IsTheSameWhetherReadOftenOrOnlyAtTheEnd) {
    // Each call builds a fresh engine and input system, so two calls differ in nothing but how
    // often the digest is read.
    auto digestOfAFingerDrumming = [](int readEvery) {
        Screen::SetSize(1280, 720);
        test::EngineFixture fx;
        InputSystem input{InputSystem::Settings{}};
        fx.engine().AddSystem(&input);
        constexpr int kFingers = 10, kFrames = 520;  // 5200 events
        for (int f = 0; f < kFrames; ++f) {
            // Fingers go down on even frames and up on odd ones, so no event has to wait for a
            // later frame and the last frame, 519, leaves them all up.
            for (int id = 0; id < kFingers; ++id)
                Input::Inject(TouchAt(f % 2 ? InputEvent::Type::TouchUp : InputEvent::Type::TouchDown, 10.0f * id, 0.5f * f, id));
            fx.Frames(1);
            // Zero skips the read and also the modulo by zero. With 7 it reads at frames 0, 7 and
            // so on to 518, which is 75 reads before the final one.
            if (readEvery && f % readEvery == 0) input.digest();
        }
        fx.engine().RemoveSystem(&input);
        EXPECT_EQ(input.eventCount(), kFingers * kFrames);
        return input.digest();
    };
    const std::uint64_t atTheEnd = digestOfAFingerDrumming(0);
    EXPECT_EQ(digestOfAFingerDrumming(7), atTheEnd);
    // Two runs that folded in nothing would also agree with each other, so equality alone does not
    // prove the digest covers the events.
    EXPECT_NE(digestOfAFingerDrumming(7), 14695981039346656037ull) << "no events folded in";
}

}  // namespace
}  // namespace hf
