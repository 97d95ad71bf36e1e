#pragma once

#include "bench/pile.h"

#include <memory>
#include <vector>

class b2World;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

/// The pile in the game's container on Box2D alone, stepped as the engine steps it.
class BareWorld {
public:
    explicit BareWorld(const Pile& pile);
    ~BareWorld();

    /// Advances as many fixed steps as `seconds` of game time hold.
    void Advance(double seconds);

private:
    std::unique_ptr<b2World> _world;
    double _unsimulated = 0;
};

/// A background, the balls drawn into an overlay and the overlay onto the screen, on SDL alone.
class BareScreen {
public:
    BareScreen(int width, int height);
    ~BareScreen();

    void Draw(const Pile& pile);

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _background = nullptr;
    SDL_Texture* _overlay = nullptr;
    std::vector<SDL_Texture*> _balls;
    int _width, _height;
};

/// Opens and shows a window with a renderer, as a bare SDL program starts; closes it when it goes.
class BareWindow {
public:
    BareWindow(int width, int height);
    ~BareWindow();

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
};

} // namespace bench
