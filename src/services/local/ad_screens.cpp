/*
 * Draws the test ads as overlays built from plain UI elements. The full-screen ad is built once
 * and returns references, through which ShowRewardProgress later moves the bar and the countdown.
 * The banner instead holds on to a function and asks it for its frame at each layout, so its
 * caller never has to move it. Closing only runs the caller's action; nothing here takes an
 * overlay down.
 */
#include "services/local/ad_screens.h"

#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "services/local/sheet.h"

#include <cmath>
#include <fmt/format.h>

namespace services {
namespace {

// Both the track's width and the fill's width at a full share, so the two must stay the same
// number.
constexpr float barWidth = 340;

void TestLabel(Object& parent, const Place& place, float fontSize) {
    Object& badge = Element(parent, "TestLabel", place);
    Picture(badge, "ui/rounded", SystemLook::accent);
    Label(Cover(badge, "Text", {8, 2}), "Test ad", fontSize, SystemLook::paper).bold = true;
}

/// Keeps its element over the screen's safe area, clear of the phone's bars and notch.
class SafeAreaFit final : public Layout {
    void Apply() override {
        // Dividing by the screen's extent turns pixels into shares of the screen: a safe area from
        // 100 to 1900 on a height of 2000 stretches the element from 0.05 to 0.95.
        const Rect area = Screen::SafeArea();
        Owner().GetRect()->Stretch(area.Min() / Screen::Extent(), area.Max() / Screen::Extent());
    }
};

Object& CloseControl(Object& parent, Action onClose) {
    Object& button = Element(parent, "AdCloseButton", {{-44, -44}, {60, 60}, Anchor::topRight});
    Picture(button, "ui/circle", SystemLook::mist);
    Picture(Element(button, "Icon", {{}, {26, 26}}), "icons/close", SystemLook::night);
    TouchButton(button, std::move(onClose));
    return button;
}

// Leaves the fill at zero width and the countdown blank, and stores both in the view for
// ShowRewardProgress to fill in.
void RewardBar(Object& card, TestAdView& view) {
    Object& track = Element(card, "Progress", {{0, -150}, {barWidth, 14}});
    Picture(track, "ui/rounded", SystemLook::mist);
    Object& fill = Element(track, "Fill", {{}, {0, 14}, Anchor::left});
    Picture(fill, "ui/rounded", SystemLook::accent);
    // With the pivot on its left edge, the fill grows to the right from the start of the track
    // when its width changes, rather than both ways from its middle.
    fill.GetRect()->pivot = {0, 0.5f};
    view.progress = fill.GetRect();
    view.countdown = Label(Element(card, "Countdown", {{0, -192}, {barWidth, 34}}), "", 21, SystemLook::night);
    view.countdown->bold = true;
}

/// Keeps the band and the creative where the service has the banner, in the service's units.
class BannerFit final : public Layout {
public:
    std::function<BannerFrame()> frame;
    Ref<RectTransform> band, creative;

