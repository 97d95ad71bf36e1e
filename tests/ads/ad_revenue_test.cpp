/*
 * Follows a paid banner impression from the mediation service to the attribution, analytics and,
 * if switched on, Facebook calls. Showing the banner makes the service raise a revenue event on
 * its own thread, and the report is made later on the main thread, so the tests wait after a
 * showing before they count. Calls reads what each service received, and Logged covers the lines
 * written on the way.
 */
#include "ads/ad_test.h"
#include "ads/adapters/applovin_manager.h"

#include <atomic>

// Each showing of the test banner is a paid impression, and the analytics modules are not running.
class AdRevenue : public AdTest {
protected:
    // Hiding first makes the next show a fresh appearance, and so a second paid impression. The
    // half second leaves time for its event to reach the main thread.
    void ShowBannerAgain() {
        AdvertisementManager::HideBanner();
        AdvertisementManager::ShowBanner();
        Wait(0.5);
    }
};

TEST_F(AdRevenue, EachImpressionGoesToTheAttributionAndAnalyticsServicesAndOnlyWhenAskedToFacebook) {
    for (const bool toFacebook : {false, true}) {
        SCOPED_TRACE(toFacebook ? "to Facebook" : "not to Facebook");
        settings["SendAd_impressionToFacebookAndroid"] = toFacebook;
        LaunchWithAds();
        AdvertisementManager::ShowBanner();
        Drive().UntilObject("TestBanner");
        Wait(0.5);
        // A second impression in the same launch tells what happens per impression, such as the
        // two revenue reports, from what happens once, such as the Facebook start.
        ShowBannerAgain();

        EXPECT_THAT(Calls("singular", "ReportAdRevenue"), SizeIs(2));
        const std::vector<Json> events = Calls("firebase", "LogEvent");
        ASSERT_THAT(events, SizeIs(2));
        EXPECT_EQ(events[0]["parameters"]["ad_format"], "BANNER");
        EXPECT_EQ(events[0]["parameters"]["ad_unit_name"], "dd-banner-android");
        EXPECT_THAT(Logged("PELKO ApplovinManager OnBannerAdRevenuePaidEvent : dd-banner-android :: "), SizeIs(2));

        const std::vector<Json> impressions = Calls("facebook", "LogAppEvent");
        if (!toFacebook) {
            EXPECT_THAT(impressions, IsEmpty());
            continue;
        }
        ASSERT_THAT(impressions, SizeIs(2));
        EXPECT_EQ(impressions[0]["name"], "AdImpression");
        // Compared as floats because 0.01 has no exact binary form: a float widened to double
        // differs from the double 0.01.
        EXPECT_EQ(static_cast<float>(impressions[0]["valueToSum"].get<double>()), 0.01f);
        EXPECT_EQ(impressions[0]["parameters"], Json({{"fb_currency", "USD"}}));
        EXPECT_THAT(Calls("facebook", "Init"), SizeIs(1)) << "Started by the first impression only.";
        EXPECT_THAT(Logged("PELKO :: AdvertisementManager Inicio Facebook"), SizeIs(1));
        EXPECT_THAT(Logged("Envio ad_impresion a Facebook entro en if de Android"), SizeIs(2));
    }
}

TEST_F(AdRevenue, ABannerMovedSizedOrColouredOnScreenIsNoNewImpression) {
    LaunchWithAds();
    AdvertisementManager::ShowBanner();
    Drive().UntilObject("TestBanner");
    Wait(0.5);
    // These calls go straight to the service, past the manager, while the banner stays visible.
    // The count of one below is the original showing.
    Spy().UpdateBannerPosition("dd-banner-android", 10, 20);
    Spy().UpdateBannerPosition("dd-banner-android", services::AdMediation::BannerPlacement::BottomLeft);
    Spy().SetBannerWidth("dd-banner-android", 300);
    Spy().SetBannerBackgroundColor("dd-banner-android", {1, 1, 1, 0});
    Wait(0.5);
    EXPECT_THAT(Calls("singular", "ReportAdRevenue"), SizeIs(1));
    ShowBannerAgain();
    EXPECT_THAT(Calls("singular", "ReportAdRevenue"), SizeIs(2)) << "Shown again, it is seen again.";
}

TEST_F(AdRevenue, AnImpressionPaidForIsReportedEvenWhenTheAdapterGoesBeforeTheNextFrame) {
    LaunchWithAds();
    // Shared with the handler, which runs on another thread: the atomic makes the flag readable
    // from here, and the handler's own share keeps it alive as long as the handler exists.
    auto paid = std::make_shared<std::atomic<bool>>(false);
    // Told on the service's thread, as the adapter is.
    const services::AdMediation::Subscription watch =
        Spy().Subscribe(services::AdMediation::Source::Banner, [paid](const services::AdMediation::Notice& notice) {
            if (notice.event == services::AdMediation::Event::RevenuePaid)
                *paid = true;
        });
    AdvertisementManager::ShowBanner();
    Drive().Until([&] { return paid->load(); }, "a paid impression");
    // Guards the premise of the test. Had the report already been made, destroying the adapter
    // next would prove nothing.
    ASSERT_THAT(Calls("singular", "ReportAdRevenue"), IsEmpty()) << "Not yet reported on the main thread.";
    // The adapter goes while the event is still waiting for the main thread, so the report must
    // not depend on the adapter being alive.
    Ads().Provider().As<AppLovinManager>()->DestroyNow();
    Frames(2);
    EXPECT_THAT(Calls("singular", "ReportAdRevenue"), SizeIs(1));
    EXPECT_THAT(Calls("firebase", "LogEvent"), SizeIs(1));
    EXPECT_THAT(Logged("PELKO ApplovinManager OnBannerAdRevenuePaidEvent : dd-banner-android :: "), SizeIs(1));
}

TEST_F(AdRevenue, ItsLogLinesWriteTheRevenueInThePlainNumberForm) {
    // Has 17 significant digits, more than either line prints. The tracking line rounds it to 15,
    // giving 6.05709872685185E-05, and the Facebook line to 8, giving 6.0570987E-05, the precision
    // of a float.
    device["ads"]["revenue"] = 6.0570987268518515e-05;
    settings["SendAd_impressionToFacebookAndroid"] = true;
    LaunchWithAds();
    AdvertisementManager::ShowBanner();
    Drive().UntilObject("TestBanner");
    Wait(1);
    EXPECT_THAT(Logged("TrackAdRevenue >> "), ElementsAre(HasSubstr(", revenue: 6.05709872685185E-05, ")));
    EXPECT_THAT(Logged("PELKO :: Envio ad_impresion a Facebook :: "),
                ElementsAre("PELKO :: Envio ad_impresion a Facebook :: 6.0570987E-05"));
}
