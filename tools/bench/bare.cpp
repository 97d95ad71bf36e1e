/*
 * Builds the floor that the game's benchmarks are measured against: the same pile simulated on
 * Box2D alone, and a comparable frame drawn on SDL alone. The world turns a pile into bodies once
 * and then advances in fixed steps, while the screen draws the pile's given positions and never
 * touches the world. Both read sizes and container bounds from the pile's own types, so the two
 * sides stay comparable. SDL failures surface as exceptions that carry SDL's error text.
 */
#include "bench/bare.h"

#include "engine/physics/physics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <box2d/box2d.h>
#include <numbers>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The solver as the engine runs it, so that the two piles differ only by what the game adds.
using engine::Physics;
constexpr float cameraHalfHeight = 6.4f;
// As the game's balls and container are made, and as a dropped ball falls.
constexpr float friction = 0.25f, restitution = 0.1f, fallingDamping = 0.8f;
constexpr float wallThickness = 1, wallHeight = 40;

// Takes a corner and a full size, whereas SetAsBox wants half sizes and a centre. The body stands
// at the origin, so these are world coordinates. CreateFixture copies the shape, which may
// therefore live on the stack.
void AddWall(b2Body& ground, b2Vec2 lowerLeft, b2Vec2 size) {
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2, lowerLeft + 0.5f * size, 0);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = friction;
    fixture.restitution = restitution;
    ground.CreateFixture(&fixture);
}

// Hands a good pointer straight through, so that it can wrap a call in an initialiser; a null one
// throws.
template <class T> T* Checked(T* handle, const char* what) {
    if (!handle)
        throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
    return handle;
}

// Rasterises at the size asked for, so the picture needs no scaling when drawn at that size. The
// caller owns the texture.
SDL_Texture* LoadSvg(SDL_Renderer& renderer, const std::string& name, int width, int height) {
    const std::string path = std::string(SOURCE_FOLDER) + "/assets/sprites/" + name + ".svg";
    SDL_RWops* file = Checked(SDL_RWFromFile(path.c_str(), "rb"), "open a picture");
    SDL_Surface* surface = Checked(IMG_LoadSizedSVG_RW(file, width, height), "read a picture");
    // The loader leaves the stream open, so it is closed here; the surface can go once the texture
    // holds its pixels.
    SDL_RWclose(file);
    SDL_Texture* texture = Checked(SDL_CreateTextureFromSurface(&renderer, surface), "upload a picture");
    SDL_FreeSurface(surface);
    return texture;
}

SDL_Renderer* NewRenderer(SDL_Window& window) {
    // An SDL_HINT_RENDER_VSYNC hint overrides the vsync flag, which is how frames can be timed
    // unpaced. If no accelerated renderer is to be had, the software one is tried before giving
    // up.
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(
            &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC))
        return accelerated;
    return Checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "draw in the window");
}

} // namespace

BareWorld::BareWorld(const Pile& pile) : _world(std::make_unique<b2World>(b2Vec2(0, -Physics::gravity))) {
    b2BodyDef groundDef;
    b2Body& ground = *_world->CreateBody(&groundDef);
    // The walls lie outside the play area, with inner faces at -wallX and wallX and the floor's
    // top at floorY. The side walls start as low as the floor does, so the corners have no gap,
    // and end at floorY + 40.
    const float outside = Pile::wallX + wallThickness, below = Pile::floorY - wallThickness;
    AddWall(ground, {-outside, below}, {2 * outside, wallThickness});
    AddWall(ground, {-outside, below}, {wallThickness, wallHeight + wallThickness});
    AddWall(ground, {Pile::wallX, below}, {wallThickness, wallHeight + wallThickness});
    for (const Pile::Ball& ball : pile.balls) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {ball.x, ball.y};
        def.angularDamping = fallingDamping;
        b2CircleShape circle;
        circle.m_radius = ball.radius;
        // The density below times the area pi * r * r leaves a mass equal to the radius: for 0.5,
        // about 0.637 * 0.785 = 0.5.
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // Mass in proportion to the radius.
        fixture.density = 1 / (std::numbers::pi_v<float> * ball.radius);
        fixture.friction = friction;
        fixture.restitution = restitution;
        b2Body& body = *_world->CreateBody(&def);
        body.CreateFixture(&fixture);
        // Must follow CreateFixture, which gives the body its rotational inertia; before that the
        // impulse would not turn it.
        body.ApplyAngularImpulse(ball.spin, true);
    }
}

