#pragma once

#include "analytics/analytics_controller.h"

namespace Pelko {

/// Starts the analytics SDK that comes with the crash reporter, and hands it the user's consent, again at every
/// change. It sends no events of its own: each call ends in the base's log line.
class FirebaseAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Firebase; }

    /// The ad entries follow the consent for the ad vendor; without a consent module the user has not consented.
    /// Analytics storage is granted unless the user has refused where consent is required.
    void SetConsent() override;

    bool isFirebaseReady = false;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
};

} // namespace Pelko
