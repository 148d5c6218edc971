// The local demonstration network: loads complete after a moment, a card counts down and closes,
// a rewarded video grants its reward only when it has run to the end, and each fill setting.
#include "support/TestSupport.h"

#include "content/Content.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

using ads::DemoAdNetwork;
using ads::Fill;

// Runs the network inside a test engine and records its callbacks in order, so a test can compare
// the whole sequence. Both loads are requested at once, so each test starts with them pending.
struct Net {
    explicit Net(Fill fill) : network(Settings(fill)) {
        content::RegisterAll();
        // The engine is given the network's address, so the destructor removes it before the
        // members are destroyed.
        f.engine().AddSystem(&network);
        // The callbacks are connected before Init, so that the completion event cannot be missed.
        network.onRewarded = [this](const std::string&) { events.push_back("rewarded"); };
        network.onRewardedShowFailed = [this](const std::string&) { events.push_back("failed"); };
        network.onInitializationCompleted = [this] { events.push_back("init"); };
        network.Init("0123abcde");
        network.LoadInterstitial();
        network.LoadRewardedVideo();
    }
    ~Net() { f.engine().RemoveSystem(&network); }
    // Static because it is called while the network member is still being constructed.
    static DemoAdNetwork::Settings Settings(Fill fill) {
        DemoAdNetwork::Settings s;
        s.fill = fill;
        return s;
    }
    // Counts 60 frames to the second, so 1.1 s is 66 frames. Adding 0.5 keeps a product just under
    // a whole number from losing a frame.
    void Seconds(float s) { f.Frames(static_cast<int>(s * 60 + 0.5f)); }

    EngineFixture f;
    DemoAdNetwork network;
    std::vector<std::string> events;
};

TEST(DemoAdNetwork, LoadsCompleteAfterAMomentAndARewardComesAtTheEnd) {
    Net n(Fill::Fill);
    // No frame has run yet, so the load requested by the fixture cannot have finished.
    EXPECT_FALSE(n.network.IsRewardedVideoAvailable());
    n.Seconds(1.1f);
    EXPECT_EQ(n.events, std::vector<std::string>{"init"});
    ASSERT_TRUE(n.network.IsRewardedVideoAvailable());
    ASSERT_TRUE(n.network.IsInterstitialReady());
    n.network.ShowRewardedVideo();
    ASSERT_NE(GameObject::Find("AdCard"), nullptr) << "a full-screen card";
    EXPECT_FALSE(n.network.IsRewardedVideoAvailable()) << "a shown video is used up";
    // Together with the further second below, this places the reward between 4.5 s and 5.5 s after
    // the show.
    n.Seconds(4.5f);
    EXPECT_EQ(n.events.size(), 1u) << "no reward before the end";
    n.Seconds(1);
    EXPECT_EQ(n.events, (std::vector<std::string>{"init", "rewarded"}));
    EXPECT_EQ(GameObject::Find("AdCard"), nullptr);
}

TEST(DemoAdNetwork, AVideoClosedEarlyGrantsNothing) {
    Net n(Fill::Fill);
    n.Seconds(1.1f);
    n.network.ShowRewardedVideo();
    n.Seconds(2);
    GameObject* close = GameObject::Find("AdCard/AdClose");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->GetComponent<Button>()->Click());
    // Runs well past the video's full length, to prove that closing it cancelled the reward and
    // did not merely delay it.
    n.Seconds(6);
    EXPECT_EQ(n.events, std::vector<std::string>{"init"});
    EXPECT_EQ(GameObject::Find("AdCard"), nullptr);
}

TEST(DemoAdNetwork, AnInterstitialClosesItselfAndThePauseHoldsItsCountdown) {
    Net n(Fill::Fill);
    n.Seconds(1.1f);
    n.network.ShowInterstitial();
    EXPECT_EQ(n.network.shown(), 1);
    n.network.OnApplicationPause(true);
    // Longer than the card's normal life of about 5 s, so it would be gone if the countdown ran on
    // during the pause.
    n.Seconds(8);
    EXPECT_NE(GameObject::Find("AdCard"), nullptr);
    n.network.OnApplicationPause(false);
    // The pause began straight after the show, so nearly the whole countdown is still to run.
    n.Seconds(5.1f);
    EXPECT_EQ(GameObject::Find("AdCard"), nullptr);
    EXPECT_FALSE(n.network.IsInterstitialReady());
}

// Each setting gets its own block, so one engine and network are destroyed before the next are
// created.
TEST(DemoAdNetwork, FillSettings) {
    {
        Net n(Fill::NoFill);
        n.Seconds(3);
        EXPECT_FALSE(n.network.IsInterstitialReady());
        EXPECT_FALSE(n.network.IsRewardedVideoAvailable());
        // With no video to show, the request still has to answer with a failure, or a caller
        // waiting for the result would hear nothing.
        n.network.ShowRewardedVideo();
        n.Seconds(0.1f);
        EXPECT_EQ(n.events, (std::vector<std::string>{"init", "failed"}));
    }
    {
        Net n(Fill::Fail);
        n.Seconds(1.1f);
        ASSERT_TRUE(n.network.IsRewardedVideoAvailable());
        n.network.ShowRewardedVideo();
        n.network.ShowInterstitial();
        n.Seconds(0.1f);
        // Both shows fail, but only the rewarded one reports it: the interstitial adds no event.
        EXPECT_EQ(n.events, (std::vector<std::string>{"init", "failed"}));
        EXPECT_EQ(GameObject::Find("AdCard"), nullptr) << "nothing comes up";
    }
    {
        Net n(Fill::Off);
        n.Seconds(3);
        EXPECT_FALSE(n.network.IsInterstitialReady());
        EXPECT_FALSE(n.network.IsRewardedVideoAvailable());
        n.network.ShowInterstitial();
        EXPECT_EQ(GameObject::Find("AdCard"), nullptr);
    }
}

}  // namespace
}  // namespace hf::test
