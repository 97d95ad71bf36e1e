/*
 * Plays the game from outside by changing the input device and then running frames in which the
 * engine sees the change. The waiting, pointer and key steps advance time through Frames, which
 * also turns a failure recorded by the application into an exception. Until and Wait repeat it
 * until a condition or a time is reached, and the larger steps, such as Hold and Drop, are built
 * from these and from Press, MoveTo and Release. State runs no frame: it gathers the scene, the
 * balls, the texts and both preference stores as the last step left them.
 */
#include "drive/driver.h"

#include "core/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/ball.h"
#include "game/ball_spawner.h"
#include "game/game_manager.h"
#include "game/stay_inside.h"

#include <cmath>
#include <set>

namespace drive {
namespace {

// Climbs the parents, because a zero scale or a fully faded group on any ancestor hides the object
// as well.
bool IsVisible(const Object& object) {
    const CanvasGroup* group = object.Peek<CanvasGroup>();
    const bool isShown = object.scale.x != 0 && object.scale.y != 0 && (!group || group->alpha > 0);
    return isShown && (!object.Parent() || IsVisible(*object.Parent()));
}

std::set<std::string> ActiveNamesAndTags() {
    std::set<std::string> names;
    Scenes::Visit([&](const Object& object) {
        if (object.IsActive())
            names.insert({object.name, object.tag});
    });
    // An object without a tag adds an empty string, which names nothing.
    names.erase("");
    return names;
}

Json EnginePreferences() {
    Json json = Json::object();
    for (const auto& [key, entry] : Preferences::All())
        json[key] = ToJson(std::visit([](const auto& value) { return Value(value); }, entry));
    return json;
}

// Starts from the stored value's text and tries each holder type in turn; the one that matches
// replaces the text with its typed value. A type outside the list therefore stays text.
template <class... Holders> Value NativeValue(const Ostrel::IValue& stored) {
    Value value = stored.ToString();
    const auto take = [&](const auto* holder) {
        if (holder)
            value = holder->value;
    };
    (take(dynamic_cast<const Holders*>(&stored)), ...);
    return value;
}

Json FrameworkStore() {
    using namespace Ostrel;
    Json json = Json::object();
    for (const auto& [key, stored] : PlayerPrefs::All())
        json[key] = ToJson(NativeValue<Int32Value, Int64Value, SingleValue, BooleanValue>(*stored));
    return json;
}

// Leaves out balls already marked for destruction and those without a simulated body. A remaining
// ball's thisBallNo must start with a number, as stoi throws otherwise.
Json BallsInPlay() {
    Json balls = Json::array();
    for (const Ref<Pelko::Ball>& ball : Scenes::FindAll<Pelko::Ball>()) {
        const Ref<Body> body = ball->Owner().Get<Body>();
        if (!ball->willDestroy && body && body->IsSimulated()) {
            const Vec2 at = ball->Owner().WorldPosition();
            balls.push_back({{"number", std::stoi(ball->thisBallNo)}, {"x", at.x}, {"y", at.y}});
        }
    }
    return balls;
}

Pelko::BallSpawner& Spawner() {
    const Ref<Pelko::BallSpawner> spawner = Scenes::FindFirst<Pelko::BallSpawner>();
    if (!spawner)
        throw DriveError("there is no spawner in this scene");
    return *spawner;
}

} // namespace

// Ends early once the application is quitting. The failure is looked at after the loop, so it is
// reported even when no frame ran.
void Driver::Frames(int count) {
    for (; count > 0 && !Application::IsQuitting(); --count)
        _engine.RunFrame(_frameSeconds);
    if (Application::Failure())
        throw DataError(*Application::Failure());
}

void Driver::Wait(double realSeconds) {
    // Frames of no length would never reach the due time, and the loop below would not end.
    if (realSeconds > 0 && _frameSeconds == 0)
        throw DriveError("no time passes in frames of 0 ms");
    // The small slack absorbs rounding in the summed frame times: 0.1 s at 1/60 s is six frames,
    // and a sum a hair short would otherwise cost a seventh. With 0 seconds no frame runs at all.
    const double due = Time::Real() + realSeconds - 1e-6;
    while (Time::Real() < due && !Application::IsQuitting())
        Frames();
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what) {
    // Frames of no length are counted as 1/60 s, so that the patience still runs out, after about
    // 7200 frames.
    const double step = _frameSeconds > 0 ? _frameSeconds : 1.0 / 60;
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += step) {
        if (waited >= patienceSeconds || Application::IsQuitting())
            throw DriveError(fmt::format("{} did not come within {} s", what, patienceSeconds));
        Frames();
    }
}

// Each runs one frame more, in which what has just appeared starts and is laid out.

void Driver::UntilScene(std::string_view name) {
    Until([&] { return Scenes::ActiveName() == name; }, fmt::format("the scene {}", name));
    Frames();
}

void Driver::UntilObject(std::string_view nameOrTag) {
    Until([&] { return static_cast<bool>(Find(nameOrTag)); }, fmt::format("the object {}", nameOrTag));
    Frames();
}

// Presses at the object's centre, waits, then lets go: with 0 seconds that is one frame pressed
// and one released. The reference is tested again after the wait, since the object may be gone by
// then; the pointer is released either way.
void Driver::Hold(std::string_view nameOrTag, double seconds) {
    const Ref<Object> target = Find(nameOrTag);
    if (!target)
        throw DriveError(fmt::format("there is no active object {}", nameOrTag));
    Press(CentreOf(*target));
    Wait(seconds);
    // Like a finger, it stays on a button that is still sliding in.
    if (target)
        _engine.InputDevice().MovePointer(CentreOf(*target));
    Release();
}

