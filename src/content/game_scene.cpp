/*
 * Builds the round's scene and the templates it spawns from, wiring components to one another by
 * reference. RegisterGame has to run first, because BuildGameScene loads the balls and the smoke
 * by their registered names. PrepareGameScene works out the pixel sizes of the first frame's
 * pictures from the same constants that the builders use, so a size written afresh in only one of
 * the two makes the prepared picture miss the drawn one. World sizes are in units, with the
 * playfield centred on x = 0; the HUD's are in canvas units.
 */
#include "content/content.h"
#include "content/game_content.h"
#include "content/widgets.h"
#include "engine/assets/addressables.h"
#include "engine/base/curve.h"
#include "engine/system/random.h"
#include "engine/system/screen.h"
#include "game/audio_manager.h"
#include "game/ball.h"
#include "game/ball_spawner.h"
#include "game/balls_to_rt.h"
#include "game/canvas_ui_manager.h"
#include "game/drag_move.h"
#include "game/game_manager.h"
#include "game/playfield.h"
#include "game/plus_manager.h"
#include "game/round_result.h"
#include "game/stay_inside.h"
#include "ui/sound.h"

#include <array>

namespace content {
namespace {

// The playfield, in world units.
constexpr float innerWall = 3.25f, floorY = -5.0f, safeZoneTop = 2.8f, spawnerY = 3.8f;
// Smallest first, in step with PlusManager::numbers: index i gives a ball its size here and its
// name there. A radius added without a number makes Number throw.
constexpr std::array<float, 11> radii = {0.26f, 0.35f, 0.47f, 0.57f, 0.62f, 0.70f, 0.78f, 0.87f, 0.96f, 1.06f, 1.17f};
// The balls' layer, which the balls camera draws into the overlay.
constexpr int frontLayer = 8;
// The container's picture: the inside of its walls spans this many of its pixels, whose floor lies this low.
constexpr float containerInnerPixels = 476, containerFloorPixel = 601;
constexpr Vec2 containerPixels{540, 630};
// 476 pixels over the 6.5 units between the walls give about 73.2 pixels per unit, so the whole
// 540 by 630 picture measures about 7.37 by 8.60 units.
constexpr float containerPixelsPerUnit = containerInnerPixels / (2 * innerWall);
// From 3.8 down to -5, which is 8.8 units.
constexpr float guideLength = spawnerY - floorY;
constexpr Vec2 dropperSize{1.3f, 0.65f}, guideSize{0.11f, guideLength};
// The spawner offers the five smallest balls.
constexpr std::size_t offeredBalls = 5;
// The HUD's round buttons, the next ball's preview and the best score's crown, in canvas units.
constexpr Vec2 hudButton{58, 58}, previewSize{46, 46}, crownSize{26, 26};
/// The scaler of the HUD's canvas, at which its pictures and texts are prepared.
const CanvasScaler hudScaler;

/// A bold text of the HUD, in its rectangle, as the round's first frame lays it out.
struct HudText {
    // Only a view: the constants below point at string literals, which last for the whole run. A
    // temporary string would not do here.
    std::string_view text;
    Vec2 box;
    float fontSize;
};
constexpr HudText nextCaption{"Next", {90, 22}, 16}, scoreValue{"0", {220, 56}, 48}, bestValue{"0", {90, 26}, 22};

namespace Order {
// Higher values are drawn in front: smoke passes behind the balls' faces, a number lies on its
// face, and the sparkle covers both.
inline constexpr int background = -100, container = -10, guide = -5, dropper = -4, smoke = -1, face = 0, number = 1,
                     sparkle = 5;
}

constexpr float Radius(std::size_t index) {
    return radii.at(index);
}

std::string Number(std::size_t index) {
    // The bounds check throws for an index past the last number, instead of naming a picture that
    // does not exist.
    return std::string(PlusManager::numbers.at(index));
}

std::string BallFace(std::size_t index, std::string_view mood) {
    return fmt::format("balls/{}_{}", Number(index), mood);
}

std::string BackgroundSprite(int picture) {
    return fmt::format("backgrounds/{}", picture);
}

SpriteRenderer& Drawing(Object& object, std::string_view sprite, Vec2 size, int order) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Load(sprite);
    renderer.size = size;
    renderer.order = order;
    return renderer;
}

// The index alone decides a ball's size, number and pictures. Its number is written both to the
// object's tag and to the Ball component, and the two must agree.
void BuildBall(Object& root, std::size_t index) {
    const std::string number = Number(index);
    const float radius = Radius(index);
    root.tag = number;
    root.layer = frontLayer;

    auto& body = root.Add<Body>();
    body.shapes = {Circle{radius}};
    // Mass follows the radius and not the area, so the largest ball weighs 4.5 times the smallest
    // (1.17 to 0.26); by area it would be about 20 times, and big balls would shove small ones far
    // harder.
    body.mass = radius;
    body.friction = 0.25f;
    body.restitution = 0.1f;

    auto& ball = root.Add<Ball>();
    ball.thisBallNo = number;
    const auto face = [&](std::string_view mood) { return Sprite::Load(BallFace(index, mood)); };
    ball.idleImage = face("idle");
    ball.fallImage = face("fall");
    ball.eyesClosedImage = face("closed");
    ball.ballImage = Drawing(root, BallFace(index, "idle"), Vec2(2 * radius), Order::face);
    // A gentle spin, alike for every size: the impulse grows with the moment of inertia.
    const float inertia = 0.5f * body.mass * radius * radius;
    // Divided by the inertia, the range is 0.6 to 1.0 for every ball. For the smallest, the
    // inertia is about 0.0088 and the limits are about 0.0053 and 0.0088.
    ball.minTorque = 0.6f * inertia;
    ball.maxTorque = 1.0f * inertia;

    // The number is a picture of its own, so that a mirrored face never mirrors it.
    Object& label = root.AddChild("Number");
    // Without this the balls' camera would not draw the number together with its face, and the
    // main camera would draw it instead.
    label.layer = frontLayer;
    Drawing(label, BallFace(index, "number"), Vec2(2 * radius), Order::number);
}

void BuildSmoke(Object& root) {
    root.layer = frontLayer;
    constexpr int puffs = 7;
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < puffs; ++i) {
        Object& puff = root.AddChild("Puff");
        puff.layer = frontLayer;
        // The rotation is also the puff's direction of flight, which the animation reads back.
        // Seven puffs stand 360 / 7, or about 51.4, degrees apart.
        puff.rotation = 360.0f * static_cast<float>(i) / puffs;
        renderers.push_back(&Drawing(puff, "game/puff", Vec2(0.42f), Order::smoke));
    }
    Object& sparkle = root.AddChild("Sparkle");
    sparkle.layer = frontLayer;
    auto& shine = Drawing(sparkle, "game/sparkle", Vec2(0.5f), Order::sparkle);

