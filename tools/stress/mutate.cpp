/*
 * Damages one input file per case, starts the game on it and judges how that launch ends.
 * RunMutations splits the case numbers into batches and gives each to a child process, whose
 * MutateWorker reports line by line on its standard output. In the child, one Worker keeps the
 * undamaged texts and its own copy of the installation, and takes each case through preparing,
 * launching, judging and restoring. Seed and case number fix a case's random draws, so one case
 * can be run again alone. When a child dies in a case, the parent counts that case as failed and
 * queues the rest of its batch anew.
 */
#include "stress/mutate.h"

#include "app/command_line.h"
#include "drive/driver.h"
#include "engine/assets/json.h"
#include "engine/system/files.h"
#include "stress/child_process.h"
#include "stress/launch.h"

#include <array>
#include <deque>
#include <fmt/format.h>
#include <iostream>
#include <random>
#include <span>

namespace stress {

namespace fs = std::filesystem;
using engine::Json;
using engine::Files::Read;
using engine::Files::Write;

namespace {

/// Simulated seconds in which a launch must reach the game, or say why not.
constexpr double patienceSeconds = 30;
// Each worker process plays two short rounds for its originals before its first case, so a batch
// must be long enough to be worth that start.
constexpr int casesPerBatch = 250;

enum class Target { EnginePreferences, SecureStore, PlainStore, Settings, Strings };
// A target missing here is never drawn. The order matters too: RunCase draws an index into this
// list, so reordering it changes what a given seed and case number damage.
constexpr std::array targets{Target::EnginePreferences, Target::SecureStore, Target::PlainStore, Target::Settings,
                             Target::Strings};

std::string_view NameOf(Target target) {
    switch (target) {
    case Target::EnginePreferences: return "prefs.json";
    case Target::SecureStore: return "the secure store";
    case Target::PlainStore: return "the plain store";
    case Target::Settings: return "the settings";
    case Target::Strings: return "the string table";
    }
    return "";
}

/// What the player saved, as the game leaves it after a short round: a store file and the engine's preferences.
bool IsSaved(Target target) {
    // Judge holds these files to a stricter rule: damage to them must not keep the player from the
    // game, while damaged shipped files may stop the launch with an error.
    return target != Target::Settings && target != Target::Strings;
}

using Random = std::mt19937;

// Gives 0 to below - 1. `below` must be at least 1, so callers check for emptiness first.
int Pick(Random& random, int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random);
}

constexpr std::array<std::string_view, 22> awkward{
    "\"",  "{",    "}",       "[",        "]",  ",",          ":",
    ";",   "\\",   "\\u0000", "0",        "-1", "1e999",      "NaN",
    "1,5", "null", "true",    "\xff\xfe", "\n", "2147483648", "-9223372036854775809",
    "é"};

/// One change at the level of the bytes.
void MutateBytes(std::string& text, Random& random) {
    const auto at = [&] {
        // The index of an existing byte, or 0 for an empty text, where there is nothing to draw
        // from.
        return text.empty() ? 0 : static_cast<std::size_t>(Pick(random, static_cast<int>(text.size())));
    };
    // A length of 1 to 16, cut at the end of the text: with 20 bytes and `from` 15 it is at most
    // 5, and for an empty text 0. `from` must not exceed the size, or the subtraction wraps.
    const auto span = [&](std::size_t from) { return std::min<std::size_t>(text.size() - from, 1 + Pick(random, 16)); };
    switch (Pick(random, 7)) {
    case 0:
        if (!text.empty())
            text[at()] ^= static_cast<char>(1 << Pick(random, 8));
        break;
    case 1: {
        const std::size_t from = at();
        text.erase(from, span(from));
        break;
    }
    case 2: text.insert(at(), awkward[static_cast<std::size_t>(Pick(random, awkward.size()))]); break;
    case 3: {
        const std::size_t from = at();
        // substr copies the bytes before the insertion moves anything, so the place may lie inside
        // the copied span.
        text.insert(at(), text.substr(from, span(from)));
        break;
    }
    // Cuts the text short. The new size is an index below the old one, so a text that is not empty
    // loses at least its last byte.
    case 4: text.resize(at()); break;
    case 5: {
        const std::size_t from = at();
        // `end` is worked out once, before the loop; calling span in the condition would draw a
        // new length at each step.
        for (std::size_t i = from, end = from + span(from); i < end; ++i)
            text[i] = static_cast<char>(Pick(random, 256));
        break;
    }
    default: text.clear(); break;
    }
}

// Values that are valid JSON but seldom what a reader expects: wrong types, empty containers, a
// very long string, a number one past the largest 32-bit int and one too large for a float.
Json Strange(Random& random) {
    switch (Pick(random, 9)) {
    case 0: return nullptr;
    case 1: return -1;
    case 2: return 2147483648.0;
    case 3: return "";
    case 4: return std::string(5000, 'x');
    case 5: return Json::array();
    case 6: return Json::object();
    case 7: return true;
    default: return 1e300;
    }
}

/// One change at the level of the JSON: a value of another type or size, or a key gone.
void MutateJson(Json& json, Random& random) {
    // These pointers lead into the tree itself and hold only while it is unchanged, so all nodes
    // are gathered first and a single change follows.
    std::vector<Json*> nodes;
    const auto collect = [&](auto& self, Json& node) -> void {
        nodes.push_back(&node);
        if (node.is_structured())
            for (Json& child : node)
                self(self, child);
    };
    collect(collect, json);
    // The root is a node as well, so the list is never empty and the whole document can be
    // replaced. {"a": {"b": 1}} gives three nodes: the root, the inner object and the 1.
    Json& node = *nodes[static_cast<std::size_t>(Pick(random, static_cast<int>(nodes.size())))];
    // An object with keys loses one of them half the time; otherwise the whole node, with all it
    // holds, gives way to a strange value.
    if (node.is_object() && !node.empty() && Pick(random, 2) == 0) {
        auto entry = node.begin();
        std::advance(entry, Pick(random, static_cast<int>(node.size())));
        node.erase(entry);
    } else {
        node = Strange(random);
    }
}

// Makes one to three changes in a row, each working on the result of the one before. The text is
// taken by value, so the caller's original stays whole for later cases.
std::string Mutate(std::string text, bool isJson, Random& random) {
    const int changes = 1 + Pick(random, 3);
    for (int change = 0; change < changes; ++change) {
        if (isJson && Pick(random, 2) == 0) {
            // Parsing without exceptions gives a discarded value when an earlier byte change has
            // broken the syntax. The change then falls through to MutateBytes, so the round is not
            // lost.
            Json json = Json::parse(text, nullptr, false);
            if (!json.is_discarded()) {
                MutateJson(json, random);
                text = json.dump(2);
                continue;
            }
        }
        MutateBytes(text, random);
    }
    return text;
}

/// The files that a case starts from, made once by playing a little on the shipped game.
struct Originals {
    // Each store keeps the preferences written in the same round, so that Prepare can lay out a
    // matching pair.
    std::string enginePreferences, secureStore, plainStore, plainPreferences, settings, strings;
};

/// Launches on the data folder and plays a few drops, so that both stores hold what a player's do.
void PlayALittle(const fs::path& dataFolder, const app::Patch& settings) {
    // Declared before the game and so destroyed after it.
    Problems problems;
    app::LaunchOptions options = QuietLaunch(dataFolder, problems);
    options.settings = settings;
    app::App game(options);
    drive::Driver driver(game.GetEngine());
    driver.Frames();
    driver.UntilScene("Game");
    for (const float x : {-1.5f, 0.0f, 1.5f})
        driver.Drop(x);
    driver.Wait(2);
}

Originals MakeOriginals(const fs::path& installFolder) {
    Originals originals;
    const TemporaryFolder secure, plain;
    PlayALittle(secure.Path(), {});
    originals.enginePreferences = Read(secure.Path() / "prefs.json");
    originals.secureStore = Read(secure.Path() / "AdvancedQASettings.ini");
    // With this setting off, the round leaves its store in QASettings.ini instead of
    // AdvancedQASettings.ini. It needs a folder of its own, so that the two rounds do not mix.
    PlayALittle(plain.Path(), {Json{{"encryptedPlayerPrefs", false}}, "a plain store"});
    originals.plainStore = Read(plain.Path() / "QASettings.ini");
    originals.plainPreferences = Read(plain.Path() / "prefs.json");
    // The shipped texts come from the real installation, which the cases never write to.
    originals.settings = Read(installFolder / "assets/resources/K3QSettings.json");
    originals.strings = Read(installFolder / "assets/data/strings.json");
    return originals;
}

/// A copy of the installed game whose settings and string table can be changed: the rest are links to the real one.
class Installation {
public:
    explicit Installation(const fs::path& real) {
        fs::create_symlink(real / "devices", _folder.Path() / "devices");
        fs::create_directory(Assets());
        for (const fs::directory_entry& entry : fs::directory_iterator(real / "assets")) {
            const fs::path name = entry.path().filename();
            // These folders hold the files that Prepare overwrites. They must be real copies,
            // because writing through a link would change the installed game.
            if (name == "resources" || name == "data")
                fs::copy(entry.path(), Assets() / name, fs::copy_options::recursive);
            else if (name == "app.json")
                fs::copy(entry.path(), Assets() / name);
            else
                fs::create_directory_symlink(entry.path(), Assets() / name);
        }
    }

