#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/providers.h"

#include <functional>
#include <string>
#include <string_view>

// The words that the mediation core, its callers and the network adapters share.

namespace Pelko {

/// One request may report several in turn, such as `Shown` and then `Closed`. The first four end an ad's pause.
enum class AdResult { Skipped, Failed, NotReady, Closed, Rewarded, Shown };

/// The kind of the last ad shown.
enum class AdType { Intertstitial, Rewarded, Banner };

/// The game moment that an interstitial is asked for.
enum class InterstitialKind {
    Static,
    Video,
    PauseZone,
    WinZone,
    LoseZone,
    StartLevelZone,
    OnNewGameZone,
    OnMainMenu,
    OnLevelUP,
    Any
};

std::string_view ToString(AdResult result);
std::string_view ToString(AdType type);
std::string_view ToString(InterstitialKind kind);
std::string_view ToString(BannerPosition position);

/// Whether the result ends the pause of music and game that its ad began.
constexpr bool EndsPause(AdResult result) {
    return result <= AdResult::Closed;
}

using InterstitialCallback = std::function<void(AdResult result)>;
using RewardedAdCallback = std::function<void(AdResult result, std::string type, double amount)>;

/// What the core's own rewarded answers carry.
inline constexpr std::string_view defaultRewardType = "virtual_currency";
inline constexpr double defaultRewardAmount = 1.0;

/// Decides by zone whether an interstitial may show.
class IAdPermission {
public:
    virtual ~IAdPermission() = default;
    virtual bool CanShow(std::string zone) = 0;
};

/// An ad network's adapter. The core adds it to its own object, starts it with the core's settings, and then asks
/// for ads only through these operations, on the main thread. An adapter reports every outcome through the callback
/// it was given, on the main thread, calls `SetLastShownAd` when an interstitial is displayed or a reward granted,
/// and shows its banner as soon as it has one while the core's `mustShowBanner` is set.
class IAdManager : public RestrictedBehaviour {
public:
    /// The network's index in the settings' provider list, or -1 when it is not listed.
    virtual int Order() const = 0;
    virtual bool isInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsBannerReady() = 0;
    virtual void ShowInterstitialByZone(std::string zone, InterstitialCallback resultCallback) = 0;
    virtual void ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback resultCallback) = 0;
    virtual void ShowRewardedVideo(RewardedAdCallback resultCallback) = 0;
    /// The network's own test screen.
    virtual void ShowMediationTest() = 0;
    virtual void ShowConsentWindow() = 0;
    virtual void ShowBanner(BannerPosition bannerPosition) = 0;
    virtual void HideBanner() = 0;
    /// Hands the user's consent, as the consent hub now knows it, to the network.
    virtual void ConsentChanged() = 0;

protected:
    /// The index of the network in the list, or -1.
    static int OrderOf(AdvertisementProviders network, const Ref<PelkoSettings>& settings);
};

} // namespace Pelko