    auto& animator = root.Add<Animator>();
    // The vector is captured by value because it is local to this builder. The renderers that it
    // points to, and the sparkle's, belong to children of the animated root.
    animator.states = {{.name = "Puff", .seconds = 0.5f, .pose = [renderers, &shine](float t) {
                            const float out = Ease::Out(t);
                            for (std::size_t i = 0; i < renderers.size(); ++i) {
                                Object& puff = renderers[i]->Owner();
                                const float angle = glm::radians(puff.rotation);
                                // Over the half second each puff moves from 0.2 to 0.8 units from
                                // the centre, grows from 0.5 to 1.2 of its size and fades evenly.
                                puff.SetLocalPosition(Vec2(std::cos(angle), std::sin(angle)) * (0.2f + 0.6f * out));
                                puff.scale = Vec2(0.5f + 0.7f * out);
                                renderers[i]->color = Color::White().WithAlpha(1 - t);
                            }
                            // Doubling t ends the growth at half time: the scale runs from 0.4
                            // past its goal and settles at 1.6, where the minimum holds it while
                            // the fade goes on.
                            shine.Owner().scale = Vec2(0.4f + 1.2f * Ease::OutBack(std::min(1.0f, t * 2)));
                            shine.color = Color::White().WithAlpha(1 - out);
                        }}};
}

