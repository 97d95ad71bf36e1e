#pragma once

#include "engine/base/errors.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

#include <memory>
#include <string_view>

struct SDL_PixelFormat;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct SdlDeleter {
    void operator()(SDL_PixelFormat* format) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T> using Sdl = std::unique_ptr<T, SdlDeleter>;

/// Throws "cannot <action>: <what SDL says>".
[[noreturn]] void ThrowSdlError(std::string_view action);

template <class T> Sdl<T> Checked(T* handle, std::string_view action) {
    if (!handle)
        ThrowSdlError(action);
    return Sdl<T>(handle);
}

/// A 32-bit ARGB surface, fully transparent.
Sdl<SDL_Surface> NewSurface(Size size);

/// Keeps some of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
public:
    SdlSubsystem(unsigned flags, std::string_view action);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    unsigned _flags;
};

} // namespace engine
