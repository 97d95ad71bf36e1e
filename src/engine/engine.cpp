#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <thread>
#include <utility>

namespace engine {
namespace {

// From this size on a block is the system's own, and goes back to it when freed.
constexpr int largeBlockBytes = 1 << 20;
// Less free memory than this at the top of the heap stays for the next frames, as much as the allocator's own
// threshold would come to, so that a frame that frees some does not hand it back only to ask for it again.
constexpr int keptTopBytes = 64 << 20;

} // namespace

Engine::Engine(const EngineConfig& config)
    : _log(config.logSink), _application(config.app, config.device), _time(config.simulatedStart), _random(config.seed),
      _screen(config.screen), _preferences(config.app.dataFolder / "prefs.json") {
    // The worker pool rasterises pictures that the main thread frees once they are on the renderer. At the allocator's
    // own threshold, which rises with the largest block freed, their memory would stay with the pool's threads for the
    // rest of the run.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, keptTopBytes);
}

Engine::~Engine() {
    Quit();
    _background.Stop();
    _scenes.DestroyAll();
    _scheduler.DropAll();
    _scenes.FreeDestroyed();
    Preferences::Save();
}

void Engine::OpenWindow(const Sprite& icon) {
    _window.emplace(Application::Facts().productName, Screen::Pixels());
    _window->SetIcon(icon.Rasterise(Size(128)));
    _painter.emplace(_window->Native());
    _scenes.EnablePreparations();
    _audio.OpenSoundCard();
    Resize(_window->Pixels());
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now(), due = previous;
    while (!Application::IsQuitting()) {
        const Clock::time_point now = Clock::now();
        RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        // A late frame is not made up for with a burst of short ones.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::RunFrame(double realSeconds) {
    // As an app opens on its first scene: the one asked for before the first frame is there when that frame begins.
    if (Time::Frame() == 0)
        _scenes.ChangeScene();
    _time.BeginFrame(realSeconds);
    if (_window)
        ReadWindow();
    _ui.DispatchPointer();
    _physics.Advance(Time::Delta());
    _scenes.RunStarts();
    _scenes.RunUpdates();
    _scheduler.Resume(Phase::AfterUpdates);
    // What this frame has made is never drawn before its start.
    _scenes.RunStarts();
    _ui.ApplyLayouts();
    _audio.Update();
    if (_window && !_window->IsMinimised()) {
        Draw(nullptr);
        _painter->Present();
    }
    // Once the frame is on the screen, so that a picture made ready early never holds it back.
    if (_painter) {
        Sprite::UploadPrepared(*_painter);
        RenderTexture::ClaimPrepared(*_painter);
    }
    FinishFrame();
}

void Engine::FinishFrame() {
    _scheduler.Resume(Phase::EndOfFrame);
    _scenes.DestroyDoomed();
    // Whoever awaits the load goes on before anything in the new scene starts.
    if (_scenes.ChangeScene())
        _scheduler.Resume(Phase::AfterUpdates);
    _scheduler.DropAbandoned();
    _scenes.FreeDestroyed();
    _input.EndFrame();
    _preferences.SaveChanges();
}

void Engine::ReadWindow() {
    _window->PumpEvents(_input);
    _window->KeepScreenAwake(Screen::SleepTimeout() == Screen::neverSleep);
    Resize(_window->Pixels());
}

void Engine::Resize(Size pixels) {
    if (pixels == Screen::Pixels())
        return;
    _screen.Resize(pixels);
    Resources::Unloading()();
    _ui.ApplyLayouts();
}

void Engine::Draw(RenderTexture* screen) {
    _physics.Interpolate();
    _worldView.Draw(*_painter, screen);
    _ui.Draw(*_painter);
}

Bitmap Engine::Capture() {
    if (!_painter) {
        _painter.emplace();
        _scenes.EnablePreparations();
    }
    _ui.ApplyLayouts();
    RenderTexture screen({Screen::Pixels()});
    Draw(&screen);
    Bitmap picture = _painter->ReadTarget();
    _painter->SetTarget(nullptr);
    return picture;
}

void Engine::Quit() {
    if (std::exchange(_hasQuit, true))
        return;
    Application::Quit();
    Application::Quitting().ForEach([](const Action& listener) { Guarded(listener); });
}

} // namespace engine
