/*
 * Connects the mediation core to the AppLovin service: it starts the service, keeps full-screen
 * ads loaded and turns the service's notices into results for the core's callbacks. Initialize
 * sets unit ids and consent, starts the service and returns once that has answered, while
 * DelayLoadAds goes on in the background and sets up each format after its own delay. From then on
 * notices reach OnFullScreenNotice on the main thread, which reports outcomes and requests the
 * next load after an ad was hidden or failed. Each format has a single callback slot, so a new
 * show request replaces the callback of the one before.
 */
#include "ads/adapters/applovin_manager.h"

#include "ads/advertisement_manager.h"
#include "consent/cmp_manager.h"
#include "core/threading/dispatcher.h"
#include "core/util/debug.h"
#include "performance/performance_monitor_manager.h"

namespace Pelko {

using services::AdMediation;

namespace {

// These tables hold what differs between the two full-screen formats, so that one handler, one
// loader and one subscription routine can serve both.
constexpr AppLovinManager::FormatTexts interstitialTexts{
    .source = AdMediation::Source::Interstitial,
    .load = "PELKO ApplovinManager LoadInterstitial",
    .loaded = "PELKO ApplovinManager OnInterstitialLoadedEvent ",
    .loadFailed = "PELKO ApplovinManager OnInterstitialLoadFailedEvent ",
    .displayed = "PELKO ApplovinManager OnInterstitialDisplayedEvent ",
    .displayFailed = "PELKO ApplovinManager OnInterstitialAdFailedToDisplayEvent ",
    .clicked = "",
    .hidden = "PELKO ApplovinManager OnInterstitialHiddenEvent : ",
    .reward = "",
    .displayedError = "Error al ejecutar callback en OnInterstitialDisplayedEvent: ",
    .displayFailedError = "Error al ejecutar callback en OnInterstitialAdFailedToDisplayEvent: ",
    .hiddenError = "Error al ejecutar callback en OnInterstitialHiddenEvent: ",
    .rewardError = ""};

constexpr AppLovinManager::FormatTexts rewardedTexts{
    .source = AdMediation::Source::Rewarded,
    .load = "PELKO ApplovinManager LoadRewarded",
    .loaded = "PELKO ApplovinManager Rewarded ad loaded : ",
    .loadFailed = "PELKO ApplovinManager OnRewardedAdLoadFailedEvent : ",
    .displayed = "PELKO ApplovinManager OnRewardedAdDisplayedEvent : ",
    .displayFailed = "PELKO ApplovinManager OnRewardedAdFailedToDisplayEvent : ",
    .clicked = "PELKO ApplovinManager OnRewardedAdClickedEvent : ",
    .hidden = "PELKO ApplovinManager OnRewardedAdHiddenEvent : ",
    .reward = "PELKO ApplovinManager OnRewardedAdReceivedRewardEvent : ",
    .displayedError = "",
    .displayFailedError = "Error al ejecutar callback en OnRewardedAdFailedToDisplayEvent: ",
    .hiddenError = "Error al ejecutar callback en OnRewardedAdHiddenEvent: ",
    .rewardError = "Error al ejecutar callback en OnRewardedAdReceivedRewardEvent: "};

/// Goes on at once without a monitor to ask.
bool IsCalm() {
    const Ref<PerformanceMonitorManager>& monitor = PerformanceMonitorManager::Instance();
    return !monitor || !monitor->isHighCPULoad();
}

// An event without a text is left out of the log only; its handling goes on as usual.
void LogNotice(std::string_view line, const AdMediation::Notice& notice, const std::string& detail) {
    if (!line.empty())
        Log::Info("{}{} :: {}", line, notice.adUnitId, detail);
}

} // namespace

AppLovinManager::AppLovinManager() : _interstitial{interstitialTexts, {}, 0, {}}, _rewarded{rewardedTexts, {}, 0, {}} {}

void AppLovinManager::OnCreate() {
    AdMediation::Get().SetExtraParameter("return_audio_focus", "true");
}

// Stops further notices. Those already queued for the main thread are caught by the check of self
// in Listen.
void AppLovinManager::OnDestroy() {
    _sdkSubscription.Cancel();
    _bannerSubscription.Cancel();
    _interstitial.subscription.Cancel();
    _rewarded.subscription.Cancel();
}

// Before Initialize has stored the settings there is no list to look in, so the network counts as
// not listed.
int AppLovinManager::Order() const {
    return _settings ? OrderOf(AdvertisementProviders::AppLovin, _settings) : -1;
}

// Answers true in every case, even for a network that is not listed or a service that failed to
// start, so the result says only that this step is over. Whether the service runs is kept in
// _isInitiated.
Task<bool> AppLovinManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (Order() < 0) {
        // A network that is not listed switches its component off and never starts the service.
        SetEnabled(false);
        _isInitiated = false;
        co_return true;
    }
    _initTask = {};
    bannerAdUnitId = bannerAdUnitIdAndroid();
    interstitialAdUnitId = interstitialAdUnitIdAndroid();
    rewardedAdUnitId = rewardedAdUnitIdAndroid();
    _interstitial.adUnitId = interstitialAdUnitId;
    _rewarded.adUnitId = rewardedAdUnitId;
    // Consent has to be handed over before InitializeSdk below, so that the service starts with
    // the user's choice already known.
    ConsentChanged();

