/*
 * Drives the app on each listed device file and measures, by hit tests around a button's middle,
 * how far away a press still reaches it. The fixture gathers the results in `reaches`, which both
 * tests clear once for each phone and judge with ExpectFingertips after the phone's last screen.
 * Measuring and judging are apart because a button must be on show to be measured, while its
 * numbers can wait. The table of results builds up over all phones and is printed at the end if
 * any button fell short.
 */
#include "engine/system/screen.h"
#include "engine/ui/user_interface.h"
#include "game/game_manager.h"
#include "journeys/journey.h"
#include "services/ad_mediation.h"
#include "services/consent_dialogs.h"
#include "services/cross_promo.h"
#include "services/in_app_review.h"
#include "startup/pelko_manager.h"
#include "ui/dialog_slot.h"

#include <array>
#include <iostream>

// Every button that a player meets on the shipped phones, the game's and the stand-ins' forms', takes presses over a
// fingertip's square, 48 x 48 density-independent units, whatever the size of its picture.

namespace {

constexpr float fingertip = 48;
/// Every device file that the project ships.
constexpr std::array<std::string_view, 5> phones = {"default.json", "consent.json", "offline.json", "tall_notch.json",
                                                    "tablet.json"};

// Pixels in one density-independent unit, whose base is 160 to the inch. At 320 dpi this is 2, so
// a fingertip's 48 units are 96 pixels.
float Density() {
    return Screen::Dpi() / 160;
}

// Climbs from the element itself, so `root` counts as under itself, and ends with false when the
// topmost parent has been passed.
bool IsUnder(const Object& element, const Object& root) {
    for (const Object* at = &element; at; at = at->Parent().Get())
        if (at == &root)
            return true;
    return false;
}

/// Whether the whole element lies where the phone draws nothing of its own.
bool IsInSafeArea(const Object& element) {
    // The bounds are in the element's own coordinates and the pose brings them to the screen's.
    // Two opposite corners stand for the whole only while the element isn't turned against the
    // screen's axes.
    const Rect bounds = element.GetRect()->Bounds();
    const Pose pose = element.WorldPose();
    const Rect safe = Screen::SafeArea();
    return safe.Contains(pose.Apply(bounds.Min())) && safe.Contains(pose.Apply(bounds.Max()));
}

class TouchJourney : public PlayerJourney {
protected:
    // One button's result, with its names copied, so that it can still be judged and printed after
    // the screen that held the button has gone.
    struct Reach {
        std::string where;
        std::string button;
        /// Across and up through the button's middle, in units.
        Vec2 span;
        /// Every press in the fingertip's square about the middle reaches the button, and no other.
        bool takesTheSquare;
    };

    /// Measures each active button under `root`.
    void Measure(const std::string& where, const Object& root) {
        // Counted so that a wrong root or a screen without live buttons fails here, where it would
        // otherwise pass with nothing measured.
        int found = 0;
        // Buttons outside `root` are left out of the results, yet the hit test in MeasureOne still
        // meets them, so one that lies over a measured button shortens its reach.
        for (const engine::Ref<Button>& button : Scenes::FindAll<Button>())
            if (button->IsLive() && button->Owner().IsActive() && IsUnder(button->Owner(), root)) {
                reaches.push_back(MeasureOne(where, *button));
                ++found;
            }
        EXPECT_GT(found, 0) << where;
    }

    /// Shows each screen of a dialog's card alone in turn, and measures it.
    void MeasureDialog(std::string_view name) {
        DialogSlot slot;
        Object& dialog = slot.Open(*Template::Load(name));
        // Lets the dialog finish opening before presses are tried on it. The same wait after Hide
        // lets it go before the next one opens.
        Wait(0.6);
        Object& card = *dialog.FindChild("Card");
        std::vector<engine::Ref<Object>> screens;
        for (const engine::Ref<Object>& child : card.Children())
            if (child->name.ends_with("Screen"))
                screens.push_back(child);
        // A card without children named so has just one face and is measured whole; the loop below
        // then has nothing to do.
        if (screens.empty())
            Measure(std::string(name), dialog);
        for (const engine::Ref<Object>& screen : screens) {
            // Leaves exactly one screen active, as screens lying over one another would take each
            // other's presses.
            for (const engine::Ref<Object>& other : screens)
                other->SetActive(other == screen);
            Frames();
            Measure(fmt::format("{} {}", name, screen->name), dialog);
        }
        slot.Hide();
        Wait(0.6);
    }

