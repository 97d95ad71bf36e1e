/*
 * Implements the shared advertising fixture and the queries on the spy's call log. A launch
 * installs the spy around the local service and runs to the game scene, after which tests wait for
 * ads or count messages.
 */
#include "ads/ad_test.h"

std::vector<double> AdServiceSpy::SecondsBetween(std::string_view name) const {
    std::vector<double> spans;
    double last = 0;
    for (const Call& call : calls)
        if (call.name == name) {
            // The first span is measured from zero, and each is rounded to hundredths. Calls at
            // 2.004 and 5.504 give 2 and 3.5.
            spans.push_back(std::round((call.at - last) * 100) / 100);
            last = call.at;
        }
    return spans;
}

std::vector<std::string> AdServiceSpy::Details(std::string_view name) const {
    std::vector<std::string> details;
    for (const Call& call : calls)
        if (call.name == name)
            details.push_back(call.detail);
    return details;
}

AdTest::AdTest() {
    UseModules({"MessageManager", "Advertisement"});
}

void AdTest::LaunchWithAds() {
    Launch();
    // Wraps the service that is installed at this point, so it has to follow Launch. A relaunch
    // gets a new spy with an empty call list.
    _spy = std::make_shared<AdServiceSpy>(services::AdMediation::Installed());
    services::AdMediation::Install(_spy);
    Drive().UntilScene("Game");
}

void AdTest::UntilAdsLoaded() {
    const auto loaded = [] { return AdvertisementManager::IsInterstitialReady(); };
    for (int frame = 0; frame < 60 * 60 && !loaded(); ++frame)
        Frames();
    ASSERT_TRUE(loaded()) << "No interstitial loaded within a minute.";
}

void AdTest::CountMessages(const std::vector<std::string_view>& ids) {
    for (const std::string_view id : ids)
        _observations.emplace_back(id, [this](const Pelko::Message& message) { ++posted[message.ID]; });
}
