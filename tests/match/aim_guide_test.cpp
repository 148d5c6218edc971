// The aim guide: the path it draws is the flight the ball then takes for the same throw, and a
// match played with it keeps its best score apart from the plain one.
#include "match/AimGuide.h"
#include "match/MatchFixture.h"
#include "match/ThrowPath.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace hf::test {
namespace {

// How far the point is from the nearest point of the path.
float DistanceToPath(Vec3 p, const std::vector<Vec3>& path) {
    float best = std::numeric_limits<float>::max();
    for (const Vec3& q : path) best = std::min(best, glm::distance(p, q));
    return best;
}

TEST(AimGuide, ItsPathIsTheRealFlightOfTheSameThrow) {
    struct Throw {
        float size, direction;
    };
    for (const Throw t : {Throw{1.0f, 0}, Throw{1.25f, 0.45f}, Throw{0.8f, -0.6f}}) {
        MatchFixture m(GameModes::Arcade);
        m.StartPlay();
        const auto path = FlightPath(m.game().PlannedLaunch(t.size, t.direction), Physics::gravity(), Time::fixedDeltaTime(), 40);
        // A throw half a unit further to the side flies elsewhere: the comparison below tells paths apart.
        const auto other = FlightPath(m.game().PlannedLaunch(t.size, t.direction + 0.5f), Physics::gravity(), Time::fixedDeltaTime(), 40);
        m.game().ShootForTest(t.size, t.direction);
        GameObject* ball = m.game().ball.Get();
        ASSERT_NE(ball, nullptr);
        const Vec3 start = ball->transform().position();
        float worst = 0, worstOther = 0;
        // The first half second, before the ball can reach the rim or the board.
        for (int frame = 0; frame < 30; ++frame) {
            m.Frames(1);
            worst = std::max(worst, DistanceToPath(ball->transform().position(), path));
            worstOther = std::max(worstOther, DistanceToPath(ball->transform().position(), other));
        }
        EXPECT_GT(glm::distance(ball->transform().position(), start), 2.0f) << "the ball flew";
        EXPECT_LT(worst, 0.01f) << "size " << t.size << ", direction " << t.direction;
        EXPECT_GT(worstOther, 0.1f) << "size " << t.size << ", direction " << t.direction;
    }
}

TEST(AimGuide, AMatchWithTheGuideKeepsItsOwnBestScore) {
    TempDir dir;
    const std::string data = dir.str();
    // The guide switched on through the settings page, as a player would.
    const std::string script = dir.str() + "/guide.jsonl";
    std::ofstream(script) << R"({"at": 1, "tap": "BtnSettings", "wait": 5}
{"at": 1.3, "tap": "AimGuide"}
{"at": 1.6, "end": true}
)";
    ASSERT_EQ(RunGame({"--headless", "--data-dir", data, "--skip-tutorial", "--input", script, "--report", "-"}).exitCode, 0);
    const auto match = [&] {
        return RunGame({"--headless", "--data-dir", data, "--skip-tutorial", "--mode", "arcade", "--autoplay", "--autoplay-skill", "1",
                        "--until", "gameover", "--report", "-"});
    };
    const GameRun guided = match();
    ASSERT_EQ(guided.exitCode, 0) << guided.err;
    const int score = guided.Report()["score"];
    ASSERT_GT(score, 0);
    EXPECT_EQ(guided.Report()["highScore"], score);
    const GameRun prefs = RunGame({"--data-dir", data, "--dump-prefs", "--decoded"});
    const auto decoded = nlohmann::json::parse(prefs.out);
    EXPECT_EQ(decoded["Arcade_AimGuideHighScore"], score);
    EXPECT_FALSE(decoded.contains("Arcade_HighScore")) << prefs.out;
}

}  // namespace
}  // namespace hf::test
