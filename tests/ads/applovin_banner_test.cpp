/*
 * Checks which calls the banner set-up sends to the ad service for different screens, settings and
 * app identifiers. A test fills in the device and the settings, launches the app, waits past the
 * banner's delay and compares the recorded calls with an exact list. Device, settings and install
 * folder have to be in place before the launch, as the set-up works from them.
 */
#include "ads/ad_test.h"
#include "ads/adapters/applovin_manager.h"
#include "engine/system/files.h"

namespace fs = std::filesystem;

class AppLovinBanner : public AdTest {
protected:
    // Taken before a test changes installFolder, so that a second InstallAs still copies from the
    // real install and not from the first copy.
    const fs::path shipped = installFolder;

    /// The calls that create, size, colour and move the banner, each with what it was given, in order.
    std::vector<std::string> SetUpCalls() {
        std::vector<std::string> calls;
        // Other calls, such as ShowBanner, are left out, so a test can compare the whole list
        // exactly.
        for (const AdServiceSpy::Call& call : Spy().calls)
            if (call.name == "CreateBanner" || call.name == "SetBannerWidth" ||
                call.name == "SetBannerExtraParameter" || call.name == "SetBannerBackgroundColor" ||
                call.name == "UpdateBannerPosition")
                calls.push_back(call.name + " " + call.detail);
        return calls;
    }

    /// Runs the app from a copy of the install whose manifest names another app.
    void InstallAs(const std::string& identifier) {
        // One folder for each identifier: create_symlink throws when a link is already there, so
        // two copies must not share one.
        installFolder = dataFolder / ("install-" + identifier);
        fs::create_directories(installFolder / "assets");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "assets")
                fs::create_directory_symlink(entry.path(), installFolder / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "assets"))
            if (entry.path().filename() != "app.json")
                fs::create_symlink(entry.path(), installFolder / "assets" / entry.path().filename());
        // The manifest was left out of the links above and assets is a real folder, so this writes
        // a new file. Through a link it would overwrite the shipped one.
        Json manifest = Json::parse(Files::Read(shipped / "assets" / "app.json"));
        manifest["identifier"] = identifier;
        Files::Write(installFolder / "assets" / "app.json", manifest.dump());
    }
};

