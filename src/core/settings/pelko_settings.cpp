/*
 * Fills the main settings asset in three stages. The fields are bound first, then the consent
 * object is reduced to the one provider it holds, and last the older flat keys are handed to the
 * assets of their ad networks. The last stage has to follow the first, since it needs both the
 * network assets and the flat keys already read.
 */
#include "core/settings/pelko_settings.h"

#include "core/settings/field.h"

namespace Pelko {
namespace {

// Exists only while settings are read. It gives both possible consent objects a typed place, which
// the single Ref<Asset> in PelkoSettings cannot do because it does not say which struct to create.
struct ConsentProviderSettings {
    Ref<CMP::DidomiSettings> DidomiSettings;
    Ref<CMP::Yodo1CMPSettings> Yodo1CMPSettings;

    void Read(Fields& fields) {
        PELKO_FIELD(DidomiSettings);
        PELKO_FIELD(Yodo1CMPSettings);
        // Holds when neither or just one of the two is present, and fails only when both are. The
        // complaint is then tied to the second key.
        fields.Require(!DidomiSettings || !Yodo1CMPSettings, "Yodo1CMPSettings",
                       "expected one provider's settings only");
    }
};

Ref<Asset> ReadConsentSettings(Fields& fields) {
    // The macro takes the key from the variable's name, so this local must be called CMP_Settings.
    // The optional stays empty when nothing is read into it, and the result is then an empty Ref.
    std::optional<ConsentProviderSettings> CMP_Settings;
    PELKO_FIELD(CMP_Settings);
    if (!CMP_Settings)
        return nullptr;
    // The two Refs have different types, so one branch is converted to Ref<Asset> to give the
    // conditional a common type. If the object names neither provider, the second branch returns
    // its empty Ref, the same result as when the object is missing.
    return CMP_Settings->DidomiSettings ? Ref<Asset>(CMP_Settings->DidomiSettings) : CMP_Settings->Yodo1CMPSettings;
}

} // namespace

void PelkoSettings::Read(Fields& fields) {
    PELKO_FIELD(Managers);
    PELKO_FIELD(ContactMail);

    PELKO_FIELD(LoadAdvertisementModule);
    PELKO_FIELD(advertisementProviders);
    PELKO_FIELD(enableInterstitial);
    PELKO_FIELD(fromLevel);
    PELKO_FIELD(enableRewardedVideo);
    PELKO_FIELD(videoRewardAmount);
    PELKO_FIELD(enableBanner);
    PELKO_FIELD(bannerPosition);
    PELKO_FIELD(numLaunchesBeforeFirstInterstitial);
    PELKO_FIELD(playedTimeBeforeFirstInterstitial);
    PELKO_FIELD(minutesBeforeFirstInterstitial);
    PELKO_FIELD(daysBeforeFirstInterstitial);
    PELKO_FIELD(numLaunchesBeforeFirstBanner);
    PELKO_FIELD(playedTimeBeforeFirstBanner);
    PELKO_FIELD(minutesBeforeFirstBanner);
    PELKO_FIELD(daysBeforeFirstBanner);
    PELKO_FIELD(useTimeBetweenInterstitials);
    PELKO_FIELD(timePreventInterstitialFromReward);
    // The key has exactly this spelling. Altering the member's name would make files that use the
    // present key fall back to the default of 40 seconds.
    PELKO_FIELD(timePreventInterstitualFromInterstitial);
    PELKO_FIELD(UsePauseMusicOnIos);
    PELKO_FIELD(UsePauseGameOnIos);
    PELKO_FIELD(UsePauseMusicOnAndroid);
    PELKO_FIELD(UsePauseGameOnAndroid);

    PELKO_FIELD(AppLovinSettings);
    PELKO_FIELD(IronsourceSettings);
    PELKO_FIELD(FyberSettings);
    PELKO_FIELD(VungleSettings);
    PELKO_FIELD(UnityAdsSettings);
    PELKO_FIELD(AdColonySettings);
    PELKO_FIELD(AdMobBiddingSettings);
    PELKO_FIELD(AppodealSettings);
    PELKO_FIELD(LabCave_AppKeyAndroid);
    PELKO_FIELD(LabCave_AppKeyIOS);
    PELKO_FIELD(AdMob_AppKeyAndroid);
    PELKO_FIELD(AdMob_AppKeyIOS);

    // These flat keys down to UnityAds_GameIdIOS only have to be in place before the
    // TakeLegacyKeys calls at the end.
    PELKO_FIELD(AdMobBidding_BannerKeyAndroid);
    PELKO_FIELD(AdMobBidding_InterstitialKeyAndroid);
    PELKO_FIELD(AdMobBidding_RewardedKeyAndroid);
    PELKO_FIELD(AdMobBidding_BannerKeyIOS);
    PELKO_FIELD(AdMobBidding_InterstitialKeyIOS);
    PELKO_FIELD(AdMobBidding_RewardedKeyIOS);
    PELKO_FIELD(Ironsource_AppKeyAndroid);
    PELKO_FIELD(Ironsource_AppKeyIOS);
    PELKO_FIELD(UnityAds_GameIdAndroid);
    PELKO_FIELD(UnityAds_GameIdIOS);

    PELKO_FIELD(ChartboostPrefab);
    PELKO_FIELD(UseIronSourceAdQuality);

    PELKO_FIELD(activateLog);
    PELKO_FIELD(activateFPSLog);
    PELKO_FIELD(TestDeviceIds);

    // Read independently of CMP_Settings below; nothing in this method compares the chosen
    // provider with the settings object that was supplied.
    PELKO_FIELD(CMP_Provider);
    PELKO_FIELD(providersMustWaitForCMP);

    // Not the list of modules: that is Prefabs, with a capital, in the PelkoController that
    // Managers refers to.
    PELKO_FIELD(prefabs);

    PELKO_FIELD(LoadAnalyticsModule);
    PELKO_FIELD(analyticsSettings);
    PELKO_FIELD(analyticsProviders);
    PELKO_FIELD(SendAd_impressionToFacebookAndroid);
    PELKO_FIELD(SendAd_impressionToFacebookIos);
    PELKO_FIELD(KochavaConfigurationPrefab);
    PELKO_FIELD(UseFirebaseCrashlyticsAndroid);
    PELKO_FIELD(UseFirebaseCrashlyticsIos);

    PELKO_FIELD(blockUiDisableColliders);
    PELKO_FIELD(BlockUiPrefab);
    PELKO_FIELD(customBlockTouchPrefab);

    PELKO_FIELD(LoadRateManager);
    PELKO_FIELD(rateSettings);
    PELKO_FIELD(LoadBonusRateManager);
    PELKO_FIELD(bonusRateSettings);
    PELKO_FIELD(LoadNotificationsModule);
    PELKO_FIELD(notificationsSettings);
    PELKO_FIELD(LoadDailyManager);
    PELKO_FIELD(dailyWheelSettings);

    PELKO_FIELD(sceneToLoad);
    PELKO_FIELD(useLogoAnimation);
    PELKO_FIELD(animationTime);
    PELKO_FIELD(encryptedPlayerPrefs);
    PELKO_FIELD(logoBackgroundSprite);
    PELKO_FIELD(logoCorporationSprite);
    PELKO_FIELD(logoSoundClip);
    PELKO_FIELD(splashPanel);
    PELKO_FIELD(ToastPrefab);
    PELKO_FIELD(copyrightNotice);

    PELKO_FIELD(LoadCrossPromoModule);
    PELKO_FIELD(crossPomoSettings);
    PELKO_FIELD(ActivateTestEnvironmentForDebugBuild);

    PELKO_FIELD(LoadLocalizationManager);
    PELKO_FIELD(localizationFile);
    PELKO_FIELD(localizationLanguage);
    PELKO_FIELD(localizedFonts);

    PELKO_FIELD(androidBuildVersionCode);
    PELKO_FIELD(iOSBuildVersionCode);
    PELKO_FIELD(useCustomUpdatePopup);
    PELKO_FIELD(updateDialog);
    PELKO_FIELD(updateGooglePlayURL);
    PELKO_FIELD(updateIOSURL);
    PELKO_FIELD(updateAmazonURL);
    // Separate from the member of the same name in RateSettings. Setting one does not set the
    // other.
    PELKO_FIELD(isAmazonStore);

    PELKO_FIELD(LoadUserLoginModule);
    PELKO_FIELD(LoadCloudSavingModule);
    PELKO_FIELD(CloudSaveGamePrefab);
    PELKO_FIELD(CloudSavePopupPrefab);

    // Goes through the helper and not the macro, because the member's type alone does not tell
    // which provider's struct to read.
    CMP_Settings = ReadConsentSettings(fields);

    // The flat keys are passed on only if the network has an asset of its own. Without one they
    // stay in the members of this object and no asset is created for them.
    if (AdMobBiddingSettings)
        AdMobBiddingSettings->TakeLegacyKeys(*this);
    if (IronsourceSettings)
        IronsourceSettings->TakeLegacyKeys(*this);
    if (UnityAdsSettings)
        UnityAdsSettings->TakeLegacyKeys(*this);
}

} // namespace Pelko
