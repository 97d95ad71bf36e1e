/*
 * Provides the advertising tests with a spy and a fixture. The spy replaces the installed
 * mediation service, notes the calls that change something and hands them on, so the app behaves
 * as it does with the local service while tests read what was asked of it. The fixture launches
 * the app with the spy in place and collects callback results and delivered messages. Spy and Ads
 * can be used after LaunchWithAds; before it there is no spy to return.
 */
#pragma once

#include "ads/advertisement_manager.h"
#include "engine/audio/audio.h"
#include "services/ad_mediation.h"
#include "services/local/local_ad_mediation.h"
#include "startup/pelko_manager.h"
#include "support/app_test.h"

#include <memory>
#include <string>
#include <vector>

/// Stands between the adapters and the local mediation service, noting when each call came, by real time.
class AdServiceSpy final : public services::AdMediation {
public:
    // One noted call. The detail holds its remaining arguments as text, such as a placement, a
    // width or key=value, and stays empty when there is nothing to add.
    struct Call {
        std::string name;
        std::string adUnitId;
        std::string detail;
        double at = 0;
    };

    // The reference is bound to what the first member owns, so the pointer must not be null and
    // the two members must keep their declaration order.
    explicit AdServiceSpy(std::shared_ptr<AdMediation> service) : _local(std::move(service)), _service(*_local) {}

    // In the order of arrival. A call is noted before it is passed on, so one that throws is
    // listed too.
    std::vector<Call> calls;
    /// The full-screen shows fail as a broken client library would, by throwing.
    bool showThrows = false;

    /// The real seconds between each call of that name and the one before it, the first from the launch.
    std::vector<double> SecondsBetween(std::string_view name) const;
    // The details of the calls of that name, in order, with an empty string for a call that had
    // none.
    std::vector<std::string> Details(std::string_view name) const;

    // Handlers are registered with the wrapped service directly, so its notices reach them without
    // passing through the spy.
    Subscription Subscribe(Source source, Handler handler) override {
        return _service.Subscribe(source, std::move(handler));
    }
    void SetExtraParameter(std::string_view key, std::string_view value) override {
        Note("SetExtraParameter", "", std::string(key) + "=" + std::string(value));
        _service.SetExtraParameter(key, value);
    }
    void SetHasUserConsent(bool consent) override {
        Note("SetHasUserConsent", "", consent ? "true" : "false");
        _service.SetHasUserConsent(consent);
    }
    void SetDoNotSell(bool doNotSell) override {
        Note("SetDoNotSell", "", doNotSell ? "true" : "false");
        _service.SetDoNotSell(doNotSell);
    }
    // Passed on without a note, so a test that expects an empty call list does not notice it.
    void SetUserId(std::string_view userId) override { _service.SetUserId(userId); }
    void InitializeSdk() override {
        Note("InitializeSdk");
        _service.InitializeSdk();
    }
    void ShowMediationDebugger() override {
        Note("ShowMediationDebugger");
        _service.ShowMediationDebugger();
    }
    // Readiness questions are not noted. Polling would otherwise fill the list and break tests
    // that expect it to be empty.
    bool IsInterstitialReady(std::string_view adUnitId) override { return _service.IsInterstitialReady(adUnitId); }
    void LoadInterstitial(std::string_view adUnitId) override {
        Note("LoadInterstitial", adUnitId);
        _service.LoadInterstitial(adUnitId);
    }
    // The placement is kept as the detail, while the custom data is passed on but not noted.
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement, std::string_view data) override {
        Note("ShowInterstitial", adUnitId, placement);
        // Comes after the note and before the real call: the attempt is on record, but no ad
        // opens.
        ThrowIfAsked();
        _service.ShowInterstitial(adUnitId, placement, data);
    }
    bool IsRewardedAdReady(std::string_view adUnitId) override { return _service.IsRewardedAdReady(adUnitId); }
    void LoadRewardedAd(std::string_view adUnitId) override {
        Note("LoadRewardedAd", adUnitId);
        _service.LoadRewardedAd(adUnitId);
    }
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view data) override {
        Note("ShowRewardedAd", adUnitId, placement);
        ThrowIfAsked();
        _service.ShowRewardedAd(adUnitId, placement, data);
    }
    void CreateBanner(std::string_view adUnitId, const BannerConfiguration& configuration) override {
        // A banner is placed by name or by coordinates, and the detail follows suit: the
        // placement's name, or for a position of 10.5 and 20.5 the text 10.5,20.5.
        Note("CreateBanner", adUnitId,
             configuration.placement ? std::string(ToString(*configuration.placement))
                                     : fmt::format("{},{}", configuration.position.x, configuration.position.y));
        _service.CreateBanner(adUnitId, configuration);
    }
    void SetBannerWidth(std::string_view adUnitId, float width) override {
        Note("SetBannerWidth", adUnitId, fmt::format("{}", width));
        _service.SetBannerWidth(adUnitId, width);
    }
    void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override {
        Note("SetBannerExtraParameter", adUnitId, std::string(key) + "=" + std::string(value));
        _service.SetBannerExtraParameter(adUnitId, key, value);
    }
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override {
        Note("SetBannerBackgroundColor", adUnitId, fmt::format("{},{},{},{}", color.r, color.g, color.b, color.a));
        _service.SetBannerBackgroundColor(adUnitId, color);
    }
    void ShowBanner(std::string_view adUnitId) override {
        Note("ShowBanner", adUnitId);
        _service.ShowBanner(adUnitId);
    }
    void HideBanner(std::string_view adUnitId) override {
        Note("HideBanner", adUnitId);
        _service.HideBanner(adUnitId);
    }
    Rect GetBannerLayout(std::string_view adUnitId) override { return _service.GetBannerLayout(adUnitId); }
    void UpdateBannerPosition(std::string_view adUnitId, float x, float y) override {
        Note("UpdateBannerPosition", adUnitId, fmt::format("{},{}", x, y));
        _service.UpdateBannerPosition(adUnitId, x, y);
    }
    // Noted under the same name as the coordinate form, so the two are told apart by their
    // details.
    void UpdateBannerPosition(std::string_view adUnitId, BannerPlacement placement) override {
        Note("UpdateBannerPosition", adUnitId, ToString(placement));
        _service.UpdateBannerPosition(adUnitId, placement);
    }
    bool IsTablet() override { return _service.IsTablet(); }
    float GetScreenDensity() override { return _service.GetScreenDensity(); }

