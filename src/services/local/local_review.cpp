/*
 * Plays the store's review flow in two steps: a request that yields a numbered flow, then a launch
 * that shows a sheet with stars and waits until the player closes it. The device can make either
 * step fail. The rating ends up in the record alone: the caller learns that the sheet closed, not
 * what was chosen.
 */
#include "services/local/local_review.h"

#include "engine/async/waits.h"
#include "engine/system/application.h"
#include "engine/ui/layout.h"
#include "services/local/sheet.h"

#include <fmt/format.h>
#include <memory>

namespace services {
namespace {

using Failure = SimulatedDevice::Review::Failure;

constexpr int starCount = 5;
constexpr float starSize = 52;

/// The row of stars that the player taps to choose a rating; answers the chosen count, 0 while none is.
std::shared_ptr<int> AddStars(Object& row) {
    auto chosen = std::make_shared<int>(0);
    auto& layout = row.Add<StackLayout>();
    layout.direction = StackLayout::Direction::LeftToRight;
    // Puts the stars 52 + 20 = 72 units apart, centre to centre, the room a touch control needs.
    // Five take 5 * 52 + 4 * 20 = 340 units, which fits the card's 384.
    layout.spacing = controlRoom - starSize;
    std::vector<Ref<Image>> stars;
    for (int star = 1; star <= starCount; ++star)
        stars.push_back(
            Picture(Element(row, fmt::format("ReviewStar{}", star), {{}, Vec2(starSize)}), "ui/star_empty"));
    // A second loop, because each handler copies the list of stars and must find all five in it. A
    // tap on the third fills stars 1 to 3 and empties 4 and 5, so a rating can also be lowered.
    for (int star = 1; star <= starCount; ++star) {
        TouchButton(stars[star - 1]->Owner(), [=] {
            *chosen = star;
            for (int other = 1; other <= starCount; ++other)
                stars[other - 1]->sprite = Sprite::Load(other <= star ? "ui/star_full" : "ui/star_empty");
        });
    }
    return chosen;
}

} // namespace

Task<InAppReview::FlowRequest> LocalInAppReview::RequestReviewFlow() {
    Record("RequestReviewFlow");
    co_await NextFrame();
    switch (Device().review.fails) {
    case Failure::Request: co_return FlowRequest{Error::ErrorRequestingFlow, std::nullopt};
    case Failure::NoStore: co_return FlowRequest{Error::PlayStoreNotFound, std::nullopt};
    // Flows number from 1, and a failed request uses up no number.
    default: co_return FlowRequest{Error::NoError, ReviewInfo{++_flows}};
    }
}

Task<InAppReview::Error> LocalInAppReview::LaunchReviewFlow(ReviewInfo info) {
    Record("LaunchReviewFlow", {{"flow", info.flow}});
    co_await NextFrame();
    if (Device().review.fails == Failure::Launch)
        co_return Error::ErrorLaunchingFlow;
    const CompletionSource<> closed;
    ShowReviewSheet(closed);
    co_await closed.GetTask();
    co_return Error::NoError;
}

void LocalInAppReview::ShowReviewSheet(const CompletionSource<>& closed) {
    // A pointer to a pointer, since the answer handlers are made before the sheet builds the
    // stars. They share the outer one, which the extra builder fills in. Submitting without a tap
    // records 0 stars.
    auto stars = std::make_shared<std::shared_ptr<int>>();
    const auto answer = [this, closed, stars](std::string_view call) {
        Record(call, {{"stars", **stars}});
        closed.Complete();
    };
    ShowSheet({.name = "ReviewSheet",
               .icon = "icons/crown",
               .title = fmt::format("Enjoying {}?", Application::Facts().productName),
               .body = "Tap a star to rate it on the store.",
               .choices = {{"ReviewSubmit", "Submit", [=] { answer("Submit"); }},
                           {"ReviewNotNow", "Not now", [=] { answer("NotNow"); }}},
               .extraHeight = controlRoom,
               .extra = [stars](Object& row) { *stars = AddStars(row); }});
}

} // namespace services
