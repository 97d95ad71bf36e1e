#pragma once

#include "analytics/analytics_controller.h"

#include <optional>
#include <string>

namespace Pelko {

/// The attribution SDK's part on its object: what it is configured with when the object activates.
class SingularSDKObject final : public Component {
public:
    bool InitializeOnAwake = true;
    std::string SingularAPIKey;
    std::string SingularAPISecret;
    std::string facebookAppId;

private:
    void OnCreate() override;
};

/// Turns the hub's calls into attribution events. Its start waits until the SDK says it is initialised.
class SingularAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Singular; }

    void TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) override;
    /// Sends the name with the one attribute "is_admon_revenue" false.
    void TrackRateEvent(std::string_view eventName, const std::optional<Dictionary>& data);
    /// A refusal limits the SDK's data sharing, and a consent after it lifts the limit and opts in again.
    void SetConsent() override;

    void TrackScreen(std::string_view screenName) override;
    void TrackLevelProgression(int currentLevel) override;
    void TrackObtainedCoins(std::string_view origin, int coins) override;
    void TrackRate(std::string_view origin) override;
    void TrackShowRatePopup(std::string_view origin) override;
    void TrackCustomRateEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) override;
    void TrackInterstitial(int numAds) override;
    void TrackRewardedVideo(int numAds) override;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    Task<> StartAndWait();
    /// Where the user has refused, data sharing is limited and there is no tracking opt-in.
    void ApplyConsent(bool refused);

    /// Whether the SDK was last told to limit data sharing; empty until the start tells it.
    std::optional<bool> _limitsDataSharing;
};

} // namespace Pelko
