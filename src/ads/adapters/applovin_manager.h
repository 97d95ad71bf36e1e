#pragma once

#include "ads/ad_types.h"
#include "core/settings/pelko_settings.h"
#include "services/ad_mediation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Pelko {

/// The adapter of the one mediation service that the app carries whole. After the service's start it sets up the
/// banner, the interstitial and the rewarded video in stages, keeps each full-screen format loaded by itself, and
/// turns the service's notices into results for the core.
///
/// The service may tell from a thread of its own. Every notice is handed to the main thread in the order of its
/// arrival, and what is pending there, like the loads and stages still to come, ends with the adapter; only a paid
/// impression is reported all the same.
class AppLovinManager final : public IAdManager {
public:
    using AdInfo = services::AdMediation::AdInfo;

    static constexpr int consentVendor = 755;
    /// Real milliseconds before a format's first load, and before its reload after a close or a failed display.
    static constexpr int reloadDelay = 5000;

    AppLovinManager();

    const std::string& SDK_KEY() const { return Networks().AppLovin_SDK_KEY; }
    const std::string& bannerAdUnitIdAndroid() const { return Networks().AndroidBannerAdUnitId; }
    const std::string& interstitialAdUnitIdAndroid() const { return Networks().AndroidInterstitialAdUnitId; }
    const std::string& rewardedAdUnitIdAndroid() const { return Networks().AndroidRewardedAdUnitId; }
    const std::string& bannerAdUnitIdIOs() const { return Networks().iosBannerAdUnitId; }
    const std::string& interstitialAdUnitIdIOs() const { return Networks().iosInterstitialAdUnitId; }
    const std::string& rewardedAdUnitIdIOs() const { return Networks().iosRewardedAdUnitId; }

    int Order() const override;
    bool isInterstitialReady() override;
    bool IsRewardedVideoReady() override;
    bool IsBannerReady() override { return true; }
    void ShowInterstitialByZone(std::string zone, InterstitialCallback resultCallback) override;
    void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback resultCallback) override;
    void ShowRewardedVideo(RewardedAdCallback resultCallback) override;
    void ShowMediationTest() override;
    void ShowConsentWindow() override { throw NotImplemented(); }
    void ShowBanner(BannerPosition bannerPosition) override;
    void HideBanner() override;
    void ConsentChanged() override;

    /// Records the service's answer, ends the start, and begins the staged start.
    void OnSdkInitialized(bool isSuccessfullyInitialized);
    /// Sets up each format once its delay has passed, one cycle a second of game time.
    Task<> DelayLoadAds();
    void InitializeBannerAds();
    /// Each ends once the format's first load has been asked for.
    Task<> InitializeInterstitialAds();
    Task<> InitializeRewardedAds();
    Task<> LoadInterstitial(int delayMiliseconds) { return LoadFullScreen(FullScreen::Interstitial, delayMiliseconds); }
    Task<> LoadRewardedAd(int delay) { return LoadFullScreen(FullScreen::Rewarded, delay); }

    /// Reports a paid impression to the attribution and analytics services, bypassing the analytics hub.
    static void TrackAdRevenue(const AdInfo& adInfo);
    static void LogFacebookAdImpression(const AdInfo& adInfo);

    /// The lines that a full-screen format's notices write, and the service's name for the format.
    struct FormatTexts {
        services::AdMediation::Source source;
        std::string_view load, loaded, loadFailed, displayed, displayFailed, clicked, hidden, reward;
        std::string_view displayedError, displayFailedError, hiddenError, rewardError;
    };

private:
    using Notice = services::AdMediation::Notice;
    using Source = services::AdMediation::Source;

    enum class FullScreen { Interstitial, Rewarded };

    struct Format {
        const FormatTexts& texts;
        std::string adUnitId;
        /// The exponent of the back-off after a failed load, 0 to 5.
        int retryAttempt = 0;
        services::AdMediation::Subscription subscription;
    };

    void OnCreate() override;
    void OnDestroy() override;
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    const AppLovinSettings& Networks() const { return *_settings->AppLovinSettings; }

    /// Hands the source's notices to the main thread, in the order of their arrival.
    services::AdMediation::Subscription Listen(Source source, void (AppLovinManager::*handle)(const Notice&));
    Format& FormatOf(FullScreen kind) { return kind == FullScreen::Interstitial ? _interstitial : _rewarded; }
    Task<> InitializeFullScreen(FullScreen kind);
    Task<> LoadFullScreen(FullScreen kind, int delayMilliseconds);
    Task<> RetryLoad(FullScreen kind);
    Task<> FailAfterReload(FullScreen kind);
    void OnInterstitialNotice(const Notice& notice) { OnFullScreenNotice(FullScreen::Interstitial, notice); }
    void OnRewardedNotice(const Notice& notice) { OnFullScreenNotice(FullScreen::Rewarded, notice); }
    void OnFullScreenNotice(FullScreen kind, const Notice& notice);
    /// Tells the format's kept callback, when there is one. A callback that fails is logged with the line given.
    void Report(FullScreen kind, AdResult result, std::string_view errorLine);
    static void RecordLastShownAd(AdType type);

    void OnBannerNotice(const Notice& notice);
    /// Any format's paid impression, which needs nothing of the adapter.
    static void OnRevenuePaid(const Notice& notice);
    void OnBannerLoaded(const Notice& notice);
    /// Moves the bottom banner from the bottom left, at `y`, to where its right edge meets the screen's, when there is
    /// room for that.
    void MoveBottomBanner(float y);
    void OnUpdate() override;
    void CreateSpecialBanner(std::string_view identifier);
    int BannerOffsetX() const;

    Ref<PelkoSettings> _settings;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    InterstitialCallback interstitialCallback;
    RewardedAdCallback rewardedAdCallback;
    bool HayQueReposicionarBannerBottom = false;
    /// The screen's size when the bottom banner was last placed, from its load on.
    std::optional<Size> _bottomBannerScreen;
    bool _isInitiated = false;
    CompletionSource<bool> _initTask;

    Format _interstitial;
    Format _rewarded;
    services::AdMediation::Subscription _sdkSubscription;
    services::AdMediation::Subscription _bannerSubscription;

    // The staged start.
    float startDelay = 0;
    bool bannerInit = false;
    bool interstitialInit = false;
    bool rewardedInit = false;
    float passedSeconds = 0;
};

} // namespace Pelko
