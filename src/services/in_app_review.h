#pragma once

#include "engine/async/task.h"
#include "services/service.h"

#include <optional>
#include <string_view>

namespace services {

/// The store's review sheet, shown inside the app.
class InAppReview : public Service<InAppReview> {
public:
    enum class Error { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

    /// What the store hands out for one showing of its sheet.
    struct ReviewInfo {
        int flow = 0;
    };

    struct FlowRequest {
        Error error = Error::NoError;
        std::optional<ReviewInfo> info;
    };

    virtual Task<FlowRequest> RequestReviewFlow() = 0;
    /// Ends when the sheet is gone. The store never tells whether the player rated.
    virtual Task<Error> LaunchReviewFlow(ReviewInfo info) = 0;
};

constexpr std::string_view ToString(InAppReview::Error error) {
    constexpr std::string_view names[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound"};
    return names[static_cast<int>(error)];
}

} // namespace services
