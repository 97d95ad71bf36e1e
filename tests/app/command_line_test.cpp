/*
 * Starts the built doubledrop and doubledrop-drive programs as child processes and judges them by
 * exit code, standard error and standard output. A test builds its arguments and standard input,
 * hands them to Process::Run, and reads the finished Outcome; the signal test holds a Process
 * itself because it must act while the driver runs. Input files and data folders live in the
 * fixture's temporary folder, which GoogleTest makes anew for each test but which the runs within
 * one test share.
 */
#include "app/programs.h"
#include "support/app_test.h"

#include <csignal>

// The programs as a player or a script starts them: what a bad start says, and how they end.

namespace {

// Counts newline characters, so text without a final newline falls one short: "error" gives 0 and
// fails the one-line checks below.
std::size_t LineCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, '\n'));
}

// Drops one final newline, then keeps what follows the newline before it: "a\nb\n" gives "b". With
// no newline left, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole text.
std::string LastLine(std::string_view text) {
    text.remove_suffix(text.ends_with('\n') ? 1 : 0);
    return std::string(text.substr(text.rfind('\n') + 1));
}

} // namespace

class Programs : public Test {
protected:
    TemporaryFolder files;
    // Must stay below files, since members are initialised in the order of their declaration.
    std::string dataFolder = (files / "data").string();
};

TEST_F(Programs, ABadStartGetsOneLineNamingTheCauseAndFails) {
    const std::string badJson = files.Write("bad.json", R"({"activateLog": )").string();
    const std::string wrongType = files.Write("type.json", R"({"activateLog": "yes"})").string();
    const std::string unknownKey = files.Write("key.json", R"({"screen": {"colour": 1}})").string();
    const std::string badScreen = files.Write("screen.json", R"({"screen": {"width": -4}})").string();
    const std::string badLine = files.Write("script.txt", "wait 1\n  jump 3\n").string();
    const std::string badKey = files.Write("key.txt", "key Escape\nkey Bogus\n").string();
    // Each would leave the start-up on the logo for good.
    const std::string nullScene = files.Write("null.json", R"({"sceneToLoad": null})").string();
    const std::string emptyScene = files.Write("empty.json", R"({"sceneToLoad": ""})").string();
    const std::string unknownScene = files.Write("unknown.json", R"({"sceneToLoad": "Nowhere"})").string();
    const std::string startUpScene = files.Write("logo.json", R"({"sceneToLoad": "Logo"})").string();
    const std::string noModules = files.Write("modules.json", R"({"Managers": null})").string();
    // Tail shared by several rows. With the settings path in front, the null row expects
    // "doubledrop: <path of null.json> over K3QSettings.json: sceneToLoad: ...".
    const std::string noScene = "over K3QSettings.json: sceneToLoad: expected the name of a game scene";
    const std::string noModuleList = "over K3QSettings.json: Managers: expected the module list";
    const struct {
        std::string_view program;
        std::vector<std::string> arguments;
        // An owned string, not a view, because some rows join it from paths at run time and a view
        // would outlive the joined temporary.
        std::string complaint;
    } cases[] = {
        {"doubledrop", {"--bogus"}, "doubledrop: The following argument was not expected: --bogus"},
        {"doubledrop", {"--seed", "seven"}, "--seed"},
        {"doubledrop", {"--data-dir", ""}, "doubledrop: --data-dir: expected the name of a folder"},
        {"doubledrop-drive", {"--data-dir", "", "-"}, "doubledrop-drive: --data-dir: expected the name of a folder"},
        {"doubledrop-drive", {}, "SCRIPT is required"},
        {"doubledrop-drive", {"--now", "yesterday", "-"}, "--now: expected a date such as 2025-03-07T14:05:09Z"},
        {"doubledrop-drive", {"--settings", "/no/such.json", "-"}, "cannot read /no/such.json"},
        {"doubledrop-drive", {"--settings", badJson, "-"}, badJson + ": not valid JSON"},
        {"doubledrop-drive", {"--settings", wrongType, "-"}, "over K3QSettings.json: activateLog: expected true"},
        {"doubledrop-drive", {"--device", unknownKey, "-"}, "over default.json: screen.colour: unknown key"},
        {"doubledrop", {"--settings", nullScene}, "doubledrop: " + nullScene + ' ' + noScene},
        {"doubledrop-drive", {"--settings", emptyScene, "-"}, noScene},
        {"doubledrop-drive", {"--settings", unknownScene, "-"}, noScene},
        {"doubledrop-drive", {"--settings", startUpScene, "-"}, noScene},
        {"doubledrop", {"--settings", noModules}, noModuleList},
        {"doubledrop-drive", {"--settings", noModules, "-"}, noModuleList},
        {"doubledrop-drive", {"--device", badScreen, "-"}, "screen.width: expected 1 to 8192 pixels"},
        {"doubledrop-drive", {"/no/such/script"}, "cannot read /no/such/script"},
        {"doubledrop-drive", {badLine}, "doubledrop-drive: line 2: unknown command \"jump\""},
        {"doubledrop-drive", {badKey}, "doubledrop-drive: line 2: unknown key \"Bogus\""},
    };
    for (const auto& row : cases) {
        std::vector<std::string> arguments = row.arguments;
        // Rows that test --data-dir keep their own value; the others get the fixture's folder. It
        // goes in front, so {badLine} becomes {"--data-dir", dataFolder, badLine} and the script
        // stays last.
        if (std::ranges::find(arguments, "--data-dir") == arguments.end())
            arguments.insert(arguments.begin(), {"--data-dir", dataFolder});
        // The input is a valid script, so a row ending in "-" can fail only through its arguments
        // or the files they name.
        const Outcome outcome = Process::Run(BuiltProgram(row.program), {.arguments = arguments, .input = "wait 1\n"});
        EXPECT_EQ(outcome.exitCode, 1) << row.complaint;
        EXPECT_THAT(outcome.errors, HasSubstr(row.complaint));
        // Together with the match above, this means the complaint is the whole report, with no
        // usage text or second message around it.
        EXPECT_EQ(LineCount(outcome.errors), 1u) << outcome.errors;
        EXPECT_THAT(outcome.output, IsEmpty());
    }
}