TEST_F(AppLovinBanner, ItsPlaceAndWidthFollowTheDeviceAndTheSettings) {
    struct Case {
        std::string what;
        Json screen;
        Json settings;
        std::vector<std::string> calls;
        std::vector<std::string> lines;
    };
    // At 320 dots an inch a unit is two pixels; a portrait tablet has 728 units less than its width to spare.
    const Json tablet = {{"width", 1536}, {"height", 2048}, {"dpi", 320}};
    // The portrait tablet has 1536 / 2 = 768 units, so 768 - 728 = 40 becomes x, and 2048 / 2 - 90
    // = 934 becomes y. At 1200 pixels there are 600 units, 128 too few, and the banner is narrowed
    // to 600 before the fixed 500 replaces it. At 1356 there are 678, exactly 50 too few, which
    // neither moves nor narrows it.
    const std::vector<Case> cases = {
        {"without the special set-up",
         tablet,
         {{"UseSpecialBannerConfiguration", false}},
         {"CreateBanner BottomCenter", "SetBannerBackgroundColor 0,0,0,1"},
         {}},
        {"on a tablet in landscape",
         {{"width", 2048}, {"height", 1536}, {"dpi", 320}},
         {},
         {"CreateBanner BottomCenter", "SetBannerBackgroundColor 0,0,0,1"},
         {"ZUV INFO BANNER: ES TABLET", "ZUV INFO BANNER: ES LANDSCAPE"}},
        {"at the bottom of a portrait tablet, moved once it has loaded",
         tablet,
         {},
         {"CreateBanner BottomLeft", "SetBannerBackgroundColor 0,0,0,1", "UpdateBannerPosition 40,934"},
         {"ZUV INFO BANNER: ES TABLET", "ZUV INFO BANNER: BOTTOM ----> Muevo el banner a la posicion ( 40 , 934 )",
          "ZUV INFO BANNER: BOTTOM ----> REPOSICIONADO BANNER"}},
        {"at the top of a portrait tablet",
         tablet,
         {{"bannerPosition", 0}},
         {"CreateBanner 40,0", "SetBannerBackgroundColor 0,0,0,1"},
         {"ZUV INFO BANNER: TOP ----> Muevo el banner a la posicion ( 40 , 0 )"}},
        {"on a narrow tablet, whose fixed width wins",
         {{"width", 1200}, {"height", 1920}, {"dpi", 320}},
         {{"BannerWidthFixedTablet", 500}},
         {"CreateBanner BottomCenter", "SetBannerWidth 600", "SetBannerExtraParameter force_banner=True",
          "SetBannerWidth 500", "SetBannerBackgroundColor 0,0,0,1"},
         {"ZUV INFO BANNER: HAY QUE MOVER MUCHO, SACO TAMAÑO BANNER",
          "APPLOVIN:: Pido tamaño de banner especial TABLET"}},
        {"with exactly 50 units too few, never moved",
         {{"width", 1356}, {"height", 2048}, {"dpi", 320}},
         {},
         {"CreateBanner BottomLeft", "SetBannerBackgroundColor 0,0,0,1"},
         {}},
        {"on a phone, transparent and of a fixed width",
         {},
         {{"BannerWidthFixedPhone", 360}, {"BannerWidthFixedTablet", 500}, {"TransparentBanner", true}},
         {"CreateBanner BottomCenter", "SetBannerWidth 360", "SetBannerBackgroundColor 1,1,1,0"},
         {"ZUV INFO BANNER: ES TELEFONO", "APPLOVIN:: Pido tamaño de banner especial PHONE",
          "APPLOVIN:: Fondo banner transparente marcado en settings"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A case without a screen holds null and keeps the device's default, which the phone case
        // relies on.
        if (test.screen.is_object())
            device["screen"].update(test.screen);
        // bannerPosition sits at the top level of the settings, the other keys inside
        // AppLovinSettings.
        for (const auto& [key, value] : test.settings.items())
            (key == "bannerPosition" ? settings[key] : settings["AppLovinSettings"][key]) = value;
        LaunchWithAds();
        Wait(4);
        EXPECT_THAT(SetUpCalls(), ElementsAreArray(test.calls));
        for (const std::string& line : test.lines)
            EXPECT_THAT(Logged(line), SizeIs(1)) << line;
        if (test.settings.contains("UseSpecialBannerConfiguration")) {
            EXPECT_THAT(Logged("ZUV INFO BANNER: ES"), IsEmpty());
        }
        // Each case launches the app again from the same base; otherwise bannerPosition 0 or a
        // tablet screen would carry over into the cases that follow.
        settings = {{"activateLog", true}};
        device = {{"deviceId", "test-device"}, {"utcOffsetMinutes", 0}};
        UseModules({"MessageManager", "Advertisement"});
    }
}

TEST_F(AppLovinBanner, TwoAppsHaveAFixedBannerOfTheirOwnThatTheSetUpDoesNotShow) {
    struct Case {
        std::string identifier;
        std::string placement;
    };
    for (const Case& test : {Case{"com.tarmi.games.alpha", "TopRight"}, Case{"com.tarmi.games.beta", "TopLeft"}}) {
        SCOPED_TRACE(test.identifier);
        InstallAs(test.identifier);
        device["screen"] = {{"width", 1536}, {"height", 2048}, {"dpi", 264}};
        // Leaves time to ask for the banner before it is created; the wait of 5 s below then runs
        // past the delay.
        settings["AppLovinSettings"]["DelayInitBanner"] = 3;
        LaunchWithAds();
        // Wanted before the banner exists, which the set-up of these two does not make up for.
        AdvertisementManager::ShowBanner();
        Wait(5);
        EXPECT_THAT(SetUpCalls(),
                    ElementsAre("CreateBanner " + test.placement, "SetBannerWidth 468",
                                "SetBannerExtraParameter force_banner=True",
                                "SetBannerExtraParameter adaptive_banner=False",
                                "SetBannerExtraParameter adFormat=BANNER", "SetBannerBackgroundColor 1,1,1,0"));
        // The wish is still recorded although no banner is on the screen.
        EXPECT_TRUE(Ads().mustShowBanner);
        EXPECT_FALSE(IsActive("TestBanner"));
    }
}
