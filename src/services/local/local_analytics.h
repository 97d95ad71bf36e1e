/*
 * Declares three recording SDKs that share the StandIn base, each with a name of its own for its
 * entries. Two of them keep a single flag that tells whether they have started, and the Firebase
 * one keeps no state.
 */
#pragma once

#include "services/facebook_sdk.h"
#include "services/firebase_analytics.h"
#include "services/local/stand_in.h"
#include "services/singular_sdk.h"

#include <atomic>

// The analytics and attribution SDKs send their events nowhere but the journal.

namespace services {

// Init finishes either at once or a frame later through Start, depending on the calling thread.
class LocalFacebookSdk final : public FacebookSdk, public StandIn {
public:
    explicit LocalFacebookSdk(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "facebook") {}

    /// It has no screens of its own, so it never hides the game.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view logEvent, std::optional<float> valueToSum,
                     const std::optional<Dictionary>& parameters) override;

private:
    Task<> Start(std::function<void()> onInitComplete);

    // Atomic because Init may set it on an ad service's thread while the game reads it on another.
    std::atomic<bool> _isInitialized = false;
};

class LocalFirebaseAnalytics final : public FirebaseAnalytics, public StandIn {
public:
    explicit LocalFirebaseAnalytics(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "firebase") {}

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    // Answers through the task a frame later, with a status chosen in the device file.
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;
    void LogEvent(std::string_view name, const Dictionary& parameters) override;
};

class LocalSingularSdk final : public SingularSdk, public StandIn {
public:
    explicit LocalSingularSdk(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "singular") {}

    /// Records no key and no secret.
    void Configure(const Configuration& configuration) override;
    void LimitDataSharing(bool limit) override;
    void TrackingOptIn() override;
    void SetCustomUserId(std::string_view id) override;
    void Start() override;
    bool IsInitialized() const override { return _isInitialized; }
    void Event(std::string_view name, const Dictionary& attributes) override;
    void ReportAdRevenue(const AdRevenue& record) override;

private:
    // Does the delayed part of Start, which itself returns at once.
    Task<> Initialize();

    // Atomic, so it can be read from a thread other than the one that resumes Initialize.
    std::atomic<bool> _isInitialized = false;
};

} // namespace services
