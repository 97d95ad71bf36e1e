#include "bench/bare.h"
#include "bench/measures.h"
#include "bench/round.h"
#include "engine/system/screen.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <thread>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t pileSeed = 11;
/// Two seconds of a falling, jostling pile: the lose timer, which needs 2.5, never ends the round.
constexpr int framesOfPile = 120;
constexpr int ballsDrawn = 50;
constexpr int warmingRetries = 50, retries = 200;
constexpr int pileRepetitions = 100, frameRepetitions = 5, launchTurns = 3;
constexpr double framesPerSecond = 60;
/// The frames of a launch, from its first to the one in which the spawner holds a ball, as the start-up's waits make
/// them at 60 Hz: the first frame and the next, in which the update check answers (2); the boot's two waits of 100 ms
/// (6 each); the logo scene's first frame and the one that it waits (2); the module starts' waits for the consent
/// information, the Facebook and Firebase SDKs and AppLovin (one each, a service's 10 ms answer included) and for
/// Singular (2); and the game scene's load: the frame that it waits, the one that loads it and the scene's first (3).
constexpr int startUpFrames = 2 + 2 * 6 + 2 + 4 + 2 + 3;
/// A wait of 100 ms begins part-way into a frame, and may end in the frame after its sixth; a long frame inside it
/// lets it end in its fifth.
constexpr int startUpFramesAtMost = startUpFrames + 2;

double Fastest(const std::vector<double>& times) {
    return *std::ranges::min_element(times);
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Keeps each benchmark's time for an iteration, in milliseconds, beside the usual console table: of a benchmark
/// that repeats, its fastest repetition, since whatever else the machine does only ever adds time.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "fastest" : run.repetitions <= 1)
                milliseconds[run.run_name.function_name + run.run_name.args] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> milliseconds;
};

void BareSteps(benchmark::State& state) {
    const Pile pile = Pile::Make(static_cast<int>(state.range(0)), pileSeed);
    for (auto _ : state) {
        state.PauseTiming();
        BareWorld world(pile);
        state.ResumeTiming();
        for (int frame = 0; frame < framesOfPile; ++frame)
            world.Advance(1.0 / 60);
    }
}

void GameFrames(benchmark::State& state) {
    Round round(false);
    const Pile pile = Pile::Make(static_cast<int>(state.range(0)), pileSeed);
    for (auto _ : state) {
        state.PauseTiming();
        round.Place(pile);
        state.ResumeTiming();
        for (int frame = 0; frame < framesOfPile; ++frame)
            round.Frame();
    }
}

/// The size of the game's window, which the desktop may have made smaller than the phone's: the bare frame draws as
/// many pixels.
engine::Size drawnPixels;

/// Frames are timed as drawn, not as the screen's refresh would let them through; both sides alike. Set again for each
/// side, since the game ends SDL when it ends, and with it every hint.
void DrawUnpaced() {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
}

