/*
 * Builds small scenes of cameras, squares and canvases and judges them by the pixels of a
 * screenshot, mostly the one in the middle. Each check renders anew, so a test can change one
 * field and look again. The colours tell which camera, square or canvas won the pixel. Two tests
 * also count the work behind the picture, the targets made and the rasterisations, to show that
 * preparing something ahead saves doing it twice. The last test needs no engine and compares
 * bitmaps directly.
 */
#include "engine/probe.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/elements.h"

// What the cameras and canvases put on the screen.

namespace {

constexpr Color red = Color::Hex(0xD03030), blue = Color::Hex(0x3050D0), green = Color::Hex(0x30B050);

// Compares the three colour channels and leaves alpha out. The tolerance of 0.02 is about 5 steps
// of 255, enough for rounding on the way to the screen, while the test colours lie far apart: red
// and green differ by 160 steps in the red channel alone.
MATCHER_P(LooksLike, colour, "") {
    const Color pixel = arg;
    return std::abs(pixel.r - colour.r) < 0.02f && std::abs(pixel.g - colour.g) < 0.02f &&
           std::abs(pixel.b - colour.b) < 0.02f;
}

Camera& MakeCamera(std::string name, int order, Color clear) {
    const auto build = [&](Object& object) {
        auto& camera = object.Add<Camera>();
        camera.order = order;
        camera.clearColor = clear;
    };
    return *Template::Build(std::move(name), nullptr, build).Get<Camera>();
}

/// A white square of one world unit, on a layer.
SpriteRenderer& MakeSquare(int layer) {
    const auto build = [&](Object& object) {
        object.layer = layer;
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = Sprite::Load("ui/rounded");
        renderer.size = Vec2(1);
    };
    return *Template::Build("Square", nullptr, build).Get<SpriteRenderer>();
}

} // namespace

class Drawing : public EngineTest {
protected:
    // Takes a new screenshot at each call, so it shows the changes made since the last one.
    Color Centre() {
        const Bitmap screen = Drive().Screenshot();
        return screen.At(screen.Pixels().x / 2, screen.Pixels().y / 2);
    }
};

TEST_F(Drawing, ACameraShowsOnlyTheLayersOfItsMask) {
    Camera& camera = MakeCamera("Camera", 0, blue);
    MakeSquare(3).color = red;
    EXPECT_THAT(Centre(), LooksLike(red));
    // The square stays in the scene; with its layer taken out of the mask, the clear colour shows
    // where it was.
    camera.cullingMask = allLayers & ~MaskOf(3);
    EXPECT_THAT(Centre(), LooksLike(blue));
}

TEST_F(Drawing, ACameraDrawsIntoItsTextureAndLosingItDrawsOverThePictureWithoutWipingIt) {
    // The two masks share no layer, so a pixel can be traced to one camera: the main one draws
    // layer 0 and the overlay layer 5.
    MakeCamera("Main", 0, blue).cullingMask = MaskOf(0);
    Camera& overlay = MakeCamera("Overlay", 1, green);
    overlay.cullingMask = MaskOf(5);
    RenderTexture texture({.size = {64, 64}});
    overlay.targetTexture = texture;
    Object& canvas = Object::Create("Canvas");
    MakeCanvas(canvas, 0);
    Object& shown = Element(canvas, "Shown", {.position = {0, 0}, .size = {100, 100}});
    shown.Add<RawImage>().texture = texture;
    EXPECT_THAT(Centre(), LooksLike(green)) << "The canvas shows what the overlay camera drew.";

    shown.SetActive(false);
    EXPECT_THAT(Centre(), LooksLike(blue)) << "The texture is not on the screen by itself.";

    // The overlay now draws to the screen after the main camera, because its order is 1. Its clear
    // colour is green, so blue in the middle proves that it did not clear.
    overlay.targetTexture = nullptr;
    EXPECT_THAT(Centre(), LooksLike(blue)) << "Without its texture the overlay keeps the main camera's picture.";
    // Layer 5 is outside the main camera's mask, so red can come from the overlay alone. This
    // rules out that the blue above meant an overlay that had stopped drawing.
    MakeSquare(5).color = red;
    EXPECT_THAT(Centre(), LooksLike(red));
}

TEST_F(Drawing, APreparedTextureIsTakenOverClearAndShowsOnlyWhatItsCameraDrawsThere) {
    MakeCamera("Main", 0, blue).cullingMask = MaskOf(0);
    EXPECT_THAT(Centre(), LooksLike(blue));
    Painter& painter = *LiveEngine().Renderer();
    // The format has 5 bits for a colour channel and 1 for alpha. Rounded to the nearest of 31
    // steps, a channel is off by at most about 0.016, which still fits the tolerance of LooksLike.
    const RenderTexture::Descriptor kind{.size = {64, 64}, .format = TextureFormat::B5G5R5A1};
    RenderTexture::Prepare(kind);
    // Claimed at the end of the frame, drawn into once where nobody sees it, for the first texture of its kind.
    Drive().Frames(1);
    // Read after the frame that prepares the target, so the count already includes it and has to
    // stay the same when the texture below is first used.
    const int made = painter.TargetsMade();

    RenderTexture texture(kind);
    painter.SetTarget(&texture);
    EXPECT_EQ(painter.TargetsMade(), made) << "The texture took over the prepared one.";
    const Bitmap handed = painter.ReadTarget();
    EXPECT_TRUE(std::ranges::all_of(handed.Data(), [](std::uint32_t pixel) { return pixel >> 24 == 0; }))
        << "It came clear, as a new one would.";
    // Drawing goes back to the screen before the cameras run again.
    painter.SetTarget(nullptr);

    Camera& overlay = MakeCamera("Overlay", 1, Color::Clear());
    overlay.cullingMask = MaskOf(5);
    overlay.targetTexture = texture;
    SpriteRenderer& square = MakeSquare(5);
    square.color = red;
    square.size = Vec2(3);
    Object& canvas = Object::Create("Canvas");
    MakeCanvas(canvas, 0);
    Element(canvas, "Shown", {.position = {0, 0}, .size = {400, 400}}).Add<RawImage>().texture = texture;

    const Bitmap screen = Drive().Screenshot();
    const Size middle = screen.Pixels() / 2;
    // Both samples lie off the middle on the same diagonal. The first must fall inside the picture
    // of the 3 unit square, the second beyond its edge, where the main camera's blue comes through
    // the transparent part of the image.
    EXPECT_THAT(screen.At(middle.x + 30, middle.y + 30), LooksLike(red));
    EXPECT_THAT(screen.At(middle.x + 60, middle.y + 60), LooksLike(blue)) << "Clear where nothing was drawn.";
}