    Log::Info("PELKO :: Startup AppLovinManager Init {}", Time::SinceStartup());
    // The service may tell of its start from a thread of its own. The start takes the answer back to the main thread
    // at its next step, where the handler has ended the start and begun the staged start before the start answers.
    CompletionSource<bool> reported;
    // Subscribed before the service is started, so that a quick answer is not missed. The handler
    // only completes the source and touches no member, because it may run on another thread.
    _sdkSubscription = AdMediation::Get().Subscribe(
        Source::Sdk, [reported](const Notice& notice) { reported.Complete(notice.succeeded); });
    AdMediation::Get().SetUserId(Application::Device().id);
    AdMediation::Get().InitializeSdk();
    const Task<bool> report = reported.GetTask();
    const bool succeeded = co_await report;
    // Called directly after the wait, so the members it changes are written on the thread that
    // resumed this task and not in the service's handler.
    OnSdkInitialized(succeeded);
    const Task<bool> started = _initTask.GetTask();
    co_await started;
    _sdkSubscription.Cancel();
    co_return true;
}

// Runs during the start and again whenever the core passes on a change. The two flags are always
// opposites: with consent the service gets true and false, and without consent, or without a hub,
// false and true.
void AppLovinManager::ConsentChanged() {
    // Without a consent hub to ask, nobody has consented.
    const Ref<CMP::CMPManager>& hub = CMP::CMPManager::Instance();
    const bool consent = hub && hub->IsConsentEnabledForVendor(consentVendor);
    Log::Info("AppLovinManager Consent : {}", consent ? "True" : "False");
    AdMediation::Get().SetHasUserConsent(consent);
    AdMediation::Get().SetDoNotSell(!consent);
}

// Brings notices to the main thread, whatever thread the service uses. The notice is copied into
// the queued call because it has to outlive the service's own call. By then the component may be
// gone, so self is tested there and not here.
AdMediation::Subscription AppLovinManager::Listen(Source source, void (AppLovinManager::*handle)(const Notice&)) {
    return AdMediation::Get().Subscribe(source, [self = Ref(this), handle](const Notice& notice) {
        Dispatcher::InvokeAsync([self, handle, notice] {
            if (self)
                (self.Get()->*handle)(notice);
            else if (notice.event == AdMediation::Event::RevenuePaid)
                // The impression has been paid for all the same.
                OnRevenuePaid(notice);
        });
    });
}

void AppLovinManager::OnSdkInitialized(bool isSuccessfullyInitialized) {
    Log::Info("PELKO :: AppLovinManager OnSdkInitializedEvent {}", Time::SinceStartup());
    // Set before the staged start begins, because ShowBanner and HideBanner do nothing while it is
    // false.
    _isInitiated = isSuccessfullyInitialized;
    _initTask.Complete(true);
    // Not awaited: the start of the adapter can finish while the formats are still being set up.
    DelayLoadAds();
}

