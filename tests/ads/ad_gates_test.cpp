/*
 * Pins down the rules that decide whether an interstitial or banner may be shown: launches, play
 * time, days, the pause since the last ad, and the level. The tests ask WillShowInterstitial or
 * ShowBanner and, where a refusal has a log line, check that too. Level 4 is the usual argument
 * because it is not prime and so passes the level selector, leaving the rule under test to decide.
 */
#include "ads/ad_test.h"
#include "core/prefs/player_prefs.h"
#include "engine/system/files.h"

using AdGates = AdTest;

TEST_F(AdGates, PlayTimeMustPassTheInterstitialThresholdButMayEqualTheBannerOne) {
    LaunchWithAds();
    // Game time stands still from here, so the value read next still equals both thresholds when
    // the gates compare it. Equality is refused for the interstitial, which needs strictly more,
    // and accepted for the banner.
    Time::SetScale(0);
    const float played = PelkoManager::GetGameTime();
    PelkoManager::Settings()->playedTimeBeforeFirstInterstitial = played;
    PelkoManager::Settings()->playedTimeBeforeFirstBanner = played;
    EXPECT_FALSE(AdvertisementManager::WillShowInterstitial(4));
    EXPECT_THAT(
        Logged(fmt::format("PELKO: Not enough time played (seconds) before first interstitial.: {0} / {0}", played)),
        SizeIs(1));
    AdvertisementManager::ShowBanner();
    EXPECT_TRUE(Ads().mustShowBanner);
    EXPECT_THAT(Logged("before first banner"), IsEmpty());
}

TEST_F(AdGates, EachThresholdRefusesWithItsOwnLine) {
    struct Case {
        Json settings;
        std::string interstitialLine;
        std::string bannerLine;
    };
    // The first launch is the only one of its data folder.
    const std::vector<Case> cases = {
        {{{"numLaunchesBeforeFirstInterstitial", 2}, {"numLaunchesBeforeFirstBanner", 2}},
         "Not enough appLaunches before first interstitial : 1 / 2",
         "Not enough appLaunches before first banner : 1 / 2"},
        {{{"playedTimeBeforeFirstInterstitial", 100}, {"playedTimeBeforeFirstBanner", 100}},
         "Not enough time played (seconds) before first interstitial.",
         "Not enough time played (seconds) before first banner."},
        {{{"minutesBeforeFirstInterstitial", 5}, {"minutesBeforeFirstBanner", 5}},
         "Not enough minutes before first interstitial : ",
         "Not enough minutes before first banner : "},
        {{{"daysBeforeFirstInterstitial", 1}, {"daysBeforeFirstBanner", 1}},
         "Not enough days before first interstitial : ",
         "Not enough days before first banner : "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.interstitialLine);
        settings.update(test.settings);
        LaunchWithAds();
        Wait(1);
        EXPECT_FALSE(AdvertisementManager::WillShowInterstitial(4));
        EXPECT_FALSE(AdvertisementManager::ShowBanner());
        EXPECT_FALSE(Ads().mustShowBanner);
        EXPECT_THAT(Logged(test.interstitialLine), SizeIs(1));
        EXPECT_THAT(Logged(test.bannerLine), SizeIs(1));
        // Drops this case's threshold, which would otherwise refuse the next case with the wrong
        // line. The modules are then chosen again before the next launch.
        settings = {{"activateLog", true}};
        UseModules({"MessageManager", "Advertisement"});
    }
}

