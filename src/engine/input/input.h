#pragma once

#include "engine/base/geometry.h"
#include "engine/base/subsystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Held, Ended };

struct Touch {
    int id = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The state of the pointer, the touches and the keys in this frame. The pointer is the left mouse button, or the
/// first touch; positions are screen pixels.
class Input : public Subsystem<Input> {
public:
    static Vec2 PointerPosition() { return Self()._pointer; }
    static bool PointerHeld() { return Self()._held; }
    /// True only in the frame in which it happened.
    static bool PointerPressed() { return Self()._pressed; }
    static bool PointerReleased() { return Self()._released; }

    static const std::vector<Touch>& Touches() { return Self()._touches; }

    /// Keys go by their names, such as "P" or "Escape", in any letter case.
    static bool KeyPressed(std::string_view key);
    /// Whether a key of the keyboard goes by this name.
    static bool IsKeyName(std::string_view name);

    // What the window or the driver reports between frames.
    void MovePointer(Vec2 position) { _pointer = position; }
    void SetPointerHeld(bool held);
    void PlaceTouch(int id, Vec2 position);
    void LiftTouch(int id);
    void PressKey(std::string key) { _keys.push_back(std::move(key)); }

    void EndFrame();

private:
    Vec2 _pointer{0};
    bool _held = false;
    bool _pressed = false;
    bool _released = false;
    std::vector<Touch> _touches;
    std::vector<std::string> _keys;
};

} // namespace engine
