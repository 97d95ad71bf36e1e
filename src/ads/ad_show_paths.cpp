/*
 * Carries a request for an interstitial or a rewarded video to the active adapter and brings the
 * outcome back to the caller. A show path checks whether it may run, wraps the caller's callback,
 * pauses music and game, and only then calls the adapter. For interstitials a cross promotion may
 * take the request first. The wrapper lifts the pause when a result ends the ad, posts the
 * tracking messages and passes each result on through the dispatcher. The remaining functions tell
 * whether ads are ready and how much of the screen the banner takes.
 */
#include "ads/advertisement_manager.h"
#include "core/threading/dispatcher.h"
#include "engine/audio/audio.h"
#include "engine/system/screen.h"
#include "services/cross_promo.h"

namespace Pelko {
namespace {

/// The pause switches of the settings, kept with each ad so that its end can lift its pause in any case.
struct PauseSwitches {
    bool music = false;
    bool game = false;

    void Pause() const {
        if (music) {
            Log::Info("//----------> PauseMusic");
            Audio::SetListenerPaused(true);
        }
        if (game) {
            Log::Info("//----------> PauseGame");
            Time::SetScale(0);
        }
    }

    // Sets fixed values, so ending the same ad twice leaves the same state as ending it once. That
    // can happen when an adapter reports an end and then throws.
    void Unpause() const {
        if (music) {
            Log::Info("//----------> UnpauseMusic");
            Audio::SetListenerPaused(false);
        }
        if (game) {
            Log::Info("//----------> UnpauseGame");
            Time::SetScale(1);
        }
    }
};

void Post(std::string_view messageID) {
    MessageManager::Post(messageID, nullptr);
}

} // namespace

bool AdvertisementManager::IsInterstitialReady() {
    const AdvertisementManager* module = Started();
    return module && module->EnableInterstitial() && module->_provider && module->_provider->isInterstitialReady();
}

// A debug build answers true without asking the provider. ShowRewardedVideo matches this by
// granting the reward itself when no video is there.
bool AdvertisementManager::IsRewardedVideoReady() {
    const AdvertisementManager* module = Started();
    return module && module->EnableRewardedVideo() &&
           (Application::IsDebugBuild() || (module->_provider && module->_provider->IsRewardedVideoReady()));
}

bool AdvertisementManager::IsBannerReady() {
    const AdvertisementManager* module = Started();
    return module && module->EnableBanner() && module->_provider && module->_provider->IsBannerReady();
}

bool AdvertisementManager::ShowInterstitial(int currentLevel, InterstitialCallback callback, InterstitialKind kind) {
    return ShowLevelInterstitial(currentLevel, callback, kind, false);
}

bool AdvertisementManager::ShowSceneInterstitial(int currentLevel, InterstitialCallback callback,
                                                 InterstitialKind kind) {
    return ShowLevelInterstitial(currentLevel, callback, kind, true);
}

// The common path of both level-based requests. A refusal by the gate calls the callback with
// Skipped directly, before this function returns, whereas the other results reach it through the
// dispatcher. True means that a cross promotion or an ad has taken the request.
bool AdvertisementManager::ShowLevelInterstitial(int currentLevel, const InterstitialCallback& callback,
                                                 InterstitialKind kind, bool overEmptyScene) {
    if (!WillShowInterstitial(currentLevel)) {
        if (callback)
            callback(AdResult::Skipped);
        return false;
    }
    // Needs no null check: the gate above answers true only with a started module.
    AdvertisementManager& module = *Started();
    if (module.ShowCrossPromo(callback))
        return true;
    // Loaded before it is known whether an ad is ready, so the caller has to move on from the
    // empty scene after a Failed result too.
    if (overEmptyScene)
        Scenes::Load(emptySceneName);
    // The lambda may use _provider unchecked and hold the module by reference, because
    // ShowInterstitialAd checks the provider first and runs the lambda before it returns.
    return module.ShowInterstitialAd(callback, [&module, kind](InterstitialCallback wrapper) {
        module._provider->ShowInterstitialByKind(kind, wrapper);
    });
}

// Here the permission object decides in place of the level gate, so play time, thresholds and the
// pause since the last ad are not looked at. When the format is off or the zone is refused, the
// callback is not called and the return value is the only answer.
bool AdvertisementManager::ShowInterstitial(IAdPermission& adPermission, InterstitialCallback callback,
                                            std::string zone) {
    AdvertisementManager* module = Started();
    if (!module || !module->EnableInterstitial())
        return false;
    if (module->ShowCrossPromo(callback))
        return true;
    if (!adPermission.CanShow(zone))
        return false;
    return module->ShowInterstitialAd(callback, [module, zone](InterstitialCallback wrapper) {
        module->_provider->ShowInterstitialByZone(zone, wrapper);
    });
}

// True means that the promotion has taken the request and no ad should follow. Its closing reaches
// the caller as Skipped, whatever the popup reports. Music and game are not paused here, so the
// plain callback is used instead of the wrapper.
bool AdvertisementManager::ShowCrossPromo(const InterstitialCallback& callback) {
    const services::CrossPromo::Closed closed = [callback](bool, const std::string&) {
        if (callback)
            Dispatcher::InvokeAsync([callback] { callback(AdResult::Skipped); });
    };
    return services::CrossPromo::Get().ShowPopup(closed);
}

bool AdvertisementManager::ShowInterstitialAd(const InterstitialCallback& callback,
                                              const std::function<void(InterstitialCallback)>& show) {
    const InterstitialCallback wrapper = WrapInterstitial(callback);
    if (!_provider || !_provider->isInterstitialReady()) {
        Log::Info("PELKO: NO Interstitial ready");
        // The caller hears of a missing ad twice, through Failed and through the false return, so
        // it should act on only one of them.
        wrapper(AdResult::Failed);
        return false;
    }
    Log::Info("PELKO: Interstitial from provider ");
    // Paused before the adapter is asked, since it may report the ad's end before it returns.
    PauseForAd();
    try {
        show(wrapper);
    } catch (...) {
        // Ends as a failed display would, and the caller still hears of the fault.
        wrapper(AdResult::Failed);
        throw;
    }
    return true;
}

// The return value tells only whether an ad was started. When the module or the format is off, the
// callback is not called. When no video is ready it is called although the function returns false,
// and in a debug build it even brings a reward, so the callback decides about rewards.
bool AdvertisementManager::ShowRewardedVideo(RewardedAdCallback callback) {
    AdvertisementManager* module = Started();
    if (!module || !module->EnableRewardedVideo())
        return false;
    const RewardedAdCallback wrapper = module->WrapRewarded(std::move(callback));
    const std::string type(defaultRewardType);
    if (!module->_provider || !module->_provider->IsRewardedVideoReady()) {
        Log::Info("PELKO: Rewarded Video not shown ");
        if (Application::IsDebugBuild()) {
            // The order follows the wrapper: Rewarded posts the tracking message and keeps the
            // pause, then Closed lifts it.
            wrapper(AdResult::Rewarded, type, defaultRewardAmount);
            wrapper(AdResult::Closed, type, defaultRewardAmount);
        } else {
            wrapper(AdResult::Failed, type, defaultRewardAmount);
        }
        return false;
    }
    Log::Info("PELKO: Rewarded Video from provider ");
    module->PauseForAd();
    try {
        module->_provider->ShowRewardedVideo(wrapper);
    } catch (...) {
        wrapper(AdResult::Failed, type, defaultRewardAmount);
        throw;
    }
    return true;
}

// The message goes out whatever the two switches say. The switches are read here and once more by
// the wrapper, so both have to come from the same settings for the end to match the start.
void AdvertisementManager::PauseForAd() {
    Post(PauseMusicMessageID);
    PauseSwitches{usePauseMusic(), usePauseGame()}.Pause();
}

// The wrapper holds copies of the switches and the callback and no pointer to the module, so it
// can still lift the pause if the module is gone. For a Shown followed by a Closed, the first is
// only passed on, while the second posts the tracking message, lifts the pause at once and is then
// passed on.
InterstitialCallback AdvertisementManager::WrapInterstitial(InterstitialCallback callback) {
    const PauseSwitches pause{usePauseMusic(), usePauseGame()};
    return [pause, callback = std::move(callback)](AdResult result) {
        if (result == AdResult::Closed)
            Post(MessageID::TrackInterstitial);
        if (EndsPause(result)) {
            Post(UnpauseMusicMessageID);
            pause.Unpause();
        }
        if (callback)
            Dispatcher::InvokeAsync([callback, result] { callback(result); });
    };
}

// Works as WrapInterstitial does, but tracks on Rewarded instead of Closed. Rewarded comes after
// Closed in the enum, so EndsPause is false for it and the game stays paused until the video
// reports its end.
RewardedAdCallback AdvertisementManager::WrapRewarded(RewardedAdCallback callback) {
    const PauseSwitches pause{usePauseMusic(), usePauseGame()};
    return [pause, callback = std::move(callback)](AdResult result, std::string type, double amount) {
        if (result == AdResult::Rewarded)
            Post(MessageID::TrackRewardedVideo);
        if (EndsPause(result)) {
            Post(UnpauseMusicMessageID);
            pause.Unpause();
        }
        if (callback)
            Dispatcher::InvokeAsync([callback, result, type, amount] { callback(result, type, amount); });
    };
}

// Gives a percentage of the screen height, chosen by height over width. A 1080 x 2400 screen has
// 2.22 and gets 7.3, a 1536 x 2048 screen has 1.33 and gets 7.8, and landscape screens fall into
// the second case as well.
float AdvertisementManager::BannerHeightPercentFor(int width, int height) {
    const float aspect = static_cast<float>(height) / static_cast<float>(width);
    constexpr float wide = 16.0f / 9.0f;
    if (aspect > wide)
        return 7.3f;
    if (aspect < wide)
        return 7.8f;
    // Exactly 16:9, or no number at all.
    return 8.9f;
}

// Goes by the wish to show a banner and not by whether one is visible, so a layout can reserve the
// space before the banner has loaded. It reads the instance directly, without requiring a started
// module.
float AdvertisementManager::GetBannerHeightPercent() {
    const AdvertisementManager* module = Instance().Get();
    return module && module->mustShowBanner ? BannerHeightPercentFor(Screen::Width(), Screen::Height()) : 0;
}

// On a 1080 x 2400 screen with a banner wanted, this is 7.3 * 2400 / 100 = 175.2 pixels, and the
// normalized value is 0.073.
float AdvertisementManager::GetBannerHeightInPixels() {
    return GetBannerHeightPercent() * static_cast<float>(Screen::Height()) / 100;
}

float AdvertisementManager::GetBannerHeightNormalized() {
    return GetBannerHeightPercent() / 100;
}

} // namespace Pelko
