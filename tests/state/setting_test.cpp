// Setting::Init and the store catalogue on a real store.
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "state/PrefKeys.h"
#include "state/Setting.h"
#include "state/StoreFixture.h"
#include "state/UserPrefs.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// Checks how Setting::Init builds the state of a run from the store: the run count, quality,
// difficulty, current selections and the two item catalogues. Part of that work is done once per
// run, guarded by Setting::isInit, while the catalogues and selections are read again on each
// call. The tests therefore write keys first, call Init and then look at Setting's static members,
// and they clear the flag to act as a new run. The last test needs no store and checks the table
// of key names and types.
class SettingTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Setting::isInit = false;  // a new run
    }
};

TEST_F(SettingTest, FirstRunOnAnEmptyStore) {
    // Sets a level other than the default, so the 1 found below must come from Init and not from
    // what was there before.
    Application::SetQualityLevel(5);
    Setting::Init();
    EXPECT_EQ(UserPrefs::GetInt("Run"), 1);
    EXPECT_EQ(UserPrefs::GetInt("Quality"), 1);
    EXPECT_EQ(Application::qualityLevel(), 1);
    EXPECT_EQ(Setting::currentDifficulty, 0);
    EXPECT_EQ(Setting::currentPage, MenuPages::Home);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    EXPECT_TRUE(Setting::isInit);
    EXPECT_EQ(Setting::currentArena, 0);
    EXPECT_EQ(Setting::currentBall, 0);
    // Stops the test on a wrong size, because the checks below index entries 2 and 21 directly.
    ASSERT_EQ(Setting::storeArena->size(), 3u);
    ASSERT_EQ(Setting::storeBall->size(), 22u);
    for (const auto* list : {Setting::storeArena.get(), Setting::storeBall.get()})
        for (const auto& item : *list) {
            // Only entry 0 of each list starts unlocked. With nothing stored, opened reads as -1,
            // which differs from a stored 0 or 1.
            EXPECT_EQ(item.locked(), item.id() == 0 ? 0 : 1) << item.texture();
            EXPECT_EQ(item.opened(), -1);
        }
    // Court pictures count from 1 and ball pictures from 0: arena 2 uses Court3, but ball 21 uses
    // ball_21.
    EXPECT_EQ((*Setting::storeArena)[0].texture(), "Assets/Courts/Court1");
    EXPECT_EQ((*Setting::storeArena)[2].texture(), "Assets/Courts/Court3");
    EXPECT_EQ((*Setting::storeBall)[0].texture(), "Assets/Balls/ball_0");
    EXPECT_EQ((*Setting::storeBall)[21].texture(), "Assets/Balls/ball_21");
}

TEST_F(SettingTest, StoredDifficultyAndQualityAreRead) {
    UserPrefs::SetInt("Difficulty", 1);
    UserPrefs::SetInt("Quality", 2);
    Setting::Init();
    EXPECT_EQ(Setting::currentDifficulty, 1);
    EXPECT_EQ(Application::qualityLevel(), 2);
}

TEST_F(SettingTest, LaterInitsRebuildTheCatalogueButCountTheRunOnce) {
    Setting::Init();
    // Shares ownership of the list, so it stays alive when Init puts a new one in its place.
    const Setting::Catalogue held = Setting::storeBall;  // a store page keeps its list
    (*Setting::storeBall)[3].SetLocked(0);               // an unlock made only in memory
    // Unlike the change to ball 3, these two go to the store, so the rebuilt catalogue must show
    // them.
    UserPrefs::SetInt("Ball5_Lock", 0);
    UserPrefs::SetInt("Arena2_Open", 1);
    // Moves off the home page, so that finding Home afterwards proves a later Init sets the page
    // too.
    Setting::currentPage = MenuPages::None;
    Setting::Init();
    // Still 1 after two calls, because the first Init set isInit and the second saw it.
    EXPECT_EQ(UserPrefs::GetInt("Run"), 1);
    EXPECT_EQ(Setting::currentPage, MenuPages::Home);
    EXPECT_NE(Setting::storeBall, held);
    EXPECT_EQ((*Setting::storeBall)[3].locked(), 1) << "the memory-only unlock is gone";
    EXPECT_EQ((*held)[3].locked(), 0) << "the old list keeps its entries";
    EXPECT_EQ((*Setting::storeBall)[5].locked(), 0);
    EXPECT_EQ((*Setting::storeArena)[2].opened(), 1);
    // Clearing the flag stands for a new process: the next Init counts again, from 1 to 2.
    Setting::isInit = false;
    Setting::Init();
    EXPECT_EQ(UserPrefs::GetInt("Run"), 2) << "the next run";
}

