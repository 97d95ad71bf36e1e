#pragma once

#include "core/pelko.h"
#include "engine/assets/json.h"

#include <string>

namespace Pelko {

struct AppLovinSettings : Asset {
    /// Comes only from the settings file, and is never logged.
    std::string AppLovin_SDK_KEY;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedAdUnitId;
    std::string AndroidBannerAdUnitId;
    std::string iosInterstitialAdUnitId;
    std::string iosRewardedAdUnitId;
    std::string iosBannerAdUnitId;
    /// The placement rules for tablets.
    bool UseSpecialBannerConfiguration = true;
    bool TransparentBanner = false;
    /// 0 leaves the width to the service.
    int BannerWidthFixedPhone = 0;
    int BannerWidthFixedTablet = 0;
    /// Real seconds from the service's start to that of each format.
    float DelayInitBanner = 0;
    float DelayInitInterstitial = 15;
    float DelayInitRewarded = 35;

    void Read(Fields& fields);
};

/// The fields of a network that knows an app id and one placement a format.
struct PlacementSettings : Asset {
    std::string AndroidAppId;
    std::string AndroidInterstitialPlacement;
    std::string AndroidRewardedPlacement;
    std::string AndroidBannerPlacement;
    std::string iosAppId;
    std::string iosInterstitialPlacement;
    std::string iosRewardedPlacement;
    std::string iosBannerPlacement;

    void Read(Fields& fields);
};

struct AdColonySettings : PlacementSettings {};
struct FyberSettings : PlacementSettings {};
struct VungleSettings : PlacementSettings {};

struct AppodealSettings : Asset {
    std::string Appodeal_APP_KEY;

    void Read(Fields& fields);
};

// The keys of the next three once stood in `PelkoSettings`. One that still does wins, and is moved here on loading.

struct AdMobBiddingSettings : Asset {
    std::string AndroidInterstitialKey;
    std::string AndroidRewardedKey;
    std::string AndroidBannerKey;
    std::string iosInterstitialKey;
    std::string iosRewardedKey;
    std::string iosBannerKey;

    void Read(Fields& fields);
    void TakeLegacyKeys(PelkoSettings& legacy);
};

struct IronsourceSettings : Asset {
    std::string Ironsource_AppKeyAndroid;
    std::string Ironsource_AppKeyIOS;

    void Read(Fields& fields);
    void TakeLegacyKeys(PelkoSettings& legacy);
};

struct UnityAdsSettings : Asset {
    std::string UnityAds_GameIdAndroid;
    std::string UnityAds_GameIdIOS;

    void Read(Fields& fields);
    void TakeLegacyKeys(PelkoSettings& legacy);
};

} // namespace Pelko
