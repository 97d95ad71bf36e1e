#include "app/programs.h"
#include "support/app_test.h"

#include <csignal>
#include <regex>

// The game in a real window, on a virtual display of its own.

namespace {

/// The number in the first match of the pattern, or -1.
int NumberAfter(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? std::stoi(match[1]) : -1;
}

} // namespace

class GameWindow : public Test {
protected:
    static constexpr int desktopWidth = 800, desktopHeight = 600;

    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xprop", "timeout"})
            if (!IsInstalled(tool))
                GTEST_SKIP() << tool << " is not installed, so no window can be opened here; ./test installs it.";
        // Xvfb picks a free display itself, and names it on its standard output once it is ready; its warnings on
        // the standard error come earlier.
        display.emplace("/usr/bin/env", Process::Options{.arguments = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp",
                                                                       "-screen", "0", "800x600x24"}});
        ASSERT_TRUE(display->AwaitOutput("\n")) << "Xvfb did not start.";
        displayName = ":" + std::to_string(NumberAfter(display->Output(), "(\\d+)"));
    }

    void TearDown() override {
        // Killed outright, it would leave its lock file behind.
        if (display) {
            display->Signal(SIGTERM);
            display->Finish();
        }
    }

    /// Runs an X tool on the display, and answers what it printed.
    std::string Ask(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"60"});
        const Outcome outcome =
            Process::Run("/usr/bin/timeout", {.arguments = arguments, .environment = {{"DISPLAY", displayName}}});
        EXPECT_EQ(outcome.exitCode, 0) << arguments[1] << ": " << outcome.errors;
        return outcome.output;
    }

    std::optional<Process> display;
    std::string displayName;
    TemporaryFolder data;
};

TEST_F(GameWindow, OpensWithItsTitleFitsTheDesktopAndQuitsOnASignal) {
    const struct {
        int signal;
        bool hasSoundCard;
    } cases[] = {{SIGTERM, true}, {SIGINT, false}};
    for (const auto [signal, hasSoundCard] : cases) {
        Process::Options options{.arguments = {"--data-dir", data.Path().string()},
                                 .environment = OnDisplay(displayName)};
        if (!hasSoundCard)
            options.environment["SDL_AUDIODRIVER"] = "none";
        Process game(BuiltProgram("doubledrop"), options);
        const std::string window = Ask({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Double Drop$"});
        ASSERT_THAT(window, Not(IsEmpty()));
        const std::string id = window.substr(0, window.find('\n'));

        const std::string geometry = Ask({"xwininfo", "-id", id});
        const int width = NumberAfter(geometry, "Width: (\\d+)"), height = NumberAfter(geometry, "Height: (\\d+)");
        EXPECT_LE(height, desktopHeight);
        EXPECT_GT(height, desktopHeight / 2);
        EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), 9.0f / 16, 0.01f)
            << "Portrait, as the phone.";

        const std::string hints = Ask({"xprop", "-id", id, "WM_NORMAL_HINTS", "_NET_WM_ICON"});
        EXPECT_THAT(hints, HasSubstr("program specified minimum size"));
        EXPECT_THAT(hints, Not(HasSubstr("maximum size"))) << "The window can be resized.";
        EXPECT_THAT(hints, HasSubstr("Icon (128 x 128)"));

        game.Signal(signal);
        const Outcome outcome = game.Finish();
        EXPECT_EQ(outcome.exitCode, 0) << strsignal(signal) << '\n' << outcome.errors;
        EXPECT_EQ(outcome.signal, 0) << "The game was ended by " << strsignal(signal);
        EXPECT_THAT(outcome.errors, Not(AnyOf(HasSubstr("[error]"), HasSubstr("[exception]"))));
        if (!hasSoundCard) {
            EXPECT_THAT(outcome.errors, HasSubstr("Playing without sound"));
        }
    }
}

TEST_F(GameWindow, DropsABallWhereThePlayerClicks) {
    // With its log on, the game tells when a dropped ball leaves the spawner and when it lands in the container.
    const std::filesystem::path logOn = data.Write("log.json", R"({"activateLog": true})");
    auto environment = OnDisplay(displayName);
    environment["SDL_AUDIODRIVER"] = "none";
    // Should the game never print what is awaited, it is stopped, and the test fails instead of hanging.
    Process game("/usr/bin/timeout", {.arguments = {"120", BuiltProgram("doubledrop").string(), "--data-dir",
                                                    (data / "save").string(), "--settings", logOn.string()},
                                      .environment = environment});
    const std::string window = Ask({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Double Drop$"});
    ASSERT_THAT(window, Not(IsEmpty()));
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_TRUE(game.AwaitPrinted("Notification delivered on Main Thread! AnalyticsManager.TrackScreen"))
        << "The round did not begin.";
    EXPECT_THAT(game.Errors(), Not(HasSubstr("AddLoseBall"))) << "Nothing is dropped before the click.";

    const std::string geometry = Ask({"xwininfo", "-id", id});
    const int width = NumberAfter(geometry, "Width: (\\d+)"), height = NumberAfter(geometry, "Height: (\\d+)");
    // Below the spawner, a little right of the middle of the container.
    Ask({"xdotool", "mousemove", "--window", id, std::to_string(width * 6 / 10), std::to_string(height * 6 / 10),
         "click", "1"});
    EXPECT_TRUE(game.AwaitPrinted("AddLoseBall 0")) << "No ball left the spawner.";
    EXPECT_TRUE(game.AwaitPrinted("RemoveLoseBall 1")) << "The ball did not fall into the container.";

    game.Signal(SIGTERM);
    const Outcome outcome = game.Finish();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_THAT(outcome.errors, Not(AnyOf(HasSubstr("[error]"), HasSubstr("[exception]"))));
}
