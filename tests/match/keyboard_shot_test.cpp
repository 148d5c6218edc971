// The throw without a mouse: a held key charges the meter, the arrows steer, and the release is an
// ordinary upward swipe of the primary touch.
#include "match/KeyboardShot.h"
#include "platform/app/Screen.h"
#include "platform/input/InputSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

InputEvent KeyEvent(KeyCode key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    return e;
}

class KeyboardShotTest : public ::testing::Test {
protected:
    KeyboardShotTest() {
        Screen::SetSize(1280, 720);
        fx.engine().AddSystem(&input);
        fx.engine().AddSystem(&shot);
    }
    ~KeyboardShotTest() override {
        fx.engine().RemoveSystem(&shot);
        fx.engine().RemoveSystem(&input);
    }
    void Frame() { fx.Frames(1); }
    test::EngineFixture fx;
    InputSystem input{InputSystem::Settings{}};
    KeyboardShot shot;
};

TEST_F(KeyboardShotTest, IsAnUpwardSwipeOfThePrimaryTouch) {
    Input::Inject(KeyEvent(KeyCode::Space, true));
    Frame();
    EXPECT_TRUE(shot.charging());
    Input::Inject(KeyEvent(KeyCode::Right, true));
    for (int i = 0; i < 15; ++i) Frame();  // a quarter of a second to the right
    Input::Inject(KeyEvent(KeyCode::Right, false));
    for (int i = 0; i < 14; ++i) Frame();  // half a second charged in all
    EXPECT_NEAR(shot.power(), 0.5f, 0.02f);
    EXPECT_NEAR(shot.direction(), 0.25f, 0.02f);
    Input::Inject(KeyEvent(KeyCode::Space, false));
    Frame();  // released: the swipe's touch goes down next frame
    EXPECT_FALSE(shot.charging());
    std::vector<Touch> seen;
    for (int i = 0; i < 12 && (seen.empty() || seen.back().phase != TouchPhase::Ended); ++i) {
        Frame();
        if (Input::touchCount() == 1) seen.push_back(Input::GetTouch(0));
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, TouchPhase::Began);
    EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].phase, TouchPhase::Moved);
    const Vec2 swipe = seen.back().position - seen.front().position;
    EXPECT_NEAR(swipe.y, 0.5f * 720 * 0.8f, 15) << "half power: 40% of the screen's height";
    EXPECT_NEAR(swipe.x, 0.25f * 1280 / 3, 10) << "steered right";
}

}  // namespace
}  // namespace hf