void BareDrawing(benchmark::State& state) {
    DrawUnpaced();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        BareScreen screen(drawnPixels.x, drawnPixels.y);
        const Pile pile = Pile::Make(ballsDrawn, pileSeed);
        for (auto _ : state)
            screen.Draw(pile);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameDrawing(benchmark::State& state) {
    DrawUnpaced();
    Round round(true);
    round.Place(Pile::Make(ballsDrawn, pileSeed));
    for (auto _ : state)
        round.Frame();
}

/// The screen of the default phone, in devices/default.json.
constexpr engine::Size phoneScreen{540, 960};
/// What the game may hold beyond a bare window on that phone.
constexpr double phoneMegabytesMore = 60;
/// What each pixel beyond the phone's may add to that: the round's first frame holds its pictures at the screen's size,
/// about eight pictures of 4 bytes a pixel when it rasterises only what it draws.
constexpr double bytesMorePerPixel = 8 * 4;

std::vector<double> BareLaunch(engine::Size size) {
    const Clock::time_point start = Clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    const BareWindow window(size.x, size.y);
    return {SecondsSince(start) * 1000, ResidentMegabytes()};
}

/// Until the first ball is held, on the real clock and at the app's own pace; with the frames that it ran, and how
/// long the round's slowest first frame and its ordinary ones take.
std::vector<double> GameLaunch() {
    const Clock::time_point start = Clock::now();
    Round round(true, Round::Clock::Real);
    const double milliseconds = SecondsSince(start) * 1000, megabytes = ResidentMegabytes();
    return {milliseconds, megabytes, static_cast<double>(round.LaunchFrames()), round.FirstRoundFrame(),
            round.OrdinaryFrame()};
}

/// As the launch above on the tablet, for what it holds in memory by the first held ball; with the window's size, which
/// the desktop may have made smaller than the tablet's screen.
std::vector<double> TabletLaunch() {
    Round round(true, Round::Clock::Real, "tablet.json");
    const double megabytes = ResidentMegabytes();
    const engine::Size window = engine::Screen::Pixels();
    return {megabytes, static_cast<double>(window.x), static_cast<double>(window.y)};
}

struct Launches {
    /// Before the first launch, so that any launch's figure is less.
    static constexpr double none = std::numeric_limits<double>::infinity();

    std::vector<double> bare, game;
    /// The round's slowest first frame and an ordinary one, each the fastest of the launches'.
    double firstRoundFrame = none, ordinaryFrame = none;
    /// The most frames that a launch ran until its first held ball.
    int mostFrames = 0;
    /// The least resident memory of each side, in megabytes, on the phone and on the tablet, and the size of the game's
    /// window on the tablet, at which the bare one opens.
    double megabytes = none, bareMegabytes = none, tabletMegabytes = none, bareTabletMegabytes = none;
    engine::Size tabletWindow;
};

/// Each side's fastest of a few launches, taken in turns: a busy machine only ever adds time. Of memory each side
/// keeps its least, on the phone as on the tablet.
Launches FastestLaunches() {
    const DisplayKeptOpen display;
    Launches fastest;
    for (int turn = 0; turn < launchTurns; ++turn) {
        const std::vector<double> bare = InChild([] { return BareLaunch(phoneScreen); }), game = InChild(GameLaunch);
        const std::vector<double> tablet = InChild(TabletLaunch);
        fastest.tabletWindow = {static_cast<int>(tablet[1]), static_cast<int>(tablet[2])};
        const std::vector<double> bareTablet = InChild([&] { return BareLaunch(fastest.tabletWindow); });
        if (fastest.bare.empty() || bare[0] < fastest.bare[0])
            fastest.bare = bare;
        if (fastest.game.empty() || game[0] < fastest.game[0])
            fastest.game = game;
        fastest.firstRoundFrame = std::min(fastest.firstRoundFrame, game[3]);
        fastest.ordinaryFrame = std::min(fastest.ordinaryFrame, game[4]);
        fastest.mostFrames = std::max(fastest.mostFrames, static_cast<int>(game[2]));
        fastest.megabytes = std::min(fastest.megabytes, game[1]);
        fastest.bareMegabytes = std::min(fastest.bareMegabytes, bare[1]);
        fastest.tabletMegabytes = std::min(fastest.tabletMegabytes, tablet[0]);
        fastest.bareTabletMegabytes = std::min(fastest.bareTabletMegabytes, bareTablet[1]);
    }
    return fastest;
}

std::vector<double> RetriesAndMemory() {
    Round round(true);
    int slowest = 0;
    // By then each background and each loop has been loaded, and is kept for the next round that picks it.
    for (int retry = 0; retry < warmingRetries; ++retry)
        slowest = std::max(slowest, round.LoseAndRetry());
    const double before = ResidentMegabytes();
    for (int retry = 0; retry < retries; ++retry)
        slowest = std::max(slowest, round.LoseAndRetry());
    const engine::Size window = engine::Screen::Pixels();
    return {static_cast<double>(slowest), before, ResidentMegabytes(), static_cast<double>(window.x),
            static_cast<double>(window.y)};
}

std::vector<double> QuietFrameAllocations() {
    Round round(false);
    round.Place(Pile::Make(20, pileSeed));
    // Lets the pile come to rest, and whatever the round has started go by.
    for (int frame = 0; frame < 600; ++frame)
        round.Frame();
    std::size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const AllocationCount count;
        round.Frame();
        most = std::max(most, count.Count());
    }
    return {static_cast<double>(most)};
}

struct Row {
    std::string figure, floor, mustReach;
    double ours, measuredFloor, ratio;
    bool holds;
};

void Print(const std::vector<Row>& rows) {
    fmt::print("\n| figure | ours | floor | ratio | must reach | holds |\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows)
        fmt::print("| {} | {:.3g} | {} {:.3g} | {:.2f} | {} | {} |\n", row.figure, row.ours, row.floor,
                   row.measuredFloor, row.ratio, row.mustReach, row.holds ? "yes" : "NO");
}

} // namespace
} // namespace bench

