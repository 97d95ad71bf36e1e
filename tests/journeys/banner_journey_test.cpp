#include "engine/system/screen.h"
#include "game/ball_spawner.h"
#include "journeys/journey.h"

// The banner of the shipped app as the phone's own view of it behaves: it keeps the presses that land on it, and its
// size in density-independent units and its place at the bottom whatever the window does.

namespace {

/// Where an element lies on the screen, in pixels from the bottom left.
Rect OnScreen(const Object& element) {
    const Rect bounds = element.GetRect()->Bounds();
    const Pose pose = element.WorldPose();
    const Vec2 from = pose.Apply(bounds.Min()), to = pose.Apply(bounds.Max());
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

float Density() {
    return Screen::Dpi() / 160;
}

class BannerJourney : public PlayerJourney {
protected:
    const Json phone = device;

    /// A round on that phone, with the banner up and a ball held.
    void PlayOn(std::string_view file) {
        device = phone;
        UsePhone(file);
        LaunchToGame();
        Drive().UntilObject("TestBanner");
        // The tablet's banner moves once, when it has loaded.
        Wait(2);
        Drive().Until([] { return Spawner().ballOnSpawner; }, "a ball on the spawner");
    }

    static Pelko::BallSpawner& Spawner() { return *Scenes::FindFirst<Pelko::BallSpawner>(); }
    static Rect Creative() { return OnScreen(*Scenes::Find("Creative")); }
    static Rect Band() { return OnScreen(*Scenes::Find("Band")); }
};

TEST_F(BannerJourney, APressOnTheBannerOrTheBarsBesideItNeitherDropsNorAims) {
    for (const std::string_view file : {"default.json", "tall_notch.json", "tablet.json"}) {
        SCOPED_TRACE(file);
        PlayOn(file);
        const Rect band = Band();
        const Vec2 label = Driver::CentreOf(*Scenes::Find("TestLabel"));
        const float middle = band.y + band.height / 2;
        const std::vector<Vec2> points = {
            Creative().Centre(), label, {band.x + 2, middle}, {band.x + band.width - 2, middle}};
        const float spawnerX = Spawner().Owner().WorldPosition().x;
        for (const Vec2 point : points) {
            SCOPED_TRACE(fmt::format("at {}, {}", point.x, point.y));
            Drive().Press(point);
            for (int frame = 0; frame < 20; ++frame)
                Drive().MoveTo(point);
            Drive().Release();
            Frames(2);
            EXPECT_TRUE(Spawner().ballOnSpawner);
            EXPECT_THAT(Driver::State()["balls"], IsEmpty());
            EXPECT_FLOAT_EQ(Spawner().Owner().WorldPosition().x, spawnerX);
        }
        // Where the banner is not, the same press drops the ball.
        Drive().Press({band.x + 2, band.y + band.height + 40});
        Drive().Release();
        EXPECT_FALSE(Spawner().ballOnSpawner);
    }
}

TEST_F(BannerJourney, AResizedWindowKeepsTheBannerInItsPlaceAndAtItsSizeInUnits) {
    struct Case {
        std::string_view phone;
        std::vector<Size> screens;
        /// In density-independent units.
        Vec2 size;
        bool rightAligned;
    };
    // The tablet's banner is moved to the right once it has loaded, to a position of its own, and placed so again on
    // a screen of another shape, which has more room in units across or down.
    const std::vector<Case> cases = {
        {"default.json", {{540, 960}, {1080, 1920}, {720, 1560}, {900, 1000}, {400, 900}}, {320, 50}, false},
        {"tall_notch.json", {{1080, 2340}, {540, 1170}, {1440, 2400}, {600, 800}}, {320, 50}, false},
        {"tablet.json",
         {{1536, 2048}, {768, 1024}, {1152, 1536}, {1200, 2048}, {1536, 1600}, {1536, 2048}},
         {728, 90},
         true},
    };
    for (const Case& test : cases) {
        PlayOn(test.phone);
        for (const Size screen : test.screens) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", test.phone, screen.x, screen.y));
            Drive().Resize(screen);
            const Rect creative = Creative(), band = Band();
            EXPECT_NEAR(creative.width / Density(), test.size.x, 0.01f);
            EXPECT_NEAR(creative.height / Density(), test.size.y, 0.01f);
            // The move's x is rounded up to a whole unit, which may push the banner past the edge by less than one.
            if (test.rightAligned)
                EXPECT_NEAR(creative.x + creative.width, static_cast<float>(screen.x), Density());
            else
                EXPECT_NEAR(creative.Centre().x, static_cast<float>(screen.x) / 2, 0.5f);
            EXPECT_NEAR(creative.y, Screen::SafeArea().y, 0.5f);

            EXPECT_NEAR(band.x, 0, 0.5f);
            EXPECT_NEAR(band.width, static_cast<float>(screen.x), 0.5f);
            EXPECT_NEAR(band.y, creative.y, 0.5f);
            EXPECT_NEAR(band.height, creative.height, 0.5f);
        }
    }
}

} // namespace
