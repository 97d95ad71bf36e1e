/*
 * Plays the game at random on a simulated clock and counts the rules it breaks. `Run` launches the
 * game again and again on one data folder, each time on a differently troubled phone, and picks
 * random steps until the simulated hours are used up. Steps reach the driver through `Act`, which
 * adds up the time, catches exceptions and then checks for a dead end, a wrong ball count and
 * logged exceptions. A short memory of recent steps is printed with each reported break.
 */
#include "stress/monkey.h"

#include "app/command_line.h"
#include "drive/driver.h"
#include "engine/ui/user_interface.h"
#include "game/ball.h"
#include "game/ball_spawner.h"
#include "game/game_manager.h"
#include "stress/launch.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <random>

namespace stress {

namespace {

using namespace engine;

/// How long the screen may go without a button to press or a ball to drop: a slow ad or scene, not a dead end.
constexpr double stuckSeconds = 90;
// An average: a launch is planned to last 0.2 to 1.8 times this, which is 360 to 3240 s.
constexpr double secondsBetweenLaunches = 1800;
constexpr std::size_t stepsRemembered = 12;
/// The first few broken rules tell the story; the rest are only counted.
constexpr int reportsShown = 10;

using Random = std::mt19937;

double Uniform(Random& random, double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random);
}

bool Chance(Random& random, double probability) {
    return Uniform(random, 0, 1) < probability;
}

/// A phone that fails in its own way at each launch: one of the simulated phones, whose services refuse or fail,
/// and which may be of another shape.
Json TroubledDevice(Random& random) {
    std::vector<std::filesystem::path> phones;
    for (const auto& entry : std::filesystem::directory_iterator(app::FindInstallFolder() / "devices"))
        phones.push_back(entry.path());
    // A directory lists its files in no fixed order; sorting lets the same seed pick the same
    // phone.
    std::ranges::sort(phones);
    Json device = engine::ReadJsonFile(phones[random() % phones.size()]);
    // Overrides one setting in a quarter of the cases and otherwise leaves what the phone's own
    // file says.
    const auto sometimes = [&](const char* section, const char* key, Json value) {
        if (Chance(random, 0.25))
            device[section][key] = std::move(value);
    };
    sometimes("update", "available", true);
    // The inner choice is drawn even when the setting is then left alone, since arguments are
    // evaluated before the call.
    sometimes("update", "checkError", Chance(random, 0.5) ? "unknown" : "noStore");
    sometimes("update", "startError", "canceled");
    sometimes("consent", "required", true);
    sometimes("consent", "updateError", 2);
    sometimes("consent", "formError", 1);
    sometimes("analytics", "dependenciesAvailable", false);
    sometimes("review", "fails", Chance(random, 0.5) ? "request" : "launch");
    sometimes("notifications", "permission", Chance(random, 0.5) ? "denied" : "ask");
    sometimes("crossPromo", "shows", true);
    sometimes("ads", "startFails", true);
    sometimes("ads", "fill", false);
    sometimes("ads", "displayFails", true);
    if (Chance(random, 0.3))
        device["screen"] = Chance(random, 0.5) ? Json{{"width", 1080}, {"height", 2400}, {"dpi", 420}}
                                               : Json{{"width", 1536}, {"height", 2048}, {"dpi", 320}};
    return device;
}

/// A button that a finger on its middle would press: active, and the topmost thing there.
std::vector<Ref<Object>> ReachableButtons() {
    std::vector<Ref<Object>> reachable;
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
        Object& owner = button->Owner();
        if (!owner.IsActive())
            continue;
        // Climbs from the topmost object to its parents, so a hit on a label inside the button
        // counts. If something outside the button covers its middle, the climb does not meet the
        // button and it is left out.
        for (Ref<Object> hit = UserInterface::HitTest(drive::Driver::CentreOf(owner)); hit; hit = hit->Parent())
            if (hit.Get() == &owner) {
                reachable.push_back(&owner);
                break;
            }
    }
    return reachable;
}

// A ball that waits while time stands still cannot be dropped, so a paused game does not count.
bool HoldsBall() {
    const Ref<Pelko::BallSpawner> spawner = Scenes::FindFirst<Pelko::BallSpawner>();
    return spawner && spawner->ballOnSpawner && Time::Scale() > 0;
}

