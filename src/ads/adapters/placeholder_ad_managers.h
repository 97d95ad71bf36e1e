#pragma once

#include "ads/ad_types.h"
#include "core/settings/pelko_settings.h"

#include <array>
#include <optional>
#include <string>

// The networks whose client libraries the app does not carry. Each holds its network's place in the provider list
// and the shape of a real adapter: its settings, the kept callbacks and, for some, the handlers that would turn the
// network's events into results. None ever shows an ad.

namespace Pelko {

/// What they share: no ad is ever ready, a show request keeps its callback, the test screen and banner calls do
/// nothing, and the consent calls are not implemented.
class PlaceholderAdManager : public IAdManager {
public:
    int Order() const override { return _settings ? OrderOf(_network, _settings) : -1; }
    bool isInterstitialReady() override { return false; }
    bool IsRewardedVideoReady() override { return false; }
    bool IsBannerReady() override { return false; }
    void ShowInterstitialByZone(std::string zone, InterstitialCallback resultCallback) override;
    void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback resultCallback) override;
    void ShowRewardedVideo(RewardedAdCallback resultCallback) override;
    void ShowMediationTest() override {}
    void ShowConsentWindow() override { throw NotImplemented(); }
    void ShowBanner(BannerPosition) override {}
    void HideBanner() override {}
    void ConsentChanged() override { throw NotImplemented(); }

    /// Whether the network reported a start; only Chartboost's ever can.
    bool IsInitiated() const { return _isInitiated; }

protected:
    /// How an adapter that finds its network unlisted switches itself off.
    enum class Unlisted { DisableComponent, DeactivateObject };

    PlaceholderAdManager(AdvertisementProviders network, Unlisted unlisted) : _network(network), _unlisted(unlisted) {}

    /// Keeps the settings, and switches the adapter off with the answer true when its network is not listed.
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    /// The start of a listed network.
    virtual bool StartListed() = 0;
    /// Keeps a task for the network library's own report of its start, which never comes here.
    void AwaitLibrary() { _initTask.emplace(); }

    Ref<PelkoSettings> _settings;
    InterstitialCallback interstitialCallback;
    RewardedAdCallback rewardedAdCallback;
    bool _isInitiated = false;
    std::optional<CompletionSource<bool>> _initTask;

private:
    AdvertisementProviders _network;
    Unlisted _unlisted;
};

/// The interstitial zones of the networks that name them, by `InterstitialKind`.
inline constexpr std::array<std::string_view, 8> zonesByKind{"EndLevel",   "Pause",   "Winner",   "Loser",
                                                             "StartLevel", "NewGame", "MainMenu", "LevelUP"};
/// Kinds 2 to 8 have zones of their own; every other kind ends a level.
std::string_view ZoneFor(InterstitialKind kind);

/// The settings of a network that knows an app id and one placement a format.
template <class Asset> class PlacementProperties {
public:
    const std::string& AppKeyAndroid() const { return Placements().AndroidAppId; }
    const std::string& bannerPlacementAndroid() const { return Placements().AndroidBannerPlacement; }
    const std::string& interstitialPlacementAndroid() const { return Placements().AndroidInterstitialPlacement; }
    const std::string& rewardedPlacementAndroid() const { return Placements().AndroidRewardedPlacement; }
    const std::string& AppKeyIOS() const { return Placements().iosAppId; }
    const std::string& bannerPlacementIOs() const { return Placements().iosBannerPlacement; }
    const std::string& interstitialPlacementIOs() const { return Placements().iosInterstitialPlacement; }
    const std::string& rewardedPlacementIOs() const { return Placements().iosRewardedPlacement; }

protected:
    virtual const Asset& Placements() const = 0;
    ~PlacementProperties() = default;

    // Nothing fills them.
    std::string bannerPlacement;
    std::string interstitialPlacement;
    std::string rewardedPlacement;
};

/// Its start fails whether it is listed or not.
class AdColonyManager final : public PlaceholderAdManager, public PlacementProperties<AdColonySettings> {
public:
    AdColonyManager() : PlaceholderAdManager(AdvertisementProviders::AdColony, Unlisted::DeactivateObject) {}

    void ShowInterstitialByZone(std::string, InterstitialCallback) override { throw NotImplemented(); }
    void ShowMediationTest() override { throw NotImplemented(); }
    void ShowBanner(BannerPosition bannerPosition) override;
    void InitializeManager() {}

private:
    Task<bool> Initialize(Ref<PelkoSettings>) override { throw NotImplemented(); }
    bool StartListed() override { return false; }
    void OnStart() override;
    const AdColonySettings& Placements() const override { return *_settings->AdColonySettings; }
};

class AdmobBiddingManager final : public PlaceholderAdManager {
public:
    AdmobBiddingManager() : PlaceholderAdManager(AdvertisementProviders::AdMobBidding, Unlisted::DeactivateObject) {}

