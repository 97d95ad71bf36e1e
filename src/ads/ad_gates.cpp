/*
 * Decides whether an ad may appear at this moment, and shows or hides the banner. An interstitial
 * request passes a chain of checks: the switch and open rating dialogs, play time, first-ad
 * thresholds, the pause since the last ad and finally the level rule. The first check that fails
 * ends the chain. The banner gate uses the same first-ad thresholds with its own values. The pause
 * check depends on the kind and time that SetLastShownAd stores, so it works only as long as the
 * adapters report their ads there.
 */
#include "ads/advertisement_manager.h"
#include "core/prefs/stored.h"
#include "rating/bonus_rate_manager.h"
#include "rating/rate_manager.h"
#include "startup/pelko_manager.h"

#include <cmath>

namespace Pelko {
namespace {

double MinutesSinceInstall() {
    return Total<std::chrono::minutes>(Time::UtcNow() - PelkoManager::GetInstallDate());
}

double DaysSinceInstall() {
    return Total<std::chrono::days>(Time::UtcNow() - PelkoManager::GetInstallDate());
}

/// The thresholds that both gates share before a first ad of the format: minutes and days since the install, and
/// launches. The first one that is not reached is logged under the format's name.
bool PassesFirstAdThresholds(std::string_view format, double minutesBefore, double daysBefore, int launchesBefore) {
    // Reaching a threshold exactly is enough: with minutesBefore at 10, an age of 9.9 minutes is
    // refused and 10.0 goes on to the days.
    if (const double minutes = MinutesSinceInstall(); minutes < minutesBefore) {
        Log::Info("PELKO: Not enough minutes before first {} : {} / {}", format, minutes, minutesBefore);
        return false;
    }
    if (const double days = DaysSinceInstall(); days < daysBefore) {
        Log::Info("PELKO: Not enough days before first {} : {} / {}", format, days, daysBefore);
        return false;
    }
    if (const int launches = PelkoManager::GetNumAppLaunch(); launches < launchesBefore) {
        Log::Info("PELKO: Not enough appLaunches before first {} : {} / {}", format, launches, launchesBefore);
        return false;
    }
    return true;
}

} // namespace

// Answers false while no module is started. Asking can change state: with a level of 0 or below, a
// question that reaches the level rule adds one to the stored level counter. ShowLevelInterstitial
// asks here itself, so a caller that asks first and then shows counts twice.
bool AdvertisementManager::WillShowInterstitial(int currentLevel) {
    AdvertisementManager* module = Started();
    return module && module->PassesInterstitialGate(currentLevel);
}

// The level rule has to stay last, because it may advance the stored counter. A request refused by
// an earlier check is therefore not counted as a level.
bool AdvertisementManager::PassesInterstitialGate(int currentLevel) {
    const PelkoSettings& settings = *_settings;
    if (!settings.enableInterstitial || IsRatingDialogOpen())
        return false;

    const float played = PelkoManager::GetGameTime();
    // Unlike the banner's check, an equal value is still refused, so even a limit of 0 needs some
    // play time.
    if (played <= settings.playedTimeBeforeFirstInterstitial) {
        Log::Info("PELKO: Not enough time played (seconds) before first interstitial.: {} / {}", played,
                  settings.playedTimeBeforeFirstInterstitial);
        return false;
    }
    if (!PassesFirstAdThresholds("interstitial", settings.minutesBeforeFirstInterstitial,
                                 settings.daysBeforeFirstInterstitial, settings.numLaunchesBeforeFirstInterstitial))
        return false;
    if (settings.useTimeBetweenInterstitials) {
        const double pause = Total<std::chrono::seconds>(Time::UtcNow() - TimeLastShowAd);
        Log::Info("timeFromLastAd >> {}", pause);
        // Any last kind other than Rewarded uses the interstitial limit. With a limit of 30, a
        // pause of exactly 30 s is refused and one of 30.5 s passes.
        const int limit = LastAdType == AdType::Rewarded ? settings.timePreventInterstitialFromReward
                                                         : settings.timePreventInterstitualFromInterstitial;
        if (pause <= limit) {
            Log::Info("PELKO: Not enough time to Show InterstitialAd");
            return false;
        }
    }

    // A caller without a level number passes 0 or less, and the stored counter stands in for the
    // level.
    if (currentLevel <= 0)
        return AdvanceLevelCounter();
    // With this switch on, fromLevel is not consulted. Levels 1, 2, 3, 5 and 7 get no
    // interstitial, while 4, 6, 8 and 9 do.
    if (usePrimesSelector)
        return !IsPrimeNumber(currentLevel);
    if (currentLevel < settings.fromLevel) {
        Log::Info("PELKO: Not enough levels completed {} / {}", currentLevel, settings.fromLevel);
        return false;
    }
    return true;
}

// Counts this request as one more level and stores the count before comparing it. With fromLevel
// at 3 and an empty store, the first two calls answer false and the third true. Nothing here sets
// the count back, so later calls go on answering true.
bool AdvertisementManager::AdvanceLevelCounter() {
    const int levels = Stored::Int(levelsKey, 0) + 1;
    Ostrel::PlayerPrefs::SetInt(levelsKey, levels);
    return levels >= _settings->fromLevel;
}

bool AdvertisementManager::IsRatingDialogOpen() const {
    // A rating module that is switched on but missing counts as a closed dialog.
    if (_settings->LoadRateManager && RateManager::Instance() && RateManager::Instance()->isOpened()) {
        Log::Info("PELKO: Rate popup opened, skipping.");
        return true;
    }
    if (_settings->LoadBonusRateManager && BonusRateManager::Instance() && BonusRateManager::Instance()->isOpened()) {
        Log::Info("PELKO: BonusRate popup opened, skipping.");
        return true;
    }
    return false;
}

// Trial division up to the square root, rounded up: for 25 the limit is 5, and 25 % 5 gives 0, so
// it is not prime. The early answer for small numbers is needed because 2 has a limit of 2 and
// would be found to divide itself. It also makes 1, 0 and negative numbers count as prime.
bool AdvertisementManager::IsPrimeNumber(int number) {
    if (number < 4)
        return true;
    const int limit = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(number))));
    for (int divisor = 2; divisor <= limit; ++divisor)
        if (number % divisor == 0)
            return false;
    return true;
}