TEST_F(Programs, WithoutADisplayTheGameSaysSoAndFails) {
    const struct {
        std::optional<std::string> display;
        std::string_view complaint;
    } cases[] = {
        {std::nullopt, "doubledrop: cannot open a window: there is no display (DISPLAY is not set)\n"},
        {":65000", "doubledrop: cannot open a window on the display :65000: "},
    };
    for (const auto& [display, complaint] : cases) {
        const Outcome outcome = Process::Run(
            BuiltProgram("doubledrop"), {.arguments = {"--data-dir", dataFolder}, .environment = OnDisplay(display)});
        EXPECT_EQ(outcome.exitCode, 1);
        // The first complaint ends in a newline, so with the line count it fixes the entire text.
        // The second stops before the reason, leaving its wording open.
        EXPECT_THAT(outcome.errors, StartsWith(complaint));
        EXPECT_EQ(LineCount(outcome.errors), 1u) << outcome.errors;
    }
}

TEST_F(Programs, ABadAssetOrDeviceFileEndsTheRunWithOneLineNamingTheFile) {
    const struct {
        std::string_view file;
        // Without a value the file is removed instead of overwritten, which tells a missing file
        // from an unusable one.
        std::optional<std::string_view> content;
        std::string_view complaint;
    } cases[] = {
        {"assets/app.json", "{\"productName\": \"Double Drop\"", "app.json: not valid JSON"},
        {"assets/app.json", std::nullopt, "cannot read"},
        {"assets/resources/K3QSettings.json", "[]", "K3QSettings.json"},
        {"devices/default.json", "{\"deviceId\": 7}", "default.json: deviceId: expected"},
        {"assets/sprites/logo/maker.svg", "<svg>", "maker.svg: not a whole SVG with a width and a height"},
        {"assets/sprites/logo/maker.svg", std::nullopt, "cannot read"},
        {"assets/audio/logo.ogg", "RIFF", "logo.ogg: not an Ogg file"},
    };
    for (const auto& row : cases) {
        // Made inside the loop, so each row damages an installation of its own.
        Installation installation("doubledrop-drive");
        row.content ? installation.Damage(row.file, *row.content) : installation.Remove(row.file);
        // Waiting for the Game scene carries the run past the logo, whose picture and sound the
        // last three rows spoil.
        const Outcome outcome = Process::Run(installation.Program(), {.arguments = {"--data-dir", dataFolder, "-"},
                                                                      .input = "until scene Game\nwait 1\n"});
        EXPECT_EQ(outcome.exitCode, 1) << row.file;
        // Other lines may come before the complaint here, so only the last one is matched, and it
        // must begin with the program's name.
        EXPECT_THAT(LastLine(outcome.errors), AllOf(StartsWith("doubledrop-drive: "), HasSubstr(row.complaint)))
            << outcome.errors;
        EXPECT_THAT(outcome.errors, Not(HasSubstr("[exception]"))) << row.file;
    }
}