    /// Expects a fingertip's square of each button in `reaches`, and writes each into the table that the test prints
    /// when one falls short.
    void ExpectFingertips(std::string_view file) {
        // Within the eighth of a pixel that the walk may fall short by on either side.
        const float measuring = 0.25f / Density();
        // The allowance is a quarter of a pixel, turned into units: at a density of 2 it is 0.125,
        // so a span of 47.875 is still enough.
        for (const Reach& reach : reaches) {
            // The span follows only the two lines through the middle, while the square also covers
            // the corners, so a button has to pass both.
            const bool enough =
                reach.takesTheSquare && reach.span.x >= fingertip - measuring && reach.span.y >= fingertip - measuring;
            // Stays set once any button on any phone has failed. The expectations below don't stop
            // the test, so the later buttons still get into the table.
            fellShort = fellShort || !enough;
            table << fmt::format("{:16} {:34} {:22} {:6.1f} x {:6.1f}{}\n", file, reach.where, reach.button,
                                 reach.span.x, reach.span.y, enough ? "" : "  short");
            EXPECT_TRUE(reach.takesTheSquare) << reach.where << ": " << reach.button;
            EXPECT_GE(reach.span.x, fingertip - measuring) << reach.where << ": " << reach.button;
            EXPECT_GE(reach.span.y, fingertip - measuring) << reach.where << ": " << reach.button;
        }
    }

    // Prints passing buttons and earlier phones too, so that a short button can be compared with
    // the same one elsewhere.
    void TearDown() override {
        if (fellShort)
            std::cout << "Presses that reach each button, across x up, in density-independent units:\n" << table.str();
        PlayerJourney::TearDown();
    }

    std::vector<Reach> reaches;

private:
    std::ostringstream table;
    bool fellShort = false;

