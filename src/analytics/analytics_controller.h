#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/providers.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pelko {

/// How the analytics hub talks to one provider. Parameters are texts or 32-bit integers; a name that a message did
/// not carry as text arrives empty.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    virtual void TrackScreen(std::string_view screenName) = 0;
    virtual void TrackLogin(std::string_view socialNetwork) = 0;
    virtual void TrackInvite(int amount, std::string_view socialNetwork) = 0;
    virtual void TrackShare(std::string_view socialNetwork) = 0;
    virtual void TrackLevelProgression(int currentLevel) = 0;
    virtual void TrackMovesAdded() = 0;
    virtual void TrackObtainedCoins(std::string_view origin, int coins) = 0;
    virtual void TrackRate(std::string_view origin) = 0;
    virtual void TrackShowRatePopup(std::string_view origin) = 0;
    virtual void TrackCustomRateEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) = 0;
    virtual void TrackInterstitial(int numAds) = 0;
    virtual void TrackRewardedVideo(int numAds) = 0;
    virtual void TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) = 0;
    virtual void TrackAdView4LTV(std::string_view networkName, std::string_view adType, std::string_view placement,
                                 std::string_view size) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetConsent() = 0;
    virtual void ReadyConsent() = 0;
};

/// Base of every provider's controller. It lives on the hub's object and registers with the hub when created, and
/// maps each typed call to one named event, so that a controller which only sends named events reports everything.
class BaseAnalyticsController : public RestrictedBehaviour, public IAnalyticsController {
public:
    struct Event {
        static constexpr std::string_view Show = "Show";
        static constexpr std::string_view Login = "Login";
        static constexpr std::string_view Invite = "Invitation";
        static constexpr std::string_view Share = "Share";
        static constexpr std::string_view LevelCompleted = "Level_Completed";
        static constexpr std::string_view AddMoves = "Moves_Added";
        static constexpr std::string_view CoinsAdded = "Coins_Added";
        static constexpr std::string_view Rated = "Rated";
        static constexpr std::string_view RateShown = "Rate_Shown";
        static constexpr std::string_view RateDeclined = "Rate_Declined";
        static constexpr std::string_view Interstitial = "Interstitial";
        static constexpr std::string_view VideoReward = "Video_Reward";
    };

    virtual AnalyticsProviders provider() const = 0;
    /// The provider's place in the settings' list, or -1 when it is not listed.
    int Order() const;

    void TrackScreen(std::string_view screenName) override;
    void TrackLogin(std::string_view socialNetwork) override;
    void TrackInvite(int amount, std::string_view socialNetwork) override;
    void TrackShare(std::string_view socialNetwork) override;
    void TrackLevelProgression(int currentLevel) override;
    void TrackMovesAdded() override;
    void TrackObtainedCoins(std::string_view origin, int coins) override;
    void TrackRate(std::string_view origin) override;
    void TrackShowRatePopup(std::string_view origin) override;
    void TrackCustomRateEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) override;
    void TrackInterstitial(int numAds) override;
    void TrackRewardedVideo(int numAds) override;
    /// Sends nothing, and says so in the log.
    void TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) override;
    bool IsInitialized() override { return _initialized; }
    void TrackAdView4LTV(std::string_view networkName, std::string_view adType, std::string_view placement,
                         std::string_view size) override;
    void SetConsent() override {}
    void ReadyConsent() override {}

protected:
    void OnCreate() override;

    /// What every start does first: keeps the settings, and answers whether the provider is listed. An unlisted
    /// one sets its object inactive.
    bool TakeSettings(Ref<PelkoSettings> settings);

    /// The name, an underscore and the detail with each blank made an underscore: "Show_Main_Menu".
    static std::string Named(std::string_view name, std::string_view detail);

    /// Whether the consent module lets the ad vendor use the user's data; without a consent module, no.
    static bool HasVendorConsent();
    /// The user must consent and has not consented to the ad vendor. No provider is then told anything that reads
    /// as consent or an opt-in.
    static bool IsConsentRefused();

    Ref<PelkoSettings> _settings;
    bool _initialized = false;
};

} // namespace Pelko