void BuildWalls(Object& scene) {
    // Tall enough that no ball ever leaves sideways, however high a pile grows.
    constexpr float thickness = 1, height = 40;
    Object& frame = scene.AddChild("Frame");
    frame.tag = Ball::frameTag;
    auto& body = frame.Add<Body>();
    body.type = Body::Type::Static;
    body.friction = 0.25f;
    body.restitution = 0.1f;
    // Each rectangle is x, y, width, height. The floor spans -4.25 to 4.25 with its top at -5; the
    // walls begin at 3.25 on either side and reach from -6 up to 35. They overlap the floor's
    // ends, so the corners have no gap.
    body.shapes = {Rect{-innerWall - thickness, floorY - thickness, 2 * (innerWall + thickness), thickness},
                   Rect{-innerWall - thickness, floorY - thickness, thickness, height + thickness},
                   Rect{innerWall, floorY - thickness, thickness, height + thickness}};

    Object& safeZone = scene.AddChild("SafeZone");
    safeZone.tag = Ball::safeZoneTag;
    auto& zone = safeZone.Add<Body>();
    zone.type = Body::Type::Static;
    // A trigger notices balls without pushing them; as a solid body it would fill the whole
    // container.
    zone.isTrigger = true;
    // Covers the inside from -5 up to 2.8. The spawner stands at 3.8, one unit above it, so a ball
    // starts out higher than the zone and falls into it.
    zone.shapes = {Rect{-innerWall, floorY, 2 * innerWall, safeZoneTop - floorY}};
}

SpriteRenderer& BuildContainer(Object& scene) {
    Object& container = scene.AddChild("Container");
    // Lines up the picture's floor with the physical one. The floor is at pixel 601 from the top
    // and the middle at 315, so the centre goes 286 pixels, about 3.9 units, above -5, at y of
    // about -1.1.
    container.SetLocalPosition({0, floorY + (containerFloorPixel - containerPixels.y / 2) / containerPixelsPerUnit});
    return Drawing(container, "game/container", containerPixels / containerPixelsPerUnit, Order::container);
}

struct Cameras {
    Camera& main;
    Camera& balls;
};

Cameras BuildCameras(Object& scene) {
    Object& main = scene.AddChild("Main Camera");
    main.tag = Camera::mainTag;
    auto& mainCamera = main.Add<Camera>();
    mainCamera.orthographicSize = 6.4f;
    // The complement of the balls' camera's mask, so that no layer is drawn by both cameras or
    // left out by both.
    mainCamera.cullingMask = allLayers & ~MaskOf(frontLayer);
    mainCamera.clearColor = Palette::sand;

    Object& balls = scene.AddChild("BallsCamera");
    auto& ballsCamera = balls.Add<Camera>();
    ballsCamera.orthographicSize = 6.4f;
    ballsCamera.cullingMask = MaskOf(frontLayer);
    // Places the balls' camera after the main one, whose order is left at its default.
    ballsCamera.order = 1;
    return {mainCamera, ballsCamera};
}

AudioManager& BuildAudio(Object& scene) {
    Object& holder = scene.AddChild("AudioManager");
    auto& audio = holder.Add<AudioManager>();
    audio.Player = holder.Add<AudioSource>();
    holder.Add<PauseMusic>();
    // The files count from 1 and the array from 0, so slot 0 takes music_1. The array's length
    // decides how many files must exist.
    for (std::size_t i = 0; i < audio.MusicBG.size(); ++i)
        audio.MusicBG[i] = AudioClip::Load(fmt::format("music_{}", i + 1));
    audio.SpawmBall = AudioClip::Load("spawn");
    audio.ShotBall = AudioClip::Load("shot");
    audio.MergeBall = AudioClip::Load("merge");
    audio.MergeBall2048 = AudioClip::Load("merge_2048");
    audio.LosePanel = AudioClip::Load("lose");
    return audio;
}

Canvas& BuildOverlay(Object& scene) {
    // The names and the sorting order come from BallsToRT, so that the component and the objects
    // built here agree on them.
    Object& overlay = scene.AddChild(std::string(BallsToRT::overlayName));
    Canvas& canvas = MakeCanvas(overlay, BallsToRT::overlaySortingOrder);
    Cover(overlay, std::string(BallsToRT::rawImageName)).Add<RawImage>();
    return canvas;
}