    static Reach MeasureOne(const std::string& where, const Button& button) {
        const Vec2 middle = Driver::CentreOf(button.Owner());
        // A press counts if it lands on the button or on something inside it, such as its label,
        // since the search climbs from the object hit to its button.
        const auto reaches = [&](Vec2 pixel) {
            const engine::Ref<Object> hit = UserInterface::HitTest(pixel);
            return hit && hit->GetInParents<Button>().Get() == &button;
        };
        // Out by whole pixels, then by eighths of one.
        const auto pixelsToward = [&](Vec2 direction) {
            // For an edge 47.3 pixels away, the whole steps stop at 47 and the eighths at 47.25,
            // less than an eighth short. The limit of 2000 ends the walk whatever the hit test
            // answers.
            float pixels = 0;
            for (const float step : {1.0f, 0.125f})
                while (pixels < 2000 && reaches(middle + direction * (pixels + step)))
                    pixels += step;
            return pixels;
        };
        // Adds opposite directions, so a reach that lies off the middle still counts in full here;
        // the square below is what notices that it is lopsided.
        const Vec2 span =
            Vec2(pixelsToward({1, 0}) + pixelsToward({-1, 0}), pixelsToward({0, 1}) + pixelsToward({0, -1})) /
            Density();

        // Corners and edges included, a quarter of a pixel inside.
        const float half = fingertip * Density() / 2 - 0.25f;
        // Gives 13 x 13 presses, since both ends are included. At a density of 2, `half` is 47.75
        // pixels and the presses lie about 8 pixels apart.
        constexpr int samples = 12;
        bool square = true;
        for (int i = 0; i <= samples; ++i)
            for (int j = 0; j <= samples; ++j) {
                // Turns 0 to 12 into -1 to 1: index 0 gives -1, 6 gives the middle itself and 12
                // gives 1.
                const Vec2 offset = Vec2(i, j) / static_cast<float>(samples) * 2.0f - 1.0f;
                square = square && reaches(middle + offset * half);
            }
        return {where, button.Owner().name, span, square};
    }
};

TEST_F(TouchJourney, EveryButtonOfTheGameTheMenuAndTheDialogsTakesAFingertipOnEveryPhone) {
    // Kept so that each phone starts from the same device and not from what the phone before it
    // left there.
    const Json phone = device;
    for (const std::string_view file : phones) {
        SCOPED_TRACE(file);
        device = phone;
        UsePhone(file);
        Launch();
        // On this phone the consent form comes before the game, which is reached only once the
        // form is answered.
        if (file == "consent.json")
            Run("until object ConsentAccept\n tap ConsentAccept");
        Drive().UntilScene("Game");
        reaches.clear();

        Measure("game", *Scenes::Find("Hud"));
        // A long press on the sound button, not a tap, opens the credits.
        Drive().Hold("SoundButton", 2.2);
        Measure("credits", *Scenes::Find("CreditsScreen"));
        Tap("CloseCreditsButton");
        for (const std::string_view dialog : {"RateDialog", "BonusRateDialog", "DailyDialog", "UpdateDialog"})
            MeasureDialog(dialog);

        // A round ends once, so the loss comes in the next one.
        GameManager::Instance()->Win();
        Frames();
        Measure("won", *GameManager::Instance()->winPanel);
        // The finished round's manager may still be there just after the tap, so the wait is for a
        // different one, and the null check covers the time between the two.
        const engine::Ref<GameManager> won = GameManager::Instance();
        Tap("NextButton");
        Drive().Until([&] { return GameManager::Instance() && GameManager::Instance() != won; }, "the next round");
        Frames();
        GameManager::Instance()->Lose();
        Frames();
        Measure("lost", *GameManager::Instance()->losePanel);
        Tap("HomeButton");
        Drive().UntilScene("Menu");
        Measure("menu", *Scenes::Find("Canvas"));

        ExpectFingertips(file);
        // Makes sure that the menu's consent button was really among those measured on this phone.
        if (file == "consent.json") {
            EXPECT_THAT(reaches, Contains(Field(&Reach::button, "ConsentButton")));
        }
    }
}

TEST_F(TouchJourney, EveryButtonOfTheStandInsFormsLiesInTheSafeAreaAndTakesAFingertipOnEveryPhone) {
    using namespace services;
    const Json phone = device;
    // Each form is waited for, measured and then closed by its own button, which clears the way
    // for the next one. A form that doesn't close would lie over what follows.
    const auto measureThenTap = [&](std::string_view form, std::string_view closer) {
        Drive().UntilObject(form);
        const Object& root = *Scenes::Find(form);
        Measure(std::string(form), root);
        // Checks every button found under the form, without Measure's condition that it be live
        // and active.
        for (const engine::Ref<Button>& button : Scenes::FindAll<Button>())
            if (IsUnder(button->Owner(), root)) {
                EXPECT_TRUE(IsInSafeArea(button->Owner())) << form << ": " << button->Owner().name;
            }
        Tap(closer);
    };
    for (const std::string_view file : phones) {
        SCOPED_TRACE(file);
        device = phone;
        UsePhone(file);
        // A new player on each phone, asked first for consent and for notifications.
        device["consent"]["required"] = true;
        device["notifications"]["permission"] = "ask";
        // The app is closed before its saved files are removed. Launch then finds an empty folder,
        // so answers given on the phone before can't keep the first forms from showing.
        Quit();
        for (const auto& saved : std::filesystem::directory_iterator(dataFolder))
            std::filesystem::remove_all(saved);
        Launch();
        reaches.clear();

        measureThenTap("ConsentForm", "ConsentRefuse");
        measureThenTap("PermissionPrompt", "PermissionDeny");
        Drive().UntilScene("Game");
        Tap("HudHomeButton");
        Drive().UntilScene("Menu");
        // Opens the privacy form from the menu, after the first consent has been refused. Its
        // closing button has the same name as that of the first form.
        Tap("ConsentButton");
        measureThenTap("PrivacyOptionsForm", "ConsentRefuse");

        // A phone without a network never has an ad to show.
        if (file != "offline.json") {
            const AppLovinSettings& units = *Pelko::PelkoManager::Settings()->AppLovinSettings;
            AdMediation& ads = AdMediation::Get();
            // An ad has to be loaded before it can be shown. Both kinds appear under the name
            // TestAd, so the first is closed before the second is asked for.
            Drive().Until([&] { return ads.IsInterstitialReady(units.AndroidInterstitialAdUnitId); }, "an ad");
            ads.ShowInterstitial(units.AndroidInterstitialAdUnitId, "", "");
            measureThenTap("TestAd", "AdCloseButton");
            Drive().Until([&] { return ads.IsRewardedAdReady(units.AndroidRewardedAdUnitId); }, "a rewarded ad");
            ads.ShowRewardedAd(units.AndroidRewardedAdUnitId, "", "");
            measureThenTap("TestAd", "AdCloseButton");
        }
        AdMediation::Get().ShowMediationDebugger();
        measureThenTap("MediationDebugger", "MediationDebuggerClose");

        // The task is kept in a variable so that it lives on while the sheet is measured and
        // closed.
        const Task<InAppReview::Error> review = InAppReview::Get().LaunchReviewFlow({1});
        measureThenTap("ReviewSheet", "ReviewNotNow");

        ConsentDialogs::Get().Show({"https://example.com/terms", "https://example.com/privacy"}, nullptr);
        measureThenTap("TermsDialog", "TermsClose");
        ConsentDialogs::ConsentDialog choices;
        // Mixes toggles with a button section, and gives two links, so that each kind of control
        // on the dialog is measured.
        choices.sections = {ConsentDialogs::ToggleSection{"ads", "Ads Personalization", "Ads chosen for you.", true},
                            ConsentDialogs::ButtonSection{nullptr, "Analytics", "What we measure.", "Open dashboard"},
                            ConsentDialogs::ToggleSection{"news", "News", "Now and then a letter.", false}};
        choices.privacyPolicyLinks = {"https://example.com/privacy", "https://example.org/privacy"};
        const Task<> chosen = ConsentDialogs::Get().ShowAndWait(choices);
        measureThenTap("ConsentDialog", "ConsentDialogSave");

        // Set on the running device, just before the popup is asked for, and not in `device`
        // before the launch.
        LiveDevice().crossPromo.shows = true;
        CrossPromo::Get().ShowPopup();
        measureThenTap("CrossPromoPopup", "CrossPromoClose");

        ExpectFingertips(file);
    }
}

} // namespace
