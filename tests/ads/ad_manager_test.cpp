// The advert manager against a scripted SDK: the pacing of interstitials and of load requests on the
// game clock (a paused match stops it), and the rewarded callback: true once on a granted reward,
// false on a failed show or a video closed early, nothing without network, without a video or for a
// second event; the next video asked for once one has ended.
#include "support/TestSupport.h"

#include "content/Content.h"
#include "content/menus/Dialogs.h"
#include "menus/AlertBox.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "services/AdManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace hf::test {
namespace {

// Does nothing by itself: the tests set the readiness flags and fire the inherited callbacks by
// hand, and the counters record what the manager asked for. A load request does not make an advert
// ready, so a test can watch repeated requests.
class ScriptedSdk : public ads::AdsSdk {
public:
    bool interstitialReady = false, videoReady = false, internet = true;
    int initCalls = 0, interstitialShows = 0, interstitialLoads = 0, videoShows = 0, videoLoads = 0;
    std::string key;
    void ValidateIntegration() override {}
    void Init(std::string_view appKey) override { ++initCalls, key = appKey; }
    void OnApplicationPause(bool) override {}
    bool IsInterstitialReady() const override { return interstitialReady; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void ShowInterstitial() override { ++interstitialShows; }
    bool IsRewardedVideoAvailable() const override { return videoReady; }
    void LoadRewardedVideo() override { ++videoLoads; }
    void ShowRewardedVideo() override { ++videoShows; }
    bool IsInternetReachable() const override { return internet; }
};

// Gives each test a running engine, an alert box and one manager wired to the scripted SDK. The
// members are constructed before the constructor's body runs, so the engine is up when the objects
// are created.
class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        content::RegisterAll();
        Time::SetTimeScale(1);
        // Must come before the manager exists, because the manager initialises whichever SDK is in
        // use when it starts.
        ads::AdsSdk::Use(sdk);
        content::menus::BuildAlertBox();
        manager = GameObject::Create("AdManager")->AddComponent<AdManager>();
        // One frame lets the manager start, which is why the first test already sees one Init call
        // without running any frames.
        f.Frames(1);
    }
    ~AdManagerTest() override {
        // The time scale and the SDK in use are global. Without this reset, a test that ended
        // paused or attached would affect the next one.
        Time::SetTimeScale(1);
        ads::AdsSdk::Use(nullptr);
    }
    // Steps in frames of 0.1 s, so 5 s is 50 frames. The added 0.5 rounds to the nearest frame,
    // where a plain cast could drop one.
    void Seconds(float s) { f.Frames(static_cast<int>(s * 10 + 0.5f), 0.1); }
    // Runs a frame before looking, so an alert raised just now has had an update. An empty result
    // means that no message is up.
    std::string AlertTitle() {
        f.Frames(1);
        AlertBox* box = AlertBox::instance();
        return box->currentMessage() ? box->currentMessage()->Title : "";
    }

