/*
 * Tests whether saving survives a sudden kill, with two processes that share a data folder. The
 * saver writes numbered generations to both stores and prints each number once its saves have
 * returned. The parent kills it after a random delay, reads the numbers that got through, then
 * launches the game itself on the folder and inspects what loads. What it finds becomes the
 * starting point of the next kill, so generations keep rising through the run.
 */
#include "stress/kills.h"

#include "core/prefs/player_prefs.h"
#include "engine/system/preferences.h"
#include "stress/child_process.h"
#include "stress/launch.h"

#include <chrono>
#include <fmt/format.h>
#include <iostream>
#include <random>
#include <thread>

namespace stress {

namespace {

using engine::Preferences;
using Ostrel::PlayerPrefs;

constexpr int keyCount = 24;

std::string Key(int index) {
    return fmt::format("stress.{}", index);
}

/// Long enough that a save takes more than one write to the disk.
std::string Text(int generation, int index) {
    // Key 1 of generation 3 holds "3:1:" and 200 times the letter b, so a text left from another
    // generation or key does not match.
    return fmt::format("{}:{}:{}", generation, index, std::string(200, static_cast<char>('a' + index % 26)));
}

/// The generation that one store holds: 0 before the first save, and whole when all of its keys agree on it.
struct Holding {
    int generation = 0;
    bool isWhole = true;
};

template <class Store> Holding Inspect() {
    // A store with none of the number keys is generation 0 and whole, as before the first save. If
    // key 0 is missing but, say, key 5 is there, part of a save was lost and the store is torn.
    if (!Store::HasKey(Key(0)) && !Store::HasKey(Key(0) + ".text"))
        for (int index = 1;; ++index) {
            if (index == keyCount)
                return {};
            if (Store::HasKey(Key(index)))
                return {0, false};
        }
    // The -1 arises when key 0 has its text but no number; the loop below then finds it torn.
    Holding holding{Store::HasKey(Key(0)) ? Store::GetInt(Key(0)) : -1};
    for (int index = 0; index < keyCount; ++index) {
        const std::string key = Key(index), textKey = key + ".text";
        holding.isWhole = holding.isWhole && Store::HasKey(key) && Store::HasKey(textKey) &&
                          Store::GetInt(key) == holding.generation &&
                          Store::GetString(textKey) == Text(holding.generation, index);
    }
    return holding;
}

struct Findings {
    Holding framework, engine;
    std::vector<std::string> problems;
};

Findings Check(const std::filesystem::path& dataFolder) {
    Problems problems;
    Findings findings;
    {
        // The game ends with this block, so whatever it logs on its way out is in `problems`
        // before they are taken. `problems` must outlive it, as the log sink refers to it.
        app::App game(QuietLaunch(dataFolder, problems));
        findings.framework = Inspect<PlayerPrefs>();
        findings.engine = Inspect<Preferences>();
    }
    findings.problems = problems.Take();
    return findings;
}

/// Whole, and either what it held when the last generation that the saver finished was on the disk, or the one after.
bool IsOldOrNew(const Holding& holding, int old, int next) {
    return holding.isWhole && (holding.generation == old || holding.generation == next);
}

} // namespace

int SaveForever(const std::filesystem::path& dataFolder, int firstGeneration) {
    Problems problems;
    app::App game(QuietLaunch(dataFolder, problems));
    // As the shipped settings have it.
    *PlayerPrefs::securityModeEnabled = true;
    // Flushes as well as ending the line, as output to a pipe is otherwise held back and the
    // parent would go on waiting.
    std::cout << "ready" << std::endl;
    for (int generation = firstGeneration;; ++generation) {
        for (int index = 0; index < keyCount; ++index) {
            PlayerPrefs::SetInt(Key(index), generation);
            PlayerPrefs::SetString(Key(index) + ".text", Text(generation, index));
            Preferences::SetInt(Key(index), generation);
            Preferences::SetString(Key(index) + ".text", Text(generation, index));
        }
        PlayerPrefs::Flush();
        Preferences::Save();
        // Problems go to the standard error, because the parent reads every line after "ready" on
        // the standard output as a number.
        for (const std::string& problem : problems.Take())
            std::cerr << problem << '\n';
        // Printed after both saves return, so a number that reaches the parent vouches for both
        // stores.
        std::cout << generation << std::endl;
    }
}

int RunKills(const std::filesystem::path& self, const KillsOptions& options) {
    const TemporaryFolder folder;
    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> moment(0, options.windowMilliseconds);
    Findings last;
    int failures = 0;
    for (int kill = 1; kill <= options.count; ++kill) {
        // One past the higher store: with 41 and 42 found, the saver begins at 43, and no store
        // already holds that number.
        const int first = std::max(last.framework.generation, last.engine.generation) + 1;
        ChildProcess saver(self, {"save-forever", folder.Path().string(), std::to_string(first)});
        // Waiting for this line keeps the time of the launch out of the random delay.
        if (saver.ReadLine() != "ready")
            throw std::runtime_error("the saving process did not start");
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random)));
        saver.Kill();
        // Ends as the last number printed, or empty if the kill came before the first. A number
        // cut off before its newline is not among the lines.
        std::optional<int> finished;
        for (const std::string& line : saver.ReadWaitingLines())
            finished = std::stoi(line);

        // The engine's preferences are saved first, so each store may be one generation ahead of the other.
        const Findings found = Check(folder.Path());
        // If 42 was finished, 42 and 43 pass. If nothing was finished, a store may hold what it
        // held before this kill or the first new generation, so after 41 with a first of 43, only
        // those two pass.
        const auto holds = [&](const Holding& now, const Holding& before) {
            return finished ? IsOldOrNew(now, *finished, *finished + 1) : IsOldOrNew(now, before.generation, first);
        };
        if (!holds(found.framework, last.framework) || !holds(found.engine, last.engine) || !found.problems.empty()) {
            ++failures;
            fmt::print("kill {}: finished {}; framework store {} ({}), engine preferences {} ({})\n", kill,
                       finished.value_or(first - 1), found.framework.generation,
                       found.framework.isWhole ? "whole" : "torn", found.engine.generation,
                       found.engine.isWhole ? "whole" : "torn");
            for (const std::string& problem : found.problems)
                fmt::print("    {}\n", problem);
        }
        // Taken over even after a failure, so the next kill is judged by what is really in the
        // folder.
        last = found;
    }
    fmt::print("{} kills while saving, up to generation {}: {} left a store that did not load whole, old or new\n",
               options.count, std::max(last.framework.generation, last.engine.generation), failures);
    return failures;
}

} // namespace stress
