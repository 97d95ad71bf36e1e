#pragma once

#include "ads/ad_types.h"
#include "core/settings/pelko_settings.h"
#include "core/util/small_components.h"
#include "debugpanels/test_panel.h"

#include <string>

namespace Pelko {

/// The advertising panel: asks for interstitials, rewarded videos and banners by hand or on a timer, opens the
/// network's test screen, loads the readiness query, and can put a fresh, unstarted module in place of the running
/// one. Every answer that comes back is written to the log.
class AdvertisementTesting final : public TestPanel, public FoundPanel<AdvertisementTesting> {
public:
    AdvertisementTesting() : TestPanel({.stampsTime = true, .enginePrefix = "Pelko AdvertisementTest : "}) {}

    /// The automatic interstitial that is waiting now; stopping it ends the chain.
    Task<> AutoInterstitial;
    Ref<PelkoSettings> settings;
    bool checkInterstitialReadyOnUpdate = false;

    void TestInterstitial();
    void InterstitialCallback(AdResult result);
    void TestLoadInterstitial();
    void TestAutoInterstitial();
    void TestStopAutoInterstitial();

    void TestRewarded();
    void RewardedCallback(AdResult result, std::string type, double amount);

    void TestShowBanner();
    void TestHideBanner();
    void TestLoadBanner();

    void TestAdvertisementManagerStatus();
    void ShowMediationTest();

    /// Asks whether an interstitial is ready 4000 times in a row.
    void LogData();
    /// Switches asking it once a frame.
    void LogData2();

    void ResetAdvertisementManager();

private:
    void OnStart() override;
    void OnUpdate() override;

    void RequestInterstitial();
    Task<> AutoInterstitialCoroutine();
    Task<> RebuildAdvertisementManager();
};

/// A button that opens the ad network's test screen. It is gone from release builds after their first frame.
class LabCaveTest final : public DebugOnlyObject {
public:
    void OnButtonClick();

private:
    void OnStart() override;
};

} // namespace Pelko
