/*
 * Checks how much of the screen the banner takes, which devices are tablets, and how objects in
 * the scene and on the canvas make room for the banner. AdvertisementManager works the height out
 * from the screen's shape. It applies once a banner is wanted, even before one exists, and both
 * BannerAnchor and BannerSafeArea build on it.
 */
#include "ads/ad_test.h"
#include "ads/banner/banner_placement.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/elements.h"

using BannerPlacement = AdTest;

TEST_F(BannerPlacement, TheBannerTakesAShareOfTheScreenThatFollowsItsShape) {
    struct Case {
        int width, height;
        float percent;
    };
    // Height by width is 2.17, 1.78, 1.33 and 0.46 in turn; a screen of 0 x 0 has no such ratio
    // and gets the same 8.9 as 1080 x 1920.
    const std::vector<Case> cases = {
        {1080, 2340, 7.3f}, {1080, 1920, 8.9f}, {1536, 2048, 7.8f}, {2340, 1080, 7.8f}, {0, 0, 8.9f}};
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(AdvertisementManager::BannerHeightPercentFor(test.width, test.height), test.percent)
            << test.width << " x " << test.height;
}

TEST_F(BannerPlacement, TabletsAreLargeAndLessThanTwiceAsLongAsTheyAreWide) {
    struct Case {
        std::string what;
        int width, height;
        float dpi;
        ENUM_Device_Type type;
    };
    // The diagonal in pixels is divided by the density: 1536 x 2048 gives 2560 / 400 = 6.4 inches,
    // too small for a tablet despite its shape. The 6.9 inch screen is 2.2 times as long as wide,
    // so its shape rules it out. With a density of 0 the diagonal is infinite and the shape alone
    // decides.
    const std::vector<Case> cases = {
        {"10.1 inches", 1200, 1920, 224.2f, ENUM_Device_Type::Tablet},
        {"6.9 inches, twice as long", 1080, 2400, 381.4f, ENUM_Device_Type::Phone},
        {"6.4 inches", 1536, 2048, 400, ENUM_Device_Type::Phone},
        {"no density, square enough", 1536, 2048, 0, ENUM_Device_Type::Tablet},
        {"no density, long", 1080, 2400, 0, ENUM_Device_Type::Phone},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        device["screen"] = {{"width", test.width}, {"height", test.height}, {"dpi", test.dpi}};
        LaunchEmpty();
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), test.type);
    }
    EXPECT_TRUE(std::isinf(DeviceTypeChecker::DeviceDiagonalSizeInInches()));
}

TEST_F(BannerPlacement, AnAnchoredObjectKeepsItsDistanceFromTheBannerOnceOneIsWanted) {
    // Keeps the banner from being created during the test, so that only the wish for it can count.
    settings["AppLovinSettings"]["DelayInitBanner"] = 1000;
    LaunchWithAds();
    Camera& camera = *Camera::Main();
    const BannerAnchor& anchor = Spawn<BannerAnchor>([&](BannerAnchor& component) {
        component.cam = Camera::Main();
        // A percentage of the screen height, hence screen * 0.1 below.
        component.offset = 10;
        component.continuousUpdate = true;
    });
    Frames();
    const float screen = static_cast<float>(Screen::Height());
    EXPECT_EQ(AdvertisementManager::GetBannerHeightPercent(), 0);
    EXPECT_FLOAT_EQ(anchor.Owner().WorldPosition().y, camera.ScreenToWorld({0, screen * 0.1f}).y);

    // Wanted, though the banner is not there yet.
    AdvertisementManager::ShowBanner();
    Frames();
    const float banner = AdvertisementManager::GetBannerHeightInPixels();
    EXPECT_FLOAT_EQ(banner, screen * 0.089f);
    EXPECT_FLOAT_EQ(anchor.Owner().WorldPosition().y, camera.ScreenToWorld({0, banner + screen * 0.1f}).y);
}

TEST_F(BannerPlacement, APanelFitsTheSafeAreaLessTheWantedBanner) {
    device["screen"] = {{"width", 1080},
                        {"height", 2340},
                        {"dpi", 420},
                        {"safeArea", {{"x", 0}, {"y", 0}, {"width", 1080}, {"height", 2244}}}};
    settings["AppLovinSettings"]["DelayInitBanner"] = 1000;
    LaunchWithAds();
    AdvertisementManager::ShowBanner();
    EXPECT_FLOAT_EQ(AdvertisementManager::GetBannerHeightInPixels(), 170.82f);

    RectTransform* panel = nullptr;
    Template::Build("Screen", nullptr, [&](Object& root) {
        MakeCanvas(root, 0);
        Object& element = Element(root, "Panel", {{}, {100, 100}});
        element.Add<BannerSafeArea>();
        panel = element.GetRect().Get();
    });
    // The bottom edge lies at the banner's 170.82 of 2340 pixels, the top edge at the end of the
    // safe area. Zero offsets make the panel end exactly there, so its size of 100 x 100 no longer
    // matters.
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.073f);
    EXPECT_FLOAT_EQ(panel->anchorMax.y, 2244.0f / 2340);
    EXPECT_EQ(panel->OffsetMin(), Vec2(0));
    EXPECT_EQ(panel->OffsetMax(), Vec2(0));
}
