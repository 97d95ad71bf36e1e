/*
 * Opens the SDL window that stands for the phone's screen and turns SDL's events into input and
 * application calls. The constructor picks a video driver, starts it, checks that it can show
 * something and only then creates the window. After that PumpEvents hands queued events to
 * Dispatch, which converts positions to pixels counted from the bottom left.
 */
#include "engine/system/window.h"

#include "engine/system/application.h"
#include "engine/system/log.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float shareOfDesktop = 0.92f;
constexpr Size smallestWindow{180, 320};

Size FitDesktop(Size size) {
    SDL_Rect desktop{};
    // Without known bounds the phone's size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    // A 1080x1920 phone on a usable 1920x1040 gives ratios of about 1.64 and 0.498; the smaller
    // one makes the window 538x957. The cap of 1 keeps a small phone from being enlarged.
    const Vec2 fit = Vec2(desktop.w, desktop.h) * shareOfDesktop / Vec2(size);
    return glm::round(Vec2(size) * std::min({fit.x, fit.y, 1.0f}));
}

// Left to itself, SDL tries one driver after another, and some of them complain aloud on the way.
unsigned VideoOnTheDesktop() {
    // A driver that was asked for, or a Wayland desktop, leaves the choice to SDL.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::getenv("WAYLAND_DISPLAY"))
        return SDL_INIT_VIDEO;
    if (!std::getenv("DISPLAY"))
        throw std::runtime_error("cannot open a window: there is no display (DISPLAY is not set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return SDL_INIT_VIDEO;
}

std::string DisplayAction() {
    const char* display = std::getenv("DISPLAY");
    return display ? fmt::format("open a window on the display {}", display) : "open a window";
}

// With no display SDL falls back on a driver that shows nothing, which only a player who asked for it wants.
void RequireDisplay() {
    // SDL names no driver until the video has started, and a string_view cannot be made from null,
    // so this must run after _video is set up.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw std::runtime_error("cannot open a window: there is no display");
}

} // namespace

// The driver hint is set while the arguments are evaluated, thus before the video starts.
Window::Window(const std::string& title, Size phoneSize) : _video(VideoOnTheDesktop(), DisplayAction()) {
    RequireDisplay();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const Size size = FitDesktop(phoneSize);
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Asking for OpenGL now spares the renderer from closing the window and opening another.
    SDL_Window* accelerated = create(SDL_WINDOW_OPENGL);
    // If there is no OpenGL window, a plain one is tried, and only the failure of both is an
    // error.
    _window = Checked(accelerated ? accelerated : create(0), "open a window");
    SDL_SetWindowMinimumSize(_window.get(), smallestWindow.x, smallestWindow.y);
    // SDL switches text input on by itself on a desktop, but Dispatch uses key presses alone.
    SDL_StopTextInput();
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(_window.get(), &icon.Surface());
}

Size Window::Pixels() const {
    Size size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::PumpEvents(Input& input) {
    // A quick click can be over within one frame. Its release then waits for the next, as a finger's would.
    SDL_Event event;
    // The flags are tested before polling, so that no event is taken from the queue and then lost.
    // They must be cleared between frames, or the queue would stay unread.
    while (!Input::PointerPressed() && !Input::PointerReleased() && SDL_PollEvent(&event))
        Guarded([&] { Dispatch(event, input); });
    // The exchange stores the new state before the call, so each change is told once, even if a
    // handler throws.
    if (const bool paused = IsMinimised(); paused != std::exchange(_isPaused, paused))
        Guarded([&] { Application::Paused()(paused); });
}

void Window::Dispatch(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return Application::LowMemory()();
    case SDL_MOUSEMOTION: return input.MovePointer(MouseToPixel(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Moving first makes a press or release count at its own place. Other buttons than the
        // left do no more than move the pointer.
        input.MovePointer(MouseToPixel(event.button.x, event.button.y));
        if (event.button.button == SDL_BUTTON_LEFT)
            input.SetPointerHeld(event.type == SDL_MOUSEBUTTONDOWN);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        return input.PlaceTouch(static_cast<int>(event.tfinger.fingerId), ToPixel({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP: return input.LiftTouch(static_cast<int>(event.tfinger.fingerId));
    case SDL_KEYDOWN:
        // A key held down counts as a single press.
        if (!event.key.repeat)
            input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
        return;
    }
}

Vec2 Window::ToPixel(Vec2 fractionFromTopLeft) const {
    // SDL counts y from the top: a quarter of the way down a 960-pixel window is 0.75 * 960 = 720
    // from the bottom.
    return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * Vec2(Pixels());
}

Vec2 Window::MouseToPixel(int x, int y) const {
    Size points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // Mouse positions come in window points, which can be coarser than pixels. The half aims at
    // the middle of a point: with 270 points over 540 pixels, x = 0 lands on 1, between its two
    // pixels.
    return ToPixel((Vec2(x, y) + 0.5f) / Vec2(points));
}

} // namespace engine