    EngineFixture f;
    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, StartsTheSdkWithTheBuildKeyAndLoadsOnceItIsUp) {
    EXPECT_EQ(sdk->initCalls, 1);
    // Checks only the shape of the key, 9 lowercase hexadecimal characters, because its value is
    // set when the project is configured.
    EXPECT_EQ(sdk->key.size(), 9u);
    EXPECT_EQ(sdk->key.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Start-up alone asks for no adverts; the completion callback triggers one load of each kind.
    sdk->onInitializationCompleted();
    EXPECT_EQ(sdk->interstitialLoads, 1);
    EXPECT_EQ(sdk->videoLoads, 1);
    // A second manager gives way to the first.
    GameObject::Create("AdManager2")->AddComponent<AdManager>();
    f.Frames(1);
    EXPECT_EQ(AdManager::Instance(), manager);
    EXPECT_EQ(sdk->initCalls, 1);
}

TEST_F(AdManagerTest, InterstitialsComeAtMostEveryThirtySecondsOfGameTime) {
    sdk->interstitialReady = true;
    // On the game clock the requests fall at about 5 s, 15 s, again 15 s after the pause, and 35
    // s. Only the first and the last may show.
    Seconds(5);
    manager->ShowInterstitialAd();
    EXPECT_EQ(sdk->interstitialShows, 1);
    Seconds(10);
    manager->ShowInterstitialAd();
    EXPECT_EQ(sdk->interstitialShows, 1) << "10 s after the first";
    // A paused match: real time passes, the game clock does not.
    Time::SetTimeScale(0);
    // Longer than the 30 s spacing on purpose: if real time counted, the request after it would
    // show an advert.
    Seconds(40);
    manager->ShowInterstitialAd();
    EXPECT_EQ(sdk->interstitialShows, 1) << "a pause does not count toward the spacing";
    Time::SetTimeScale(1);
    Seconds(20);
    manager->ShowInterstitialAd();
    EXPECT_EQ(sdk->interstitialShows, 2) << "30 s of game time after the first";
    EXPECT_EQ(sdk->interstitialLoads, 0) << "a ready advert needs no load";
}

TEST_F(AdManagerTest, WithoutAReadyInterstitialALoadIsAskedForEveryTwentySeconds) {
    for (int i = 0; i < 9; ++i) {  // every 5 s, from 1 s to 41 s
        // The requests fall at 1, 6, 11, 16, 21 s and so on. Those in between find the last load
        // less than 20 s old and add nothing.
        Seconds(i == 0 ? 1 : 5);
        manager->ShowInterstitialAd();
    }
    EXPECT_EQ(sdk->interstitialShows, 0);
    EXPECT_EQ(sdk->interstitialLoads, 3) << "at 1 s, 21 s and 41 s";
}

TEST_F(AdManagerTest, ARewardCallsBackTrueExactlyOnce) {
    sdk->videoReady = true;
    std::vector<bool> calls;
    manager->ShowRewardedAd([&](bool ok) { calls.push_back(ok); });
    EXPECT_EQ(sdk->videoShows, 1);
    EXPECT_TRUE(calls.empty()) << "nothing until the video has run";
    sdk->onRewarded("placement");
    // A repeated event must find the callback already used up. The vector records both the value
    // and the number of calls, so a second call would fail the comparison.
    sdk->onRewarded("placement");
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(AdManagerTest, AFailedShowCallsBackFalse) {
    sdk->videoReady = true;
    std::vector<bool> calls;
    manager->ShowRewardedAd([&](bool ok) { calls.push_back(ok); });
    sdk->onRewardedShowFailed("broken");
    // A reward that arrives after the failure must not add a true to the false already reported.
    sdk->onRewarded("late");
    EXPECT_EQ(calls, std::vector<bool>{false});
}

// However a video ends, its caller learns it once (a video closed before its end grants nothing),
// and the next video is asked for, so that the player's next request finds one.
TEST_F(AdManagerTest, EveryEndOfAVideoCallsBackOnceAndAsksForTheNext) {
    const struct {
        const char* name;
        std::function<void(ScriptedSdk&)> end;
        bool completed;
    } ends[] = {{"rewarded", [](ScriptedSdk& s) { s.onRewarded("placement"); }, true},
                {"failed to show", [](ScriptedSdk& s) { s.onRewardedShowFailed("broken"); }, false},
                {"closed early", [](ScriptedSdk& s) { s.onRewardedClosedEarly(); }, false}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        sdk->videoReady = true;
        const int loads = sdk->videoLoads;
        std::vector<bool> calls;
        manager->ShowRewardedAd([&](bool ok) { calls.push_back(ok); });
        EXPECT_EQ(sdk->videoLoads, loads) << "none while it plays";
        e.end(*sdk);
        e.end(*sdk);
        EXPECT_EQ(calls, std::vector<bool>{e.completed});
        EXPECT_EQ(sdk->videoLoads, loads + 1);
    }
}

TEST_F(AdManagerTest, NoNetworkOrNoVideoAlertsAndNeverCallsBack) {
    bool called = false;
    sdk->internet = false;
    manager->ShowRewardedAd([&](bool) { called = true; });
    EXPECT_EQ(AlertTitle(), "ERROR");
    EXPECT_EQ(sdk->videoShows, 0);
    EXPECT_EQ(sdk->videoLoads, 1);
    AlertBox::instance()->ButtonOk_OnClick();

    sdk->internet = true;
    Seconds(1);
    manager->ShowRewardedAd([&](bool) { called = true; });
    EXPECT_EQ(AlertTitle(), "VIDEO ERROR");
    EXPECT_EQ(AlertBox::instance()->currentMessage()->Message, "No Video Available");
    EXPECT_EQ(sdk->videoLoads, 2);
    Seconds(5);
    manager->ShowRewardedAd([&](bool) { called = true; });
    EXPECT_EQ(sdk->videoLoads, 2) << "a new load at most every 20 s";
    Seconds(20);
    manager->ShowRewardedAd([&](bool) { called = true; });
    EXPECT_EQ(sdk->videoLoads, 3);
    sdk->onRewarded("stray");
    sdk->onRewardedShowFailed("stray");
    sdk->onRewardedClosedEarly();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace hf::test