TEST_F(SettingTest, ResetItemsForgetsUnlocksAndSelections) {
    // Stores selections and unlocks before Init, so that both the store and the memory hold
    // something to forget.
    UserPrefs::SetInt("Ball", 4);
    UserPrefs::SetInt("Arena", 2);
    for (const char* key : {"Ball4_Lock", "Ball21_Lock", "Arena2_Lock"}) UserPrefs::SetInt(key, 0);
    UserPrefs::SetInt("Ball4_Open", 1);
    UserPrefs::SetInt("Ball4_Avl", 1);
    UserPrefs::SetInt("Arena1_Avl", 1);
    Setting::Init();
    EXPECT_EQ(Setting::currentBall, 4);
    EXPECT_EQ(Setting::currentArena, 2);
    Setting::ResetItems();
    // The item keys must be gone, not merely set back to locked.
    for (const char* key : {"Ball4_Lock", "Ball21_Lock", "Arena2_Lock", "Ball4_Open", "Ball4_Avl", "Arena1_Avl"})
        EXPECT_FALSE(UserPrefs::HasKey(key)) << key;
    // The default of -1 tells a stored 0 from a missing key: the selections are rewritten as 0,
    // not deleted.
    EXPECT_EQ(UserPrefs::GetInt("Ball", -1), 0);
    EXPECT_EQ(UserPrefs::GetInt("Arena", -1), 0);
    EXPECT_EQ(Setting::currentBall, 0);
    EXPECT_EQ(Setting::currentArena, 0);
    // The lists in memory are locked again as well, without another call to Init.
    for (const auto* list : {Setting::storeArena.get(), Setting::storeBall.get()})
        for (const auto& item : *list) EXPECT_EQ(item.locked(), item.id() == 0 ? 0 : 1);
}

// A selection from an older version or edited by hand must not index past the catalogue.
TEST_F(SettingTest, ASelectionOutsideTheCatalogueReadsAsZeroAndIsKept) {
    // The first pair lies just past the end, as 3 arenas end at index 2 and 22 balls at 21. The
    // others are negative or far outside.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{3, 22}, {-1, -5}, {99, 1000}};
    for (const auto& [arena, ball] : cases) {
        UserPrefs::SetInt("Arena", arena);
        UserPrefs::SetInt("Ball", ball);
        // A new capture for each pass, so the two lines expected are one per key from this Init
        // alone. From the second pass on isInit is already true, which shows that selections are
        // checked on later calls too.
        Log::Capture log;
        Setting::Init();
        EXPECT_EQ(Setting::currentArena, 0) << arena;
        EXPECT_EQ(Setting::currentBall, 0) << ball;
        ASSERT_EQ(log.Lines().size(), 2u) << log.Joined();
        EXPECT_TRUE(log.Contains("\"Arena\"") && log.Contains("\"Ball\"")) << log.Joined();
        EXPECT_EQ(UserPrefs::GetInt("Arena"), arena) << "rewritten only when the player selects";
        EXPECT_EQ(UserPrefs::GetInt("Ball"), ball);
        // StoredBall applies the same range check. It comes after the line count because it can
        // log a warning of its own, as in the case below.
        EXPECT_EQ(Setting::StoredBall(), 0);
    }
    // The same for a selection migrated from an old plain entry.
    UserPrefs::DeleteKey("Ball");
    // Written straight to the store under the plain name. The scrambled entry had to be deleted
    // first, since it would win over this one.
    store().SetInt(u"Ball", 40);
    Log::Capture log;
    EXPECT_EQ(Setting::StoredBall(), 0);
    EXPECT_TRUE(log.Contains("\"Ball\""));
    EXPECT_EQ(UserPrefs::GetInt("Ball"), 40);
    // 21 is the last valid index, so it must come back unchanged.
    UserPrefs::SetInt("Ball", 21);
    EXPECT_EQ(Setting::StoredBall(), 21);
}

TEST(PrefKeys, TypesOfTheKeyTable) {
    // Item keys are recognised by pattern, and the number is required: "Ball21_Lock" is an Int,
    // but "Ball_Lock" has no type. "None_HighScore" shows that not every word before the suffix
    // counts as a mode.
    const std::vector<std::pair<std::string, std::optional<PrefType>>> cases = {{"Run", PrefType::Int},
                                                                                {"SoundEffect", PrefType::Float},
                                                                                {"ViewMode", PrefType::Text},
                                                                                {"Ball21_Lock", PrefType::Int},
                                                                                {"Arena0_Avl", PrefType::Int},
                                                                                {"TournamentELevel", PrefType::Float},
                                                                                {"Arcade_HighScore", PrefType::Int},
                                                                                {"AllStars_Played", PrefType::Int},
                                                                                {"TutorialStep3CompleteDuration", PrefType::Int},
                                                                                {"TutorialEndTimeStamp", PrefType::Text},
                                                                                {"Ball_Lock", std::nullopt},
                                                                                {"None_HighScore", std::nullopt},
                                                                                {"Unknown", std::nullopt}};
    for (const auto& [key, type] : cases) EXPECT_EQ(PrefKey::TypeOf(key), type) << key;
    EXPECT_EQ(PrefKey::HighScore(GameModes::TimeAttack), "TimeAttack_HighScore");
    EXPECT_EQ(PrefKey::Item(PrefKey::BallPrefix, 7, PrefKey::LockSuffix), "Ball7_Lock");
}

}  // namespace
}  // namespace hf
