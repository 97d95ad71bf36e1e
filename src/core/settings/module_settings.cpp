/*
 * Maps stored settings onto the members of the module structs, with one Read for each struct.
 * PELKO_FIELD hands the Fields object a member's name as text together with the member itself, so
 * the member's spelling, capitals included, is its key. Renaming a member therefore renames the
 * key, and files written with the earlier name no longer reach it. The bodies do not depend on one
 * another, save that BonusRateSettings first runs the one of RateSettings.
 */
#include "core/settings/module_settings.h"

#include "core/settings/field.h"

namespace Pelko {

void AnalyticsSettings::Read(Fields& fields) {
    PELKO_FIELD(dayToTrackRetention);
    PELKO_FIELD(homeScreen);
    PELKO_FIELD(login);
    PELKO_FIELD(share);
    PELKO_FIELD(invite);
    PELKO_FIELD(rate);
    PELKO_FIELD(levelsToTrack);
    PELKO_FIELD(movesAdded);
    PELKO_FIELD(coinsAdded);
    PELKO_FIELD(appCurrencies);
    PELKO_FIELD(userActions);
    PELKO_FIELD(resourcesUpdatesPlacements);
    PELKO_FIELD(numberOfInterstitialsToTrack);
    PELKO_FIELD(numberOfRewardedToTrack);
    PELKO_FIELD(trackAdView4LTV);
    PELKO_FIELD(SingularAPIKey);
    PELKO_FIELD(SingularAPISecret);
    PELKO_FIELD(FacebookAppIdAndroid);
    PELKO_FIELD(FacebookAppIdIOS);
}

void RateSettings::Read(Fields& fields) {
    PELKO_FIELD(rateGooglePlayURL);
    PELKO_FIELD(rateIOSURL);
    PELKO_FIELD(rateAmazonURL);
    PELKO_FIELD(isAmazonStore);
    PELKO_FIELD(debugTriggerInMinutes);
    PELKO_FIELD(useInstalledDate);
    PELKO_FIELD(afterInstalledDays);
    PELKO_FIELD(usePlayTime);
    PELKO_FIELD(afterMinutesPlayed);
    PELKO_FIELD(intervalMinutes);
    PELKO_FIELD(fromLevel);
    PELKO_FIELD(useNumLaunches);
    PELKO_FIELD(afterNumLaunches);
    PELKO_FIELD(launchAtStartup);
    PELKO_FIELD(showRateLogs);
    PELKO_FIELD(rateDialog);
    PELKO_FIELD(activateCrosspromo);
}

void BonusRateSettings::Read(Fields& fields) {
    // The Read of this type takes the place of the inherited one, so the shared members are bound
    // only through this call. Without it useStars would still be read, but intervalMinutes would
    // stay at the constructor's 20 whatever the file says.
    RateSettings::Read(fields);
    PELKO_FIELD(useStars);
}

void Notification::Read(Fields& fields) {
    PELKO_FIELD(ID);
    PELKO_FIELD(Title);
    PELKO_FIELD(Text);
    PELKO_FIELD(Hours);
}

void NotificationsSettings::Read(Fields& fields) {
    PELKO_FIELD(ReminderNotifications);
}

// Fills one entry of DailyWheelSettings::rewards, which holds its entries by value and not through
// a Ref.
void DailyWheelReward::Read(Fields& fields) {
    PELKO_FIELD(image);
    PELKO_FIELD(reward);
    PELKO_FIELD(amount);
    PELKO_FIELD(sku);
    PELKO_FIELD(probabilityWeight);
}

void DailyWheelSettings::Read(Fields& fields) {
    PELKO_FIELD(dailyDialog);
    PELKO_FIELD(numberOfLoops);
    PELKO_FIELD(duration);
    PELKO_FIELD(rewardTextColor);
    PELKO_FIELD(sectionImages);
    PELKO_FIELD(rewards);
}

void CrossPomoSettings::Read(Fields& fields) {
    PELKO_FIELD(destinationAddressable);
}

void CrossPromoList::Read(Fields& fields) {
    PELKO_FIELD(activePromotionsAddress);
}

void CrossPromoItem::Read(Fields& fields) {
    PELKO_FIELD(androidBundleId);
    PELKO_FIELD(androidUrlPromo);
    PELKO_FIELD(androidUrlView);
    PELKO_FIELD(displayInAndroid);
    PELKO_FIELD(iosBundleId);
    PELKO_FIELD(iosUrlPromo);
    PELKO_FIELD(iosUrlView);
    PELKO_FIELD(displayInIos);
    // Inside this method PromoType means the member, which hides the enum of the same name. The
    // key is the bare word, without a namespace.
    PELKO_FIELD(PromoType);
    PELKO_FIELD(crossPromoVideo);
    PELKO_FIELD(crossPromoPrefab);
    PELKO_FIELD(loopPromo);
    PELKO_FIELD(loopTime);
    PELKO_FIELD(showCloseButton);
    PELKO_FIELD(delayToShowCloseButton);
    PELKO_FIELD(pauseGameAudio);
    PELKO_FIELD(respectSafeArea);
    PELKO_FIELD(Alignment);
    PELKO_FIELD(horizontalFillPercent);
    PELKO_FIELD(verticalFillPercent);
    PELKO_FIELD(coverEntireScreen);
    PELKO_FIELD(alignPromoButtonWithVideo);
}

// Many keys are spelled as in RateSettings, but the two structs share no base beyond Asset. A rule
// added to one does not appear in the other, and intervalLevels exists only here.
void BrightSdkSettings::Read(Fields& fields) {
    PELKO_FIELD(enableBrightSdk);
    PELKO_FIELD(debugTriggerInMinutes);
    PELKO_FIELD(useInstalledDate);
    PELKO_FIELD(afterInstalledDays);
    PELKO_FIELD(usePlayTime);
    PELKO_FIELD(afterMinutesPlayed);
    PELKO_FIELD(intervalMinutes);
    PELKO_FIELD(fromLevel);
    PELKO_FIELD(intervalLevels);
    PELKO_FIELD(useNumLaunches);
    PELKO_FIELD(afterNumLaunches);
    PELKO_FIELD(launchAtStartup);
    PELKO_FIELD(brightDialog);
    PELKO_FIELD(learnMoreUrl);
    PELKO_FIELD(backgroundColor);
    PELKO_FIELD(titleColor);
    PELKO_FIELD(consentMessageColor);
    PELKO_FIELD(consentLinksColor);
    PELKO_FIELD(privacyColor);
    PELKO_FIELD(privacyLinksColor);
    PELKO_FIELD(iconsForegroundColor);
    PELKO_FIELD(iconsBackgroundColor);
    PELKO_FIELD(okbuttonBackgroundColor);
    PELKO_FIELD(okbuttonTextColor);
}

void LocalizedFont::Read(Fields& fields) {
    PELKO_FIELD(language);
    PELKO_FIELD(font);
}

// The keys are read relative to this provider's own object, which sits one level down in the
// consent settings, under the provider's name.
void CMP::DidomiSettings::Read(Fields& fields) {
    PELKO_FIELD(APIkey);
    PELKO_FIELD(noticeId);
}

void CMP::Yodo1CMPSettings::Read(Fields& fields) {
    PELKO_FIELD(userAgreementUrl);
    PELKO_FIELD(privacyPolicyUrl);
}

} // namespace Pelko