// Defined here because the header only declares b2World, and unique_ptr needs the whole type to
// delete it.
BareWorld::~BareWorld() = default;

void BareWorld::Advance(double seconds) {
    // What is left of a step is kept for the next call: with steps of 0.02 s, 0.05 s runs two and
    // carries 0.01.
    for (_unsimulated += seconds; _unsimulated >= Physics::stepSeconds; _unsimulated -= Physics::stepSeconds)
        _world->Step(Physics::stepSeconds, Physics::velocityIterations, Physics::positionIterations);
}

// The header declares the window before the renderer, and members are initialised in that order,
// so the renderer can use it here.
BareScreen::BareScreen(int width, int height)
    : _window(Checked(SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0),
                      "open a window")),
      _renderer(NewRenderer(*_window)), _width(width), _height(height) {
    _background = LoadSvg(*_renderer, "backgrounds/1", width, height);
    _overlay = Checked(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
                       "make an overlay");
    // Without blending, the overlay's empty pixels would cover the background.
    SDL_SetTextureBlendMode(_overlay, SDL_BLENDMODE_BLEND);
    const float pixelsPerUnit = height / (2 * cameraHalfHeight);
    for (int rank = 0; rank < 11; ++rank) {
        // Rounded to whole pixels. A height of 960 gives 75 pixels a unit, so a radius of 0.5
        // makes a picture 75 wide.
        const int side = static_cast<int>(2 * ballRadii[rank] * pixelsPerUnit + 0.5f);
        // Ranks 0 to 10 give 2, 4 and so on up to 2048. Each rank adds two textures, at 2 * rank
        // and 2 * rank + 1, the order in which Draw indexes them.
        const std::string number = std::to_string(2 << rank);
        _balls.push_back(LoadSvg(*_renderer, "balls/" + number + "_idle", side, side));
        _balls.push_back(LoadSvg(*_renderer, "balls/" + number + "_number", side, side));
    }
}

BareScreen::~BareScreen() {
    // Textures belong to the renderer and the renderer to the window, so they go in that order.
    for (SDL_Texture* texture : _balls)
        SDL_DestroyTexture(texture);
    SDL_DestroyTexture(_overlay);
    SDL_DestroyTexture(_background);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

void BareScreen::Draw(const Pile& pile) {
    const float pixelsPerUnit = _height / (2 * cameraHalfHeight);
    SDL_SetRenderTarget(_renderer, _overlay);
    // Clears to full transparency, so that the background shows between the balls.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    for (const Pile::Ball& ball : pile.balls) {
        const float side = 2 * ball.radius * pixelsPerUnit;
        // The world's y points up from the centre and the screen's down from the top, hence the
        // minus. At 540 x 960, a ball at (1, 2) of radius 0.5 has its corner at (307.5, 292.5).
        const SDL_FRect where{_width / 2.0f + (ball.x - ball.radius) * pixelsPerUnit,
                              _height / 2.0f - (ball.y + ball.radius) * pixelsPerUnit, side, side};
        for (int layer = 0; layer < 2; ++layer)
            SDL_RenderCopyExF(_renderer, _balls[2 * ball.rank + layer], nullptr, &where, 0, nullptr, SDL_FLIP_NONE);
    }
    // Back to the window itself; otherwise the copies below would go into the overlay.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _background, nullptr, nullptr);
    SDL_RenderCopy(_renderer, _overlay, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

BareWindow::BareWindow(int width, int height)
    : _window(Checked(
          SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_SHOWN),
          "open a window")),
      _renderer(NewRenderer(*_window)) {
    // A first frame is presented before the constructor returns, so a launch timed around it
    // includes that frame.
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
}

BareWindow::~BareWindow() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

} // namespace bench
