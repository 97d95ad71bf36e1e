/*
 * Takes the bonus rating dialog through its ways out and checks what each leaves behind: posted
 * events, granted gifts, opened links and stored keys. A test launches to the game, calls Show and
 * taps buttons by name, while the base fixture collects the events and counts the gifts from the
 * message bus. The branches that differ only in data run as parameters; those that hang on timing,
 * settings or an earlier history have tests of their own.
 */
#include "rating/bonus_rate_manager.h"
#include "rating/prompt_journey.h"
#include "rating/rating_views.h"
#include "startup/pelko_manager.h"

namespace {

class BonusJourney : public PromptJourney {
protected:
    // Answers whether the dialog was really shown, which the tests assert before they touch View.
    static bool Show(int level = 0) { return BonusRateManager::TryToShowRate(level); }
    // Follows the manager's instance without a check, so it may be called only after a launch has
    // created one.
    static BonusRatePopup& View() { return *BonusRateManager::Instance()->bonusRatePopup; }
};

// One way through the dialog, with all that it should leave behind. Zero stars means that it was
// closed without a choice and no gift is due, and an empty `keyCounted` means that no counter is
// checked.
struct BonusBranch {
    std::string name;
    std::vector<std::string> taps;
    std::vector<std::string> events;
    std::vector<std::string> links;
    int stars;
    std::string keyCounted;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// BonusBranch. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BonusBranch& branch, std::ostream* out) {
    *out << branch.name;
}

class BonusBranches : public BonusJourney, public WithParamInterface<BonusBranch> {};

TEST_P(BonusBranches, GrantsOnceAndReportsEachWayThroughTheDialog) {
    const BonusBranch& branch = GetParam();
    LaunchToGame();
    ASSERT_TRUE(Show());
    EXPECT_TRUE(View().isStarsScreenOpened());
    TapThrough(branch.taps);

    EXPECT_FALSE(BonusRateManager::Instance()->isOpened());
    // Compares the whole list in order, so an extra or repeated event fails as well as a missing
    // one.
    EXPECT_THAT(events, ElementsAreArray(branch.events));
    EXPECT_THAT(Links(), ElementsAreArray(branch.links));
    // Any number of stars earns the gift, even a single one; only closing without a star leaves it
    // out.
    EXPECT_EQ(bonusGrants, branch.stars > 0 ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BonusRateManager::ratedstars", 0), branch.stars);
    EXPECT_EQ(PlayerPrefs::GetBool("BonusRateManager::giftReceived", false), branch.stars > 0);
    if (!branch.keyCounted.empty()) {
        EXPECT_EQ(PlayerPrefs::GetInt(branch.keyCounted, 0), 1) << branch.keyCounted;
    }
}

// Three stars are the fewest that count as a good experience and two the most that count as a bad
// one, so the cases stand on both sides of that line. The names become part of the test names and
// may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Taps, BonusBranches,
    Values(BonusBranch{"FourStarsAndRates",
                       {"Star4", "RATE"},
                       {"Bonus_Rate_Good_experience", "Bonus_Rate_Rated_on_shown_1", "Rated"},
                       {},
                       4,
                       "BonusRateManager::rated"},
           BonusBranch{"ThreeStarsAndDeclines",
                       {"Star3", "DISLIKERATE"},
                       {"Bonus_Rate_Good_experience"},
                       {},
                       3,
                       "BonusRateManager::dismissTimes"},
           BonusBranch{"TwoStarsAndWrites",
                       {"Star2", "FEEDBACKRATE"},
                       {"Bonus_Rate_Bad_experience", "Bonus_Rate_Feedback"},
                       {std::string(feedbackMail)},
                       2,
                       ""},
           BonusBranch{"OneStarAndLeaves", {"Star1", "DISLIKERATE"}, {"Bonus_Rate_Bad_experience"}, {}, 1, ""},
           BonusBranch{"ClosesTheStars",
                       {"CLOSERATE"},
                       {"Bonus_Rate_Closed_From_StarsPage"},
                       {},
                       0,
                       "BonusRateManager::closeTimes"}),
    [](const auto& branch) { return branch.param.name; });

TEST_F(BonusJourney, FillsTheChosenStarAndThoseBelowIt) {
    LaunchToGame();
    ASSERT_TRUE(Show());
    Wait(0.5);
    Tap("Star3");
    std::vector<bool> full;
    // Looks right after the tap, while the stars are still on show. Each star has to show exactly
    // one of its two pictures, so 3 gives full, full, full, empty, empty.
    for (int star = 1; star <= 5; ++star) {
        const Object& element = *Driver::Find(fmt::format("Star{}", star));
        full.push_back(element.FindChild("Full")->IsActiveSelf() && !element.FindChild("Empty")->IsActiveSelf());
    }
    EXPECT_THAT(full, ElementsAre(true, true, true, false, false));
}

TEST_F(BonusJourney, AnnouncesTheGiftAFifthOfASecondAfterTheStarAndTheScreenAfterAnother) {
    LaunchToGame();
    ASSERT_TRUE(Show());
    Wait(0.5);
    Tap("Star5");
    // The looks fall at 0.1, 0.3 and 0.6 s after the tap, between and after the steps at 0.2 and
    // 0.4, so that a frame more or less doesn't matter.
    Wait(0.1);
    EXPECT_EQ(bonusGrants, 0);
    Wait(0.2);
    EXPECT_EQ(bonusGrants, 1);
    EXPECT_TRUE(View().isStarsScreenOpened());
    Wait(0.3);
    EXPECT_EQ(View().currentScreen(), View()._rateOpenerScreen);
    EXPECT_THAT(events, ElementsAre("Bonus_Rate_Good_experience"));
    EXPECT_EQ(PlayerPrefs::GetInt("BonusRateManager::ratedstars"), 5);
    EXPECT_TRUE(PlayerPrefs::GetBool("BonusRateManager::giftReceived"));
}

TEST_F(BonusJourney, GrantsOneGiftADialogHoweverQuicklyTheStarsAreTapped) {
    LaunchToGame();
    ASSERT_TRUE(Show());
    Wait(0.5);
    // The taps follow one another without a wait, so the later ones come before the first has led
    // to its gift.
    for (const char* star : {"Star5", "Star4", "Star5"})
        Tap(star);
    Wait(1);
    EXPECT_EQ(bonusGrants, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BonusRateManager::ratedstars"), 5);
    EXPECT_THAT(events, ElementsAre("Bonus_Rate_Good_experience"));
}

class BonusClosedEarly : public BonusJourney, public WithParamInterface<double> {};

// Closing must not lose a gift already earned by the star, whether or not it has been granted yet.
TEST_P(BonusClosedEarly, StillCountsTheStar) {
    LaunchToGame();
    ASSERT_TRUE(Show());
    Wait(0.5);
    Tap("Star4");
    Wait(GetParam());
    Tap("CLOSERATE");
    Wait(1);
    EXPECT_FALSE(BonusRateManager::Instance()->isOpened());
    EXPECT_EQ(bonusGrants, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BonusRateManager::ratedstars"), 4);
    EXPECT_TRUE(PlayerPrefs::GetBool("BonusRateManager::giftReceived"));
    // The closing is reported first in all three cases, even at 0.3 s when the gift is already
    // out, so the experience event belongs to the later step.
    EXPECT_THAT(events, ElementsAre("Bonus_Rate_Closed_From_StarsPage", "Bonus_Rate_Good_experience"));
}

// Closed with the star, between the star and the gift, and between the gift and the next screen.
INSTANTIATE_TEST_SUITE_P(SecondsAfterTheStar, BonusClosedEarly, Values(0.0, 0.1, 0.3));

TEST_F(BonusJourney, ThanksAPlayerWhoHasTheGiftAndMarksTheirRating) {
    // Without a pause between shows, the dialog can be opened again right after it was closed.
    settings["bonusRateSettings"]["intervalMinutes"] = 0;
    LaunchToGame();
    ASSERT_TRUE(Show());
    TapThrough({"Star5", "CLOSERATE"});
    ASSERT_TRUE(Show());
    EXPECT_EQ(View().currentScreen(), View()._alreadyReceivedBonusScreen);
    TapThrough({"RATE"});
    // The 2 in the event is the number of this show. The gift came with the first one, so rating
    // now adds no second grant.
    EXPECT_THAT(events, ElementsAre("Bonus_Rate_Good_experience", "Bonus_Rate_Rated_on_shown_2_post_gift", "Rated"));
    EXPECT_THAT(Calls("review", "RequestReviewFlow"), SizeIs(1));
    EXPECT_EQ(bonusGrants, 1);
}

TEST_F(BonusJourney, SendsAPlayerOfTheOlderPromptToTheStorePage) {
    // Leaves a launch count from the older prompt before the game starts. The same taps as in
    // FourStarsAndRates then open the store page and request no review.
    LaunchToGameAsOldPlayer();
    ASSERT_TRUE(Show());
    TapThrough({"Star4", "RATE"});
    EXPECT_THAT(events, ElementsAre("Bonus_Rate_Good_experience", "Bonus_Rate_goto_store_on_shown_1", "Rated"));
    EXPECT_THAT(Links(), ElementsAre(storePage));
    EXPECT_THAT(Calls("review", "RequestReviewFlow"), IsEmpty());
}

TEST_F(BonusJourney, WithoutStarsAsksLikeOrNotAndStoresTheGiftSilently) {
    settings["bonusRateSettings"]["useStars"] = false;
    LaunchToGame();
    ASSERT_TRUE(Show());
    EXPECT_EQ(View().currentScreen(), View()._okKoRateScreen);
    TapThrough({"RATEOK"});
    EXPECT_EQ(View().currentScreen(), View()._rateOpenerScreen);
    // The gift is marked as received although the player gave no stars, and neither the answer nor
    // the closing posts an event.
    EXPECT_TRUE(PlayerPrefs::GetBool("BonusRateManager::giftReceived"));
    TapThrough({"CLOSERATE"});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(PlayerPrefs::GetInt("BonusRateManager::closeTimes"), 1);
}

TEST_F(BonusJourney, WaitsTwentyPlayMinutesBetweenShowsByDefault) {
    LaunchToGame();
    ASSERT_TRUE(Show());
    TapThrough({"CLOSERATE"});
    EXPECT_FALSE(Show());
    // Moves the stored time of the last show back instead of playing that long. The time is in
    // seconds, and half a minute more than 20 keeps clear of the limit.
    PlayerPrefs::SetFloat("BonusRateManager::showPlayedTime", PelkoManager::GetGameTime() - 20.5f * 60);
    EXPECT_TRUE(Show());
}

TEST_F(BonusJourney, StartsSwitchedOffWithItsModuleOff) {
    settings["LoadBonusRateManager"] = false;
    LaunchToGame();
    ASSERT_TRUE(BonusRateManager::Instance());
    // The manager still exists with its module off, only on an inactive object, so Show can answer
    // false and nothing is logged as a failed start.
    EXPECT_FALSE(BonusRateManager::Instance()->Owner().IsActiveSelf());
    EXPECT_THAT(Logged("Error inicializando"), IsEmpty());
    EXPECT_FALSE(Show());
}

} // namespace
