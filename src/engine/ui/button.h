#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Hears the pointer on any graphic on or under its object that catches it. While held it looks pressed.
class Button final : public Component {
public:
    /// A press and its release, both on this button.
    Signal<> clicked;
    Signal<> pressed;
    /// Follows every press, wherever the pointer is by then.
    Signal<> released;
};

} // namespace engine