    const std::string& AppKeyAndroid() const { return _settings->AdMob_AppKeyAndroid; }
    const std::string& AppKeyIOS() const { return _settings->AdMob_AppKeyIOS; }
    const std::string& BannerKeyAndroid() const { return _settings->AdMobBiddingSettings->AndroidBannerKey; }
    const std::string& InterstitialKeyAndroid() const {
        return _settings->AdMobBiddingSettings->AndroidInterstitialKey;
    }
    const std::string& RewardedKeyAndroid() const { return _settings->AdMobBiddingSettings->AndroidRewardedKey; }
    const std::string& BannerKeyiOS() const { return _settings->AdMobBiddingSettings->iosBannerKey; }
    const std::string& InterstitialKeyiOS() const { return _settings->AdMobBiddingSettings->iosInterstitialKey; }
    const std::string& RewardedKeyiOS() const { return _settings->AdMobBiddingSettings->iosRewardedKey; }

    void ShowInterstitialByKind(InterstitialKind, InterstitialCallback) override {}
    void ShowRewardedVideo(RewardedAdCallback) override {}

    void InitGDPR(bool) {}
    void SetRewardedDelegates() {}
    void SetInterstitialDelegates() {}
    void SetBannerDelegates() {}
    void LoadRewarded() {}
    void LoadInterstitial() {}
    /// The sender is described by its public properties, name to value.
    void HandleOnRewardedAdLoaded(const Dictionary& sender, const Dictionary& args);
    void HandleOnInterstitialAdLoaded(const Dictionary& sender, const Dictionary& args);

private:
    bool StartListed() override;

    // Nothing fills them.
    std::string adUnitBannerId;
    std::string adUnitInterstitialId;
    std::string adUnitRewardedId;
};

/// Its start fails whether it is listed or not; its keys are read once and then kept.
class AdmobManager final : public PlaceholderAdManager {
public:
    AdmobManager() : PlaceholderAdManager(AdvertisementProviders::AdMob, Unlisted::DeactivateObject) {}

    const std::string& AppKey();
    const std::string& BannerKey();
    const std::string& InterstitialKey();
    const std::string& RewardedKey();

    void ShowInterstitialByZone(std::string, InterstitialCallback resultCallback) override;
    void ShowInterstitialByKind(InterstitialKind, InterstitialCallback resultCallback) override;
    void ShowRewardedVideo(RewardedAdCallback resultCallback) override;
    void ShowMediationTest() override { throw NotImplemented(); }
    /// Reports `Failed` when a callback is given.
    void ShowInterstitialAd(InterstitialCallback resultCallback);

private:
    Task<bool> Initialize(Ref<PelkoSettings>) override { throw NotImplemented(); }
    bool StartListed() override { return false; }
    void OnCreate() override;

    std::string _AppKey;
    std::string _BannerKey;
    std::string _InterstitialKey;
    std::string _RewardedKey;
};

class CasManager final : public PlaceholderAdManager {
public:
    CasManager() : PlaceholderAdManager(AdvertisementProviders::Cas, Unlisted::DisableComponent) {}

    bool IsBannerReady() override { return true; }
    bool showBanner() const;
    void Init() {}

private:
    bool StartListed() override;

    std::string logString = "Pelko CasManager :: ";
    bool userRewardEarned = false;
};

/// The one placeholder whose network can report its start, through `DidInitialize`.
class ChartboostManager final : public PlaceholderAdManager {
public:
    ChartboostManager() : PlaceholderAdManager(AdvertisementProviders::Chartboost, Unlisted::DisableComponent) {}

    bool IsRewardedVideoReady() override { return Application::IsDebugBuild(); }
    bool IsBannerReady() override { throw NotImplemented(); }
    /// Its library cannot show the video, so the request ends at once with `Failed`.
    void ShowRewardedVideo(RewardedAdCallback resultCallback) override;
    void ShowMediationTest() override { throw NotImplemented(); }
    void ShowBanner(BannerPosition) override { throw NotImplemented(); }
    void HideBanner() override { throw NotImplemented(); }

    void DidInitialize(bool status);

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    bool StartListed() override;
};

class FyberManager final : public PlaceholderAdManager, public PlacementProperties<FyberSettings> {
public:
    FyberManager() : PlaceholderAdManager(AdvertisementProviders::Fyber, Unlisted::DeactivateObject) {}

    void ShowInterstitialByZone(std::string, InterstitialCallback) override { throw NotImplemented(); }
    void ShowMediationTest() override { throw NotImplemented(); }
    void ShowBanner(BannerPosition bannerPosition) override;

    void InitializeManager();
    void OnMediationStarted() { throw NotImplemented(); }
    void OnMediationFailedToStart(std::string, std::string) { throw NotImplemented(); }

