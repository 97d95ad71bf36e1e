/*
 * Checks the support mail's link, the escaping behind it and the build number read from the
 * device.
 */
#include "rating/store_review.h"
#include "support/app_test.h"

namespace {

using SupportMail = AppTest;

TEST_F(SupportMail, OpensAMailToTheContactAddressFromTheMenu) {
    LaunchToGame();
    Tap("HudHomeButton");
    Drive().UntilScene("Menu");
    Tap("SupportButton");
    EXPECT_THAT(
        Calls("links", "Open"),
        ElementsAre(Json{{"url", "mailto:support@example.com?subject=%23%23%20Double%20Drop%20%23%23%20%28Version"
                                 "%3A%201.0.0%20-%20English%29%20Support%20Mail&body="
                                 "-------------------------------------%0A"}}));
}

TEST_F(SupportMail, EscapesBlanksAsPercentTwentyAndKeepsOtherCharactersApart) {
    LaunchEmpty();
    // A blank must not become a plus, as mail programs would show it; a real plus turns into %2B,
    // and the star into its three UTF-8 bytes.
    EXPECT_EQ(DedavavurSupportButton::MyEscapeURL("a b+c ★"), "a%20b%2Bc%20%E2%98%85");
}

TEST_F(SupportMail, ReadsTheBuildNumberOfTheRunningApp) {
    device["versionCode"] = 42;
    LaunchEmpty();
    EXPECT_EQ(StoreReview::GetBuildNumber(), 42);
}

} // namespace
