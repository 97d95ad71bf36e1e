/*
 * Plays the rate dialog end to end: a test launches the app, asks `RateManager` for the dialog at
 * a level, taps buttons by name and then reads the stored keys, the events, the opened links and
 * the calls to the review device. The parameterised suite walks the ways through the dialog, and
 * the single tests cover when it may open, how it closes and how it behaves without its module.
 * Values in `settings` and `device` are set before the launch that is to read them.
 */
#include "game/game_manager.h"
#include "rating/bonus_rate_manager.h"
#include "rating/prompt_journey.h"
#include "rating/rate_manager.h"
#include "rating/rating_views.h"
#include "startup/pelko_manager.h"

namespace {

class RateJourney : public PromptJourney {
protected:
    // True means that the dialog was opened by this call; a refusal, for whatever reason, is
    // false.
    static bool Show(int level) { return RateManager::TryToShowRate(level).Result(); }
};

// One way through the dialog: the buttons in the order they are tapped, then the state that must
// be left behind.
struct Branch {
    std::string name;
    std::vector<std::string> taps;
    std::vector<std::string> events;
    std::vector<std::string> links;
    // Is 1 or 0, where 0 also matches a key that was never stored, since the test reads it with
    // that default. A 1 demands a stored `ratedDate` too.
    int rated;
    int closeTimes;
    bool asksForReview;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the struct's bytes.
void PrintTo(const Branch& branch, std::ostream* out) {
    *out << branch.name;
}

class RatePromptBranches : public RateJourney, public WithParamInterface<Branch> {};

TEST_P(RatePromptBranches, StoresCountsAndReportsEachWayThroughTheDialog) {
    const Branch& branch = GetParam();
    LaunchToGame();
    // Level 7 is the lowest that opens with the shipped settings. The assertion ends the test
    // here, as the taps need a dialog.
    ASSERT_TRUE(Show(7));
    EXPECT_TRUE(RateManager::Instance()->isOpened());
    TapThrough(branch.taps);

    EXPECT_FALSE(RateManager::Instance()->isOpened());
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::showTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::rated", 0), branch.rated);
    EXPECT_EQ(PlayerPrefs::HasKey("RateManager::ratedDate"), branch.rated == 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::closeTimes", 0), branch.closeTimes);
    // The match is exact in content and order, so an extra event fails as well as a missing one.
    EXPECT_THAT(events, ElementsAreArray(branch.events));
    EXPECT_THAT(Links(), ElementsAreArray(branch.links));
    EXPECT_EQ(Calls("review", "RequestReviewFlow").size(), branch.asksForReview ? 1u : 0u);
}

// CLOSERATE adds one to `closeTimes` from whichever screen it is tapped, while leaving through
// RATE or FEEDBACKRATE adds none. The number in "Rated_on_shown_1" follows `showTimes`, which is 1
// after a single show. The last argument turns each name into a part of the test's name, so names
// must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Taps, RatePromptBranches,
    Values(
        Branch{
            "LikesAndRates", {"RATEOK", "RATE"}, {"Rate_Good_experience", "Rated_on_shown_1", "Rated"}, {}, 1, 0, true},
        Branch{"LikesAndWaits", {"RATEOK", "CLOSERATE"}, {"Rate_Good_experience"}, {}, 0, 1, false},
        Branch{"DislikesAndWrites",
               {"RATEKO", "FEEDBACKRATE"},
               {"Rate_Bad_experience", "Rate_Feedback"},
               {std::string(feedbackMail)},
               0,
               0,
               false},
        Branch{"DislikesAndLeaves", {"RATEKO", "CLOSERATE"}, {"Rate_Bad_experience"}, {}, 0, 1, false},
        Branch{"ClosesAtOnce", {"CLOSERATE"}, {}, {}, 0, 1, false}),
    [](const auto& branch) { return branch.param.name; });

// The stored flag decides where RATE leads: with 1 the store page opens as a link and no review
// flow is requested, yet the events are the same as for a new player.
TEST_F(RateJourney, SendsAPlayerOfTheOlderPromptToTheStorePage) {
    LaunchToGameAsOldPlayer();
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::isOldStandardRate"), 1);
    ASSERT_TRUE(Show(7));
    TapThrough({"RATEOK", "RATE"});
    EXPECT_THAT(Links(), ElementsAre(storePage));
    EXPECT_THAT(Calls("review", "RequestReviewFlow"), IsEmpty());
    EXPECT_THAT(events, ElementsAre("Rate_Good_experience", "Rated_on_shown_1", "Rated"));
}

TEST_F(RateJourney, ShowsTheStoresReviewSheetToANewPlayer) {
    LaunchToGame();
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::isOldStandardRate"), 0);
    ASSERT_TRUE(Show(7));
    // The last two taps are on the review sheet, which opens after the dialog's own buttons are
    // done.
    TapThrough({"RATEOK", "RATE", "ReviewStar5", "ReviewSubmit"});
    EXPECT_THAT(Calls("review", "LaunchReviewFlow"), SizeIs(1));
    EXPECT_THAT(Calls("review", "Submit"), ElementsAre(Json{{"stars", 5}}));
    EXPECT_FALSE(IsActive("ReviewSheet"));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(RateJourney, LogsAReviewThatTheStoreCannotStart) {
    device["review"]["fails"] = "request";
    LaunchToGame();
    ASSERT_TRUE(Show(7));
    TapThrough({"RATEOK", "RATE"});
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Pelko:> RateManager Error ErrorRequestingFlow"));
    // A failed request is logged but still counts as rated.
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::rated"), 1);
}

TEST_F(RateJourney, OpensFromTheShippedLevelAndNeverForARatedPlayer) {
    LaunchToGame();
    EXPECT_FALSE(Show(6));
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
    ASSERT_TRUE(Show(7));
    // Refused although level 8 is high enough, and the refused call must not raise `showTimes`.
    EXPECT_FALSE(Show(8)) << "It is open already.";
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::showTimes"), 1);
    TapThrough({"RATEOK", "RATE", "ReviewNotNow"});

    // Puts the last show an hour before play time zero. At least 60 minutes have then passed, more
    // than the 30 needed, so only the stored rating can be what refuses level 9.
    PlayerPrefs::SetFloat("RateManager::showPlayedTime", -3600);
    EXPECT_FALSE(Show(9));
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::showTimes"), 1);
}

TEST_F(RateJourney, WaitsMoreThanThirtyPlayMinutesBetweenShows) {
    LaunchToGame();
    const auto showAfter = [&](float minutes) {
        // Back-dates the last show in seconds of play time: 29.5 minutes are 1770 seconds and 30.5
        // are 1830, just either side of the limit of 1800.
        PlayerPrefs::SetFloat("RateManager::showPlayedTime", PelkoManager::GetGameTime() - minutes * 60);
        const bool shown = Show(7);
        // A dialog left open would make a later call fail for that reason instead of the interval.
        if (shown)
            TapThrough({"CLOSERATE"});
        return shown;
    };
    EXPECT_FALSE(showAfter(29.5f));
    EXPECT_TRUE(showAfter(30.5f));
}

TEST_F(RateJourney, StaysUsableAcrossTheReloadThatFollowsARetry) {
    LaunchToGame();
    ASSERT_TRUE(Show(7));
    // The dialog was opened before this load, so its open state and its buttons both have to
    // outlast the scene.
    Scenes::Load("Game");
    Wait(1);
    EXPECT_TRUE(RateManager::Instance()->isOpened());
    TapThrough({"RATEOK", "CLOSERATE"});
    EXPECT_FALSE(RateManager::Instance()->isOpened());
    EXPECT_THAT(events, ElementsAre("Rate_Good_experience"));
}

TEST_F(RateJourney, OpensWhenARetryAfterALossReachesTheShippedLevel) {
    // The dialog is expected by the stored level plus two: 3 gives 5, which is too low, and 5
    // gives 7, which opens it. The taps after the loop use the dialog that the second pass leaves
    // open.
    for (const int level : {3, 5}) {
        LaunchToGame();
        Preferences::SetInt("CurretLevel", level);
        Scenes::Load("Game");
        Frames(2);
        GameManager::Instance()->Lose();
        Frames();
        Tap("RetryButton");
        Drive().UntilScene("Game");
        Wait(0.5);
        EXPECT_EQ(IsActive("RateDialog(Clone)"), level + 2 >= 7) << "from level " << level;
    }
    TapThrough({"RATEKO", "CLOSERATE"});
    EXPECT_THAT(events, ElementsAre("Rate_Bad_experience"));
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::closeTimes"), 1);
}

TEST_F(RateJourney, CountsAsClosedOnceItsDialogIsDestroyedInAnyWay) {
    // Without an interval, the second show depends only on whether the manager noticed that the
    // first dialog is gone.
    settings["rateSettings"]["intervalMinutes"] = 0;
    LaunchToGame();
    ASSERT_TRUE(Show(7));
    // Goes round the buttons, so the closing has to be noticed from the destruction itself.
    RateManager::Instance()->dialog()->Destroy();
    Frames();
    EXPECT_FALSE(RateManager::Instance()->isOpened());
    EXPECT_TRUE(Show(7));
}

TEST_F(RateJourney, EitherPromptsButtonActionRatesThroughItsOwnModuleAndTellsTheCallback) {
    std::vector<bool> told;
    const RateCallback tell = [&told](bool rated) { told.push_back(rated); };
    // With no manager the callback is not called at all, not even with false.
    LaunchEmpty();
    RateManager::ButtonRateAction(tell);
    BonusRateManager::ButtonRateAction(tell);
    EXPECT_THAT(told, IsEmpty()) << "There is no module to rate with.";

    LaunchToGame();
    RateManager::ButtonRateAction(tell);
    BonusRateManager::ButtonRateAction(tell);
    // One true comes from each manager, and each stores its rating under its own prefix.
    EXPECT_THAT(told, ElementsAre(true, true));
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::rated"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BonusRateManager::rated"), 1);
    Wait(1);
    // No dialog was shown before these calls, hence the 0 in both names.
    EXPECT_THAT(events, ElementsAre("Rated_on_shown_0", "Rated", "Bonus_Rate_Rated_on_shown_0", "Rated"));
}

TEST_F(RateJourney, AnswersFalseWithItsModuleOff) {
    settings["LoadRateManager"] = false;
    LaunchToGame();
    // Switching the module off leaves the instance in place; it is the call that answers false.
    ASSERT_TRUE(RateManager::Instance());
    EXPECT_FALSE(Show(7));
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
}

} // namespace

namespace {

TEST_F(RateJourney, ShowsOneScreenAtATimeAndRemembersThePreviousOne) {
    LaunchToGame();
    ASSERT_TRUE(Show(7));
    // Refers to the live popup, so it may be used only while the dialog stays open.
    const RatePopup& view = *RateManager::Instance()->ratePopup;
    EXPECT_FALSE(view.previousScreen());
    EXPECT_EQ(view.currentScreen(), view._okKoRateScreen);
    TapThrough({"RATEOK"});
    EXPECT_EQ(view.previousScreen(), view._okKoRateScreen);
    // Read after the tap: just the second entry, the opener that RATEOK leads to, may be active.
    const std::vector<bool> shown = {view._okKoRateScreen->IsActiveSelf(), view._rateOpenerScreen->IsActiveSelf(),
                                     view._sendFeedbackScreen->IsActiveSelf(), view._RateScreen->IsActiveSelf()};
    EXPECT_THAT(shown, ElementsAre(false, true, false, false));
}

} // namespace
