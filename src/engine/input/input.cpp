/*
 * Gathers what is reported between frames into state for the next one, which EndFrame then clears
 * or carries over.
 */
#include "engine/input/input.h"

#include "engine/base/text.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <utility>

namespace engine {

bool Input::KeyPressed(std::string_view key) {
    return std::ranges::any_of(Self()._keys, [&](const std::string& down) { return EqualsIgnoringCase(down, key); });
}

// The window names the keys as SDL does.
bool Input::IsKeyName(std::string_view name) {
    // SDL needs a terminating zero, which a string view need not have.
    return SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

void Input::SetPointerHeld(bool held) {
    // Repeating the same state raises no flag, while a press and a release within one frame leave
    // both set.
    if (held != std::exchange(_held, held))
        (held ? _pressed : _released) = true;
}

void Input::PlaceTouch(int id, Vec2 position) {
    if (const auto known = std::ranges::find(_touches, id, &Touch::id); known != _touches.end())
        known->position = position;
    else
        _touches.push_back({id, position});
}

void Input::LiftTouch(int id) {
    // Only marked here, so that the frame still sees the touch end; EndFrame removes it.
    if (const auto known = std::ranges::find(_touches, id, &Touch::id); known != _touches.end())
        known->phase = TouchPhase::Ended;
}

void Input::EndFrame() {
    _pressed = _released = false;
    _keys.clear();
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches)
        touch.phase = TouchPhase::Held;
}

} // namespace engine