TEST_F(Programs, AnUnwritableDataFolderIsLoggedAndPlayGoesOn) {
    // A plain file stands where the data folder's parent should be, so "file/data" cannot be
    // created, whatever rights the user running the test has.
    files.Write("file", "");
    const Outcome outcome = Process::Run(BuiltProgram("doubledrop-drive"),
                                         {.arguments = {"--data-dir", (files / "file/data").string(), "-"},
                                          .input = "until scene Game\nwait 61\nstate\n"});
    // Exit code 0 and the printed state show that the failed save was logged without stopping the
    // script.
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("[error] The preferences were not saved: cannot create"));
    EXPECT_THAT(outcome.output, HasSubstr(R"("scene":"Game")"));
}

TEST_F(Programs, TheDriverTakesInterruptAndTerminateAsANormalQuit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The long last wait keeps the driver busy until the signal comes; the state command
        // before it prints the text awaited below.
        Process driver(BuiltProgram("doubledrop-drive"),
                       {.arguments = {"--data-dir", dataFolder, "-"}, .input = "until scene Game\nstate\nwait 1e7\n"});
        // Signalling only after this print makes sure the game is already running. If the driver
        // ends first, the assertion leaves the test and the Process destructor cleans up.
        ASSERT_TRUE(driver.AwaitPrinted(R"("scene":"Game")"));
        driver.Signal(signal);
        const Outcome outcome = driver.Finish();
        EXPECT_EQ(outcome.exitCode, 0) << strsignal(signal);
        // Zero means the driver ended by itself; a signal left to its default action would be
        // recorded here by number.
        EXPECT_EQ(outcome.signal, 0);
        EXPECT_THAT(outcome.errors, Not(AnyOf(HasSubstr("[error]"), HasSubstr("[exception]"))));
    }
}

TEST_F(Programs, OnlyTheDebugFlagLetsAScriptIntoTheTestPanels) {
    // Both runs get the same script. Its fourth line, the tap on PanelsButton, is where the run
    // without the flag must stop.
    const std::string script = "until scene Game\ntap HudHomeButton\nuntil scene Menu\ntap PanelsButton\n"
                               "until scene Panels\ntap TestRewarded\nwait 1\nstate\n";
    for (const bool debug : {true, false}) {
        // Each run has its own data folder, so nothing saved by the debug run can affect the
        // other.
        std::vector<std::string> arguments{"--data-dir", (files / (debug ? "debug" : "release")).string(), "-"};
        if (debug)
            arguments.insert(arguments.begin(), "--debug");
        const Outcome outcome =
            Process::Run(BuiltProgram("doubledrop-drive"), {.arguments = arguments, .input = script});
        EXPECT_EQ(outcome.exitCode, debug ? 0 : 1) << outcome.errors;
        if (debug) {
            EXPECT_THAT(outcome.output, AllOf(HasSubstr(R"("scene":"Panels")"), HasSubstr("AdTest TestRewarded")));
        } else {
            EXPECT_THAT(outcome.errors, HasSubstr("line 4: there is no active object PanelsButton"));
        }
    }
}