int main(int argc, char** argv) try {
    using namespace bench;
    // Repetitions of the two sides in turns, unless the command line says otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fmt::print(stderr,
                   "doubledrop-bench: needs a display to draw in; without one, run it on a virtual screen that holds "
                   "the tablet's window: xvfb-run -a -s '-screen 0 1680x2240x24' {}\n",
                   argv[0]);
        return EXIT_FAILURE;
    }
    DrawUnpaced();
    // What needs a fresh process comes first, before this one has opened anything.
    const Launches launches = FastestLaunches();
    const std::vector<double>& bare = launches.bare;
    const std::vector<double>& game = launches.game;
    const std::vector<double> retry = InChild(RetriesAndMemory);
    const std::vector<double> quiet = InChild(QuietFrameAllocations);
    drawnPixels = {static_cast<int>(retry[3]), static_cast<int>(retry[4])};

    // On a busy machine a pile's time wanders from run to run: each side is the fastest of many single piles, which
    // the flag below takes in turns with the other side's.
    using Side = std::pair<const char*, void (*)(benchmark::State&)>;
    const auto fastestOf = [](const Side& side, int iterations, int repetitions) {
        return benchmark::RegisterBenchmark(side.first, side.second)
            ->Iterations(iterations)
            ->Repetitions(repetitions)
            ->ComputeStatistics("fastest", Fastest)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMillisecond);
    };
    for (const int balls : {60, 240})
        for (const Side& side : {Side{"bare Box2D pile", BareSteps}, Side{"game pile", GameFrames}})
            fastestOf(side, 1, pileRepetitions)->Arg(balls);
    // A virtual display now and then holds a window's frames back for a while: each side is its fastest of a few.
    for (const Side& side : {Side{"bare SDL frame", BareDrawing}, Side{"game frame", GameDrawing}})
        fastestOf(side, 200, frameRepetitions);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto time = [&](const std::string& name) { return collector.milliseconds.at(name); };

    std::vector<Row> rows;
    const auto ratioRow = [&](std::string figure, std::string floor, double ours, double measured, double limit) {
        rows.push_back({std::move(figure), std::move(floor), fmt::format("at most {} x", limit), ours, measured,
                        ours / measured, ours / measured <= limit});
    };
    const double ratio60 = time("game pile60") / time("bare Box2D pile60");
    ratioRow("frame without drawing, 60 moving balls (ms for 2 s)", "bare Box2D", time("game pile60"),
             time("bare Box2D pile60"), 2);
    const double ratio240 = time("game pile240") / time("bare Box2D pile240");
    // The same ratio as the table shows it, to a hundredth: a pile's fastest time repeats from run to run to about
    // 1 %, no finer.
    const auto hundredths = [](double ratio) { return std::lround(ratio * 100); };
    rows.push_back({"the same, 240 moving balls (ms for 2 s)", "bare Box2D",
                    fmt::format("ratio at most {:.2f}", ratio60), time("game pile240"), time("bare Box2D pile240"),
                    ratio240, hundredths(ratio240) <= hundredths(ratio60)});
    ratioRow("whole frame in a window (ms)", "bare SDL", time("game frame"), time("bare SDL frame"), 1.5);
    // The start-up waits as a phone would: the floor is a bare window and the frames that those waits make, so that a
    // wait added to the start-up makes the ratio worse, and the row below shows it in frames.
    ratioRow("launch to first held ball (ms)",
             fmt::format("bare SDL window {:.3g} + {} frames at 60 Hz", bare[0], startUpFrames), game[0],
             bare[0] + startUpFrames * 1000 / framesPerSecond, 1.1);
    rows.push_back({fmt::format("frames of the launch to first held ball (most of {})", launchTurns),
                    "the start-up's waits at 60 Hz", fmt::format("at most {}", startUpFramesAtMost),
                    static_cast<double>(launches.mostFrames), startUpFrames,
                    static_cast<double>(launches.mostFrames) / startUpFrames,
                    launches.mostFrames <= startUpFramesAtMost});
    ratioRow("slowest frame of the round until its first held ball (ms)", "an ordinary frame of the round",
             launches.firstRoundFrame, launches.ordinaryFrame, 2);
    rows.push_back({fmt::format("retry to first held ball (frames, worst of {})", warmingRetries + retries),
                    "60 Hz frames", "at most 3", retry[0], 1, retry[0], retry[0] <= 3});
    rows.push_back({"allocations in a quiet frame (most in 60)", "none", "0", quiet[0], 0, 0, quiet[0] == 0});
    rows.push_back({"resident memory (MB)", "bare SDL window", fmt::format("at most {} MB more", phoneMegabytesMore),
                    launches.megabytes, launches.bareMegabytes, launches.megabytes / launches.bareMegabytes,
                    launches.megabytes - launches.bareMegabytes <= phoneMegabytesMore});
    const engine::Size& tablet = launches.tabletWindow;
    const double morePixels = static_cast<double>(tablet.x) * tablet.y - phoneScreen.x * phoneScreen.y;
    const double tabletMegabytesMore = phoneMegabytesMore + bytesMorePerPixel * morePixels / (1024 * 1024);
    rows.push_back({fmt::format("resident memory on the tablet, {} x {} (MB)", tablet.x, tablet.y),
                    "bare SDL window of that size", fmt::format("at most {:.0f} MB more", tabletMegabytesMore),
                    launches.tabletMegabytes, launches.bareTabletMegabytes,
                    launches.tabletMegabytes / launches.bareTabletMegabytes,
                    launches.tabletMegabytes - launches.bareTabletMegabytes <= tabletMegabytesMore});
    rows.push_back({fmt::format("resident memory after {} more retries (MB)", retries),
                    fmt::format("after {}", warmingRetries), "flat (within 5 MB)", retry[2], retry[1],
                    retry[2] / retry[1], retry[2] - retry[1] <= 5});
    Print(rows);
    benchmark::Shutdown();
    const auto failing = std::ranges::count(rows, false, &Row::holds);
    if (failing == 0)
        return EXIT_SUCCESS;
    // After the table, wherever the two streams go.
    std::fflush(stdout);
    fmt::print(stderr, "doubledrop-bench: {} of {} rows do not hold\n", failing, rows.size());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "doubledrop-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