    void Apply() override {
        const BannerFrame now = frame();
        Canvas& canvas = *Owner().Get<Canvas>();
        // Makes one canvas unit one density-independent unit, so the service's numbers can be used
        // below unconverted. It has to come before the extent is read, which would otherwise be in
        // the old scale.
        canvas.scaler.scaleFactor = now.density;
        canvas.FitScreen();
        const Vec2 screen = Owner().GetRect()->Extent();
        const Rect& ad = now.creative;
        // The service counts from the top of the screen, the canvas from the bottom.
        const float middle = screen.y - ad.y - ad.height / 2;
        // On a screen 800 units high, an ad 50 high at y 740 has its middle at 800 - 740 - 25 = 35
        // from the bottom. The band shares that middle and height but spans the whole width.
        band->Place(Anchor::bottomLeft, {screen.x / 2, middle}, {screen.x, ad.height});
        creative->Place(Anchor::bottomLeft, {ad.x + ad.width / 2, middle}, ad.Extent());
    }
};

} // namespace

TestAdView ShowTestAd(bool rewarded, std::string placement, Action onClose) {
    TestAdView view;
    // The builder borrows the view and the arguments by reference, so it relies on running before
    // ShowOverlay returns.
    view.root = ShowOverlay("TestAd", OverlayOrder::FullScreen, [&](Object& root) {
        Solid(Cover(root, "Backdrop"), SystemLook::night);
        Object& controls = Cover(root, "Controls");
        controls.Add<SafeAreaFit>();
        TestLabel(controls, {{80, -44}, {116, 40}, Anchor::topLeft}, 19);
        CloseControl(controls, std::move(onClose));

        Object& card = Element(root, "Card", {{0, 10}, {440, rewarded ? 560.0f : 480.0f}});
        Picture(card, "ui/rounded", SystemLook::paper);
        Object& badge = Element(card, "Badge", {{0, rewarded ? 170.0f : 130.0f}, {128, 128}});
        Picture(badge, "ui/circle", SystemLook::mist);
        Picture(Cover(badge, "Icon", Vec2(30)), "icons/video", SystemLook::accent);

        // The rewarded card is 80 units taller, so its contents move up by 40 and leave room at
        // the bottom for the bar and the countdown.
        const float top = rewarded ? 40 : 0;
        Label(Element(card, "Title", {{0, top}, {380, 60}}), "Test ad", 46, SystemLook::night).bold = true;
        const std::string kind = rewarded ? "Rewarded video" : "Interstitial";
        Label(Element(card, "Kind", {{0, top - 50}, {380, 34}}),
              placement.empty() ? kind : fmt::format("{} · {}", kind, placement), 22, SystemLook::accent);
        Label(Element(card, "Body", {{0, top - 108}, {360, 60}}),
              "An ad would play here. Nothing is shown to anyone, and nothing is sent.", 18, SystemLook::slate);
        if (rewarded)
            RewardBar(card, view);
    });
    return view;
}

// Does nothing for an interstitial, whose view never received a bar or a countdown.
void ShowRewardProgress(const TestAdView& view, double share, double secondsLeft) {
    if (!view.progress || !view.countdown)
        return;
    // A share of 0.25 gives a width of 85; the clamp keeps a late 1.2 at the full 340.
    view.progress->sizeDelta.x = barWidth * static_cast<float>(std::clamp(share, 0.0, 1.0));
    // Rounding up shows 2.1 seconds as "3 s" and 0.4 as "1 s", so the text never says 0 while
    // there is still a wait.
    view.countdown->text =
        secondsLeft > 0 ? fmt::format("Reward in {} s", static_cast<int>(std::ceil(secondsLeft))) : "Reward earned";
}

engine::Ref<Object> ShowTestBanner(std::function<BannerFrame()> frame, Color background) {
    return ShowOverlay("TestBanner", OverlayOrder::Banner, [&](Object& root) {
        Canvas& canvas = *root.Get<Canvas>();
        // A constant pixel size leaves the scale to BannerFit, which sets it from the density.
        canvas.scaler.mode = CanvasScaler::Mode::ConstantPixelSize;
        auto& fit = root.Add<BannerFit>();
        // Read before the function is moved away on the next line. Labels are sized from this
        // first frame only; later layouts move and resize the band and the creative, not the
        // fonts.
        const Rect creative = frame().creative;
        fit.frame = std::move(frame);

        // Both take their places at the first layout, and catch nothing before it.
        Object& band = Element(root, "Band", {});
        Solid(band, background);
        CatchPointer(band);
        fit.band = band.GetRect();

        Object& ad = Element(root, "Creative", {});
        Solid(ad, SystemLook::mist);
        CatchPointer(ad);
        fit.creative = ad.GetRect();
        const float height = creative.height;
        const float inset = height * 0.16f;
        // All sizes follow the creative's height: at 50 the inset is 8, and the badge is 110 by 28
        // with a font of 14.
        TestLabel(ad, {{inset + height * 1.1f, 0}, {height * 2.2f, height * 0.56f}, Anchor::left}, height * 0.28f);
        Label(Element(ad, "Text", {{height * 1.4f, 0}, {creative.width - height * 3.4f, height * 0.6f}}), "Test banner",
              height * 0.34f, SystemLook::night)
            .bold = true;
    });
}

} // namespace services
