#pragma once

#include "analytics/analytics_controller.h"
#include "core/messaging/event_channel.h"
#include "core/messaging/message_manager.h"
#include "core/settings/module_settings.h"
#include "core/singleton.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Pelko {

/// The analytics module: the one road by which events reach the providers' controllers. Requests come over the bus
/// or through the static entry points, which do nothing before the module exists. It counts shown ads toward
/// milestone events and hands consent changes to every controller.
class AnalyticsManager final : public RestrictedBehaviour, public Singleton<AnalyticsManager> {
public:
    enum class CrossPromoEvent { NotAvailable, Shown, Downloaded };

    static constexpr std::string_view TrackBaseMessageID = MessageID::TrackBase;
    static constexpr std::string_view TrackScreenMessageID = MessageID::TrackScreen;
    static constexpr std::string_view TrackLoginMessageID = MessageID::TrackLogin;
    static constexpr std::string_view TrackShareMessageID = MessageID::TrackShare;
    static constexpr std::string_view TrackInviteMessageID = MessageID::TrackInvite;
    static constexpr std::string_view TrackRateMessageID = MessageID::TrackRate;
    static constexpr std::string_view TrackCustomRateEventMessageID = MessageID::TrackCustomRateEvent;
    static constexpr std::string_view TrackLevelProgressionMessageID = MessageID::TrackLevelProgression;
    static constexpr std::string_view TrackMovesAddedMessageID = MessageID::TrackMovesAdded;
    static constexpr std::string_view TrackObtainedCoinsMessageID = MessageID::TrackObtainedCoins;
    static constexpr std::string_view TrackInterstitialMessageID = MessageID::TrackInterstitial;
    static constexpr std::string_view TrackRewardedVideoMessageID = MessageID::TrackRewardedVideo;

    static constexpr std::string_view interstitialCountKey = "Analyticas_K3_Interstitials";
    static constexpr std::string_view rewardedCountKey = "Analyticas_K3_Rewarded";

    /// The consent module's channel.
    Ref<GenericEventChannelSO> _consentChangedEvent;
    /// Set once the Firebase controller's dependencies are there.
    bool isFirebaseReady = false;

    /// Each controller once, in the order of registration.
    void RegisterAnalyticsController(Ref<BaseAnalyticsController> controller);
    const std::vector<Ref<BaseAnalyticsController>>& Controllers() const { return _analyticsControllers; }

    static void TrackBase(std::string_view eventName, const std::optional<Dictionary>& data);
    static void TrackScreen(std::string_view screenName);
    static void TrackLogin(std::string_view socialNetwork);
    static void TrackInvite(int amount, std::string_view socialNetwork);
    static void TrackShare(std::string_view socialNetwork);
    /// Only a level of `levelsToTrack`.
    static void TrackLevelProgression(int currentLevel);
    static void TrackMovesAdded();
    static void TrackObtainedCoins(std::string_view origin, int coins);
    static void TrackRate(std::string_view origin);
    static void TrackCustomRateEvent(std::string_view eventName, const std::optional<Dictionary>& data);
    static void TrackShowRatePopup(std::string_view origin);
    /// Counts one shown ad toward the milestones, at the next frame: two counted before it count once.
    static void TrackInterstitial();
    static void TrackRewardedVideo();
    static void TrackAdView4LTV(std::string_view networkName, std::string_view adType, std::string_view placement,
                                std::string_view size);
    static void TrackCrossPromo(CrossPromoEvent promoEvent, std::string_view bundle);

    /// The milestone checks.
    void TrackInterstitial_();
    void TrackRewarded_();

    Task<> OnConsentChanged(std::optional<EventData> data);

    void TrackRetentionDay(int day);
    /// Plans the retention days on the first run, and reports the first one that has come on a later run.
    Task<> CheckRetentionTracking();

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The live module's settings when the gate lets the event through, else null.
    static AnalyticsManager* Gated(bool AnalyticsSettings::*gate);
    template <class Call> void ForEachController(Call&& call) const;
    void CheckMilestone(std::string_view countKey, const std::vector<int>& milestones, std::string_view logText,
                        void (IAnalyticsController::*track)(int));

    void Observe(std::string_view messageID, void (AnalyticsManager::*observer)(const Message&), MessageObserver& kept);
    void RemoveObservers();
    void OnTrackScreen(const Message& message);
    void OnTrackLogin(const Message& message);
    void OnTrackShare(const Message& message);
    void OnTrackInvite(const Message& message);
    void OnTrackRate(const Message& message);
    void OnTrackLevelProgression(const Message& message);
    void OnTrackMovesAdded(const Message& message);
    void OnTrackObtainedCoins(const Message& message);
    void OnTrackInterstitial(const Message& message);
    void OnTrackRewardedVideo(const Message& message);

    std::vector<Ref<BaseAnalyticsController>> _analyticsControllers;
    Ref<PelkoSettings> _settings;
    MessageObserver baseObserver;
    MessageObserver homeObserver, loginObserver, shareObserver, inviteObserver, rateObserver, levelProgressionObserver,
        movesAddedObserver, coinsAddedObserver, interstitialObserver, rewardedObserver;
    /// The bus registrations, to be removed again.
    std::vector<std::pair<std::string_view, MessageObserver>> _registrations;
    bool mustTrackInterstitial = false;
    bool mustTrackRewarded = false;
};

} // namespace Pelko
