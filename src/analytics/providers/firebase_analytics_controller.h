#pragma once

#include "analytics/analytics_controller.h"

namespace Pelko {

/// Starts the analytics SDK that comes with the crash reporter, and hands it the user's consent, again at every
/// change. It sends no events of its own: each call ends in the base's log line.
class FirebaseAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Firebase; }

    /// Analytics storage is always granted; the ad entries follow the consent for the ad vendor. Without a consent
    /// module the user has not consented.
    void SetConsent() override;

    bool isFirebaseReady = false;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
};

} // namespace Pelko
