/*
 * Launches the app on a simulated device whose update answers each case sets, and checks how the
 * boot reacts. Device and settings are changed before a launch, because that is when they are
 * read. Results come back through the captured log, through the recorded service calls and through
 * whether the Game scene is reached.
 */
#include "engine/system/files.h"
#include "startup/update_manager.h"
#include "support/app_test.h"

namespace {

class UpdateCheck : public AppTest {
protected:
    void SetUp() override { device["update"]["available"] = true; }

    // The second test drops the notification lines, which share the prefix. "PELKO ::
    // UpdateManager" lines don't match either, because of the space before the colons, so they are
    // checked separately.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const std::string& line : Logged())
            if ((line.starts_with("PELKO: ") && !line.starts_with("PELKO: NotificationsManager")) ||
                line.starts_with("Error checking"))
                lines.push_back(line);
        return lines;
    }

    std::vector<std::string> OpenedLinks() const {
        std::vector<std::string> links;
        for (const Json& call : Calls("links", "Open"))
            links.push_back(call["url"]);
        return links;
    }

    /// As the shipped settings give it.
    std::string Link(std::string_view store) const {
        const std::filesystem::path file = installFolder / "assets" / "resources" / "K3QSettings.json";
        // The store name completes the key: "Amazon" looks up updateAmazonURL.
        return ParseJson(Files::Read(file), file.string())[fmt::format("update{}URL", store)];
    }
};

TEST_F(UpdateCheck, FollowsTheStoresAnswer) {
    struct Case {
        Json update;
        bool customDialog;
        std::vector<std::string> lines;
        std::size_t storeUpdates;
    };
    const Case cases[] = {
        {{{"available", false}}, true, {"PELKO: No update available"}, 0},
        {{{"checkError", "noStore"}}, true, {"Error checking for app update: ErrorStoreNotFound"}, 0},
        {{{"startError", "none"}}, false, {"PELKO: Update started successfully."}, 1},
        {{{"startError", "canceled"}}, false, {"PELKO: Error starting update: ErrorUserCanceled"}, 1},
        {{{"startError", "partiallyAllowed"}}, false, {"PELKO: Error starting update: NoErrorPartiallyAllowed"}, 1},
    };
    for (const Case& c : cases) {
        // Replacing the whole object keeps one case's checkError or startError out of the next.
        // The patch is then laid over it, so the first case ends with available false.
        device["update"] = {{"available", true}};
        device["update"].merge_patch(c.update);
        settings["useCustomUpdatePopup"] = c.customDialog;
        LaunchToGame();
        EXPECT_EQ(Lines(), c.lines) << c.update.dump();
        EXPECT_THAT(Logged("PELKO :: UpdateManager "), ElementsAre(StartsWith("PELKO :: UpdateManager Start "),
                                                                   StartsWith("PELKO :: UpdateManager End ")));
        const std::vector<Json> starts = Calls("update", "StartUpdate");
        ASSERT_EQ(starts.size(), c.storeUpdates) << c.update.dump();
        for (const Json& start : starts)
            EXPECT_EQ(start, Json({{"immediate", true}, {"allowAssetPackDeletion", false}}));
    }
}

TEST_F(UpdateCheck, HoldsTheBootUntilThePlayerAnswersItsDialog) {
    struct Case {
        std::string button;
        Json platform;
        bool amazon;
        std::vector<std::string> links;
    };
    // The last case has both iOS and the Amazon flag set and expects the iOS link, so the flag
    // counts only on Android.
    const Case cases[] = {
        {"LaterButton", "Android", false, {}},
        {"UpdateButton", "Android", false, {Link("GooglePlay")}},
        {"UpdateButton", "Android", true, {Link("Amazon")}},
        {"UpdateButton", "iOS", true, {Link("IOS")}},
    };
    for (const Case& c : cases) {
        device["platform"] = c.platform;
        settings["isAmazonStore"] = c.amazon;
        // LaunchToGame would not do here: the boot stays in its scene until a button is pressed.
        Launch();
        Drive().UntilObject("UpdateButton");
        Wait(5);
        EXPECT_EQ(Scenes::ActiveName(), "Boot");
        EXPECT_THAT(Lines(), ElementsAre("PELKO: LaunchCustomUpdatePopup"));

        Tap(c.button);
        // A second press while the dialog fades out counts for nothing.
        Tap("UpdateButton");
        Drive().UntilScene("Game");
        // The exact list also covers the second press: it must add no link after LaterButton, and
        // no second one after UpdateButton.
        EXPECT_EQ(OpenedLinks(), c.links) << c.button << " " << c.platform << " " << c.amazon;
    }
}

TEST_F(UpdateCheck, WithoutADialogTemplateGoesOnAtOnce) {
    // In a merge patch null removes the key, so the launch finds no template. The popup line is
    // still logged, but nothing holds the boot.
    settings["updateDialog"] = nullptr;
    LaunchToGame();
    EXPECT_THAT(Lines(), ElementsAre("PELKO: LaunchCustomUpdatePopup"));
    EXPECT_THAT(OpenedLinks(), IsEmpty());
}

} // namespace
