#pragma once

#include "core/settings/ad_network_settings.h"
#include "core/settings/module_settings.h"
#include "core/settings/pelko_controller.h"
#include "core/settings/providers.h"
#include "engine/audio/audio_clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pelko {

/// The framework's one settings asset. The field names are the keys of its file; one that the file lacks keeps the
/// default given here, in which every feature module is off.
struct PelkoSettings : Asset {
    static constexpr std::string_view resourceName = "K3QSettings";

    /// The asset of that name, or empty.
    static Ref<PelkoSettings> Load() { return Resources::Load<PelkoSettings>(resourceName); }

    Ref<PelkoController> Managers;
    std::string ContactMail = "support@example.com";

    // Advertising
    bool LoadAdvertisementModule = false;
    /// One adapter an entry; the last one shows the ads.
    std::vector<AdvertisementProviders> advertisementProviders;
    bool enableInterstitial = true;
    int fromLevel = 0;
    bool enableRewardedVideo = true;
    int videoRewardAmount = 0;
    bool enableBanner = true;
    BannerPosition bannerPosition = BannerPosition::bottom;
    /// Played time is in seconds; minutes and days count from the install.
    int numLaunchesBeforeFirstInterstitial = 0;
    float playedTimeBeforeFirstInterstitial = 0;
    double minutesBeforeFirstInterstitial = 0;
    double daysBeforeFirstInterstitial = 0;
    int numLaunchesBeforeFirstBanner = 0;
    float playedTimeBeforeFirstBanner = 0;
    double minutesBeforeFirstBanner = 0;
    double daysBeforeFirstBanner = 0;
    bool useTimeBetweenInterstitials = true;
    /// Seconds without an interstitial after each kind of ad.
    int timePreventInterstitialFromReward = 30;
    int timePreventInterstitualFromInterstitial = 40;
    bool UsePauseMusicOnIos = true;
    bool UsePauseGameOnIos = true;
    bool UsePauseMusicOnAndroid = false;
    bool UsePauseGameOnAndroid = false;

    // Ad networks
    Ref<Pelko::AppLovinSettings> AppLovinSettings;
    Ref<Pelko::IronsourceSettings> IronsourceSettings;
    Ref<Pelko::FyberSettings> FyberSettings;
    Ref<Pelko::VungleSettings> VungleSettings;
    Ref<Pelko::UnityAdsSettings> UnityAdsSettings;
    Ref<Pelko::AdColonySettings> AdColonySettings;
    Ref<Pelko::AdMobBiddingSettings> AdMobBiddingSettings;
    Ref<Pelko::AppodealSettings> AppodealSettings;
    std::string LabCave_AppKeyAndroid;
    std::string LabCave_AppKeyIOS;
    std::string AdMob_AppKeyAndroid;
    std::string AdMob_AppKeyIOS;

    // Legacy keys, which loading moves into their network's asset
    std::string AdMobBidding_BannerKeyAndroid;
    std::string AdMobBidding_InterstitialKeyAndroid;
    std::string AdMobBidding_RewardedKeyAndroid;
    std::string AdMobBidding_BannerKeyIOS;
    std::string AdMobBidding_InterstitialKeyIOS;
    std::string AdMobBidding_RewardedKeyIOS;
    std::string Ironsource_AppKeyAndroid;
    std::string Ironsource_AppKeyIOS;
    std::string UnityAds_GameIdAndroid;
    std::string UnityAds_GameIdIOS;

    Ref<Template> ChartboostPrefab;
    bool UseIronSourceAdQuality = false;

    // Debugging
    /// Switches the engine log back on in the logo scene.
    bool activateLog = false;
    bool activateFPSLog = false;
    std::vector<std::string> TestDeviceIds;

    // Consent
    CMPProvider CMP_Provider = CMPProvider::None;
    /// Stored as {"DidomiSettings": {...}} or {"Yodo1CMPSettings": {...}}.
    Ref<Asset> CMP_Settings;
    bool providersMustWaitForCMP = false;

    /// Created after the modules.
    std::vector<Ref<Template>> prefabs;

    // Analytics
    bool LoadAnalyticsModule = false;
    Ref<AnalyticsSettings> analyticsSettings;
    std::vector<AnalyticsProviders> analyticsProviders;
    bool SendAd_impressionToFacebookAndroid = false;
    bool SendAd_impressionToFacebookIos = false;
    Ref<Template> KochavaConfigurationPrefab;
    bool UseFirebaseCrashlyticsAndroid = false;
    bool UseFirebaseCrashlyticsIos = false;

    // Input block
    bool blockUiDisableColliders = false;
    Ref<Template> BlockUiPrefab;
    Ref<Template> customBlockTouchPrefab;

    // Rating and re-engagement
    bool LoadRateManager = false;
    Ref<RateSettings> rateSettings;
    bool LoadBonusRateManager = false;
    Ref<BonusRateSettings> bonusRateSettings;
    bool LoadNotificationsModule = false;
    Ref<NotificationsSettings> notificationsSettings;
    bool LoadDailyManager = false;
    Ref<DailyWheelSettings> dailyWheelSettings;

    // Logo scene
    std::string sceneToLoad;
    bool useLogoAnimation = true;
    /// Seconds between the older logo driver's steps.
    int animationTime = 3;
    bool encryptedPlayerPrefs = true;
    Ref<Sprite> logoBackgroundSprite;
    Ref<Sprite> logoCorporationSprite;
    Ref<AudioClip> logoSoundClip;
    Ref<Template> splashPanel;
    Ref<Template> ToastPrefab;
    std::string copyrightNotice;

    bool LoadCrossPromoModule = false;
    Ref<CrossPomoSettings> crossPomoSettings;
    bool ActivateTestEnvironmentForDebugBuild = false;

    // Localization
    bool LoadLocalizationManager = false;
    /// Without ".json".
    std::string localizationFile;
    std::string localizationLanguage = "base";
    std::vector<LocalizedFont> localizedFonts;

    // Versions and the update check
    int androidBuildVersionCode = 0;
    int iOSBuildVersionCode = 0;
    bool useCustomUpdatePopup = false;
    Ref<Template> updateDialog;
    std::string updateGooglePlayURL;
    std::string updateIOSURL;
    std::string updateAmazonURL;
    bool isAmazonStore = false;

    // Accounts
    bool LoadUserLoginModule = false;
    bool LoadCloudSavingModule = false;
    Ref<Template> CloudSaveGamePrefab;
    Ref<Template> CloudSavePopupPrefab;

    void Read(Fields& fields);
};

} // namespace Pelko