    fs::path Path() const { return _folder.Path(); }
    fs::path Assets() const { return _folder.Path() / "assets"; }

private:
    TemporaryFolder _folder;
};

struct Outcome {
    bool reachedGame = false;
    /// A missing or malformed file that stopped the launch before it began.
    std::optional<std::string> dataError;
    std::vector<std::string> problems;
};

// Starts the game once and sums up how it went. A DataError becomes part of the outcome; any other
// exception type passes on to the caller.
Outcome Launch(const fs::path& installFolder, const fs::path& dataFolder) {
    Problems problems;
    Outcome outcome;
    try {
        app::LaunchOptions options = QuietLaunch(dataFolder, problems);
        options.installFolder = installFolder;
        app::App game(options);
        drive::Driver driver(game.GetEngine());
        // At most 30 * 60 = 1800 rounds of Frames, ending early once the game scene is active.
        for (int frame = 0; frame < patienceSeconds * 60 && !outcome.reachedGame; ++frame) {
            driver.Frames();
            outcome.reachedGame = engine::Scenes::ActiveName() == "Game";
        }
        game.Finish();
    } catch (const engine::DataError& error) {
        outcome.dataError = error.what();
    }
    // Taken after the try block, when the game has been destroyed, so what it reported while
    // closing down counts too.
    outcome.problems = problems.Take();
    return outcome;
}

// Built once per process and used for all its cases. The installation is shared between them, so
// each case must put back what it damaged there.
class Worker {
public:
    explicit Worker(std::uint32_t seed)
        : _seed(seed), _installation(app::FindInstallFolder()), _originals(MakeOriginals(app::FindInstallFolder())) {}

