/*
 * Runs whole launches of the app on a phone that needs consent and checks what the answer to the
 * consent form sets off. A test first arranges the device, the settings or the stored consent
 * strings, because the launch is what reads them. It then launches, taps buttons by object name
 * and compares the log and the calls recorded for each service. The parameterized suites run the
 * same steps over the two answers, the provider settings, the codes of a failed update and the
 * stored strings.
 */
#include "analytics/analytics_manager.h"
#include "consent/cmp_manager.h"
#include "consent/consent_banner_button.h"
#include "consent/providers/google_cmp_manager.h"
#include "engine/system/files.h"
#include "support/app_test.h"

using CMP::CMPManager;

namespace {

/// A controller that only counts the consent changes that reach it.
class ConsentSpy final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Kochava; }
    void SetConsent() override { ++changes; }

    // Counts from the moment the spy is added, so an answer given before that is not in it.
    int changes = 0;

private:
    // Reports success without suspending, so the spy holds up nothing that waits for its
    // controllers.
    Task<bool> Initialize(Pelko::Ref<PelkoSettings>) override { co_return true; }
};

/// On a phone that needs consent, every entry follows the answer.
Json ConsentMap(std::string_view status) {
    // The tests compare the whole object, so a missing, extra or differently answered key fails
    // them.
    return {{"analytics_storage", status},
            {"ad_storage", status},
            {"ad_user_data", status},
            {"ad_personalization", status}};
}

} // namespace

// The constructor runs before the test body, so a test can still override single keys of the
// device before it launches, as ProviderSelection does with the required flag.
class Consent : public AppTest {
protected:
    /// The shipped phone that needs consent.
    Consent() { device.merge_patch(ReadJsonFile(installFolder / "devices/consent.json")); }

    /// What the consent platform wrote on an earlier launch.
    void StoreConsentStrings(const Json& strings) { Files::Write(dataFolder / "shared_prefs.json", JsonText(strings)); }

    // Dereferences the instance, so call it once a launch has created the manager.
    static CMPManager& Hub() { return *CMPManager::Instance(); }
};

// One answer to the first form, with what the services must hear because of it. The button's name
// also names the test.
struct FirstAnswer {
    std::string_view button;
    // The status expected under all four firebase keys. The ads service expects true exactly when
    // this is granted.
    std::string_view consent;
    /// What the attribution service is told at its start.
    bool limitsDataSharing;
    // How many opt-in calls each launch must make: one after accepting, none after refusing.
    std::size_t trackingOptIns;
};

class FirstLaunch : public Consent, public WithParamInterface<FirstAnswer> {};

// Launches twice. The first launch must stand still until the form is answered, the second must
// reach the game on the stored answer alone.
TEST_P(FirstLaunch, WaitsOnTheFormAndKeepsTheAnswerForTheNextLaunch) {
    Launch();
    Drive().UntilObject(GetParam().button);
    // The pause tells waiting from being slow: after three seconds with the form open the logo is
    // still up and firebase has heard nothing.
    Wait(3);
    EXPECT_TRUE(IsActive("LogoManager"));
    EXPECT_THAT(Calls("firebase", "SetConsent"), IsEmpty());

    Tap(GetParam().button);
    Drive().UntilScene("Game");
    // ElementsAre asks for exactly one call, so a provisional status sent ahead of the answer
    // would fail here as well.
    EXPECT_THAT(Calls("firebase", "SetConsent"), ElementsAre(ConsentMap(GetParam().consent)));
    EXPECT_THAT(Calls("singular", "LimitDataSharing"), ElementsAre(Json{{"limit", GetParam().limitsDataSharing}}));
    EXPECT_THAT(Calls("singular", "TrackingOptIn"), SizeIs(GetParam().trackingOptIns));
    EXPECT_THAT(Calls("ads", "SetHasUserConsent"),
                ElementsAre(Json{{"hasUserConsent", GetParam().consent == "granted"}}));
    EXPECT_THAT(Calls("crashes", "SetCustomKey"),
                ElementsAre(Json{{"key", "PrivacyOptionsRequirementStatus"}, {"value", "Required"}},
                            Json{{"key", "ConsentStatus"}, {"value", "Obtained"}}))
        << "the first answer is not marked as a change by the user";

    // The second launch taps nothing. It must show no form and still end with the same values at
    // the services, taken from what the first launch stored.
    LaunchToGame();
    EXPECT_THAT(Calls("consent", "ShowForm"), IsEmpty());
    EXPECT_THAT(Calls("firebase", "SetConsent"), ElementsAre(ConsentMap(GetParam().consent)));
    EXPECT_THAT(Calls("singular", "LimitDataSharing"), ElementsAre(Json{{"limit", GetParam().limitsDataSharing}}));
    EXPECT_THAT(Calls("singular", "TrackingOptIn"), SizeIs(GetParam().trackingOptIns));
}