/// The balls that have been dropped or born, still live, and not in the safe zone.
int BallsOutside() {
    int outside = 0;
    for (const Ref<Pelko::Ball>& ball : Scenes::FindAll<Pelko::Ball>())
        if (const Ref<Body> body = ball->Owner().Get<Body>(); body && body->IsSimulated() && !ball->willDestroy)
            outside += ball->inbox ? 0 : 1;
    return outside;
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options) : _options(options), _random(options.seed) {}

    int Run() {
        // Everything is counted in simulated seconds: 2 hours are 7200.
        const double end = _options.hours * 3600;
        while (_played < end) {
            Launch();
            const double launchEnds = _played + Uniform(_random, 0.2, 1.8) * secondsBetweenLaunches;
            // A quit from inside the game ends the launch early, and the outer loop starts the
            // next.
            while (_played < launchEnds && _played < end && !Application::IsQuitting())
                Step();
            // The driver works on the game's engine, so it goes first. The check afterwards
            // catches exceptions logged while the game shuts down.
            _driver.reset();
            _game.reset();
            Check("the quit");
        }
        fmt::print("{:.1f} simulated hours in {} launches and {} steps: {} broken rules\n", _played / 3600, _launches,
                   _steps, _broken);
        return _broken;
    }

private:
    void Launch() {
        ++_launches;
        app::LaunchOptions options = QuietLaunch(_data.Path(), _problems, static_cast<std::uint32_t>(_random()));
        // The folder is the same for every launch, so saved files carry over, while the seed is
        // drawn anew from the monkey's own random numbers.
        options.debug = Chance(_random, 0.5);
        options.device = {TroubledDevice(_random), "a troubled phone"};
        Remember(fmt::format("launch {} ({}) on {}", _launches, options.debug ? "debug" : "release",
                             options.device.json.dump()));
        _game.emplace(options);
        _driver.emplace(_game->GetEngine());
        // Time without a way on in the last launch must not count against this one.
        _sinceWayOn = 0;
        Frames(1);
    }

    void Step() {
        ++_steps;
        // In a round it mostly plays, so that piles grow high; elsewhere it mostly presses buttons.
        const double playing = HoldsBall() ? 0.85 : 0.1;
        // With a ball in hand, 85% of steps drop it, 9% tap, 3% wait and 3% make trouble. Without
        // one it is 10%, 54%, 18% and 18%, and the drop turns into a short wait.
        const double roll = Uniform(_random, 0, 1);
        if (roll < playing)
            DropSomewhere();
        else if (roll < playing + (1 - playing) * 0.6)
            TapSomething();
        else if (Chance(_random, 0.5))
            Wait(Chance(_random, 0.9) ? Uniform(_random, 0.1, 2) : Uniform(_random, 2, 30));
        else
            Trouble();
    }

    /// What the player or the phone does now and then.
    void Trouble() {
        switch (_random() % 6) {
        case 0: return PressAnywhere();
        case 1: return Act("resize", [&] { _driver->Resize(RandomScreen()); });
        case 2: return Act("pause", [&] { _driver->Pause(); });
        case 3: return Act("low memory", [&] { _driver->LowMemory(); });
        case 4: return LongFrame();
        default: return Act("key", [&] { _driver->Key(Chance(_random, 0.5) ? "escape" : "p"); });
        }
    }

    void TapSomething() {
        const std::vector<Ref<Object>> buttons = ReachableButtons();
        // The wait still runs frames, so a screen without buttons keeps adding to the time that
        // counts as stuck.
        if (buttons.empty())
            return Wait(1);
        const Ref<Object> button = buttons[static_cast<std::size_t>(_random() % buttons.size())];
        const std::string name = button->name;
        Act("tap " + name, [&] {
            _driver->Press(drive::Driver::CentreOf(*button));
            _driver->Release();
        });
    }

    void DropSomewhere() {
        if (!HoldsBall())
            return Wait(0.5);
        const Vec2 extent = Screen::Extent();
        const Vec2 from{extent.x * Uniform(_random, 0.2, 0.8), extent.y * Uniform(_random, 0.3, 0.8)};
        // The end may lie up to a tenth of the width beyond either edge, as when a finger slides
        // off the screen.
        const Vec2 to{extent.x * Uniform(_random, -0.1, 1.1), from.y + extent.y * Uniform(_random, -0.1, 0.1)};
        Act(fmt::format("drop from {:.0f} to {:.0f}", from.x, to.x), [&] {
            _driver->Press(from);
            // Six equal moves, the third of them half way, so the game sees a drag and not one
            // jump.
            for (int step = 1; step <= 6; ++step)
                _driver->MoveTo(from + (to - from) * (step / 6.0f));
            _driver->Release();
        });
        // Gives the ball time to fall before the next step.
        Wait(Uniform(_random, 0.3, 1.5));
    }

    void PressAnywhere() {
        const Vec2 extent = Screen::Extent();
        const Vec2 at{extent.x * Uniform(_random, 0, 1), extent.y * Uniform(_random, 0, 1)};
        Act(fmt::format("press at {:.0f}, {:.0f}", at.x, at.y), [&] {
            _driver->Press(at);
            _driver->Wait(Uniform(_random, 0, 1.5));
            _driver->Release();
        });
    }

    void LongFrame() {
        const double seconds = Uniform(_random, 0.1, 3);
        Act(fmt::format("a frame of {:.1f} s", seconds), [&] {
            // One single frame gets the long time, and the usual sixtieth of a second is then put
            // back for the steps that follow.
            _driver->SetFrameSeconds(seconds);
            _driver->Frames();
            _driver->SetFrameSeconds(1.0 / 60);
        });
        _played += seconds;
    }

    Size RandomScreen() {
        static constexpr Size shapes[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {720, 1280}, {960, 540}};
        return shapes[_random() % std::size(shapes)];
    }

    void Wait(double seconds) {
        Remember(fmt::format("wait {:.1f} s", seconds));
        // At 60 frames a second, a wait of 1.5 s is 90 frames; a fraction of a frame is cut off.
        Frames(static_cast<int>(seconds * 60));
    }

    void Frames(int count) {
        // Each frame is a step of its own, so the rules are checked on every frame of a wait. The
        // empty name keeps these frames from pushing the real steps out of the memory.
        for (int frame = 0; frame < count && !Application::IsQuitting(); ++frame)
            Act("", [&] { _driver->Frames(); });
    }

    /// Runs a step, counting the simulated time it took, and checks the rules after it.
    template <class Step> void Act(std::string what, const Step& step) {
        if (!what.empty())
            Remember(std::move(what));
        const double before = Time::Real();
        try {
            step();
        } catch (const std::exception& error) {
            // A step that throws counts as a broken rule, and the monkey plays on.
            Break(fmt::format("the step failed: {}", error.what()));
        }
        _played += Time::Real() - before;
        // Any ball to drop or button to press sets the count back to 0; otherwise the time of this
        // step is added.
        _sinceWayOn = HoldsBall() || !ReachableButtons().empty() ? 0 : _sinceWayOn + (Time::Real() - before);
        if (_sinceWayOn > stuckSeconds) {
            Break(fmt::format("no way on for {:.0f} s in the scene {}", _sinceWayOn, Scenes::ActiveName()));
            // Starting over means a lasting dead end is reported again only after another 90 s,
            // not on every frame.
            _sinceWayOn = 0;
        }
        // Without a `GameManager` there is no count to compare. With one, its own tally must equal
        // the balls found by looking at each of them.
        if (const Ref<Pelko::GameManager> round = Pelko::GameManager::Instance();
            round && round->ballsOnLosePos != BallsOutside())
            Break(fmt::format("the round counts {} balls outside, and {} are", round->ballsOnLosePos, BallsOutside()));
        Check("the step");
    }

    void Check(std::string_view when) {
        // Leaving off the first letter matches both "Exception" and "exception". Other logged
        // errors are taken from the list and dropped, so they break no rule.
        for (const std::string& problem : _problems.Take())
            if (problem.find("xception") != std::string::npos)
                Break(fmt::format("an exception got loose in {}: {}", when, problem));
    }

    void Remember(std::string step) {
        // `Act` calls this before the step runs, so the time shown is when the step began.
        _recent.push_back(fmt::format("{:.1f} s: {}", _played, step));
        if (_recent.size() > stepsRemembered)
            _recent.pop_front();
    }

    void Break(const std::string& rule) {
        // The count goes on past the tenth report, as it is what `Run` returns.
        if (++_broken > reportsShown)
            return;
        fmt::print("broken at {:.1f} simulated s (seed {}): {}\n  after:\n", _played, _options.seed, rule);
        for (const std::string& step : _recent)
            fmt::print("    {}\n", step);
    }

    MonkeyOptions _options;
    Random _random;
    TemporaryFolder _data;
    // Members are destroyed in reverse order: the driver first, then the game, and only then the
    // problems that the game's log sink refers to and the data folder. Keep this order.
    Problems _problems;
    std::optional<app::App> _game;
    std::optional<drive::Driver> _driver;
    std::deque<std::string> _recent;
    // Simulated seconds: `_played` runs on over all launches, while `_sinceWayOn` starts again
    // with each.
    double _played = 0, _sinceWayOn = 0;
    int _launches = 0, _broken = 0;
    long _steps = 0;
};

} // namespace

int RunMonkey(const MonkeyOptions& options) {
    return Monkey(options).Run();
}

} // namespace stress