// Sets up the formats in stages to spread the load at the start of the game. Each flag means that
// nothing is left to do for its format, so one that is switched off starts as done. The loop
// passes about once a second and ends when all three flags are set.
Task<> AppLovinManager::DelayLoadAds() {
    Log::Info("PELKO :: AppLovinManager DelayLoadAds {}", Time::SinceStartup());
    startDelay = Time::SinceStartup();
    const AdvertisementManager& core = *AdvertisementManager::Instance();
    bannerInit = !core.EnableBanner();
    interstitialInit = !core.EnableInterstitial();
    rewardedInit = !core.EnableRewardedVideo();
    passedSeconds = 0;
    const Until calm(IsCalm);
    for (;;) {
        if (bannerInit && interstitialInit && rewardedInit) {
            Crashlytics::Debug::Log(Log::Format("PELKO :: AppLovinManager DelayLoadAds Fin {}", Time::SinceStartup()));
            co_return;
        }
        // Taken once for each pass, so time spent in the waits below counts only from the next
        // pass. With a delay of 2, a pass at 1.9 s skips the format and the next one, about a
        // second later, sets it up.
        passedSeconds = Time::SinceStartup() - startDelay;
        if (!bannerInit && passedSeconds > Networks().DelayInitBanner) {
            // The delay is only a lower bound: under high CPU load the set-up waits on, and the
            // formats after it wait too.
            co_await calm;
            Log::Info("PELKO :: AppLovinManager DelayLoadAds InitializeBannerAds {}", Time::SinceStartup());
            bannerInit = true;
            InitializeBannerAds();
        }
        if (!interstitialInit && passedSeconds > Networks().DelayInitInterstitial) {
            co_await calm;
            Log::Info("PELKO :: AppLovinManager DelayLoadAds InitializeInterstitialAds {}", Time::SinceStartup());
            interstitialInit = true;
            const Task<> setUp = InitializeInterstitialAds();
            // Waits until the first interstitial load has been requested, including its delay and
            // the wait for a calm CPU. The rewarded set-up therefore cannot request its load at
            // the same moment.
            co_await setUp;
        }
        if (!rewardedInit && passedSeconds > Networks().DelayInitRewarded) {
            co_await calm;
            Log::Info("PELKO :: AppLovinManager DelayLoadAds InitializeRewardedAds {}", Time::SinceStartup());
            rewardedInit = true;
            const Task<> setUp = InitializeRewardedAds();
            co_await setUp;
        }
        const GameSeconds cycle(1);
        co_await cycle;
    }
}

Task<> AppLovinManager::InitializeInterstitialAds() {
    return InitializeFullScreen(FullScreen::Interstitial);
}

Task<> AppLovinManager::InitializeRewardedAds() {
    return InitializeFullScreen(FullScreen::Rewarded);
}

Task<> AppLovinManager::InitializeFullScreen(FullScreen kind) {
    Format& format = FormatOf(kind);
    // The subscription has to stand before the first load, since a failed load is retried only
    // through its notice.
    format.subscription =
        Listen(format.texts.source, kind == FullScreen::Interstitial ? &AppLovinManager::OnInterstitialNotice
                                                                     : &AppLovinManager::OnRewardedNotice);
    const Task<> load = LoadFullScreen(kind, reloadDelay);
    co_await load;
}

// The single way by which full-screen ads are requested. It waits out the delay and then for a
// calm CPU, so the request may come later than the delay says. The result arrives as a Loaded or
// LoadFailed notice, not through this task.
Task<> AppLovinManager::LoadFullScreen(FullScreen kind, int delayMilliseconds) {
    Log::Info("{}", FormatOf(kind).texts.load);
    // Dividing by 1000.0 keeps fractions: 500 ms become 0.5 s, where an integer division would
    // give 0.
    const RealSeconds delay(delayMilliseconds / 1000.0);
    co_await delay;
    const Until calm(IsCalm);
    co_await calm;
    if (kind == FullScreen::Interstitial)
        AdMediation::Get().LoadInterstitial(interstitialAdUnitId);
    else
        AdMediation::Get().LoadRewardedAd(rewardedAdUnitId);
}

// Doubles the wait with each failure in a row: 2, 4, 8, 16 and 32 s. The sixth failure wraps the
// counter to 0 and waits 1 s, after which the series starts again at 2 s. A successful load sets
// the counter to 0, so the next failure waits 2 s.
Task<> AppLovinManager::RetryLoad(FullScreen kind) {
    Format& format = FormatOf(kind);
    format.retryAttempt = (format.retryAttempt + 1) % 6;
    const Task<> load = LoadFullScreen(kind, 1000 << format.retryAttempt);
    co_await load;
}

// Failed is reported only after the new load has been requested. The core's wrapper lifts the
// pause of music and game on that result, so the pause lasts through the reload delay and the wait
// for a calm CPU.
Task<> AppLovinManager::FailAfterReload(FullScreen kind) {
    const Task<> reload = LoadFullScreen(kind, reloadDelay);
    co_await reload;
    Report(kind, AdResult::Failed, FormatOf(kind).texts.displayFailedError);
}