// The button's name becomes the test's name, so it must consist of letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Answers, FirstLaunch,
                         Values(FirstAnswer{"ConsentAccept", "granted", false, 1},
                                FirstAnswer{"ConsentRefuse", "denied", true, 0}),
                         [](const auto& test) { return std::string(test.param.button); });

TEST_F(Consent, AChangeThroughTheConsentButtonReachesEveryController) {
    Launch();
    Run("until object ConsentAccept\n tap ConsentAccept\n until scene Game\n tap HudHomeButton\n until scene Menu");
    // Added after the first answer was given, so the single change expected below is the one made
    // through the button.
    auto& spy = AnalyticsManager::Instance()->Owner().Add<ConsentSpy>();
    const std::size_t controllers = AnalyticsManager::Instance()->Controllers().size();
    // Counted after the spy has joined. Another number ends the test here, before the consent is
    // changed.
    ASSERT_EQ(controllers, 4u);

    Run("tap ConsentButton\n until object ConsentRefuse\n tap ConsentRefuse\n wait 1");
    EXPECT_EQ(spy.changes, 1);
    // The list also holds the call for the first answer, so the newest entry is the one that
    // counts.
    EXPECT_EQ(Calls("firebase", "SetConsent").back(), ConsentMap("denied"));
    // The acceptance at the start gave limit false and the later refusal adds limit true: one
    // entry for each change of the answer.
    EXPECT_THAT(Calls("singular", "LimitDataSharing"), ElementsAre(Json{{"limit", false}}, Json{{"limit", true}}));
    EXPECT_THAT(Calls("singular", "TrackingOptIn"), SizeIs(1)) << "only the start's, before the refusal";
    EXPECT_THAT(Calls("crashes", "SetCustomKey"), Contains(Json{{"key", "ConsentChanged"}, {"value", "ByUser"}}));
    // The hub must answer from the new refusal and not from the acceptance that the first form
    // stored.
    EXPECT_FALSE(Hub().IsConsentEnabledForVendor(755));
}

TEST_F(Consent, TheAttributionServiceFollowsEachChangeOfTheAnswerAndNothingElse) {
    Launch();
    Run("until object ConsentRefuse\n tap ConsentRefuse\n until scene Game\n tap HudHomeButton\n until scene Menu");
    // Goes through the form once from the menu, where the consent button stands. The second of
    // waiting lets the change reach the services before the caller checks them.
    const auto privacy = [this](std::string_view button) {
        Run(fmt::format("tap ConsentButton\n until object PrivacyOptionsForm\n tap {}\n wait 1", button));
    };

    // Refusing after a refusal changes nothing, so the list keeps its single entry from the start.
    privacy("ConsentRefuse");
    EXPECT_THAT(Calls("singular", "LimitDataSharing"), ElementsAre(Json{{"limit", true}})) << "the answer stands";
    privacy("ConsentAccept");
    EXPECT_EQ(Calls("firebase", "SetConsent").back(), ConsentMap("granted"));
    EXPECT_THAT(Calls("singular", "LimitDataSharing"), ElementsAre(Json{{"limit", true}}, Json{{"limit", false}}));
    EXPECT_THAT(Calls("singular", "TrackingOptIn"), SizeIs(1));
    // Accepting again adds no entry, so of these two answers the refusal alone does. The history
    // becomes true, false, true.
    privacy("ConsentAccept");
    privacy("ConsentRefuse");
    EXPECT_EQ(Calls("firebase", "SetConsent").back(), ConsentMap("denied"));
    EXPECT_THAT(Calls("singular", "LimitDataSharing"),
                ElementsAre(Json{{"limit", true}}, Json{{"limit", false}}, Json{{"limit", true}}));
    // Still the one opt-in of the first acceptance: neither the repeated acceptance nor the
    // refusal after it adds a call.
    EXPECT_THAT(Calls("singular", "TrackingOptIn"), SizeIs(1));
}