    /// Empty when the case ended soundly; else why not.
    std::string RunCase(int number, bool verbose) {
        // A fresh generator for each case, so that its draws do not depend on the cases run before
        // it. Seed 1 and case 7 start from 1000010; unsigned overflow merely wraps.
        Random random(_seed * 1'000'003u + static_cast<std::uint32_t>(number));
        // The target is the first draw and the damage uses the later ones. Another draw put in
        // before or between them would change what existing case numbers do.
        const Target target = targets[static_cast<std::size_t>(Pick(random, targets.size()))];
        const TemporaryFolder data;
        Prepare(target, data.Path(), random);
        if (verbose)
            fmt::print("case {}: {} damaged, in {} and {}\n", number, NameOf(target), data.Path().string(),
                       _installation.Path().string());

        Outcome outcome = Launch(_installation.Path(), data.Path());
        std::string verdict = Judge(target, outcome);
        // What the first launch saved must carry the next one to the game too.
        if (verdict.empty() && IsSaved(target)) {
            // Uses the same data folder, with whatever the first launch left there. From here on
            // `outcome` describes this second launch, also in the verbose lines below.
            outcome = Launch(_installation.Path(), data.Path());
            verdict = outcome.reachedGame ? Unhandled(outcome) : "the next launch did not reach the game";
        }
        if (verbose) {
            fmt::print("    {}\n", outcome.dataError     ? "stopped: " + *outcome.dataError
                                   : outcome.reachedGame ? "reached the game"
                                                         : "never reached the game");
            for (const std::string& problem : outcome.problems)
                fmt::print("    {}\n", problem);
        }
        // Must come after the last launch and before the next case, which would otherwise start
        // with two damaged files.
        Restore(target);
        return verdict;
    }

private:
    void Prepare(Target target, const fs::path& data, Random& random) {
        const bool plain = target == Target::PlainStore;
        // Lays out a whole, matching pair of preferences and store first; the switch then
        // overwrites just the target, so one file per case is damaged.
        Write(data / "prefs.json", plain ? _originals.plainPreferences : _originals.enginePreferences);
        Write(data / (plain ? "QASettings.ini" : "AdvancedQASettings.ini"),
              plain ? _originals.plainStore : _originals.secureStore);
        switch (target) {
        case Target::EnginePreferences:
            Write(data / "prefs.json", Mutate(_originals.enginePreferences, true, random));
            break;
        case Target::SecureStore:
            // The stores are not treated as JSON, so they get byte changes alone.
            Write(data / "AdvancedQASettings.ini", Mutate(_originals.secureStore, false, random));
            break;
        case Target::PlainStore: Write(data / "QASettings.ini", Mutate(_originals.plainStore, false, random)); break;
        case Target::Settings: Write(SettingsFile(), Mutate(_originals.settings, true, random)); break;
        case Target::Strings: Write(StringsFile(), Mutate(_originals.strings, true, random)); break;
        }
    }