// The parts that other builders and components need. They are references into the scene, so the
// struct must not outlive it.
struct Hud {
    Object& screen;
    Text& score;
    Text& best;
    Image& preview;
    Animator& combo;
};

Animator& BuildCombo(Object& screen) {
    Object& combo = Element(screen, "Combo", {{0, -350}, {300, 117}, Anchor::top});
    Picture(combo, "game/combo");
    auto& group = combo.Add<CanvasGroup>();
    // The picture stays in place at zero alpha while idle; it must not take presses meant for the
    // playfield under it.
    group.blocksPointer = false;
    auto& animator = combo.Add<Animator>();
    const auto pose = [&combo, &group](float scale, float alpha) {
        combo.scale = Vec2(scale);
        group.alpha = alpha;
    };
    animator.states = {{.name = "Idle", .pose = [=](float) { pose(0, 0); }},
                       {.name = std::string(PlusManager::comboState),
                        .seconds = 1.2f,
                        .pose =
                            [=](float t) {
                                // Pops up to full size in the first quarter, 0.3 of the 1.2
                                // seconds, overshooting a little on the way.
                                const float in = Ease::OutBack(std::min(1.0f, t * 4));
                                // Opaque until t = 0.7, then fading evenly to nothing: at t = 0.85
                                // the alpha is 0.5.
                                pose(0.4f + 0.6f * in, t < 0.7f ? 1 : 1 - (t - 0.7f) / 0.3f);
                            },
                        .next = "Idle"}};
    return animator;
}

Hud BuildHud(Object& scene, CanvasUiManager& panels) {
    Object& screen = SafeCanvas(scene, "Hud", SortOrder::aboveBalls);
    // The canvas sits on the parent of the element that SafeCanvas returns. It must have this very
    // scaler, since PrepareGameScene converts the HUD's sizes to pixels with it.
    screen.Parent()->Get<Canvas>()->scaler = hudScaler;
    // Far enough apart that neither takes a press meant for the other, on the smallest of screens too.
    IconButton(screen, "HudHomeButton", "home", {{42, -46}, hudButton, Anchor::topLeft},
               Bind(panels, &CanvasUiManager::Home));
    // With centres at 42 and 116 and a width of 58, the two buttons leave 16 units between them.
    IconButton(screen, "ReloadButton", "reload", {{116, -46}, hudButton, Anchor::topLeft},
               Bind(panels, &CanvasUiManager::Reload));

    // Mirrors the reload button's place; the sound button takes the corner beyond it, at -42.
    Object& next = Element(screen, "Next", {{-116, -46}, hudButton, Anchor::topRight});
    Picture(next, "ui/circle", Palette::cream);
    Object& previewBall = Element(next, "Preview", {{}, previewSize});
    Image& preview = Picture(previewBall, "balls/2_preview");
    Heading(Element(next, "Caption", {{0, -14}, nextCaption.box, Anchor::bottom}), std::string(nextCaption.text),
            nextCaption.fontSize, Palette::ink);

    Object& score = Element(screen, "Score", {{0, -38}, scoreValue.box, Anchor::top});
    Text& scoreText = Label(score, std::string(scoreValue.text), scoreValue.fontSize, Palette::ink);
    scoreText.bold = true;
    Object& best = Element(screen, "Best", {{0, -84}, {160, 26}, Anchor::top});
    Picture(Element(best, "Crown", {{-44, 0}, crownSize}), "icons/crown", Palette::gold);
    Text& bestText = Label(Element(best, "Value", {{14, 0}, bestValue.box}), std::string(bestValue.text),
                           bestValue.fontSize, Palette::softInk);
    bestText.bold = true;
    // Aligned to the left, so that a longer score grows away from the crown and not over it.
    bestText.alignment = {0, 0.5f};

    return {screen, scoreText, bestText, preview, BuildCombo(screen)};
}

