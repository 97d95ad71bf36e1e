/*
 * Covers what the test panels share and the pages without a test file of their own: the way in and
 * out, the tabs with their logs, and the cloud save, generic and cross promotion parts. OpenPanels
 * launches the app anew, so the build kind, settings, device and module list are set before it.
 * Page then switches the tab and answers the live text of that page's log, which the tests compare
 * with the engine's log.
 */
#include "debugpanels/generic_testing.h"
#include "debugpanels/panels_support.h"

namespace {

using engine::Ref;

using Panels = PanelsTest;

TEST_F(Panels, OnlyADebugBuildOpensThemFromTheMenuAndBackLeadsHome) {
    // Overrides the debug build that the fixture chooses; it takes effect with the next launch.
    debug = false;
    LaunchToGame();
    Tap("HudHomeButton");
    Drive().UntilScene("Menu");
    Frames();
    EXPECT_FALSE(IsActive("PanelsButton"));
    // The driver refuses to tap a button that is not active, so this shows that the way in is
    // really shut.
    EXPECT_THROW(Tap("PanelsButton"), drive::DriveError);

    debug = true;
    OpenPanels();
    Tap("BackButton");
    Drive().UntilScene("Menu");
    EXPECT_TRUE(IsActive("PanelsButton"));
}

TEST_F(Panels, EachPageSwitchesItsButtonsAndLogAndClearsTheLog) {
    OpenPanels();
    for (const std::string_view tab : {"Ads", "Cloud", "Generic"}) {
        std::string& log = Page(tab);
        EXPECT_THAT(log, HasSubstr("Log iniciado")) << tab;
        for (const auto& [toggle, container] :
             {std::pair{"ToggleButtonsVisibility", "Buttons"}, {"ToggleLogVisibility", "Log"}}) {
            Tap(toggle);
            EXPECT_FALSE(IsActive(container)) << tab << " " << toggle;
            Tap(toggle);
            EXPECT_TRUE(IsActive(container)) << tab << " " << toggle;
        }
        Tap("ClearLog");
        // Even the opening line goes, so the log is an empty text and not a fresh start.
        EXPECT_EQ(LogText(), "") << tab;
    }
}

TEST_F(Panels, TimedPanelsStampTheirLinesAndCopyThemToTheEngineLog) {
    OpenPanels();
    struct Case {
        std::string_view tab;
        std::string engineLine;
        /// The generic panel writes under the ad panel's name, and the ad panel starts first.
        std::size_t linesSoFar;
    };
    // The order matters. Ads and Generic write the same engine line, so it is found once after the
    // first page and twice after the last.
    for (const Case& panel : {Case{"Ads", "Pelko AdvertisementTest : Log iniciado", 1},
                              Case{"Cloud", "Pelko CloudSaveTesting : Log iniciado", 1},
                              Case{"Generic", "Pelko AdvertisementTest : Log iniciado", 2}}) {
        // Every entry begins with its line break, so the text starts with one and has none at its
        // end.
        EXPECT_THAT(Page(panel.tab), MatchesRegex("\n[0-9][0-9]:[0-9][0-9]:[0-9][0-9] - Log iniciado")) << panel.tab;
        EXPECT_THAT(Logged(panel.engineLine), SizeIs(panel.linesSoFar)) << panel.tab;
    }
    // The simulated clock of the fixture starts at 14:05:09 UTC, in a zone without offset.
    EXPECT_THAT(Page("Cloud"), StartsWith("\n14:05:"));
}

TEST_F(Panels, CloudSavePanelKeepsTouchesInOnceTheInputBlockIsThere) {
    for (const bool withBlock : {false, true}) {
        // The two lists differ only in UIBlock, so whatever changes between the passes comes from
        // that module.
        UseModules(withBlock ? std::vector<std::string>{"MessageManager", "Localization", "UIBlock", "Toast"}
                             : std::vector<std::string>{"MessageManager", "Localization", "Toast"});
        OpenPanels();
        Page("Cloud");
        Frames(2);
        EXPECT_THAT(Logged("BLOQUEAMOS PRE"), SizeIs(1));
        // The first message is logged in both passes, this one only when the input block was there
        // to work with.
        EXPECT_THAT(Logged("BLOQUEAMOS POST"), SizeIs(withBlock ? 1 : 0));
        for (const std::string_view container : {"Buttons", "Log"}) {
            const Object& found = *Driver::Find(container);
            // The layer has to be the first child of its container; at another index it would not
            // count.
            EXPECT_EQ(found.Child(0).name == "TouchLayer(Clone)", withBlock) << container;
        }
    }
}

TEST_F(Panels, GenericPanelLabelsAndWiresTheButtonsItIsGiven) {
    OpenPanels();
    Page("Generic");
    int pressed = 0;
    const Ref<Button> button = GenericTesting::Instance()->CreateButton("Give coins", [&] { ++pressed; });
    Frames();
    EXPECT_THAT(Texts(), Contains("Give coins"));
    // The button is not a direct child of the container: one more object lies between them.
    EXPECT_EQ(button->Owner().Parent()->Parent().Get(), GenericTesting::Instance()->buttonLayoutContainer.Get());
    // The object keeps the name of the prefab's clone; the text given to CreateButton is only its
    // label.
    Tap("PanelButton(Clone)");
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(Application::IsDeveloperConsoleEnabled());
}

TEST_F(Panels, TheCrossPromotionButtonOpensThePopupWhenTheRateSettingsAllowIt) {
    // The device is willing in both passes, so the rate setting alone decides.
    device["crossPromo"]["shows"] = true;
    for (const bool allowed : {false, true}) {
        settings["rateSettings"]["activateCrosspromo"] = allowed;
        OpenPanels();
        Tap("CrosspromoButton");
        Frames(3);
        EXPECT_THAT(Calls("crossPromo", "ShowPopup"), SizeIs(allowed ? 1 : 0)) << allowed;
        EXPECT_EQ(IsActive("CrossPromoPopup"), allowed) << allowed;
    }
}

} // namespace