TEST_F(Consent, ListenersHearAConsentChangeOnTheMainThread) {
    servicePace = services::Courier::Pace::Concurrent;
    std::vector<bool> onMainThread;
    Launch();
    // The listener notes its thread instead of asserting on it, so the one expected entry proves
    // two things: it was called exactly once, and on the main thread.
    Resources::Load<GenericEventChannelSO>("ConsentChangedEvent")->Register([&](std::optional<EventData>) {
        onMainThread.push_back(Application::IsMainThread());
        return Task<>::Completed();
    });
    Run("until object ConsentAccept\n tap ConsentAccept\n until scene Game");
    EXPECT_THAT(onMainThread, ElementsAre(true));
}

TEST_F(Consent, ASecondPrivacyRequestJoinsTheFormInHand) {
    // Purposes granted on an earlier launch let this one reach the game without a form to answer.
    StoreConsentStrings({{"IABTCF_PurposeConsents", "11111111111"}});
    LaunchToGame();
    Run("tap HudHomeButton\n until scene Menu\n tap ConsentButton\n tap ConsentButton\n until object "
        "PrivacyOptionsForm\n wait 2");
    const auto isAcceptButton = [](const Pelko::Ref<Button>& button) {
        return button->Owner().name == "ConsentAccept";
    };
    // Each form brings its own accept button, so counting those buttons counts the open forms.
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<Button>(), isAcceptButton), 1);

    Tap("ConsentRefuse");
    Wait(3);
    EXPECT_FALSE(IsActive("PrivacyOptionsForm"));
    // A single refusal ends both requests: two ended lines stand against one change, one form
    // shown and one choice.
    EXPECT_THAT(Logged("PELKO :: CMPManager OnUserShowConsentBanner ended"), SizeIs(2)) << "both requests";
    EXPECT_THAT(Logged("PELKO :: CMPManager OnConsentChanged"), SizeIs(1));
    EXPECT_THAT(Calls("consent", "ShowPrivacyOptionsForm"), SizeIs(1));
    EXPECT_THAT(Calls("consent", "Choose"), ElementsAre(Json{{"accepts", false}}));

    Run("tap ConsentButton\n until object PrivacyOptionsForm\n tap ConsentAccept\n wait 1");
    // The log runs on from the first two requests, so three means one more.
    EXPECT_THAT(Logged("PELKO :: CMPManager OnUserShowConsentBanner ended"), SizeIs(3)) << "a later request asks anew";
}

TEST_F(Consent, FormsThatFailRaiseNoChangeAndTheGameGoesOn) {
    // Makes the forms fail while the update of the consent information succeeds, the reverse of
    // ConsentUpdateFailure.
    device["consent"]["formError"] = 4;
    LaunchToGame();
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Consent form failed: FormError"));
    EXPECT_TRUE(Hub().Owner().IsActiveSelf()) << "the start answered its update, not the form";

    // Raises the manager's own event in place of a tap on the consent button, so the test can stay
    // in the game scene.
    Hub().UserShowConsentBannerEvent->RaiseEvent();
    Wait(1);
    EXPECT_THAT(Logged(LogLevel::Error),
                Contains("Failed to show privacy options form: The privacy options form could not be loaded."));
    // A failed form must still end its request, or whoever waits for it would wait forever, yet it
    // must not pass for a change of consent.
    EXPECT_THAT(Logged("PELKO :: CMPManager OnUserShowConsentBanner ended"), SizeIs(1));
    EXPECT_THAT(Logged("PELKO :: CMPManager OnConsentChanged"), IsEmpty());
    EXPECT_THAT(Calls("consent", "ShowForm"), IsEmpty());
    EXPECT_THAT(Calls("crashes", "SetCustomKey"), IsEmpty());
}