// Returns the card, so that the caller can add its buttons there; the panel with the scrim is the
// card's parent. The panel is left inactive, and whoever shows it must activate that parent, not
// the card.
Object& BuildEndPanel(Object& scene, std::string name, std::string title, std::string_view picture) {
    Object& panel = scene.AddChild(std::move(name));
    MakeCanvas(panel, SortOrder::dialog);
    // The scrim takes the presses beside the card, which would otherwise reach the HUD and the
    // playfield behind the open panel.
    CatchPointer(Scrim(panel));
    Object& card = Card(panel, std::move(title), {440, 520});
    Picture(Element(card, "Picture", {{0, 120}, {150, 150}}), picture);

    auto& result = card.Add<RoundResult>();
    Caption(Element(card, "ScoreCaption", {{-90, 10}, {150, 28}}), "Score", 22, Palette::softInk);
    result.scoreText = Label(Element(card, "ScoreValue", {{-90, -26}, {150, 48}}), "0", 40, Palette::ink);
    result.scoreText->bold = true;
    Caption(Element(card, "BestCaption", {{90, 10}, {150, 28}}), "Best", 22, Palette::softInk);
    result.bestText = Label(Element(card, "BestValue", {{90, -26}, {150, 48}}), "0", 40, Palette::ink);
    result.bestText->bold = true;
    Object& record = Element(card, "NewBest", {{90, -74}, {150, 34}});
    Picture(record, "ui/chip", Palette::gold);
    Heading(Cover(record, "Label", {10, 4}), "New best!", 18, Palette::ink);
    result.newBest = record;

    panel.SetActive(false);
    return card;
}

void BuildPanels(Object& scene, GameManager& round, CanvasUiManager& panels) {
    Object& win = BuildEndPanel(scene, "WinPanel", "You win!", "game/trophy");
    PrimaryButton(win, "NextButton", "Next level", {{34, -150}, {250, 80}}, Bind(panels, &CanvasUiManager::Next));
    IconButton(win, "HomeButton", "home", {{-140, -150}, {72, 72}}, Bind(panels, &CanvasUiManager::Home));
    // The round gets the whole panel, scrim included; with the card alone, the inactive parent
    // would keep everything hidden.
    round.winPanel = win.Parent();

    Object& lose = BuildEndPanel(scene, "LosePanel", "Game over", "game/sad_ball");
    PrimaryButton(lose, "RetryButton", "Retry", {{34, -150}, {250, 80}}, Bind(panels, &CanvasUiManager::RetryGame));
    IconButton(lose, "HomeButton", "home", {{-140, -150}, {72, 72}}, Bind(panels, &CanvasUiManager::Home));
    round.losePanel = lose.Parent();
}

BallSpawner& BuildSpawner(Object& scene) {
    Object& spawner = scene.AddChild("Spawner");
    spawner.SetLocalPosition({0, spawnerY});
    auto& body = spawner.Add<Body>();
    // A kinematic body is moved by code: gravity does not pull the spawner down and balls do not
    // push it aside.
    body.type = Body::Type::Kinematic;
    // Quick enough that the spawner stays under the finger, and never past it in one step.
    spawner.Add<DragMouseMove>().moveSpeed = 360;
    auto& bounds = spawner.Add<StayInside>();
    auto& balls = spawner.Add<BallSpawner>();
    bounds.ballspawner = balls;

    Object& dropper = spawner.AddChild("Dropper");
    dropper.SetLocalPosition({0, 0.78f});
    Drawing(dropper, "game/dropper", dropperSize, Order::dropper);

    Object& guide = spawner.AddChild("AimGuide");
    // The picture is placed by its centre, so half the length down makes it run from the spawner
    // exactly to the floor.
    guide.SetLocalPosition({0, -guideLength / 2});
    Drawing(guide, "game/aim_guide", guideSize, Order::guide);
    balls.Line = guide;

    // The three lists are filled in step: one index means the same ball in each of them.
    for (std::size_t i = 0; i < offeredBalls; ++i) {
        balls.Ball.push_back(Template::Load(Number(i)));
        balls.Ballimages.push_back(Sprite::Load(BallFace(i, "preview")));
        // Scales the preview between a base of 0.55 and 1, so small balls stay readable: the
        // smallest gets about 0.74, the fifth exactly 1. Radius(4) is the largest ball offered, so
        // it has to follow a change of offeredBalls.
        balls.Ballsizes.push_back(0.55f + 0.45f * Radius(i) / Radius(4));
    }
    return balls;
}

