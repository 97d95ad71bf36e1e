#pragma once

#include "core/singleton.h"

#include <functional>

namespace Pelko {

/// Moves work onto the main thread. Until a dispatcher exists, everything is queued for its first frame.
class Dispatcher final : public Component, public Singleton<Dispatcher> {
public:
    /// False on every thread before a dispatcher has been created.
    static bool isMainThread();

    /// On the main thread runs the action now; from any other, in the next frame.
    static void InvokeAsync(std::function<void()> action);

    /// Returns once the action has run, or the app is quitting. On the engine's thread it runs at once, dispatcher
    /// or not, since nobody else could run it.
    static void Invoke(std::function<void()> action);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Pelko