void Driver::Press(Vec2 pixel) {
    // Set before the move, so that the frame run by MoveTo sees the press and its place together.
    _engine.InputDevice().SetPointerHeld(true);
    MoveTo(pixel);
}

void Driver::MoveTo(Vec2 pixel) {
    _engine.InputDevice().MovePointer(pixel);
    Frames();
}

void Driver::Release() {
    _engine.InputDevice().SetPointerHeld(false);
    Frames();
}

void Driver::Touches(int count) {
    Input& input = _engine.InputDevice();
    const auto placeOf = [](int finger) {
        return Screen::Extent() * Vec2(0.5f + 0.04f * static_cast<float>(finger), 0.5f);
    };
    // Finger numbers below the count are placed and the others are lifted. The places run
    // rightward from the middle: finger 2 is at 0.58 of the width.
    for (int finger = 0; finger < std::max(count, static_cast<int>(Input::Touches().size())); ++finger)
        finger < count ? input.PlaceTouch(finger, placeOf(finger)) : input.LiftTouch(finger);
    // The pointer follows finger 0, and this call runs the step's single frame.
    count > 0 ? Press(placeOf(0)) : Release();
}

void Driver::Key(std::string name) {
    _engine.InputDevice().PressKey(std::move(name));
    Frames();
}

void Driver::Drop(float worldX) {
    // Outside a round this fails at once instead of waiting, because Spawner throws when the scene
    // has none.
    Until([] { return Spawner().ballOnSpawner; }, "a ball on the spawner");
    const Ref<Object> spawner = Spawner().Owner();
    const Camera& camera = *Camera::Main();
    const auto below = [&](float x) {
        const Vec2 onScreen = camera.WorldToScreen({x, spawner->WorldPosition().y});
        return Vec2(onScreen.x, onScreen.y - Screen::Extent().y * 0.1f);
    };
    // The press lands straight below the spawner, a tenth of the screen's height down, and the
    // sideways movement is left to the drag.
    Press(below(spawner->WorldPosition().x));
    // Drags toward the point until the spawner is there, or as near as its limits let it come.
    constexpr int mostFrames = 120;
    for (int frame = 0; frame < mostFrames; ++frame) {
        const auto* bounds = spawner->Peek<Pelko::StayInside>();
        // Without the clamp, a target beyond the limits would use up all 120 frames: with a right
        // limit of 2.5 and a worldX of 3, the drag ends near 2.5. When the frames run out, the
        // ball is released wherever the spawner is.
        const float reachable = bounds ? std::clamp(worldX, bounds->positionx2, bounds->positionx1) : worldX;
        if (std::abs(spawner->WorldPosition().x - reachable) < 0.01f)
            break;
        MoveTo(below(worldX));
    }
    Release();
}

// Goes past the spawner: the template is looked up by the number as its name, posed while it is
// being made, and set falling before the frame runs.
void Driver::PutBall(int number, Vec2 worldPoint) {
    const Ref<Template> ball = Resources::Load<Template>(std::to_string(number));
    if (!ball || !Scenes::FindFirst<Pelko::GameManager>())
        throw DriveError(fmt::format("there is no ball {} to put here", number));
    Object& made = ball->Instantiate(nullptr, [&](Object& object) { object.SetWorldPose(worldPoint, 0); });
    made.Get<Pelko::Ball>()->StartFall();
    Frames();
}

void Driver::Resize(Size pixels) {
    _engine.Resize(pixels);
    Frames();
}

void Driver::LowMemory() {
    Guarded(Application::LowMemory());
}

void Driver::Pause() {
    for (const bool paused : {true, false})
        Guarded([&] { Application::Paused()(paused); });
}

Ref<Object> Driver::Find(std::string_view nameOrTag) {
    const Ref<Object> named = Scenes::Find(nameOrTag);
    return named ? named : Scenes::FindWithTag(nameOrTag);
}

Vec2 Driver::CentreOf(const Object& object) {
    // A rectangle's world pose is already in screen pixels, so only objects without one go through
    // the camera.
    if (const Ref<RectTransform> rect = object.GetRect())
        return object.WorldPose().Apply(rect->Bounds().Centre());
    if (!Camera::Main())
        throw DriveError(fmt::format("{} is not on the screen", object.name));
    return Camera::Main()->WorldToScreen(object.WorldPosition());
}

// Stricter than the active names in State: an active label that is faded out or scaled to nothing
// is left out.
std::vector<std::string> Driver::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : Scenes::FindAll<Text>())
        if (label->IsLive() && !label->text.empty() && IsVisible(label->Owner()))
            texts.push_back(TextLayout::Plain(label->text));
    return texts;
}

int Driver::Score() {
    const Ref<Pelko::GameManager>& round = Pelko::GameManager::Instance();
    return round ? round->score : 0;
}

Json Driver::State() {
    return {{"scene", Scenes::ActiveName()}, {"timeScale", Time::Scale()},     {"score", Score()},
            {"balls", BallsInPlay()},        {"active", ActiveNamesAndTags()}, {"texts", VisibleTexts()},
            {"prefs", EnginePreferences()},  {"store", FrameworkStore()}};
}

} // namespace drive
