/*
 * Names the fields that are read for each ad network, and takes over keys still held by
 * `PelkoSettings`. The `Read` methods pass their fields one by one to `PELKO_FIELD`. The
 * `TakeLegacyKeys` methods run `MoveKey` on one key at a time and change both sides.
 */
#include "core/settings/ad_network_settings.h"

#include "core/settings/field.h"
#include "core/settings/pelko_settings.h"

#include <utility>

namespace Pelko {
namespace {

// With "A" in the old place and "B" here, "A" ends up here and the old place is empty. A second
// call therefore changes nothing, and an empty old key never wipes a newer one.
void MoveKey(std::string& legacy, std::string& own) {
    if (!legacy.empty())
        own = std::exchange(legacy, "");
}

} // namespace

void AppLovinSettings::Read(Fields& fields) {
    PELKO_FIELD(AppLovin_SDK_KEY);
    PELKO_FIELD(AndroidInterstitialAdUnitId);
    PELKO_FIELD(AndroidRewardedAdUnitId);
    PELKO_FIELD(AndroidBannerAdUnitId);
    PELKO_FIELD(iosInterstitialAdUnitId);
    PELKO_FIELD(iosRewardedAdUnitId);
    PELKO_FIELD(iosBannerAdUnitId);
    PELKO_FIELD(UseSpecialBannerConfiguration);
    PELKO_FIELD(TransparentBanner);
    PELKO_FIELD(BannerWidthFixedPhone);
    PELKO_FIELD(BannerWidthFixedTablet);
    // By default the banner starts with the service, the interstitial 15 seconds after it and the
    // rewarded ad 35.
    PELKO_FIELD(DelayInitBanner);
    PELKO_FIELD(DelayInitInterstitial);
    PELKO_FIELD(DelayInitRewarded);
}

// AdColony, Fyber and Vungle inherit this method and add no fields, so a field added here is read
// for all three.
void PlacementSettings::Read(Fields& fields) {
    PELKO_FIELD(AndroidAppId);
    PELKO_FIELD(AndroidInterstitialPlacement);
    PELKO_FIELD(AndroidRewardedPlacement);
    PELKO_FIELD(AndroidBannerPlacement);
    PELKO_FIELD(iosAppId);
    PELKO_FIELD(iosInterstitialPlacement);
    PELKO_FIELD(iosRewardedPlacement);
    PELKO_FIELD(iosBannerPlacement);
}

void AppodealSettings::Read(Fields& fields) {
    PELKO_FIELD(Appodeal_APP_KEY);
}

void AdMobBiddingSettings::Read(Fields& fields) {
    PELKO_FIELD(AndroidInterstitialKey);
    PELKO_FIELD(AndroidRewardedKey);
    PELKO_FIELD(AndroidBannerKey);
    PELKO_FIELD(iosInterstitialKey);
    PELKO_FIELD(iosRewardedKey);
    PELKO_FIELD(iosBannerKey);
}

// The two sides name the platform at opposite ends, so pair them with care. A key moves on its
// own: if just one is left in the old place, the other five fields stay as they are.
void AdMobBiddingSettings::TakeLegacyKeys(PelkoSettings& legacy) {
    MoveKey(legacy.AdMobBidding_InterstitialKeyAndroid, AndroidInterstitialKey);
    MoveKey(legacy.AdMobBidding_RewardedKeyAndroid, AndroidRewardedKey);
    MoveKey(legacy.AdMobBidding_BannerKeyAndroid, AndroidBannerKey);
    MoveKey(legacy.AdMobBidding_InterstitialKeyIOS, iosInterstitialKey);
    MoveKey(legacy.AdMobBidding_RewardedKeyIOS, iosRewardedKey);
    MoveKey(legacy.AdMobBidding_BannerKeyIOS, iosBannerKey);
}

void IronsourceSettings::Read(Fields& fields) {
    PELKO_FIELD(Ironsource_AppKeyAndroid);
    PELKO_FIELD(Ironsource_AppKeyIOS);
}

// Both sides use the same names here, and the order of arguments sets the direction: old place
// first, own field second.
void IronsourceSettings::TakeLegacyKeys(PelkoSettings& legacy) {
    MoveKey(legacy.Ironsource_AppKeyAndroid, Ironsource_AppKeyAndroid);
    MoveKey(legacy.Ironsource_AppKeyIOS, Ironsource_AppKeyIOS);
}

void UnityAdsSettings::Read(Fields& fields) {
    PELKO_FIELD(UnityAds_GameIdAndroid);
    PELKO_FIELD(UnityAds_GameIdIOS);
}

// The ids of the two platforms are independent, so one may move while the other stays.
void UnityAdsSettings::TakeLegacyKeys(PelkoSettings& legacy) {
    MoveKey(legacy.UnityAds_GameIdAndroid, UnityAds_GameIdAndroid);
    MoveKey(legacy.UnityAds_GameIdIOS, UnityAds_GameIdIOS);
}

} // namespace Pelko
