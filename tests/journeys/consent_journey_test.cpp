/*
 * Follows one player's consent through the first form, a relaunch, a change of mind from the menu
 * and another relaunch. Each answer is looked up in two places: the purposes in the shared
 * preferences on disk, and the ad_storage value last sent to the analytics service. The suite runs
 * once for accepting and once for refusing.
 */
#include "journeys/journey.h"

namespace {

struct Answer {
    std::string_view button;
    // The opposite answer, tapped later in the privacy form, so that both stored values have to
    // change.
    std::string_view other;
    /// What the app's shared preferences and the analytics service hear of it.
    std::string_view purposes;
    std::string_view storage;
};

// GoogleTest finds this by the argument's type and then names the button in its messages instead
// of printing raw bytes.
void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.button;
}

/// A phone in the EEA, whose player answers the consent form at the first launch and changes their mind later.
class ConsentJourney : public PlayerJourney, public WithParamInterface<Answer> {
protected:
    // The phone has to be chosen before the launch, which each test makes itself.
    ConsentJourney() { UsePhone("consent.json"); }

    Json SharedPrefs() const { return ReadJsonFile(dataFolder / "shared_prefs.json"); }
    // The last call holds the current answer. There must be at least one, so this cannot be asked
    // before the form is answered.
    std::string AnalyticsStorage() const { return Calls("firebase", "SetConsent").back()["ad_storage"]; }
};

TEST_P(ConsentJourney, AsksOnceOverTheLogoAndKeepsTheAnswerUntilThePrivacyButtonChangesIt) {
    const Answer& answer = GetParam();
    Launch();
    // Five seconds with the form open give the app time to move on or report a consent, and it may
    // do neither.
    Run("until object ConsentForm\n wait 5");
    EXPECT_EQ(Scenes::ActiveName(), "Logo") << "The game waits for the answer.";
    EXPECT_THAT(Texts(), IsSupersetOf({"Your privacy matters", "Accept", "Refuse"}));
    EXPECT_THAT(Calls("firebase", "SetConsent"), IsEmpty());

    Tap(answer.button);
    Drive().UntilScene("Game");
    EXPECT_EQ(SharedPrefs()["IABTCF_PurposeConsents"], answer.purposes);
    EXPECT_EQ(AnalyticsStorage(), answer.storage);

    // The next launch asks nothing, and tells the services the same.
    LaunchToGame();
    EXPECT_THAT(Calls("consent", "ShowForm"), IsEmpty());
    EXPECT_EQ(AnalyticsStorage(), answer.storage);

    Run("tap HudHomeButton\n until scene Menu");
    EXPECT_THAT(Texts(), Contains("Privacy"));
    Run("tap ConsentButton\n until object PrivacyOptionsForm");
    Tap(answer.other);
    Wait(1);
    EXPECT_FALSE(IsActive("PrivacyOptionsForm"));
    EXPECT_NE(SharedPrefs()["IABTCF_PurposeConsents"], answer.purposes);
    EXPECT_NE(AnalyticsStorage(), answer.storage);

    Run("tap PlayButton\n until scene Game");
    // Shows that the changed answer was stored, and not just applied to the running app.
    LaunchToGame();
    EXPECT_THAT(Calls("consent", "ShowForm"), IsEmpty());
    EXPECT_NE(AnalyticsStorage(), answer.storage);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentJourney,
                         Values(Answer{"ConsentAccept", "ConsentRefuse", "11111111111", "granted"},
                                Answer{"ConsentRefuse", "ConsentAccept", "00000000000", "denied"}),
                         [](const auto& test) { return std::string(test.param.button); });

} // namespace
