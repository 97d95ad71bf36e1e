#pragma once

#include "ads/ad_types.h"
#include "core/messaging/event_channel.h"
#include "core/messaging/message_manager.h"
#include "core/settings/pelko_settings.h"
#include "core/singleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pelko {

/// The ad-mediation module. It starts one adapter for each network of the settings' list, the last of which shows
/// the ads, decides by its gates whether an ad may show, pauses music and game around it, and reports each result
/// to the bus and, on the main thread, to the caller.
///
/// Its static entry points answer without effect while no started module exists: the readiness queries false, an
/// interstitial `Skipped`, a rewarded request false without a call back, and the banner calls a warning.
class AdvertisementManager final : public RestrictedBehaviour, public Singleton<AdvertisementManager> {
public:
    static constexpr std::string_view ShowInterstitialMessageID = MessageID::ShowInterstitial;
    static constexpr std::string_view ShowRewardedMessageID = MessageID::ShowRewarded;
    static constexpr std::string_view PauseMusicMessageID = MessageID::PauseMusic;
    static constexpr std::string_view UnpauseMusicMessageID = MessageID::UnpauseMusic;
    static constexpr std::string_view levelsKey = "PELKO_levels";
    static constexpr std::string_view emptySceneName = "K3Q/Pelko/Scenes/EmptyScene/EmptyScene";

    /// Set on the template: the channel on which the consent hub tells of a change.
    Ref<GenericEventChannelSO> _consentChangedEvent;

    /// A banner is wanted: set by a banner request that passed its gate, cleared by hiding.
    bool mustShowBanner = false;
    DateTime TimeLastShowAd = earliestDate;
    AdType LastAdType = AdType::Intertstitial;
    /// Lets interstitials show only on levels that are no prime number.
    bool usePrimesSelector = true;

    // The settings, as the adapters read them.
    bool EnableInterstitial() const { return _settings->enableInterstitial; }
    bool EnableRewardedVideo() const { return _settings->enableRewardedVideo; }
    bool EnableBanner() const { return _settings->enableBanner; }
    int Level() const { return _settings->fromLevel; }
    bool UseTimeBetweenInterstitials() const { return _settings->useTimeBetweenInterstitials; }
    int TimePreventInterstitialFromReward() const { return _settings->timePreventInterstitialFromReward; }
    int TimePreventInterstitualFromInterstitial() const { return _settings->timePreventInterstitualFromInterstitial; }
    int videoRewardAmount() const { return _settings->videoRewardAmount; }
    BannerPosition bannerPosition() const { return _settings->bannerPosition; }
    bool usePauseMusic() const { return _settings->UsePauseMusicOnAndroid; }
    bool usePauseGame() const { return _settings->UsePauseGameOnAndroid; }
    bool UsePrimesSelector() const { return usePrimesSelector; }

    /// The adapter that shows the ads, or none.
    const Ref<IAdManager>& Provider() const { return _provider; }

    Task<> OnConsentChanged(std::optional<EventData> data);

    // Gates
    static bool WillShowInterstitial(int currentLevel);
    static bool IsPrimeNumber(int number);
    /// Answers whether the adapter had a banner to show; when it had none, it shows one as soon as it has.
    static bool ShowBanner();
    static void HideBanner();
    void SetLastShownAd(AdType adType);

    // Show paths
    static bool IsInterstitialReady();
    /// A debug build answers true whenever rewarded videos are on.
    static bool IsRewardedVideoReady();
    static bool IsBannerReady();
    /// True when an interstitial or the cross-promotion popup showed. A refusal calls back `Skipped` at once.
    static bool ShowInterstitial(int currentLevel, InterstitialCallback callback, InterstitialKind kind);
    /// The same, after loading an empty scene.
    static bool ShowSceneInterstitial(int currentLevel, InterstitialCallback callback, InterstitialKind kind);
    /// Asks the permission instead of the gates.
    static bool ShowInterstitial(IAdPermission& adPermission, InterstitialCallback callback, std::string zone);
    static bool ShowRewardedVideo(RewardedAdCallback callback);
    static void ShowAdvertisementTest(int index);
    static void ShowConsentWindow(int index);

    // Room for the banner; 0 while none is wanted.
    static float GetBannerHeightPercent();
    static float GetBannerHeightInPixels();
    static float GetBannerHeightNormalized();
    /// The share of the screen's height, in percent, that a banner takes on a screen of this shape.
    static float BannerHeightPercentFor(int width, int height);

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The instance once it has started, however its start ended.
    static AdvertisementManager* Started();
    Ref<IAdManager> AddAdapter(AdvertisementProviders provider);
    bool PassesInterstitialGate(int currentLevel);
    bool PassesBannerGate();
    bool AdvanceLevelCounter();
    bool IsRatingDialogOpen() const;

    /// Both interstitials by level: the gates, the cross-promotion popup, and then the adapter's ad of that kind.
    static bool ShowLevelInterstitial(int currentLevel, const InterstitialCallback& callback, InterstitialKind kind,
                                      bool overEmptyScene);
    bool ShowCrossPromo(const InterstitialCallback& callback);
    bool ShowInterstitialAd(const InterstitialCallback& callback,
                            const std::function<void(InterstitialCallback)>& show);
    InterstitialCallback WrapInterstitial(InterstitialCallback callback);
    RewardedAdCallback WrapRewarded(RewardedAdCallback callback);
    void PauseForAd();
    /// Runs an adapter's call that a network without a client library may fail; the failure is only logged.
    void Tolerate(std::string_view what, const std::function<void()>& call) const;

    Ref<PelkoSettings> _settings;
    Ref<IAdManager> _provider;
    bool _isInitiated = false;
    std::optional<Observation> showInterstitialMessageObserver;
    std::optional<Observation> showRewardedMessageObserver;
};

} // namespace Pelko
