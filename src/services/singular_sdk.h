#pragma once

#include "engine/base/value.h"
#include "services/service.h"

#include <string>
#include <string_view>
#include <vector>

namespace services {

/// The attribution SDK.
class SingularSdk : public Service<SingularSdk> {
public:
    struct Configuration {
        std::string apiKey;
        std::string apiSecret;
        std::string facebookAppId;
    };

    struct AdRevenue {
        std::string adPlatform;
        std::string currency;
        double revenue = 0;
        std::string adType;
        std::string adPlacementName;
        std::string adUnitId;
        std::string networkName;
        std::string placementId;
        std::string precision;
    };

    virtual void Configure(const Configuration& configuration) = 0;
    virtual void LimitDataSharing(bool limit) = 0;
    virtual void TrackingOptIn() = 0;
    virtual void SetCustomUserId(std::string_view id) = 0;
    virtual void Start() = 0;
    /// Turns true some time after the start.
    virtual bool IsInitialized() const = 0;
    /// The attributes as name and value pairs, in order.
    virtual void Event(std::string_view name, const Dictionary& attributes) = 0;
    /// Any thread may call it.
    virtual void ReportAdRevenue(const AdRevenue& record) = 0;
};

} // namespace services