    void Restore(Target target) {
        // Saved files need no restoring, since they lie in the case's own data folder.
        if (target == Target::Settings)
            Write(SettingsFile(), _originals.settings);
        if (target == Target::Strings)
            Write(StringsFile(), _originals.strings);
    }

    fs::path SettingsFile() const { return _installation.Assets() / "resources/K3QSettings.json"; }
    fs::path StringsFile() const { return _installation.Assets() / "data/strings.json"; }

    static std::string Unhandled(const Outcome& outcome) {
        // Leaving out the first letter matches both "Exception" and "exception". Other reported
        // problems do not fail a case, since reporting damage is a fair answer to it.
        for (const std::string& problem : outcome.problems)
            if (problem.find("xception") != std::string::npos)
                return "an exception reached the engine: " + problem;
        return "";
    }

    static std::string Judge(Target target, const Outcome& outcome) {
        // For the settings and the string table a DataError is the clear error hoped for, so the
        // verdict is empty. For a saved file it is a failure.
        if (outcome.dataError)
            return IsSaved(target) ? "a saved file stopped the launch: " + *outcome.dataError : "";
        if (!outcome.reachedGame) {
            if (IsSaved(target))
                return "a saved file kept the launch from the game";
            // Damaged shipped files may keep the game from starting, but at least one problem must
            // have been reported.
            if (outcome.problems.empty())
                return "the launch stopped short of the game and said nothing";
        }
        return Unhandled(outcome);
    }