// Handles both formats, with kind choosing the texts, the callback and the few differences. The
// loading tasks are started without being awaited, so the handler returns at once and they run on
// by themselves.
void AppLovinManager::OnFullScreenNotice(FullScreen kind, const Notice& notice) {
    using Event = AdMediation::Event;
    Format& format = FormatOf(kind);
    const FormatTexts& texts = format.texts;
    const std::string info = notice.adInfo.ToString();
    switch (notice.event) {
    case Event::Loaded:
        LogNotice(texts.loaded, notice, info);
        format.retryAttempt = 0;
        break;
    case Event::LoadFailed:
        LogNotice(texts.loadFailed, notice, notice.error.ToString());
        RetryLoad(kind);
        break;
    case Event::Displayed:
        LogNotice(texts.displayed, notice, info);
        // An interstitial counts as the last ad shown as soon as it is displayed. A rewarded video
        // counts only once its reward is granted, so one closed early does not restart the pause
        // between interstitials.
        if (kind == FullScreen::Interstitial) {
            Report(kind, AdResult::Shown, texts.displayedError);
            RecordLastShownAd(AdType::Intertstitial);
        }
        break;
    case Event::DisplayFailed:
        LogNotice(texts.displayFailed, notice,
                  kind == FullScreen::Interstitial ? info + " :: " + notice.error.ToString() : notice.error.ToString());
        FailAfterReload(kind);
        break;
    case Event::Clicked: LogNotice(texts.clicked, notice, info); break;
    case Event::Hidden:
        LogNotice(texts.hidden, notice, info);
        // A failing callback is only logged: the format must load again all the same.
        Report(kind, AdResult::Closed, texts.hiddenError);
        LoadFullScreen(kind, reloadDelay);
        break;
    case Event::RewardReceived:
        if (kind == FullScreen::Rewarded) {
            LogNotice(texts.reward, notice, info);
            // This result does not end the pause. The Closed reported on Hidden does.
            Report(kind, AdResult::Rewarded, texts.rewardError);
            RecordLastShownAd(AdType::Rewarded);
        }
        break;
    case Event::RevenuePaid: OnRevenuePaid(notice); break;
    default: break;
    }
}

// The callback stays in its slot after a report, because one request may bring several results,
// such as Shown and then Closed. Exceptions stop here and are logged, so the handler can go on to
// record the ad or load the next one. Rewarded results carry the core's default type and amount,
// not values from the notice.
void AppLovinManager::Report(FullScreen kind, AdResult result, std::string_view errorLine) {
    try {
        if (kind == FullScreen::Interstitial && interstitialCallback)
            interstitialCallback(result);
        else if (kind == FullScreen::Rewarded && rewardedAdCallback)
            rewardedAdCallback(result, std::string(defaultRewardType), defaultRewardAmount);
    } catch (...) {
        Log::Error("{}{}", errorLine, MessageOf(std::current_exception()));
    }
}

// A notice can still arrive while the game is shutting down and the core is already gone. Then
// there is nothing left to record.
void AppLovinManager::RecordLastShownAd(AdType type) {
    if (const Ref<AdvertisementManager>& core = AdvertisementManager::Instance())
        core->SetLastShownAd(type);
}

bool AppLovinManager::isInterstitialReady() {
    return AdMediation::Get().IsInterstitialReady(interstitialAdUnitId);
}

bool AppLovinManager::IsRewardedVideoReady() {
    return AdMediation::Get().IsRewardedAdReady(rewardedAdUnitId);
}

void AppLovinManager::ShowInterstitialByZone(std::string zone, InterstitialCallback resultCallback) {
    // Stored before the service is asked, so that the first notice of this ad finds its own
    // callback and not that of an earlier request.
    interstitialCallback = std::move(resultCallback);
    // Any names no particular moment, so it is sent as an empty placement, while other zones go
    // through under their own names. The view points into the zone parameter, which lives until
    // the call below has returned.
    const std::string_view placement = zone == ToString(InterstitialKind::Any) ? std::string_view() : zone;
    AdMediation::Get().ShowInterstitial(interstitialAdUnitId, placement, "");
}

// The kind's text becomes the placement name, so changing what ToString returns also changes the
// names the service receives.
void AppLovinManager::ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback resultCallback) {
    ShowInterstitialByZone(std::string(ToString(kind)), std::move(resultCallback));
}

// Only starts the video. The reward and the closing come later as separate notices and reach this
// callback through Report.
void AppLovinManager::ShowRewardedVideo(RewardedAdCallback resultCallback) {
    rewardedAdCallback = std::move(resultCallback);
    AdMediation::Get().ShowRewardedAd(rewardedAdUnitId, "", "");
}

void AppLovinManager::ShowMediationTest() {
    AdMediation::Get().ShowMediationDebugger();
}

} // namespace Pelko
