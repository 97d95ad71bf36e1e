/*
 * Declares the on-device ad service and the state it keeps: the full-screen units, the banners,
 * the one open ad and the subscribers. Interstitials and rewarded ads share one path and differ by
 * the Source passed along, whereas banners have their own, with a record that outlives each view
 * drawn from it. Only the subscribers are guarded by a mutex, because notices are delivered on
 * another thread; Deliver touches none of the other state.
 */
#pragma once

#include "engine/scene/object.h"
#include "services/ad_mediation.h"
#include "services/local/stand_in.h"

#include <map>
#include <mutex>
#include <string>

namespace services {

/// Fills every request from the device file: its ads load after a moment, or fail to; a full-screen one is a
/// labelled test screen that the player closes, and the banner a labelled strip. Notices come from the stand-ins'
/// own thread.
class LocalAdMediation final : public AdMediation, public StandIn {
public:
    explicit LocalAdMediation(std::shared_ptr<Surroundings> surroundings) : StandIn(surroundings, "ads") {}

    /// Real seconds that the service takes.
    static constexpr double startSeconds = roundTripSeconds, loadSeconds = 1.5, rewardSeconds = 5,
                            bannerRetrySeconds = 30;

    Subscription Subscribe(Source source, Handler handler) override;

    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetUserId(std::string_view userId) override;
    void InitializeSdk() override;
    void ShowMediationDebugger() override;

    // Readiness is kept by unit id alone, so this and IsRewardedAdReady give the same answer for
    // the same id.
    bool IsInterstitialReady(std::string_view adUnitId) override { return IsReady(adUnitId); }
    void LoadInterstitial(std::string_view adUnitId) override { RequestLoad(Source::Interstitial, adUnitId); }
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement, std::string_view customData) override;
    bool IsRewardedAdReady(std::string_view adUnitId) override { return IsReady(adUnitId); }
    void LoadRewardedAd(std::string_view adUnitId) override { RequestLoad(Source::Rewarded, adUnitId); }
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view customData) override;

    void CreateBanner(std::string_view adUnitId, const BannerConfiguration& configuration) override;
    void SetBannerWidth(std::string_view adUnitId, float width) override;
    void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    Rect GetBannerLayout(std::string_view adUnitId) override;
    void UpdateBannerPosition(std::string_view adUnitId, float x, float y) override;
    void UpdateBannerPosition(std::string_view adUnitId, BannerPlacement placement) override;

    bool IsTablet() override;
    float GetScreenDensity() override;

private:
    // Both flags are false until a load is requested and again after a failed load or a show. They
    // are not true together: Load clears loading as it sets ready.
    struct FullScreenUnit {
        bool loading = false;
        bool ready = false;
    };

    // A banner is drawn only when both loaded and visible, and the two may come in either order.
    struct Banner {
        BannerConfiguration configuration;
        /// In density-independent units: the standard one of the device that created it, unless set.
        Vec2 size{0};
        Color background{0, 0, 0, 1};
        bool loaded = false;
        bool visible = false;
        // Destroyed and made anew by RedrawBanner; whether it is set tells if the banner is on
        // screen.
        engine::Ref<Object> view;
    };

    struct Subscriber {
        Source source;
        Handler handler;
    };

    bool IsReady(std::string_view adUnitId) const;
    // Read at the end of a load's wait, so both the service and the device file must allow the ad
    // at that moment.
    bool Fills() const { return _started && Device().ads.fill; }
    void RequestLoad(Source source, std::string_view adUnitId);
    void Show(Source source, std::string_view adUnitId, std::string_view placement);
    // The coroutines take their strings by value, since a view passed by the caller may be gone
    // after the first wait.
    Task<> Load(Source source, std::string adUnitId);
    Task<> Display(Source source, std::string adUnitId, std::string placement);
    void Close(Source source, const std::string& adUnitId, const std::string& placement);
    Task<> LoadBanner(std::string adUnitId);
    void RedrawBanner(const std::string& adUnitId);
    Banner* FindBanner(std::string_view adUnitId);

    AdInfo InfoFor(Source source, std::string_view adUnitId, std::string_view placement) const;
    Notice About(Source source, Event event, std::string_view adUnitId, std::string_view placement = "") const;
    Notice Failure(Source source, Event event, std::string_view adUnitId, ErrorInfo error) const;
    /// Hands the notice to the subscribers of its source, on the stand-ins' thread.
    void Raise(Notice notice);
    void Deliver(const Notice& notice);

    // Guards the subscribers and the id counter, and is held while handlers run.
    std::mutex _subscribersMutex;
    std::map<int, Subscriber> _subscribers;
    int _lastSubscriber = 0;

    // Set by InitializeSdk from the device file, ahead of the notice that reports it.
    bool _started = false;
    // The transparent comparison lets find take a string_view without building a string; only
    // insertion needs one.
    std::map<std::string, FullScreenUnit, std::less<>> _units;
    std::map<std::string, Banner, std::less<>> _banners;
    // While this is set, Show refuses any further full-screen ad.
    engine::Ref<Object> _openAd;
};

} // namespace services
