#pragma once

#include "app/app.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

using namespace engine;

/// A step that cannot be taken, such as a tap on an object that is not there.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Stands in for the player and the platform, on a simulated clock. Pointer steps go through the real input path
/// and hit test.
class Driver {
public:
    static constexpr double patienceSeconds = 120;

    explicit Driver(Engine& engine) : _engine(engine) {}

    void Frames(int count = 1);
    void Wait(double realSeconds);
    /// Throws when the condition has not come about within `patienceSeconds`.
    void Until(const std::function<bool()>& condition, std::string_view what = "the condition");
    void UntilScene(std::string_view name);
    void UntilObject(std::string_view nameOrTag);

    void Tap(std::string_view nameOrTag) { Hold(nameOrTag, 0); }
    void Hold(std::string_view nameOrTag, double seconds);

    /// Each takes one frame.
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release();
    void Touches(int count);
    void Key(std::string name);
    /// Waits for the spawner to hold a ball, presses below it, drags it to world x and releases.
    void Drop(float worldX);
    /// Puts a dropped ball of that number at a world point.
    void PutBall(int number, Vec2 worldPoint);
    void Resize(Size pixels);

    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    void LowMemory();
    /// The app goes to the background, and comes back with no frame between.
    void Pause();
    Bitmap Screenshot() { return _engine.Capture(); }

    /// The active object of that name or else that tag, if any.
    static Ref<Object> Find(std::string_view nameOrTag);
    /// Where an object's middle is on the screen.
    static Vec2 CentreOf(const Object& object);
    static std::vector<std::string> VisibleTexts();
    static Json State();
    /// The round's score, 0 outside a round.
    static int Score();

private:
    Engine& _engine;
    double _frameSeconds = 1.0 / 60;
};

} // namespace drive
