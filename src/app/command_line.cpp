/*
 * Turns a program's arguments into LaunchOptions and runs the program with them. Main finds the
 * install folder, sets the defaults, registers the options and parses. The options write straight
 * into the CommandLine through references, so it has to outlive the parse. The driver adds a
 * simulated clock and a script to the options both programs share. Errors travel as exceptions to
 * the handlers at Main's end.
 */
#include "app/command_line.h"

#include "engine/system/files.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

namespace app {

namespace fs = std::filesystem;

namespace {

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks, and the
    // home folder is used instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "doubledrop";
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".local/share/doubledrop";
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
}

void AddPatchOption(CLI::App& parser, const std::string& name, Patch& patch, const std::string& target) {
    // The file's name is kept as the patch's source, so that a complaint about the merged record
    // can name it.
    const auto read = [&patch](const std::string& file) { patch = {ReadJsonFile(file), file}; };
    parser.add_option_function<std::string>(name, read, "A JSON merge patch laid over " + target)->type_name("FILE");
}

void AddLaunchOptions(CLI::App& parser, LaunchOptions& launch) {
    const auto readFolder = [&folder = launch.dataFolder](const std::string& name) {
        // An empty name would stand for the default folder.
        if (name.empty())
            throw CLI::ValidationError("--data-dir", "expected the name of a folder");
        folder = name;
    };
    parser.add_option_function<std::string>("--data-dir", readFolder, "Where the player's data is saved")
        ->type_name("DIR");
    AddPatchOption(parser, "--settings", launch.settings, "assets/resources/K3QSettings.json");
    AddPatchOption(parser, "--device", launch.device, "devices/default.json");
    parser.add_flag("--debug", launch.debug, "Behave as a debug build");
    parser.add_option("--seed", launch.seed, "The random seed")->type_name("N");
    // A callback instead of a fixed text, so the manifest is read only when --version is asked
    // for.
    parser.set_version_flag("--version", [] {
        const Manifest manifest = Manifest::Load(FindInstallFolder());
        return manifest.productName + ' ' + manifest.version;
    });
}

void AddDriverOptions(CLI::App& parser, CommandLine& commandLine) {
    const auto readDate = [&start = commandLine.launch.simulatedStart](const std::string& text) {
        // Assigns first and tests after: text that ParseDate cannot read leaves the start empty
        // and is refused.
        if (start = ParseDate(text); !start)
            throw CLI::ValidationError("--now", "expected a date such as 2025-03-07T14:05:09Z");
    };
    parser.add_option_function<std::string>("--now", readDate, "When the simulated clock starts")->type_name("DATE");
    parser.add_option("SCRIPT", commandLine.script, "A file of commands, or - for the standard input")->required();
}

} // namespace

fs::path FindInstallFolder() {
    std::error_code ignored;
    // Goes two steps up from the program: /usr/bin/doubledrop gives the prefix /usr. A failed read
    // gives an empty path instead of throwing.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    for (const fs::path& folder : {prefix / INSTALLED_DATA_FOLDER, prefix})
        if (Files::Exists(folder / "assets") && Files::Exists(folder / "devices"))
            return folder;
    return SOURCE_FOLDER;
}

int Main(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run) {
    const bool isDriver = program == Program::Driver;
    CLI::App parser(isDriver ? "Plays Double Drop from a script, with no window and on a simulated clock."
                             : "Double Drop: drop the balls, merge equal numbers, and join two 2048s to win.",
                    isDriver ? "doubledrop-drive" : "doubledrop");
    try {
        CommandLine commandLine;
        LaunchOptions& launch = commandLine.launch;
        launch.installFolder = FindInstallFolder();
        launch.seed = std::random_device()();
        AddLaunchOptions(parser, launch);
        if (isDriver) {
            // The driver's clock starts at the current time, cut to whole seconds, unless --now
            // replaces it in the parse.
            launch.simulatedStart = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
            AddDriverOptions(parser, commandLine);
        } else {
            launch.servicePace = services::Courier::Pace::Concurrent;
        }
        parser.parse(argc, argv);
        // Looked up only after the parse, so a run with --data-dir needs neither HOME nor
        // XDG_DATA_HOME.
        if (launch.dataFolder.empty())
            launch.dataFolder = DefaultDataFolder();
        return run(commandLine);
    } catch (const CLI::Success& request) {
        // --help and --version arrive as exceptions. This handler must stand before the next one:
        // CLI::Success also derives from std::exception and would be reported there as a failure.
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
