/*
 * Presses the buttons of the rating test panel and follows each one to its prompt, to the panel's
 * log and to the engine's log. One test covers the four ways to ask for a prompt, one follows a
 * star in the bonus prompt to its toast, and the last makes sure that the panel stops listening
 * for the bonus message when it is destroyed.
 */
#include "core/messaging/message_manager.h"
#include "debugpanels/panels_support.h"
#include "rating/bonus_rate_manager.h"

namespace {

using RatePanel = PanelsTest;

TEST_F(RatePanel, EachButtonLogsItsLinesAndAsksItsPrompt) {
    struct Case {
        std::string button;
        std::string engineLine;
        std::string panelLine;
        /// Empty when the prompt turns the level down.
        std::string dialog;
    };
    // The rate prompt waits for level 7, so the level that each button passes decides.
    settings["rateSettings"]["fromLevel"] = 7;
    // Only the first button is turned down, since it passes a level below 7. The bonus prompt
    // opens for both of its buttons. The two logs word the level differently: the panel leaves out
    // fromlevel but keeps both spaces.
    const std::vector<Case> cases{
        {"TryToshowRate", "RateTesting TryToshowRate", "RateTesting TryToshowRate", ""},
        {"TryToshowRateAtLevel", "RateTesting TryToshowRate fromlevel 7", "RateTesting TryToshowRate  7",
         "RateDialog(Clone)"},
        {"TryToshowBonusRate", "RateTesting TryToshowBonusRate", "RateTesting TryToshowBonusRate",
         "BonusRateDialog(Clone)"},
        {"TryToshowBonusRateAtLevel", "RateTesting TryToshowBonusRate fromlevel 7", "RateTesting TryToshowBonusRate  7",
         "BonusRateDialog(Clone)"},
    };
    for (const Case& press : cases) {
        // Each prompt counts its shows in the store, so every case starts as a first launch.
        Quit();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directory(dataFolder);
        OpenPanels();
        Page("Rate");
        Tap(press.button);
        // Logged also finds longer lines that hold the text. Contains then asks for an entry equal
        // to it, so the line with fromlevel 7 cannot pass for the one without.
        EXPECT_THAT(Logged(press.engineLine), Contains(press.engineLine)) << press.button;
        EXPECT_THAT(LogLines(), ElementsAre("Log iniciado", press.panelLine)) << press.button;
        if (press.dialog.empty()) {
            // A dialog that should stay away cannot be waited for, so it gets two frames in which
            // to appear.
            Frames(2);
            EXPECT_FALSE(IsActive("RateDialog(Clone)")) << press.button;
        } else {
            Drive().UntilObject(press.dialog);
        }
    }
}

TEST_F(RatePanel, AStarInTheBonusPromptBringsTheToast) {
    OpenPanels();
    Page("Rate");
    Tap("TryToshowBonusRate");
    Drive().UntilObject("Star3");
    Tap("Star3");
    // The toast is not there straight after the tap; it comes within the next 0.3 seconds.
    EXPECT_THAT(Texts(), Not(Contains("RateTesting giveRateBonus")));
    Wait(0.3);
    EXPECT_THAT(Texts(), Contains("RateTesting giveRateBonus"));
    EXPECT_THAT(LogLines(), Contains("RateTesting giveRateBonus"));
    EXPECT_THAT(Logged("RateTesting giveRateBonus"), Contains("RateTesting giveRateBonus"));
}

TEST_F(RatePanel, StopsListeningForTheBonusOnceItIsGone) {
    OpenPanels();
    Page("Rate");
    Tap("BackButton");
    Drive().UntilScene("Menu");
    MessageManager::Post(BonusRateManager::BonusRateSucessMessageID, nullptr);
    Frames(3);
    // Proves that the message did go out, so the empty result below means that nobody listened and
    // not that nothing was sent.
    EXPECT_THAT(Logged("Posting Notification [BonusRateManager::bonus_success]"), SizeIs(1));
    EXPECT_THAT(Logged("RateTesting giveRateBonus"), IsEmpty());
}

} // namespace
