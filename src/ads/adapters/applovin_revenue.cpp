/*
 * Fans one paid impression out to the revenue services. OnRevenuePaid logs the notice under its
 * format's event name and hands its AdInfo to TrackAdRevenue, which reports to Singular, then
 * Firebase, and last, if the settings ask for it, Facebook. All three functions are static and
 * share no adapter state; the one switch they read comes from PelkoManager's settings.
 */
#include "ads/adapters/applovin_manager.h"

#include "services/facebook_sdk.h"
#include "services/firebase_analytics.h"
#include "services/singular_sdk.h"
#include "startup/pelko_manager.h"

namespace Pelko {

void AppLovinManager::OnRevenuePaid(const Notice& notice) {
    // Any source other than the two full-screen ones takes the banner's name. The name only
    // reaches the log; the report is the same for every format.
    const std::string_view event = notice.source == Source::Interstitial ? "OnInterstitialRevenuePaidEvent"
                                   : notice.source == Source::Rewarded   ? "OnRewardedAdRevenuePaidEvent"
                                                                         : "OnBannerAdRevenuePaidEvent";
    Log::Info("PELKO ApplovinManager {} : {} :: {}", event, notice.adUnitId, notice.adInfo.ToString());
    TrackAdRevenue(notice.adInfo);
}

void AppLovinManager::TrackAdRevenue(const AdInfo& adInfo) {
    // Singular and Firebase get the same pair. The revenue is passed on unconverted, so it must
    // already be in this currency.
    constexpr std::string_view platform = "AppLovin", currency = "USD";
    Log::Info("PELKO :: Envio ad_impresion a Singular");
    services::SingularSdk::AdRevenue record;
    record.adPlatform = platform;
    record.currency = currency;
    record.revenue = adInfo.revenue;
    record.adType = adInfo.format;
    record.adPlacementName = adInfo.placement;
    record.adUnitId = adInfo.adUnitIdentifier;
    record.networkName = adInfo.networkName;
    record.placementId = adInfo.networkPlacement;
    record.precision = adInfo.revenuePrecision;
    services::SingularSdk::Get().ReportAdRevenue(record);
    Log::Info("TrackAdRevenue >> {}", adInfo.ToString());

    Log::Info("PELKO :: Envio ad_impresion a firebase");
    services::FirebaseAnalytics::Get().LogEvent("ad_impression", {{"ad_platform", platform},
                                                                  {"ad_source", adInfo.networkName},
                                                                  {"ad_unit_name", adInfo.adUnitIdentifier},
                                                                  {"ad_format", adInfo.format},
                                                                  {"value", adInfo.revenue},
                                                                  {"currency", currency}});

    // Holds back the Facebook event alone; the two reports above have already gone out.
    if (!PelkoManager::Settings()->SendAd_impressionToFacebookAndroid)
        return;
    Log::Console("Envio ad_impresion a Facebook entro en if de Android");
    services::FacebookSdk& facebook = services::FacebookSdk::Get();
    if (facebook.IsInitialized())
        return LogFacebookAdImpression(adInfo);
    Log::Info("PELKO :: AdvertisementManager Inicio Facebook");
    // The lambda copies adInfo, since the callback may run after the caller's reference has ended.
    facebook.Init([adInfo] { LogFacebookAdImpression(adInfo); }, nullptr);
}

void AppLovinManager::LogFacebookAdImpression(const AdInfo& adInfo) {
    // A float holds about seven significant digits, so the amount may be rounded here, while
    // TrackAdRevenue passes it on without a cast.
    const float revenue = static_cast<float>(adInfo.revenue);
    Log::Info("PELKO :: Envio ad_impresion a Facebook :: {}", revenue);
    services::FacebookSdk::Get().LogAppEvent("AdImpression", revenue, Dictionary{{"fb_currency", "USD"}});
}

} // namespace Pelko
