#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "services/service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace services {

/// The ad-mediation service. It loads and shows the full-screen ads and the banner of its ad units, and tells what
/// became of them through notices, which may arrive on a thread of its own. Calls come from the main thread.
class AdMediation : public Service<AdMediation> {
public:
    /// What a notice is about. Each has subscribers of its own.
    enum class Source { Sdk, Interstitial, Rewarded, Banner };

    enum class Event {
        /// The start has ended; `succeeded` says how.
        Initialized,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RevenuePaid,
        RewardReceived,
        Expanded,
        Collapsed
    };

    struct AdInfo {
        std::string adUnitIdentifier;
        std::string format;
        std::string placement;
        std::string networkName;
        std::string networkPlacement;
        std::string revenuePrecision;
        /// US dollars.
        double revenue = 0;

        std::string ToString() const;
    };

    struct ErrorInfo {
        int code = 0;
        std::string message;

        std::string ToString() const;
    };

    struct Reward {
        std::string label;
        int amount = 0;
    };

    struct Notice {
        Source source = Source::Sdk;
        Event event = Event::Initialized;
        std::string adUnitId;
        AdInfo adInfo;
        ErrorInfo error;
        Reward reward;
        bool succeeded = false;
    };

    using Handler = std::function<void(const Notice&)>;

    /// A handler's hold on one source. Once it is dropped, the handler is neither running nor called again.
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
        Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            Cancel();
            _cancel = std::exchange(other._cancel, nullptr);
            return *this;
        }
        ~Subscription() { Cancel(); }

        void Cancel() {
            if (_cancel)
                std::exchange(_cancel, nullptr)();
        }

    private:
        std::function<void()> _cancel;
    };

    /// Where a banner is put when it is created.
    enum class BannerPlacement { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter };

    /// A placement, or else a top left corner in density-independent units from the screen's top left.
    struct BannerConfiguration {
        std::optional<BannerPlacement> placement;
        Vec2 position{0};
    };

    /// A handler may run on the service's thread, and must neither subscribe nor cancel there.
    virtual Subscription Subscribe(Source source, Handler handler) = 0;

    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    /// Ends with an `Initialized` notice, whether it succeeded or not.
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual bool IsInterstitialReady(std::string_view adUnitId) = 0;
    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    /// An empty placement is none.
    virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement,
                                  std::string_view customData) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view customData) = 0;

    /// The banner loads and refreshes by itself once it is created. Sizes and places are in density-independent
    /// units, measured from the screen's top left.
    virtual void CreateBanner(std::string_view adUnitId, const BannerConfiguration& configuration) = 0;
    virtual void SetBannerWidth(std::string_view adUnitId, float width) = 0;
    virtual void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    /// All zero for a banner that does not exist.
    virtual Rect GetBannerLayout(std::string_view adUnitId) = 0;
    virtual void UpdateBannerPosition(std::string_view adUnitId, float x, float y) = 0;
    virtual void UpdateBannerPosition(std::string_view adUnitId, BannerPlacement placement) = 0;

    virtual bool IsTablet() = 0;
    /// Pixels a density-independent unit.
    virtual float GetScreenDensity() = 0;
};

std::string_view ToString(AdMediation::BannerPlacement placement);

} // namespace services