TEST_F(AdGates, ThePauseAfterAnAdDependsOnItsType) {
    struct Case {
        AdType last;
        double after;
        bool allowed;
    };
    // The values sit half a second to either side of the limit: 40 seconds after an interstitial
    // and 30 after a rewarded video. A banner is checked on the refusing side, at 39.5, where the
    // shorter limit would already have allowed the ad.
    const std::vector<Case> cases = {{AdType::Intertstitial, 39.5, false},
                                     {AdType::Intertstitial, 40.5, true},
                                     {AdType::Rewarded, 29.5, false},
                                     {AdType::Rewarded, 30.5, true},
                                     {AdType::Banner, 39.5, false}};
    LaunchWithAds();
    Wait(1);
    EXPECT_TRUE(AdvertisementManager::WillShowInterstitial(4)) << "The first interstitial of a launch waits for none.";
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} s after {}", test.after, ToString(test.last)));
        // Restarts the pause, so the waits of earlier cases do not add up.
        Ads().SetLastShownAd(test.last);
        Wait(test.after);
        EXPECT_EQ(AdvertisementManager::WillShowInterstitial(4), test.allowed);
    }
    EXPECT_THAT(Logged("SetLastShownAd >> Intertstitial // "), Not(IsEmpty()));
}

TEST_F(AdGates, LevelsThatArePrimeGetNoInterstitialUnlessTheSelectorIsOff) {
    settings["fromLevel"] = 8;
    // With the pause between ads off, the level alone decides the answers below.
    settings["useTimeBetweenInterstitials"] = false;
    LaunchWithAds();
    Wait(1);
    for (const int level : {1, 2, 3, 5, 7, 11, 13, 29})
        EXPECT_FALSE(AdvertisementManager::WillShowInterstitial(level)) << level;
    // 4 and 6 pass although fromLevel is 8: while the prime selector is on, that minimum is not
    // applied.
    for (const int level : {4, 6, 8, 9, 10, 25})
        EXPECT_TRUE(AdvertisementManager::WillShowInterstitial(level)) << level;

    // With the selector off the minimum takes over. 7 is refused for being below 8, not for being
    // prime, and the prime 11 passes.
    Ads().usePrimesSelector = false;
    EXPECT_FALSE(AdvertisementManager::WillShowInterstitial(7));
    EXPECT_THAT(Logged("PELKO: Not enough levels completed 7 / 8"), SizeIs(1));
    EXPECT_TRUE(AdvertisementManager::WillShowInterstitial(11));
}

// Level 0 stands for no level given, and each question raises the stored counter first. With
// fromLevel 2 it reads 1, 2 and 3, giving no, yes, yes. 2 and 3 are primes, so the selector has no
// say on this path.
TEST_F(AdGates, WithoutALevelTheStoredCounterAdvancesEachTime) {
    settings["fromLevel"] = 2;
    settings["useTimeBetweenInterstitials"] = false;
    LaunchWithAds();
    Wait(1);
    std::vector<bool> answers;
    for (int ask = 0; ask < 3; ++ask)
        answers.push_back(AdvertisementManager::WillShowInterstitial(0));
    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_levels"), 3);
}

TEST_F(AdGates, AWronglyTypedLevelCounterIsLoggedRemovedAndCountedFromNothing) {
    settings["fromLevel"] = 1;
    settings["useTimeBetweenInterstitials"] = false;
    // Written before the launch, so the app starts with a string stored under a key that is read
    // as an integer. Counting then restarts from zero, and the first question makes it 1, which
    // meets fromLevel 1.
    Files::Write(dataFolder / "QASettings.ini", "PELKO_levels : x : System.String");
    LaunchWithAds();
    Wait(1);
    EXPECT_TRUE(AdvertisementManager::WillShowInterstitial(0));
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_levels"), 1);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("PELKO_levels is unreadable")));
}

TEST_F(AdGates, ThePrimeTestCountsEverythingBelowFourAsPrime) {
    for (const int number : {-3, 0, 1, 2, 3, 5, 29, 97})
        EXPECT_TRUE(AdvertisementManager::IsPrimeNumber(number)) << number;
    // 9, 25 and 49 are squares of primes, whose one divisor besides 1 and themselves is the root.
    // A search that stopped just short of the root would call them prime.
    for (const int number : {4, 9, 25, 49, 100})
        EXPECT_FALSE(AdvertisementManager::IsPrimeNumber(number)) << number;
}
