/*
 * Ties SDL's C handles and subsystems to C++ lifetimes: each deleter overload calls the SDL
 * function that frees its type, and failures become exceptions that carry SDL's own message.
 */
#include "engine/render/sdl.h"

#include <SDL.h>
#include <fmt/core.h>

namespace engine {

void SdlDeleter::operator()(SDL_PixelFormat* format) const {
    SDL_FreeFormat(format);
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

Sdl<SDL_Surface> NewSurface(Size size) {
    return Checked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888), "make a picture");
}

SdlSubsystem::SdlSubsystem(unsigned flags, std::string_view action) : _flags(flags) {
    if (SDL_InitSubSystem(flags) != 0)
        ThrowSdlError(action);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(_flags);
    // SDL counts the starts of each subsystem, so the line above leaves running what another
    // holder still uses; SDL itself ends only once none is left.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace engine
