/*
 * Checks which reminders a start plans by reading back the calls recorded for the notifications
 * service. A test first sets the inherited clock, build kind, device answers or settings and then
 * launches, since the start-up is what acts on them. The recorded calls belong to the latest
 * launch: a second launch in the same test expects no permission request although the first one
 * made it. Two parameterised fixtures repeat the same steps for the build kinds and for the
 * answers to the prompt.
 */
#include "engagement/notifications_manager.h"
#include "services/local_notifications.h"
#include "support/app_test.h"

namespace {

/// The come-back reminders of the shipped settings, as the phone would plan them.
class ComeBackReminders : public AppTest {
protected:
    std::vector<std::string> Planned(std::string_view field) const {
        std::vector<std::string> planned;
        for (const Json& call : Calls("notifications", "SendNotification"))
            planned.push_back(call[std::string(field)]);
        return planned;
    }

    bool WasAsked() const { return !Calls("notifications", "RequestPermission").empty(); }
};

struct Timing {
    bool debug;
    std::vector<std::string> fireTimes;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const Timing& timing, std::ostream* out) {
    *out << (timing.debug ? "debug" : "release");
}

// The base is a fixture already, so WithParamInterface just adds GetParam, where TestWithParam
// would bring in a second Test base.
class ReminderTimings : public ComeBackReminders, public WithParamInterface<Timing> {};

TEST_P(ReminderTimings, PlansTheThreeRemindersFromTheStart) {
    debug = GetParam().debug;
    now = std::chrono::sys_days(2025y / 3 / 7) + 10h;
    LaunchToGame();
    EXPECT_THAT(Calls("notifications", "RegisterNotificationChannel"),
                ElementsAre(Json{{"id", "comeback_channel_id"},
                                 {"name", "Come Back Notifications Channel"},
                                 {"description", "Come Back to Game notifications"},
                                 {"importance", 3},
                                 {"canShowBadge", true}}));
    EXPECT_THAT(Calls("notifications", "CancelAllNotifications"), SizeIs(1));
    EXPECT_THAT(Planned("fireTime"), ElementsAreArray(GetParam().fireTimes));
    EXPECT_THAT(Planned("title"), ElementsAre("We miss you!", "We miss you!", "We really miss you!"));
    EXPECT_THAT(Planned("channel"), Each("comeback_channel_id"));
}

// The gaps double each time: 1, 2 and 4 days put the release reminders 1, 3 and 7 days after the
// start, and 2, 4 and 8 minutes put the debug ones at 10:02, 10:06 and 10:14.
INSTANTIATE_TEST_SUITE_P(Builds, ReminderTimings,
                         Values(Timing{false, {"2025-03-08T10:00:00", "2025-03-10T10:00:00", "2025-03-14T10:00:00"}},
                                Timing{true, {"2025-03-07T10:02:00", "2025-03-07T10:06:00", "2025-03-07T10:14:00"}}),
                         [](const auto& timing) { return timing.param.debug ? "Debug" : "Release"; });

TEST_F(ComeBackReminders, PlansNothingForAPlayerWhoDeniedThemAndDoesNotAskAgain) {
    device["notifications"]["permission"] = "denied";
    LaunchToGame();
    EXPECT_TRUE(WasAsked());
    EXPECT_THAT(Planned("title"), IsEmpty());
    EXPECT_THAT(Logged("NotificationsManager(Clone): "), IsEmpty()) << "The start still answers true.";

    LaunchToGame();
    EXPECT_FALSE(WasAsked());
    EXPECT_THAT(Planned("title"), IsEmpty());
}

class PromptAnswers : public ComeBackReminders, public WithParamInterface<std::string> {};

TEST_P(PromptAnswers, HoldTheStartUpUntilThePlayerAnswers) {
    device["notifications"]["permission"] = "ask";
    Launch();
    Drive().UntilObject(GetParam());
    // Gives a start-up that did not wait for the answer the time to reach the game, so that the
    // check below would catch it.
    Wait(5);
    EXPECT_NE(Scenes::ActiveName(), "Game");
    Tap(GetParam());
    Drive().UntilScene("Game");
    EXPECT_THAT(Planned("title"), SizeIs(GetParam() == "PermissionAllow" ? 3 : 0));

    LaunchToGame();
    EXPECT_FALSE(WasAsked()) << "The answer is kept.";
    EXPECT_THAT(Planned("title"), SizeIs(GetParam() == "PermissionAllow" ? 3 : 0));
}

INSTANTIATE_TEST_SUITE_P(Prompt, PromptAnswers, Values("PermissionAllow", "PermissionDeny"));

TEST_F(ComeBackReminders, NamesAnUntitledReminderAfterTheGameAndReplacesOneOfTheSameID) {
    settings["notificationsSettings"]["ReminderNotifications"] = {
        {{"ID", "soon"}, {"Title", ""}, {"Text", "First"}, {"Hours", 1}},
        {{"ID", "soon"}, {"Title", "Back?"}, {"Text", "Second"}, {"Hours", 2}}};
    LaunchToGame();
    EXPECT_THAT(Planned("title"), ElementsAre("Double Drop", "Back?"));
    // Both sends stay on record, so the replacement shows as a cancel that carries the id of the
    // first one. The size is asserted before sent[0] is read.
    const std::vector<Json> sent = Calls("notifications", "SendNotification");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_THAT(Calls("notifications", "CancelNotification"), ElementsAre(Json{{"id", sent[0]["id"]}}));
}

TEST_F(ComeBackReminders, StaysOffWithItsModuleOff) {
    settings["LoadNotificationsModule"] = false;
    LaunchToGame();
    EXPECT_THAT(Calls("notifications", "RegisterNotificationChannel"), IsEmpty());
    EXPECT_FALSE(WasAsked());
}

} // namespace
