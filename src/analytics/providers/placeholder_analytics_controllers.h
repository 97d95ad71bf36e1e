/*
 * The three controllers differ mainly in which tracking calls they override with empty bodies.
 * Such a call ends at once without reaching the base, and a call with no override keeps the base's
 * behaviour. Their starts are private overrides, so they are reached through the base's interface.
 */
#pragma once

#include "analytics/analytics_controller.h"

// Providers without an SDK behind them. They hold their places in the provider list and swallow the calls.

namespace Pelko {

/// Every call but the level and the ad view reaches the base's log line.
class KochavaAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Kochava; }

    void TrackLevelProgression(int) override {}
    void TrackAdView4LTV(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    // Waits one frame and ends; it sends nothing.
    Task<> TrackKochava();

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnDestroy() override { StopRoutines(); }
};

// Drops events, screens, levels, moves, coins, rates, the rate popup, interstitials and rewarded
// videos. TrackAdView4LTV has no override here, so it stays with the base.
class TenjinAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Tenjin; }

    void TrackEvent(std::string_view, const std::optional<Dictionary>&) override {}
    void TrackScreen(std::string_view) override {}
    void TrackLevelProgression(int) override {}
    void TrackMovesAdded() override {}
    void TrackObtainedCoins(std::string_view, int) override {}
    void TrackRate(std::string_view) override {}
    void TrackShowRatePopup(std::string_view) override {}
    void TrackInterstitial(int) override {}
    void TrackRewardedVideo(int) override {}
    void TenjinConnect() {}

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override;
    void OnApplicationPause(bool) {}
};

// Drops only events, levels and coins; screens, rates and ads go on to the base.
class IronsourceAnalyticsController final : public BaseAnalyticsController {
public:
    AnalyticsProviders provider() const override { return AnalyticsProviders::Ironsource; }

    void TrackEvent(std::string_view, const std::optional<Dictionary>&) override {}
    void TrackLevelProgression(int) override {}
    void TrackObtainedCoins(std::string_view, int) override {}

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
};

} // namespace Pelko
