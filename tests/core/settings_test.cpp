/*
 * Pins what the settings assets hold after being read from JSON: defaults for absent fields,
 * enumerations stored as numbers, and old keys moved into the asset of their network. Read builds
 * an asset from a literal, so a test states only the fields it cares about. The last test loads
 * the shipped settings instead and checks that the service keys are there.
 */
#include "core/settings/pelko_settings.h"
#include "support/app_test.h"

namespace {

/// An asset of the run, read from this JSON.
template <class Asset> Asset& Read(const Json& json) {
    // The asset is made first and then filled, so a field that the JSON lacks keeps the value its
    // type gives it. Resources makes the asset, and callers get only a reference.
    Asset& asset = Resources::Make<Asset>();
    JsonNode(json, "test settings").Read(asset);
    return asset;
}

} // namespace

using Settings = EmptySceneTest;

// An empty object leaves every field at its default, so a changed default in the type shows up
// here. Advertisement formats are on, but the modules that would be loaded are off.
TEST_F(Settings, AnAssetThatStoresNothingHasEveryFeatureOffAndTheAdsAllowed) {
    const auto& loaded = Read<PelkoSettings>(Json::object());
    EXPECT_TRUE(loaded.enableInterstitial);
    EXPECT_TRUE(loaded.enableRewardedVideo);
    EXPECT_TRUE(loaded.enableBanner);
    EXPECT_EQ(loaded.bannerPosition, BannerPosition::bottom);
    EXPECT_EQ(loaded.timePreventInterstitialFromReward, 30);
    EXPECT_EQ(loaded.timePreventInterstitualFromInterstitial, 40);
    EXPECT_TRUE(loaded.encryptedPlayerPrefs);
    // The pause defaults differ by platform: on for iOS, off for Android.
    EXPECT_TRUE(loaded.UsePauseMusicOnIos && loaded.UsePauseGameOnIos);
    EXPECT_FALSE(loaded.UsePauseMusicOnAndroid || loaded.UsePauseGameOnAndroid);
    EXPECT_EQ(loaded.animationTime, 3);
    EXPECT_EQ(loaded.localizationLanguage, "base");
    EXPECT_EQ(loaded.CMP_Provider, CMPProvider::None);
    EXPECT_THAT(loaded.advertisementProviders, IsEmpty());
    EXPECT_THAT(loaded.analyticsProviders, IsEmpty());
    // Each module flag has to be off by itself; a new one must be added to this list to be
    // covered.
    for (const bool flag : {loaded.LoadAdvertisementModule, loaded.LoadAnalyticsModule, loaded.LoadRateManager,
                            loaded.LoadBonusRateManager, loaded.LoadNotificationsModule, loaded.LoadDailyManager,
                            loaded.LoadCrossPromoModule, loaded.LoadLocalizationManager, loaded.LoadUserLoginModule,
                            loaded.LoadCloudSavingModule})
        EXPECT_FALSE(flag);
}

// The numbers are part of the stored format, so renumbering an enumeration would change the
// meaning of existing assets. Lists keep their stored order: 5, 12, 0 reads as AppLovin, Cas,
// LabCave.
TEST_F(Settings, ReadsEnumerationsAsTheirStoredNumbers) {
    const auto& loaded = Read<PelkoSettings>({{"advertisementProviders", {5, 12, 0}},
                                              {"analyticsProviders", {3, 1}},
                                              {"CMP_Provider", 1},
                                              {"bannerPosition", 0}});
    EXPECT_THAT(
        loaded.advertisementProviders,
        ElementsAre(AdvertisementProviders::AppLovin, AdvertisementProviders::Cas, AdvertisementProviders::LabCave));
    EXPECT_THAT(loaded.analyticsProviders, ElementsAre(AnalyticsProviders::Singular, AnalyticsProviders::Firebase));
    EXPECT_EQ(loaded.CMP_Provider, CMPProvider::GoogleUMP);
    // The default is bottom, so this also shows that a stored 0 is taken as a value and not as a
    // missing field.
    EXPECT_EQ(loaded.bannerPosition, BannerPosition::top);
}

