#include "bench/round.h"

#include "app/command_line.h"
#include "game/ball.h"
#include "game/ball_spawner.h"
#include "game/game_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

using namespace engine;

namespace {

bool IsHoldingBall() {
    const Ref<Pelko::BallSpawner> spawner = Scenes::FindFirst<Pelko::BallSpawner>();
    return spawner && spawner->ballOnSpawner;
}

/// As the game's own loop runs frames, sleeping between them, until `done` answers true; with how long each took to
/// run, in milliseconds.
std::vector<double> RunPaced(Engine& engine, auto&& done) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point previous = Clock::now(), due = previous;
    std::vector<double> times;
    while (!done()) {
        if (Application::IsQuitting())
            throw std::runtime_error("the game quit before it held a ball");
        const Clock::time_point now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - now).count());
        due = std::max(due + frame, Clock::now());
        std::this_thread::sleep_until(due);
    }
    return times;
}

} // namespace

Round::Round(bool windowed, Clock clock, const std::string& device) {
    app::LaunchOptions options;
    options.installFolder = app::FindInstallFolder();
    if (!device.empty())
        options.device = {ReadJsonFile(options.installFolder / "devices" / device), device};
    options.dataFolder = _dataFolder.Path();
    options.seed = 7;
    // Only what went wrong interrupts the tables.
    options.logSink = [](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error || level == LogLevel::Exception)
            fmt::print(stderr, "{}\n", line);
    };
    if (clock == Clock::Simulated)
        options.simulatedStart = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    else
        options.servicePace = services::Courier::Pace::Concurrent;
    _app.emplace(options);
    Engine& engine = _app->GetEngine();
    if (windowed)
        engine.OpenWindow(*Sprite::Load("icon"));
    _driver.emplace(engine);
    if (clock == Clock::Real) {
        // The round's frames are those from the one that opened its scene.
        std::optional<std::size_t> roundBegins;
        const std::vector<double> launch = RunPaced(engine, [&, frames = std::size_t{0}]() mutable {
            if (!roundBegins && Scenes::ActiveName() == "Game")
                roundBegins = frames == 0 ? 0 : frames - 1;
            ++frames;
            return IsHoldingBall();
        });
        _launchFrames = static_cast<int>(launch.size());
        _firstRoundFrame = *std::ranges::max_element(
            launch.begin() + static_cast<std::ptrdiff_t>(roundBegins.value_or(0)), launch.end());
        return;
    }
    _driver->Frames();
    _driver->UntilScene("Game");
    _driver->Until(IsHoldingBall, "a ball on the spawner");
    // The simulated clock outruns the pictures that the boot prepares on the worker pool, which a player's launch has
    // long finished by its round: nothing measured afterwards shares the machine with them.
    Background::Drain();
}

double Round::OrdinaryFrame() {
    std::vector<double> times = RunPaced(_app->GetEngine(), [left = ordinaryFrames]() mutable { return left-- == 0; });
    const auto middle = times.begin() + ordinaryFrames / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

void Round::Place(const Pile& pile) {
    // A new round, so that no lose timer runs on from the last pile.
    LoseAndRetry();
    // The physics steps at a fixed rate of its own: the pile starts between two steps, as the bare world's does, so
    // that both sides take the same steps.
    while (std::abs(std::remainder(Time::Game(), static_cast<double>(Physics::stepSeconds))) > 1e-4)
        Frame();
    for (const Pile::Ball& ball : pile.balls) {
        const Ref<Template> shape = Resources::Load<Template>(std::to_string(2 << ball.rank));
        Object& made = shape->Instantiate(nullptr, [&](Object& object) { object.SetWorldPose({ball.x, ball.y}, 0); });
        auto& component = *made.Get<Pelko::Ball>();
        component.thisBallNo = "bench";
        // The pile's own spin, in place of the one that the game draws.
        component.minTorque = component.maxTorque = 0;
        component.StartFall();
        made.Get<Body>()->ApplyAngularImpulse(ball.spin);
    }
    Frame();
}

int Round::LoseAndRetry() {
    Pelko::GameManager::Instance()->Lose();
    _driver->UntilObject("RetryButton");
    _driver->Tap("RetryButton");
    int frames = 0;
    for (; !IsHoldingBall(); ++frames)
        Frame();
    return frames;
}

} // namespace bench
