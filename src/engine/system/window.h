#pragma once

#include "engine/input/input.h"
#include "engine/render/bitmap.h"

#include <optional>
#include <string>

union SDL_Event;

namespace engine {

/// The desktop window that plays the phone.
class Window {
public:
    /// Opens at the phone's size, or as much smaller as the desktop needs. Throws when there is no display.
    Window(const std::string& title, Size phoneSize);

    SDL_Window& Native() const { return *_window; }
    void SetIcon(const Bitmap& icon);
    Size Pixels() const;
    bool IsMinimised() const;
    void KeepScreenAwake(bool awake);

    /// Hands the desktop's events to the input and the application. SIGINT and SIGTERM arrive here as a quit.
    void PumpEvents(Input& input);

private:
    void Dispatch(const SDL_Event& event, Input& input);
    Vec2 ToPixel(Vec2 fractionFromTopLeft) const;
    Vec2 MouseToPixel(int x, int y) const;

    SdlSubsystem _video;
    Sdl<SDL_Window> _window;
    bool _isPaused = false;
};

} // namespace engine
