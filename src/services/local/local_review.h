#pragma once

#include "services/in_app_review.h"
#include "services/local/stand_in.h"

namespace services {

/// Draws the store's review sheet: five stars, a submit and a dismiss. The device decides which step fails.
class LocalInAppReview final : public InAppReview, public StandIn {
public:
    explicit LocalInAppReview(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "review") {}

    Task<FlowRequest> RequestReviewFlow() override;
    Task<Error> LaunchReviewFlow(ReviewInfo info) override;

private:
    void ShowReviewSheet(const CompletionSource<>& closed);

    int _flows = 0;
};

} // namespace services
