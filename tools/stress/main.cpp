/*
 * The command line of the stress tests. Each subcommand writes its options straight into a struct
 * or variable, and after parsing the one that was given decides which test runs. Three are for
 * people; two more are hidden and serve as child processes of the program itself. A test that
 * counts no failures exits with success.
 */
#include "stress/kills.h"
#include "stress/monkey.h"
#include "stress/mutate.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fmt/format.h>
#include <thread>

namespace {

std::filesystem::path Self() {
    // The kernel's link to the running program, which holds whatever the working directory or
    // `argv[0]`. The tests start this path again as their child.
    return std::filesystem::read_symlink("/proc/self/exe");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Tries to break Double Drop: kills while it saves, damaged files, and a monkey at play.",
                    "doubledrop-stress");
    // Exactly one subcommand must be given, which the chain of tests after parsing relies on.
    parser.require_subcommand(1);

    stress::KillsOptions kills;
    CLI::App& killsCommand = *parser.add_subcommand("kills", "Kills the game at random moments of saving");
    killsCommand.add_option("--count", kills.count, "How many kills")->check(CLI::PositiveNumber);
    killsCommand.add_option("--seed", kills.seed, "The random seed");

    stress::MutateOptions mutate;
    // The library may answer 0 when it cannot tell the number of threads; that becomes 1 job.
    mutate.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CLI::App& mutateCommand =
        *parser.add_subcommand("mutate", "Damages the saved files, the settings and the string table, a case a launch");
    mutateCommand.add_option("--count", mutate.count, "How many cases")->check(CLI::PositiveNumber);
    mutateCommand.add_option("--seed", mutate.seed, "The random seed");
    mutateCommand.add_option("--jobs", mutate.jobs, "How many launches at once")->check(CLI::PositiveNumber);
    mutateCommand.add_option("--case", mutate.only, "Runs one case alone and says what it did");

    stress::MonkeyOptions monkey;
    CLI::App& monkeyCommand = *parser.add_subcommand("monkey", "Plays carelessly on a troubled phone for hours");
    monkeyCommand.add_option("--hours", monkey.hours, "Simulated hours of play")->check(CLI::PositiveNumber);
    monkeyCommand.add_option("--seed", monkey.seed, "The random seed");

    std::uint32_t workerSeed = 0;
    int workerFirst = 0, workerEnd = 0;
    // An empty group keeps the subcommand out of the help.
    CLI::App& workerCommand = *parser.add_subcommand("mutate-worker", "")->group("");
    workerCommand.add_option("SEED", workerSeed)->required();
    workerCommand.add_option("FIRST", workerFirst)->required();
    workerCommand.add_option("END", workerEnd)->required();

    std::string dataFolder;
    int firstGeneration = 1;
    // The name and the order of the two arguments must match what `RunKills` passes to its child.
    CLI::App& saveCommand = *parser.add_subcommand("save-forever", "")->group("");
    saveCommand.add_option("DIR", dataFolder)->required();
    saveCommand.add_option("FIRST", firstGeneration)->required();

    try {
        parser.parse(argc, argv);
        // A subcommand converts to true once the parse has met it.
        if (killsCommand)
            return stress::RunKills(Self(), kills) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        if (mutateCommand)
            return stress::RunMutations(Self(), mutate) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        if (monkeyCommand)
            return stress::RunMonkey(monkey) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        if (workerCommand)
            return stress::MutateWorker(workerSeed, workerFirst, workerEnd, false);
        // Only save-forever is left here, and its loop has no end: the process stops when it is
        // killed or something throws.
        return stress::SaveForever(dataFolder, firstGeneration);
    } catch (const CLI::ParseError& error) {
        // Must come before the general handler, as a parse error is a standard exception too. A
        // request for help also arrives here, and `exit` prints it and answers 0.
        return parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "doubledrop-stress: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
