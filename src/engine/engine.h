#pragma once

#include "engine/assets/resources.h"
#include "engine/async/background.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/world_view.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/quality.h"
#include "engine/system/random.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/system/window.h"
#include "engine/ui/user_interface.h"

#include <cstdint>
#include <optional>

namespace engine {

struct EngineConfig {
    AppFacts app;
    DeviceFacts device;
    ScreenFacts screen;
    std::uint32_t seed = 0;
    /// With a start date the clock is simulated: a run is deterministic and nothing sleeps.
    std::optional<DateTime> simulatedStart;
    Log::Sink logSink;
};

/// Owns everything of one launch. Only one lives at a time, and it leaves nothing behind for the next.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();

    /// Opens the window and the sound card; call it before the first frame. Without them frames draw nothing,
    /// and only `Capture` does.
    void OpenWindow(const Sprite& icon);

    /// Runs frames on the real clock, sleeping between them, until the app quits.
    void Run();
    void RunFrame(double realSeconds);

    /// Raises the quit notice, once. The destructor does it for whoever has not.
    void Quit();

    /// Draws the screen as it is now. Without a window, the first capture makes the renderer that frames then put
    /// prepared pictures on, as they would for a window.
    Bitmap Capture();

    /// For whatever stands in for the window.
    Input& InputDevice() { return _input; }
    /// The window's renderer, or that of the first capture; none before either.
    Painter* Renderer() { return _painter ? &*_painter : nullptr; }
    void Resize(Size pixels);

private:
    struct RunLocalsReset {
        ~RunLocalsReset() { RunLocalBase::ResetAll(); }
    };

    void ReadWindow();
    void Draw(RenderTexture* screen);
    void FinishFrame();

    // The order is that of need: each outlives those below it.
    Log _log;
    Application _application;
    Time _time;
    Random _random;
    Screen _screen;
    Quality _quality;
    Input _input;
    Preferences _preferences;
    std::optional<Window> _window;
    std::optional<Painter> _painter;
    Audio _audio;
    Physics _physics;
    Resources _resources;
    Scheduler _scheduler;
    Scenes _scenes;
    UserInterface _ui;
    WorldView _worldView;
    Background _background;
    RunLocalsReset _runLocals;
    bool _hasQuit = false;
};

} // namespace engine
