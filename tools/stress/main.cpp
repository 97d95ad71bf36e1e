#include "stress/kills.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fmt/format.h>

namespace {

std::filesystem::path Self() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Tries to break Double Drop: kills while it saves, damaged files, and a monkey at play.",
                    "doubledrop-stress");
    parser.require_subcommand(1);

    stress::KillsOptions kills;
    CLI::App& killsCommand = *parser.add_subcommand("kills", "Kills the game at random moments of saving");
    killsCommand.add_option("--count", kills.count, "How many kills")->check(CLI::PositiveNumber);
    killsCommand.add_option("--seed", kills.seed, "The random seed");

    std::string dataFolder;
    int firstGeneration = 1;
    CLI::App& saveCommand = *parser.add_subcommand("save-forever", "")->group("");
    saveCommand.add_option("DIR", dataFolder)->required();
    saveCommand.add_option("FIRST", firstGeneration)->required();

    try {
        parser.parse(argc, argv);
        if (killsCommand)
            return stress::RunKills(Self(), kills) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        return stress::SaveForever(dataFolder, firstGeneration);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "doubledrop-stress: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