TEST_F(Consent, KeepsTheProviderAlreadyOnItsObject) {
    Launch();
    // Registered between the launch and the wait for the form, so the manager built on the way
    // there already has a provider beside it. The builder must set the event itself, as nothing
    // else here does.
    Template::Register("CMPManager", [](Object& root) {
        // Added before the manager, so the manager can find it on its object.
        root.Add<CMP::GoogleCMPManager>();
        root.Add<CMPManager>().UserShowConsentBannerEvent =
            Resources::Load<GenericEventChannelSO>("UserShowConsentBannerEvent");
    });
    Run("until object ConsentAccept\n tap ConsentAccept\n until scene Game");
    // Exactly one provider, the one in use: if the manager had added its own, the list would hold
    // two.
    EXPECT_THAT(Hub().Owner().GetAll<CMPManager::IConsentManager>(), ElementsAre(Hub().Provider()));
}

// One provider setting and its outcome on a phone where consent is not required.
struct Selection {
    std::string_view name;
    CMPProvider provider;
    std::string_view logLine;
    // Whether the manager's object is still active after the start. A provider that fails leaves
    // it inactive.
    bool starts;
    bool vendorConsent;
    // Decides more than the hub's answer: the banner button shows, analytics storage is denied,
    // data sharing is limited and the tracking opt-in is left out exactly when this is true.
    bool required;
};

class ProviderSelection : public Consent, public WithParamInterface<Selection> {};

TEST_P(ProviderSelection, DecidesTheStartTheAnswersAndTheButton) {
    device["consent"]["required"] = false;
    // Where no consent is required, refusals stored on an earlier trip abroad count for nothing.
    StoreConsentStrings({{"IABTCF_PurposeConsents", "0000000000"}, {"IABTCF_VendorConsents", std::string(755, '0')}});
    // The settings hold the enum as a number. It must be set before the launch, which picks the
    // provider from it.
    settings["CMP_Provider"] = static_cast<int>(GetParam().provider);
    LaunchToGame();
    EXPECT_THAT(Logged(GetParam().logLine), Not(IsEmpty()));
    EXPECT_EQ(Hub().Owner().IsActiveSelf(), GetParam().starts);
    // Every stored vendor digit is a refusal, so true here shows that the strings were overruled.
    EXPECT_EQ(Hub().IsConsentEnabledForVendor(755), GetParam().vendorConsent);
    EXPECT_EQ(Hub().IsConsentRequired(), GetParam().required);
    EXPECT_EQ(Spawn<ConsentBannerButton>().Owner().IsActiveSelf(), GetParam().required);
    // Where consent is required and was never given, nothing is reported as consent.
    const std::string_view analyticsStorage = GetParam().required ? "denied" : "granted";
    EXPECT_EQ(Calls("firebase", "SetConsent").back()["analytics_storage"], analyticsStorage);
    EXPECT_THAT(Calls("singular", "LimitDataSharing"), ElementsAre(Json{{"limit", GetParam().required}}));
    EXPECT_THAT(Calls("singular", "TrackingOptIn"), SizeIs(GetParam().required ? 0 : 1));
    // A provider that fails may leave exceptions behind. They are taken without a check, because
    // the expectations above already tell the outcomes apart.
    TakeExceptions();
}