// Hangs from the scene and not from the button's parent, on a canvas of its own at dialog order,
// so that it covers everything else. The sound switch keeps the reference by which it can open the
// screen, which starts inactive.
void BuildCreditsScreen(Object& scene, SoundDisable& sound) {
    Object& screen = scene.AddChild("CreditsScreen");
    MakeCanvas(screen, SortOrder::dialog);
    CatchPointer(Scrim(screen));
    Object& card = Card(screen, "Credits", {420, 380});
    Picture(Element(card, "Logo", {{0, 70}, {250, 110}}), "logo/game");
    // Widths that break the lines where a reader pauses, and keep the team's name whole.
    Caption(Element(card, "Made", {{0, -40}, {300, 60}}), "Made with love by the Double Drop team", 22);
    Caption(Element(card, "Parts", {{0, -104}, {380, 50}}), "Code, pictures and music are all our own.", 18,
            Palette::softInk);
    CloseButton(card, "CloseCreditsButton", Bind(sound, &SoundDisable::CloseCreditsScreen));
    sound.creditsScreen = screen;
    screen.SetActive(false);
}

} // namespace

SoundDisable& SoundButton(Object& scene, Object& parent, const Place& place, Ref<AudioSource> player) {
    Object& button = IconButton(parent, "SoundButton", "sound_on", place);
    auto& sound = button.Add<SoundDisable>();
    sound.Player = std::move(player);
    sound.On = Sprite::Load("icons/sound_on");
    sound.Off = Sprite::Load("icons/sound_off");
    // Relies on IconButton naming its picture's child "Icon": the result is used without a test,
    // so a new name there must be changed here too.
    sound.Image = button.FindChild("Icon")->Get<Image>();
    BuildCreditsScreen(scene, sound);
    return sound;
}

void RegisterGame() {
    // Ties the layer name that BallsToRT uses to the number that the builders above write into
    // their objects.
    Layers::Register(BallsToRT::ballsLayer, frontLayer);
    // The index is captured by value, because the builder is kept and may run long after this loop
    // has ended.
    for (std::size_t i = 0; i < radii.size(); ++i)
        Template::Register(Number(i), [i](Object& root) { BuildBall(root, i); });
    Template::Register("Smoke", BuildSmoke);
    // Backgrounds count from 1 up to and including backgroundCount. The address pattern is a
    // constant of GameManager passed as a runtime format, so a mistake in it shows only when this
    // runs.
    for (int i = 1; i <= GameManager::backgroundCount; ++i)
        Addressables::Register(fmt::format(fmt::runtime(GameManager::backgroundAddress), i), BackgroundSprite(i));
}