// Returns true only when this call made the adapter show a banner. False may also mean that the
// banner will follow later.
bool AdvertisementManager::ShowBanner() {
    AdvertisementManager* module = Started();
    if (!module) {
        Log::Warning("Pelko.AdvertisementManager has not been initialized.");
        return false;
    }
    if (!module->EnableBanner()) {
        Log::Warning("Banner are not enabled in {}", module->Owner().name);
        return false;
    }
    if (!module->PassesBannerGate() || !module->_provider)
        return false;

    Log::Info("Pelko.AdvertisementManager ShowBanner");
    // The wish is recorded before readiness is asked. If no banner is loaded yet, the adapter
    // finds the wish set and shows its banner once it has one.
    module->mustShowBanner = true;
    bool shown = false;
    module->Tolerate("ShowBanner", [&] {
        if (!module->_provider->IsBannerReady())
            return;
        Log::Info("PELKO: Banner from provider ");
        module->_provider->ShowBanner(module->bannerPosition());
        // Set after the adapter's call has returned, so a banner that is not ready, or a call that
        // throws, leaves it false.
        shown = true;
    });
    if (!shown)
        Log::Info("PELKO: Banner not shown ");
    return shown;
}

bool AdvertisementManager::PassesBannerGate() {
    const PelkoSettings& settings = *_settings;
    if (const float played = PelkoManager::GetGameTime(); played < settings.playedTimeBeforeFirstBanner) {
        Log::Info("PELKO: Not enough time played (seconds) before first banner.: {} / {}", played,
                  settings.playedTimeBeforeFirstBanner);
        return false;
    }
    return PassesFirstAdThresholds("banner", settings.minutesBeforeFirstBanner, settings.daysBeforeFirstBanner,
                                   settings.numLaunchesBeforeFirstBanner);
}

void AdvertisementManager::HideBanner() {
    AdvertisementManager* module = Started();
    if (!module) {
        Log::Warning("Pelko.AdvertisementManager has not been initialized.");
        return;
    }
    if (!module->EnableBanner() || !module->_provider)
        return;
    Log::Info("Pelko.AdvertisementManager HideBanner");
    // Cleared before the adapter is asked, so a banner that is still being set up does not appear
    // afterwards, and the reported banner height falls to 0.
    module->mustShowBanner = false;
    module->Tolerate("HideBanner", [&] { module->_provider->HideBanner(); });
}

// Restarts the pause between interstitials. The kind and the time belong together, since the gate
// picks its limit by the one and measures from the other.
void AdvertisementManager::SetLastShownAd(AdType adType) {
    LastAdType = adType;
    TimeLastShowAd = Time::UtcNow();
    Log::Info("SetLastShownAd >> {} // {}", ToString(adType), DateText(TimeLastShowAd));
}

} // namespace Pelko