// The fourth and fifth rows log the same failure and differ in whether consent counts as required:
// the fourth still reports analytics storage as granted, the fifth as denied.
INSTANTIATE_TEST_SUITE_P(
    Providers, ProviderSelection,
    Values(Selection{"None", CMPProvider::None, "CMP Provider: NULL", true, true, false},
           Selection{"Appodeal", CMPProvider::Appodeal, "CMP Provider: NULL", true, true, false},
           Selection{"GoogleUMP", CMPProvider::GoogleUMP, "CMP Provider: Google", true, true, false},
           Selection{"Didomi", CMPProvider::Didomi, "PELKO :: CMPManager Init failed", false, false, false},
           Selection{"Yodo1", CMPProvider::Yodo1, "PELKO :: CMPManager Init failed", false, false, true},
           Selection{"Cas", CMPProvider::Cas, "Error inicializando CMPManager", false, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Consent is already stored here, so an answer once given does not hide the button: the user can
// still change it.
TEST_F(Consent, ButtonIsShownWhereTheGoogleProviderNeedsConsent) {
    StoreConsentStrings({{"IABTCF_PurposeConsents", "11111111111"}});
    LaunchToGame();
    EXPECT_TRUE(Spawn<ConsentBannerButton>().Owner().IsActiveSelf());
}

// A code with which the consent update fails, and whether the app may go on from it.
struct UpdateFailure {
    int code;
    bool starts;
};

class ConsentUpdateFailure : public Consent, public WithParamInterface<UpdateFailure> {};

TEST_P(ConsentUpdateFailure, GoesOnOnlyAfterANetworkIssue) {
    device["consent"]["updateError"] = GetParam().code;
    LaunchToGame();
    EXPECT_THAT(Logged(fmt::format("ConsentInfo Update failed: {}", GetParam().code)), SizeIs(1));
    EXPECT_THAT(Logged("Network issue during consent fetch"), SizeIs(GetParam().starts ? 1 : 0));
    EXPECT_EQ(Hub().IsCMPReady(), GetParam().starts);
    // Even where the launch goes on, it does so without asking, since the update that precedes the
    // form has failed.
    EXPECT_THAT(Calls("consent", "ShowForm"), IsEmpty());
    EXPECT_FALSE(Hub().IsConsentEnabledForVendor(755)) << "nothing is stored and nothing is known";
}

// Codes 3 and 7 count as network issues and leave the manager ready. Code 2 does not, and the
// manager stays unready.
INSTANTIATE_TEST_SUITE_P(Codes, ConsentUpdateFailure,
                         Values(UpdateFailure{3, true}, UpdateFailure{7, true}, UpdateFailure{2, false}),
                         [](const auto& test) { return fmt::format("Code{}", test.param.code); });

// Stored strings hold one digit for each purpose or vendor, counted from one, where 1 means yes.
// Vendor 755 is therefore the last digit of a string of 755.
struct StoredStrings {
    std::string name;
    std::string purposes;
    std::string interests;
    std::string vendors;
    std::string vendorInterests;
    bool consented;
    // Rows that test the strings leave this at 755. The last two set 0 and -1, which have no digit
    // and must count as refused even when all digits are 1.
    int vendor = 755;
};

class VendorConsent : public Consent, public WithParamInterface<StoredStrings> {};

TEST_P(VendorConsent, ReadsTheStoredStrings) {
    StoreConsentStrings({{"IABTCF_PurposeConsents", GetParam().purposes},
                         {"IABTCF_PurposeLegitimateInterests", GetParam().interests},
                         {"IABTCF_VendorConsents", GetParam().vendors},
                         {"IABTCF_VendorLegitimateInterests", GetParam().vendorInterests}});
    LaunchToGame();
    EXPECT_EQ(Hub().IsConsentEnabledForVendor(GetParam().vendor), GetParam().consented);
}

// The second string has 754 zeros before its 1, so it says yes to vendor 755 and no to all vendors
// below it.
const std::string all(755, '1'), noneButLast = std::string(754, '0') + '1';

// A purpose missing from the first string can be made up for by the second. With 1111110 and
// 0000001 the seventh counts as an interest, but then the vendor's interest digit must be 1 too,
// so an empty vendorInterests turns the result to false. The third purpose cannot be replaced this
// way: 1101111 fails although all interests are 1. A string that is too short refuses what it does
// not reach, as six purposes or 754 vendors do.
INSTANTIATE_TEST_SUITE_P(Strings, VendorConsent,
                         Values(StoredStrings{"AllPurposes", "1111111", "", all, "", true},
                                StoredStrings{"SeventhAsInterest", "1111110", "0000001", all, noneButLast, true},
                                StoredStrings{"SeventhAsInterestWithoutTheVendors", "1111110", "0000001", all, "",
                                              false},
                                StoredStrings{"ThirdRefused", "1101111", "1111111", all, all, false},
                                StoredStrings{"VendorListTooShort", "1111111", "", std::string(754, '1'), "", false},
                                StoredStrings{"PurposesTooShort", "111111", "", all, "", false},
                                StoredStrings{"VendorZero", "1111111", "1111111", all, all, false, 0},
                                StoredStrings{"VendorBelowZero", "1111111", "1111111", all, all, false, -1}),
                         [](const auto& test) { return test.param.name; });