// The old fields sit directly in the main settings. A filled one replaces the value in the
// network's asset, so "a" wins over "b"; an empty one changes nothing, so "c" stays. An asset
// stored as an empty object can receive keys too.
TEST_F(Settings, MovesALegacyKeyIntoItsNetworksAssetWhereItWins) {
    auto& loaded =
        Read<PelkoSettings>({{"Ironsource_AppKeyAndroid", "a"},
                             {"Ironsource_AppKeyIOS", ""},
                             {"IronsourceSettings", {{"Ironsource_AppKeyAndroid", "b"}, {"Ironsource_AppKeyIOS", "c"}}},
                             {"UnityAds_GameIdIOS", "u"},
                             {"UnityAdsSettings", Json::object()},
                             {"AdMobBidding_RewardedKeyAndroid", "r"},
                             {"AdMobBidding_BannerKeyIOS", "i"},
                             {"AdMobBiddingSettings", {{"AndroidBannerKey", "kept"}}}});
    EXPECT_EQ(loaded.IronsourceSettings->Ironsource_AppKeyAndroid, "a");
    EXPECT_EQ(loaded.IronsourceSettings->Ironsource_AppKeyIOS, "c");
    EXPECT_EQ(loaded.UnityAdsSettings->UnityAds_GameIdIOS, "u");
    // The names differ between the two places: AdMobBidding_RewardedKeyAndroid goes to
    // AndroidRewardedKey, and AdMobBidding_BannerKeyIOS to iosBannerKey. A key without an old
    // counterpart is kept.
    EXPECT_EQ(loaded.AdMobBiddingSettings->AndroidRewardedKey, "r");
    EXPECT_EQ(loaded.AdMobBiddingSettings->iosBannerKey, "i");
    EXPECT_EQ(loaded.AdMobBiddingSettings->AndroidBannerKey, "kept");
    // The old fields are emptied by the move, so each key lives in one place only.
    for (const std::string* legacy : {&loaded.Ironsource_AppKeyAndroid, &loaded.UnityAds_GameIdIOS,
                                      &loaded.AdMobBidding_RewardedKeyAndroid, &loaded.AdMobBidding_BannerKeyIOS})
        EXPECT_EQ(*legacy, "");

    // The old field is empty by now, and an empty field never overwrites, which makes a repeated
    // move harmless.
    loaded.IronsourceSettings->TakeLegacyKeys(loaded);
    EXPECT_EQ(loaded.IronsourceSettings->Ironsource_AppKeyAndroid, "a") << "A second move changes nothing.";

    // With no UnityAdsSettings in the JSON there is nowhere to move the key, and clearing it would
    // lose it.
    const auto& withoutAsset = Read<PelkoSettings>({{"UnityAds_GameIdAndroid", "g"}});
    EXPECT_EQ(withoutAsset.UnityAds_GameIdAndroid, "g") << "Without an asset to move it to, it stays.";
}

