#include "core/messaging/message_manager.h"
#include "core/prefs/player_prefs.h"
#include "engine/system/preferences.h"
#include "game/game_manager.h"
#include "rating/rate_manager.h"
#include "startup/pelko_manager.h"
#include "support/app_test.h"

namespace {

using Ostrel::PlayerPrefs;

constexpr std::string_view storePage = "https://play.example.com/store/apps/details?id=com.example.doubledrop";
constexpr std::string_view feedbackMail =
    "mailto:support@example.com?subject=%E2%98%85%20Double%20Drop%20%E2%98%85%20%28Version%3A%201.0.0%20-%20"
    "English%29%20FeedbackRate%20Mail&body=-------------------------------------%0A";

/// The shipped rate prompt, in the game scene, with the rating events that it posts.
class RateJourney : public AppTest {
protected:
    void LaunchToGame() {
        AppTest::LaunchToGame();
        _events.emplace(MessageID::TrackCustomRateEvent, [this](const Pelko::Message& message) {
            events.push_back(*message.Get<std::string>("eventName"));
        });
    }

    static bool Show(int level) { return RateManager::TryToShowRate(level).Result(); }

    /// Taps each button in turn, letting every fade in or out end.
    void TapThrough(const std::vector<std::string>& buttons) {
        Wait(0.5);
        for (const std::string& button : buttons) {
            Tap(button);
            Wait(0.5);
        }
    }

    std::vector<std::string> Links() const {
        std::vector<std::string> links;
        for (const Json& call : Calls("links", "Open"))
            links.push_back(call["url"]);
        return links;
    }

    std::vector<std::string> events;

private:
    std::optional<Observation> _events;
};

struct Branch {
    std::string name;
    std::vector<std::string> taps;
    std::vector<std::string> events;
    std::vector<std::string> links;
    int rated;
    int closeTimes;
    bool asksForReview;
};

void PrintTo(const Branch& branch, std::ostream* out) {
    *out << branch.name;
}

class RatePromptBranches : public RateJourney, public WithParamInterface<Branch> {};

TEST_P(RatePromptBranches, StoresCountsAndReportsEachWayThroughTheDialog) {
    const Branch& branch = GetParam();
    LaunchToGame();
    ASSERT_TRUE(Show(7));
    EXPECT_TRUE(RateManager::Instance()->isOpened());
    TapThrough(branch.taps);

    EXPECT_FALSE(RateManager::Instance()->isOpened());
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::showTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::rated", 0), branch.rated);
    EXPECT_EQ(PlayerPrefs::HasKey("RateManager::ratedDate"), branch.rated == 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::closeTimes", 0), branch.closeTimes);
    EXPECT_THAT(events, ElementsAreArray(branch.events));
    EXPECT_THAT(Links(), ElementsAreArray(branch.links));
    EXPECT_EQ(Calls("review", "RequestReviewFlow").size(), branch.asksForReview ? 1u : 0u);
}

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

TEST_F(RateJourney, SendsAPlayerOfTheOlderPromptToTheStorePage) {
    Launch();
    Preferences::SetInt(RateManager::legacyLaunchCountKey, 5);
    LaunchToGame();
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
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::rated"), 1);
}

TEST_F(RateJourney, OpensFromTheShippedLevelAndNeverForARatedPlayer) {
    LaunchToGame();
    EXPECT_FALSE(Show(6));
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
    ASSERT_TRUE(Show(7));
    EXPECT_FALSE(Show(8)) << "It is open already.";
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::showTimes"), 1);
    TapThrough({"RATEOK", "RATE", "ReviewNotNow"});

    PlayerPrefs::SetFloat("RateManager::showPlayedTime", -3600);
    EXPECT_FALSE(Show(9));
    EXPECT_EQ(PlayerPrefs::GetInt("RateManager::showTimes"), 1);
}

TEST_F(RateJourney, WaitsMoreThanThirtyPlayMinutesBetweenShows) {
    LaunchToGame();
    const auto showAfter = [&](float minutes) {
        PlayerPrefs::SetFloat("RateManager::showPlayedTime", PelkoManager::GetGameTime() - minutes * 60);
        const bool shown = Show(7);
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
    Scenes::Load("Game");
    Wait(1);
    EXPECT_TRUE(RateManager::Instance()->isOpened());
    TapThrough({"RATEOK", "CLOSERATE"});
    EXPECT_FALSE(RateManager::Instance()->isOpened());
    EXPECT_THAT(events, ElementsAre("Rate_Good_experience"));
}

TEST_F(RateJourney, OpensWhenARetryAfterALossReachesTheShippedLevel) {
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
    settings["rateSettings"]["intervalMinutes"] = 0;
    LaunchToGame();
    ASSERT_TRUE(Show(7));
    RateManager::Instance()->dialog()->Destroy();
    Frames();
    EXPECT_FALSE(RateManager::Instance()->isOpened());
    EXPECT_TRUE(Show(7));
}

TEST_F(RateJourney, AnswersFalseWithItsModuleOff) {
    settings["LoadRateManager"] = false;
    LaunchToGame();
    ASSERT_TRUE(RateManager::Instance());
    EXPECT_FALSE(Show(7));
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
}

} // namespace
