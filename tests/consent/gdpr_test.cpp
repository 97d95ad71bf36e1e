/*
 * Checks the older consent dialogs in an empty scene: when the manager asks, what the buttons
 * store and which legal pages it links to. The fixture counts the callbacks that come back, while
 * the tests tap through the dialogs and read the stored states from the dialog package or the
 * manager.
 */
#include "consent/gdpr_manager.h"
#include "services/consent_dialogs.h"
#include "support/app_test.h"

using services::ConsentDialogs;
using State = ConsentDialogs::ConsentState;

class OlderConsentPath : public EmptySceneTest {
protected:
    OlderConsentPath() { device["consent"]["required"] = true; }

    static ConsentDialogs& Package() { return ConsentDialogs::Get(); }

    // Spawns a manager on first use and returns the living one afterwards, so all calls in a test
    // reach the same manager.
    static GDPRManager& Manager() { return GDPRManager::Instance() ? *GDPRManager::Instance() : Spawn<GDPRManager>(); }

    /// Asks, and counts the answers that come back.
    int TryShow() {
        // The count is read straight after the call: 1 means the manager answered at once, 0 that
        // a dialog still waits for the user.
        Manager().TryShowGDPRConsent([this] { ++_answers; });
        return _answers;
    }

    void ShowTerms() {
        Manager().ShowGDPRConsent([this] { ++_answers; });
    }

    int Answers() const { return _answers; }

private:
    int _answers = 0;
};

struct Answered {
    std::string name;
    bool lawApplies;
    State ads;
    State analytics;
    bool asks;
};

class GDPRAnswers : public OlderConsentPath, public WithParamInterface<Answered> {
protected:
    // The base constructor has already set this key to true, so the row's value wins.
    GDPRAnswers() { device["consent"]["required"] = GetParam().lawApplies; }
};

TEST_P(GDPRAnswers, AskOnlyWhereTheLawAppliesAndAConsentIsOpen) {
    Package().SetConsentState(GDPRManager::ADS_CONSENT, GetParam().ads);
    Package().SetConsentState(GDPRManager::ANALYTICS_CONSENT, GetParam().analytics);
    EXPECT_EQ(TryShow(), GetParam().asks ? 0 : 1);
    Frames();
    EXPECT_EQ(IsActive("TermsDialog"), GetParam().asks);
}

// One unknown consent is enough to ask, even beside a yes. Where the law does not apply, two
// unknown ones still ask nothing.
INSTANTIATE_TEST_SUITE_P(States, GDPRAnswers,
                         Values(Answered{"BothYes", true, State::Yes, State::Yes, false},
                                Answered{"BothNo", true, State::No, State::No, false},
                                Answered{"OneOpen", true, State::Yes, State::Unknown, true},
                                Answered{"LawDoesNotApply", false, State::Unknown, State::Unknown, false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(OlderConsentPath, ClosingTheTermsStoresBothConsents) {
    // Closing comes first, so accepting must overwrite a stored no. Each round calls back once,
    // which makes two answers.
    for (const auto& [button, state] : {std::pair{"TermsClose", State::No}, std::pair{"TermsAccept", State::Yes}}) {
        ShowTerms();
        Drive().UntilObject(button);
        Tap(button);
        // The keys are spelled out instead of taken from the manager's constants, so a changed
        // storage key fails here.
        EXPECT_EQ(Package().GetConsentState("Publicidad"), state) << button;
        EXPECT_EQ(Package().GetConsentState("Analiticas"), state) << button;
    }
    EXPECT_EQ(Answers(), 2);
    EXPECT_TRUE(Manager().IsTermsOfServiceAccepted());
}

TEST_F(OlderConsentPath, TheConsentDialogStoresItsSwitch) {
    // The switch opens at yes: saving it untouched stores yes, one tap before saving stores no.
    for (const auto& [flips, state] : {std::pair{false, State::Yes}, std::pair{true, State::No}}) {
        Manager().ShowGdprSeleccionar();
        Drive().UntilObject("ConsentDialog");
        if (flips)
            Tap("Toggle");
        Tap("ConsentDialogSave");
        EXPECT_EQ(Manager().IsAdsConsent(), state == State::Yes) << flips;
    }
}

TEST_F(OlderConsentPath, LegalPagesNameTheApp) {
    // The app's name goes into the query encoded, with a plus sign for its space.
    EXPECT_EQ(GDPRManager::TermsOfServiceLink(),
              "https://www.pelko.example/GDPR/terms_conditions.php?appName=Double+Drop");
    EXPECT_EQ(GDPRManager::PrivacyPolicyLink(),
              "https://www.pelko.example/GDPR/private_policy.php?appName=Double+Drop");
}