private:
    // Affects the two full-screen shows, which call it. Loads and banners keep working while it is
    // switched on.
    void ThrowIfAsked() const {
        if (showThrows)
            throw std::runtime_error("The ad network is gone.");
    }
    // Copies the views into strings, since the text they point to may be gone when a test reads
    // the list. Real time keeps running while an ad holds the time scale at zero, so spans stay
    // meaningful.
    void Note(std::string name, std::string_view adUnitId = "", std::string_view detail = "") {
        calls.push_back({std::move(name), std::string(adUnitId), std::string(detail), Time::Real()});
    }

    // Keeps the wrapped service alive for as long as the spy exists. It must stay above the
    // reference, because members are initialised in declaration order.
    std::shared_ptr<AdMediation> _local;
    AdMediation& _service;
};

/// The real app with advertising on and nothing else but the bus, seen through the spy.
class AdTest : public AppTest {
protected:
    AdTest();

    /// Launches, puts the spy in place before the first frame, and runs until the game scene.
    void LaunchWithAds();
    /// Runs frames until the adapter has asked for the first load of both full-screen formats and one has come.
    void UntilAdsLoaded();
    // Refers to the spy of the latest launch. A reference kept across another LaunchWithAds may
    // dangle, as the fixture then drops its share of the old one.
    AdServiceSpy& Spy() { return *_spy; }

    // Needs a launch in which the module was created, since the instance is dereferenced without a
    // check.
    static AdvertisementManager& Ads() { return *AdvertisementManager::Instance(); }

    /// Every result that reached the callback, on the main thread, in order.
    std::vector<AdResult> results;
    // The callback holds a pointer to the fixture and may be called many times. Results of several
    // requests therefore land in one list, which tests clear between rounds.
    InterstitialCallback Record() {
        return [this](AdResult result) { results.push_back(result); };
    }
    // Keeps the result and drops the text and number that come with it, so both kinds of ad can be
    // checked against the same list.
    RewardedAdCallback RecordRewarded() {
        return [this](AdResult result, std::string, double) { results.push_back(result); };
    }

    /// How many times each message reached the bus, counted as it delivers them.
    std::map<std::string, int, std::less<>> posted;
    // Looks the name up without inserting it, so asking about a message that was not delivered
    // gives 0 and leaves the map empty for tests that check that.
    int Posted(std::string_view id) const {
        const auto found = posted.find(id);
        return found == posted.end() ? 0 : found->second;
    }
    // Messages are counted from this call on, and just those listed. The others leave no entry, so
    // an empty map speaks for the listed ones alone.
    void CountMessages(const std::vector<std::string_view>& ids);

private:
    std::shared_ptr<AdServiceSpy> _spy;
    // Kept in the fixture because the handlers write to its counters.
    std::vector<Observation> _observations;
};