    // The network's events, as results of the kept callbacks.
    void InterstitialOnShow() { Report(AdResult::Shown); }
    void InterstitialOnHide() { Report(AdResult::Closed); }
    void InterstitialOnShowFailure() { Report(AdResult::Failed); }
    void RewardedOnShow() { ReportRewarded(AdResult::Shown); }
    void RewardedOnHide() { ReportRewarded(AdResult::Closed); }
    void RewardedOnShowFailure() { ReportRewarded(AdResult::Failed); }
    /// Grants the reward only when the network says the user earned it.
    void RewardedOnCompletion(bool userRewarded);

private:
    bool StartListed() override;
    const FyberSettings& Placements() const override { return *_settings->FyberSettings; }
    void Report(AdResult result) const;
    void ReportRewarded(AdResult result) const;
};

class IronsourceManager final : public PlaceholderAdManager {
public:
    static constexpr std::string_view CMP_IAB_ID = "c:ironsourc-FMQzcHq2";

    IronsourceManager() : PlaceholderAdManager(AdvertisementProviders::Ironsource, Unlisted::DeactivateObject) {}

    const std::string& AppKeyAndroid() const { return _settings->IronsourceSettings->Ironsource_AppKeyAndroid; }
    const std::string& AppKeyIOS() const { return _settings->IronsourceSettings->Ironsource_AppKeyIOS; }
    const std::string& AppKey() const { return AppKeyAndroid(); }

    void ShowInterstitialByKind(InterstitialKind, InterstitialCallback) override {}
    void ShowRewardedVideo(RewardedAdCallback) override {}
    void ConsentChanged() override;

    void InitializeManager();
    void SetDelegates() {}
    void DisplayBanner() {}
    void LoadBanner() {}
    void DestroyBanner() {}

private:
    bool StartListed() override { return true; }
};

class LabCaveManager final : public PlaceholderAdManager {
public:
    LabCaveManager() : PlaceholderAdManager(AdvertisementProviders::LabCave, Unlisted::DisableComponent) {}

    const std::string& AppKeyAndroid() const { return _settings->LabCave_AppKeyAndroid; }
    const std::string& AppKeyIOS() const { return _settings->LabCave_AppKeyIOS; }

    void ShowInterstitialByZone(std::string, InterstitialCallback) override {}
    /// Finds the kind's zone, and shows nothing in it.
    void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback) override { ZoneFor(kind); }
    void ShowRewardedVideo(RewardedAdCallback) override {}
    void SetConsent() {}

private:
    bool StartListed() override;
};

class UnityAdsManager final : public PlaceholderAdManager {
public:
    UnityAdsManager() : PlaceholderAdManager(AdvertisementProviders::UnityAds, Unlisted::DisableComponent) {}

    const std::string& GoogleGameID() const { return _settings->UnityAdsSettings->UnityAds_GameIdAndroid; }
    const std::string& AppleGameID() const { return _settings->UnityAdsSettings->UnityAds_GameIdIOS; }

    bool IsBannerReady() override { return true; }
    void ShowInterstitialByZone(std::string, InterstitialCallback) override {}
    void ShowInterstitialByKind(InterstitialKind, InterstitialCallback) override {}
    void ShowRewardedVideo(RewardedAdCallback) override {}
    void ShowMediationTest() override { throw NotImplemented(); }
    void ShowInterstitial(InterstitialCallback) {}

private:
    bool StartListed() override;
};

class VungleManager final : public PlaceholderAdManager, public PlacementProperties<VungleSettings> {
public:
    VungleManager() : PlaceholderAdManager(AdvertisementProviders::Vungle, Unlisted::DeactivateObject) {}

    void ShowMediationTest() override { throw NotImplemented(); }
    void InitializeManager() {}

private:
    bool StartListed() override;
    const VungleSettings& Placements() const override { return *_settings->VungleSettings; }
};

class Yodo1Manager final : public PlaceholderAdManager {
public:
    Yodo1Manager() : PlaceholderAdManager(AdvertisementProviders::Yodo1, Unlisted::DisableComponent) {}

    /// The consent settings, which must be of this network's kind.
    const CMP::Yodo1CMPSettings& yodo1CMPSettings() const;
    bool showBanner() const;

    bool IsBannerReady() override { return true; }
    void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback resultCallback) override;
    void ConsentChanged() override {}
    void Init() {}

private:
    bool StartListed() override;
    void OnDestroy() override { StopRoutines(); }
};

class AppodealManager final : public PlaceholderAdManager {
public:
    AppodealManager() : PlaceholderAdManager(AdvertisementProviders::Appodeal, Unlisted::DisableComponent) {}

    const std::string& APP_KEY() const { return _settings->AppodealSettings->Appodeal_APP_KEY; }
    bool showBanner() const;

private:
    bool StartListed() override;
};

} // namespace Pelko
