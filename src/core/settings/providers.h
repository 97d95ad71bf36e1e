#pragma once

// The values are stored in the settings, so the orders are fixed.

namespace Pelko {

enum class AdvertisementProviders {
    LabCave,
    AdMob,
    Ironsource,
    UnityAds,
    Chartboost,
    AppLovin,
    AdMobBidding,
    Fyber,
    Vungle,
    AdColony,
    Appodeal,
    Yodo1,
    Cas
};

enum class CMPProvider { None, GoogleUMP, Didomi, Appodeal, Yodo1, Cas };

enum class AnalyticsProviders { Facebook, Firebase, Kochava, Singular, Tenjin, Ironsource };

enum class BannerPosition { top, bottom };

} // namespace Pelko