    std::uint32_t _seed;
    Installation _installation;
    Originals _originals;
};

} // namespace

int MutateWorker(std::uint32_t seed, int first, int end, bool verbose) {
    Worker worker(seed);
    for (int number = first; number < end; ++number) {
        // std::endl flushes at once. If the case kills the process, the parent must already have
        // this line to know which case to blame. RunMutations takes a line that starts with
        // neither "begin " nor "fail " as the end of the worker.
        std::cout << "begin " << number << std::endl;
        if (const std::string verdict = worker.RunCase(number, verbose); !verdict.empty())
            std::cout << "fail " << number << ' ' << verdict << std::endl;
    }
    // Failed cases are told by their lines, not by the status, as the parent reads any other
    // status as a process that broke down.
    return EXIT_SUCCESS;
}

int RunMutations(const fs::path& self, const MutateOptions& options) {
    // Runs in this process, without children, and prints the details of the case.
    if (options.only)
        return MutateWorker(options.seed, *options.only, *options.only + 1, true);

    // Cases from `next` up to but not including `end`.
    struct Batch {
        int next, end;
    };
    std::deque<Batch> waiting;
    // A count of 600 gives 0 to 250, 250 to 500 and 500 to 600.
    for (int first = 0; first < options.count; first += casesPerBatch)
        waiting.push_back({first, std::min(options.count, first + casesPerBatch)});

    struct Running {
        std::unique_ptr<ChildProcess> process;
        Batch batch;
        // Stays -1 until the first "begin" line, which tells a death inside a case from a failure
        // to start.
        int current = -1;
    };
    std::vector<Running> running;
    int failures = 0, done = 0;
    // Needs a waiting batch, which the caller checks.
    const auto start = [&] {
        const Batch batch = waiting.front();
        waiting.pop_front();
        running.push_back({std::make_unique<ChildProcess>(
                               self, std::vector<std::string>{"mutate-worker", std::to_string(options.seed),
                                                              std::to_string(batch.next), std::to_string(batch.end)}),
                           batch});
    };
    // Both must be empty, because a worker that dies can put the rest of its batch back into
    // `waiting`. At least one job must be allowed, or nothing would ever start.
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && static_cast<int>(running.size()) < options.jobs)
            start();
        // Workers are read in turn; each says a line per case, so none waits long.
        for (std::size_t i = 0; i < running.size();) {
            Running& worker = running[i];
            const std::optional<std::string> line = worker.process->ReadLine();
            if (line && line->starts_with("begin ")) {
                worker.current = std::stoi(line->substr(6));
                // Counts cases begun, so one that kills its process is included. The requeued rest
                // starts after it, so it is not counted twice.
                ++done;
                ++i;
                continue;
            }
            if (line && line->starts_with("fail ")) {
                ++failures;
                fmt::print("case {}\n", line->substr(5));
                ++i;
                continue;
            }
            // No further line to act on: the worker is at its end, and its status tells how it
            // went.
            const int status = worker.process->Wait();
            if (status != EXIT_SUCCESS && worker.current >= 0) {
                ++failures;
                fmt::print("case {} ended the process with status {}\n", worker.current, status);
                // If the batch 250 to 500 dies in case 300, 301 to 500 goes to the front of the
                // queue. If it dies in 499, nothing is left to run.
                if (worker.current + 1 < worker.batch.end)
                    waiting.push_front({worker.current + 1, worker.batch.end});
            } else if (status != EXIT_SUCCESS) {
                // No case had begun, so there is none to blame or skip, and queuing the same batch
                // again could repeat without end.
                throw std::runtime_error("a worker could not start its cases");
            }
            // `i` stays put, because the next worker moves into this place.
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    fmt::print("{} damaged inputs: {} ended neither in a clear error nor in a sound recovery\n", done, failures);
    return failures;
}

} // namespace stress