TEST_F(Settings, ModuleAssetsThatStoreNothingKeepTheirDefaults) {
    const auto& analytics = Read<AnalyticsSettings>(Json::object());
    EXPECT_THAT(analytics.numberOfInterstitialsToTrack, ElementsAre(100, 200, 300));
    EXPECT_THAT(analytics.numberOfRewardedToTrack, ElementsAre(25, 50, 100));
    EXPECT_THAT(analytics.dayToTrackRetention, ElementsAre(3, 7, 28));
    // Absent is distinct from an empty list here, unlike the lists above, which have default
    // entries.
    EXPECT_EQ(analytics.levelsToTrack, std::nullopt);
    // The trailing space belongs to the default value.
    EXPECT_THAT(analytics.appCurrencies, ElementsAre("Coins "));

    const auto& rate = Read<RateSettings>(Json::object());
    const auto& bonus = Read<BonusRateSettings>(Json::object());
    EXPECT_EQ(rate.intervalMinutes, 0);
    EXPECT_EQ(bonus.intervalMinutes, 20);
    EXPECT_TRUE(bonus.useStars);
    // The bonus prompt is a RateSettings with a different interval, 20 instead of 0, and must
    // share the other defaults. The cast gives both pointers one type, which the braced list
    // needs.
    for (const RateSettings* prompt : {&rate, static_cast<const RateSettings*>(&bonus)}) {
        EXPECT_EQ(prompt->rateGooglePlayURL, "market://details?id=");
        // The addresses end where an app's id would follow, so the defaults hold no id.
        EXPECT_THAT(prompt->rateIOSURL, EndsWith("/app/id"));
        EXPECT_THAT(prompt->rateAmazonURL, EndsWith("/gp/mas/dl/android?p="));
        EXPECT_EQ(prompt->afterInstalledDays, 1);
        EXPECT_EQ(prompt->afterMinutesPlayed, 30);
        EXPECT_EQ(prompt->afterNumLaunches, 10);
    }

    const auto& notifications = Read<NotificationsSettings>(Json::object());
    std::vector<std::string> reminders;
    // Joins the four fields into one line per reminder, so that a mismatch shows the whole entry.
    // The hours match the ids: 1, 3 and 7 days are 24, 72 and 168.
    for (const Notification& reminder : notifications.ReminderNotifications)
        reminders.push_back(fmt::format("{} {} {} {}", reminder.ID, reminder.Title, reminder.Text, reminder.Hours));
    EXPECT_THAT(reminders,
                ElementsAre("1days We miss you! Come play with us! 24", "3days We miss you! Come play with us! 72",
                            "7days We really miss you! Come play with us! 168"));

    const auto& appLovin = Read<AppLovinSettings>(Json::object());
    EXPECT_TRUE(appLovin.UseSpecialBannerConfiguration);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_THAT((std::vector{appLovin.DelayInitBanner, appLovin.DelayInitInterstitial, appLovin.DelayInitRewarded}),
                ElementsAre(0, 15, 35));

    const auto& wheel = Read<DailyWheelSettings>(Json::object());
    EXPECT_EQ(wheel.numberOfLoops, 2);
    EXPECT_EQ(wheel.duration, 3);
    EXPECT_EQ(wheel.rewardTextColor, Color::White());

    const auto& promotion = Read<CrossPromoItem>(Json::object());
    EXPECT_TRUE(promotion.displayInAndroid && promotion.displayInIos && promotion.loopPromo);
    EXPECT_EQ(promotion.loopTime, 30);
    EXPECT_EQ(promotion.Alignment, AlignOption::Top_Left);

    const auto& offer = Read<BrightSdkSettings>(Json::object());
    EXPECT_EQ(offer.intervalMinutes, 20);
    // Colours are compared with values built from bytes, the same way for both fields.
    EXPECT_EQ(offer.titleColor, Color::Bytes(23, 99, 220));
    EXPECT_EQ(offer.iconsForegroundColor, Color::Bytes(52, 77, 112));
}

// Fails when the shipped settings lose a key or hold one of the wrong form. Two of the keys are
// matched by shape only, 32 lowercase hex digits and 86 characters of letters, digits, underscores
// and hyphens, so replacing them with others of that form needs no change here.
TEST_F(Settings, TheShippedFileHoldsTheServicesKeys) {
    const auto shipped = PelkoSettings::Load();
    ASSERT_TRUE(shipped);
    // Both assets are dereferenced below, so the test has to stop here if either is absent.
    ASSERT_TRUE(shipped->analyticsSettings && shipped->AppLovinSettings);
    EXPECT_EQ(shipped->analyticsSettings->SingularAPIKey, "zq7w_plex_3fd19e7b");
    EXPECT_THAT(shipped->analyticsSettings->SingularAPISecret, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(shipped->AppLovinSettings->AppLovin_SDK_KEY, MatchesRegex("[A-Za-z0-9_-]{86}"));
    EXPECT_TRUE(shipped->encryptedPlayerPrefs);
}
