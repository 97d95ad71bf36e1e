#pragma once

#include "analytics/analytics_controller.h"

namespace Pelko {

/// Turns the hub's calls into the social network's app events, each with the value to sum 1 but the invite. The
/// SDK itself is started by `FacebookSDKManager`, which stands before the hub in the module list.
class FacebookAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Facebook; }
    bool IsInitialized() override;

    void TrackScreen(std::string_view screenName) override;
    void TrackLogin(std::string_view socialNetwork) override;
    void TrackInvite(int amount, std::string_view socialNetwork) override;
    void TrackShare(std::string_view socialNetwork) override;
    void TrackLevelProgression(int currentLevel) override;
    void TrackMovesAdded() override;
    void TrackObtainedCoins(std::string_view origin, int coins) override;
    void TrackRate(std::string_view origin) override;
    void TrackShowRatePopup(std::string_view origin) override;
    void TrackInterstitial(int numAds) override;
    void TrackRewardedVideo(int numAds) override;
    void TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) override;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
};

/// Starts the social network's SDK and reports the app's activation. While the SDK's own screens cover the game,
/// the game stands still.
class FacebookSDKManager final : public RestrictedBehaviour {
public:
    void OnHideUnity(bool isGameShown);

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;

    CompletionSource<bool> _initTask;
};

} // namespace Pelko