TEST_F(Drawing, CanvasesCoverTheCamerasInTheirSortOrder) {
    MakeCamera("Camera", 0, blue);
    for (const auto& [name, order, colour] : {std::tuple{"Upper", 2, red}, std::tuple{"Lower", 1, green}}) {
        Object& canvas = Object::Create(name);
        MakeCanvas(canvas, order);
        Solid(Element(canvas, "Panel", {.position = {0, 0}, .size = {100, 100}}), colour);
    }
    EXPECT_THAT(Centre(), LooksLike(red));
    // From 2 down to 0 puts Upper below Lower, which stays at 1. Fading Lower out afterwards
    // uncovers Upper again, so the red is back without another change of order.
    Scenes::Find("Upper")->Get<Canvas>()->sortingOrder = 0;
    EXPECT_THAT(Centre(), LooksLike(green));
    Scenes::Find("Lower")->Add<CanvasGroup>().alpha = 0;
    EXPECT_THAT(Centre(), LooksLike(red));
}

TEST_F(Drawing, APreparedPictureIsRasterisedOnceHoweverFarThePoolHasGotWhenAFrameShowsIt) {
    const Camera& camera = MakeCamera("Camera", 0, blue);
    SpriteRenderer& square = MakeSquare(0);
    square.color = red;
    Sprite& sprite = *square.sprite;
    EXPECT_THAT(Centre(), LooksLike(red));
    const float pixelsPerUnit = camera.View(Vec2(Screen::Pixels())).scale.x;

    enum class Shown { AtOnce, OncePoolIsDone, AfterAFrame };
    float side = 1;
    for (const Shown shown : {Shown::AtOnce, Shown::OncePoolIsDone, Shown::AfterAFrame}) {
        SCOPED_TRACE(static_cast<int>(shown));
        // The sides are 1.5, 2 and 2.5, a new size in each round. A size that had been drawn
        // before could be served from the earlier round, and the count would not rise.
        side += 0.5f;
        square.size = Vec2(side);
        const int before = sprite.Rasterisations();
        sprite.Prepare(square.size * pixelsPerUnit);
        EXPECT_TRUE(sprite.IsPrepared(square.size * pixelsPerUnit));
        // At once, the frame finds it waiting for the pool or being rasterised there, and takes it over or waits.
        if (shown != Shown::AtOnce)
            Background::Drain();
        if (shown == Shown::AfterAFrame) {
            // Put on the renderer at the end of the frame.
            Drive().Frames(1);
            EXPECT_EQ(sprite.Rasterisations(), before + 1);
        }
        EXPECT_THAT(Centre(), LooksLike(red));
        // Waits for work still in the pool before counting, so that a second rasterisation of the
        // same picture that finishes late would be noticed.
        Background::Drain();
        EXPECT_EQ(sprite.Rasterisations(), before + 1);
        // Asked for again, it is there already.
        sprite.Prepare(square.size * pixelsPerUnit);
        Background::Drain();
        EXPECT_EQ(sprite.Rasterisations(), before + 1);
    }
}

TEST(Pictures, ALargeOneDrawnInBandsMeetsWithoutASeam) {
    // A gradient and soft edges run across every border between the bands. (The drawing has no slanted edges: those
    // drift by a pixel or so down a tall picture drawn whole, and less in bands.)
    constexpr std::string_view drawing = R"svg(<svg width="100" height="100" viewBox="0 0 100 100">
        <defs><linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">
            <stop offset="0" stop-color="#3050D0"/><stop offset="1" stop-color="#D03030" stop-opacity="0.4"/>
        </linearGradient></defs>
        <rect x="10.3" y="2.45" width="80" height="90.3" fill="url(#fade)"/>
        <rect x="25.5" y="14.23" width="50" height="71.31" fill="#30B050" fill-opacity="0.7"/>
    </svg>)svg";
    const Size size{300, 701};
    const Bitmap whole = Bitmap::FromSvg(drawing, size, Vec2(100), 1);
    // The height of 701 leaves a remainder of 1 both for 2 bands (2 * 350) and for 7 (7 * 100), so
    // the bands cannot all be equally high. The comparison is exact, with no tolerance for a seam.
    for (const int bands : {2, 7, 0}) {
        const Bitmap banded = Bitmap::FromSvg(drawing, size, Vec2(100), bands);
        ASSERT_EQ(banded.Pixels(), size);
        EXPECT_TRUE(std::ranges::equal(banded.Data(), whole.Data())) << bands << " bands";
    }
    EXPECT_NE(whole.At(150, 30), whole.At(150, 670)) << "The gradient runs down the picture.";
}