void PrepareGameScene() {
    const auto prepare = [](const std::string& sprite, Vec2 pixels) { Sprite::Load(sprite)->Prepare(pixels); };
    const Vec2 screen = Screen::Extent();
    // The world's half height that fits this screen's shape. If it came to 6.4 on a screen 1920
    // pixels tall, the scale below would be 150 pixels per unit.
    const float halfHeight = FitPlayfield::HalfHeightFor(FitPlayfield::shownHalfExtent, screen.x / screen.y);
    // Both cameras show the world at this scale, the balls' one into a texture of the screen's size.
    const float world = screen.y / (2 * halfHeight);
    // The boot and the logo draw nothing, so the round's first draws are the run's next ones.
    const std::string background = BackgroundSprite(GameManager::UpcomingBackground());
    // Looks ahead at a later draw, among indices 0 to 4. The range must equal that of the real
    // draw, and a random draw added before the round's own would shift the sequence, so that
    // pictures of the wrong balls were prepared.
    const auto ball = [](std::size_t draw) {
        return static_cast<std::size_t>(Random::Upcoming(0, static_cast<int>(offeredBalls), draw));
    };
    const std::size_t held = ball(GameManager::heldBallDraw), next = ball(GameManager::nextBallDraw);

    const Vec2 shape = Sprite::Load(background)->NaturalSize();
    // Needs the picture's natural shape, since the size that covers the screen depends on both
    // proportions.
    prepare(background, FitPlayfield::BackgroundSize(shape, halfHeight, screen) * world);
    prepare("game/container", containerPixels / containerPixelsPerUnit * world);
    prepare("game/dropper", dropperSize * world);
    prepare("game/aim_guide", guideSize * world);
    // The held ball starts with its idle face, so the other two moods are left out. At 150 pixels
    // per unit the smallest ball is prepared at 2 * 0.26 * 150 = 78 pixels.
    for (const std::string_view layer : {"idle", "number"})
        prepare(BallFace(held, layer), Vec2(2 * Radius(held) * world));
    // Size, format and depth must be those that BallsToRT asks for; a texture that differs in one
    // of them would be of no use to it.
    RenderTexture::Prepare(
        {.size = Screen::Pixels(), .format = BallsToRT::defaultFormat, .depthBits = BallsToRT::defaultDepth});

    // From here on sizes are in canvas units, so they are multiplied by the HUD's scale and no
    // longer by the world's.
    const float canvas = hudScaler.PixelsPerUnit();
    prepare("ui/button_round", hudButton * canvas);
    prepare("ui/circle", hudButton * canvas);
    for (const std::string_view icon : {"home", "reload", SoundDisable::StartsOn() ? "sound_on" : "sound_off"})
        prepare(fmt::format("icons/{}", icon), IconSize(hudButton) * canvas);
    prepare("icons/crown", crownSize * canvas);
    prepare(BallFace(next, "preview"), previewSize * canvas);
    for (const HudText& hud : {nextCaption, scoreValue, bestValue})
        Text::Prepare(hud.text, hud.fontSize, true, hud.box, canvas);
}

// The order follows the references: cameras before the playfield fit and the round, audio before
// the sound button that takes its player, and the panels' manager before the HUD whose buttons
// call it. The end panels come after the round, which receives them.
void BuildGameScene(Object& scene) {
    const Cameras cameras = BuildCameras(scene);

    Object& backdrop = scene.AddChild("Background");
    // The size is a first value. The playfield fit and the round are both given this renderer
    // below, so it must be made before either.
    SpriteRenderer& background = Drawing(backdrop, "backgrounds/1", {9, 16}, Order::background);
    BuildContainer(scene);
    BuildWalls(scene);

    auto& fit = scene.AddChild("Playfield").Add<FitPlayfield>();
    fit.cameras = {cameras.main, cameras.balls};
    fit.background = background;

    AudioManager& audio = BuildAudio(scene);
    auto& panels = scene.AddChild("CanvasUiManager").Add<CanvasUiManager>();
    const Hud hud = BuildHud(scene, panels);
    SoundButton(scene, hud.screen, {{-42, -46}, hudButton, Anchor::topRight}, audio.Player);

    auto& round = scene.AddChild("GameManager").Add<GameManager>();
    round.scoreText = hud.score;
    round.maxScoreText = hud.best;
    round.background = background;
    round.canvasUiManagerS = panels;
    round.FrontCamera = cameras.balls;
    BuildPanels(scene, round, panels);

    auto& merges = scene.AddChild("PlusManager").Add<PlusManager>();
    merges.gameManagerS = round;
    merges.smokePrefab = Template::Load("Smoke");
    merges.progressAnimator = hud.combo;
    // Slot i holds the next ball up, so slot 0 is the second ball. The array must therefore be at
    // least one shorter than the list of numbers, or the last lookup throws.
    for (std::size_t i = 0; i < merges.plusBalls.size(); ++i)
        merges.plusBalls[i] = Template::Load(Number(i + 1));

    BallSpawner& spawner = BuildSpawner(scene);
    spawner.Ballimagenext = hud.preview;
    spawner.Ballrectnext = hud.preview.Owner().GetRect();

    auto& overlay = scene.AddChild("BallsToRT").Add<BallsToRT>();
    overlay.MainCamera = cameras.main;
    overlay.ballsCamera = cameras.balls;
    // The round and the overlay must hold the same canvas, hence one call whose result goes to
    // both.
    overlay.overlayCanvas = round.overlayCanvas = BuildOverlay(scene);
    TagScreen(scene, "Game");
}

} // namespace content
