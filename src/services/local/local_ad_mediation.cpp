/*
 * Plays out an ad service on the device itself: requests are recorded, and coroutines then wait a
 * little and raise the notices a real service would send. A full-screen unit goes from RequestLoad
 * through Load to ready, then through Show and Display to Close, while a banner loops in
 * LoadBanner until it fills and is drawn by RedrawBanner. Notices are built by About or Failure,
 * and reach the subscribers of their source through Deliver. Loads fill only if InitializeSdk has
 * succeeded by the time their wait ends, so the service should be started first.
 */
#include "services/local/local_ad_mediation.h"

#include "engine/async/waits.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "services/local/ad_screens.h"
#include "services/local/sheet.h"

#include <cmath>
#include <fmt/format.h>

namespace services {
namespace {

// The sizes of the standard banners, in density-independent units.
constexpr Vec2 phoneBanner{320, 50}, tabletBanner{728, 90};
// A screen whose shorter side has this many units is a tablet's.
constexpr float tabletShortSide = 600;

// The first two errors end a load, the last two end an attempt to show.
const AdMediation::ErrorInfo noFill{204, "No fill"};
const AdMediation::ErrorInfo notStarted{-5601, "The service has not started"};
const AdMediation::ErrorInfo notReady{-24, "No ad is ready to show"};
const AdMediation::ErrorInfo displayFailure{-23, "The ad could not be displayed"};

// Sdk has no ad format, so it falls out of the switch to the empty name.
std::string_view FormatName(AdMediation::Source source) {
    switch (source) {
    case AdMediation::Source::Interstitial: return "INTER";
    case AdMediation::Source::Rewarded: return "REWARDED";
    case AdMediation::Source::Banner: return "BANNER";
    case AdMediation::Source::Sdk: break;
    }
    return "";
}

Dictionary Unit(std::string_view adUnitId) {
    return {{"adUnitId", adUnitId}};
}

} // namespace

// Deliver holds the same mutex while it calls the handlers, and the mutex is not recursive, so a
// handler must not subscribe or cancel from within its call.
AdMediation::Subscription LocalAdMediation::Subscribe(Source source, Handler handler) {
    const std::scoped_lock lock(_subscribersMutex);
    // Ids start at 1 and are not used again, so cancelling an old subscription cannot remove a
    // newer one. As the map is sorted by id, Deliver also serves subscribers in the order they
    // came.
    const int id = ++_lastSubscriber;
    _subscribers.emplace(id, Subscriber{source, std::move(handler)});
    // The function holds this, so a subscription must not be cancelled after the service is gone.
    return Subscription([this, id] {
        const std::scoped_lock cancelling(_subscribersMutex);
        _subscribers.erase(id);
    });
}

void LocalAdMediation::SetExtraParameter(std::string_view key, std::string_view value) {
    Record("SetExtraParameter", {{"key", key}, {"value", value}});
}

void LocalAdMediation::SetHasUserConsent(bool hasUserConsent) {
    Record("SetHasUserConsent", {{"hasUserConsent", hasUserConsent}});
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    Record("SetDoNotSell", {{"doNotSell", doNotSell}});
}

void LocalAdMediation::SetUserId(std::string_view userId) {
    Record("SetUserId", {{"userId", userId}});
}

void LocalAdMediation::InitializeSdk() {
    Record("InitializeSdk");
    // Takes effect at once, though the Initialized notice comes only after startSeconds: a load
    // whose wait ends in between can already fill.
    _started = !Device().ads.startFails;
    Notice notice = About(Source::Sdk, Event::Initialized, "");
    notice.succeeded = _started;
    CallFromOwnThread(startSeconds, [this, notice] { Deliver(notice); });
}

// The text is put together once, from the state at the time of the call, and does not follow later
// changes. A unit appears here once it has been requested, for example as "some-id: loading".
void LocalAdMediation::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
    std::string body = fmt::format("Service started: {}.", _started ? "yes" : "no");
    for (const auto& [id, unit] : _units)
        body += fmt::format("\n{}: {}", id, unit.ready ? "ready" : unit.loading ? "loading" : "empty");
    for (const auto& [id, banner] : _banners)
        body += fmt::format("\n{}: {}", id, banner.loaded ? "loaded" : "loading");
    Sheet sheet;
    sheet.name = "MediationDebugger";
    sheet.icon = "icons/wrench";
    sheet.title = "Mediation test";
    sheet.body = body;
    sheet.choices = {{"MediationDebuggerClose", "Close"}};
    ShowSheet(sheet);
}

bool LocalAdMediation::IsReady(std::string_view adUnitId) const {
    const auto unit = _units.find(adUnitId);
    return unit != _units.end() && unit->second.ready;
}

// Starts at most one load per unit. A repeated request is recorded, but while the unit is loading
// or holds an unshown ad it raises no notice of its own.
void LocalAdMediation::RequestLoad(Source source, std::string_view adUnitId) {
    Record(source == Source::Interstitial ? "LoadInterstitial" : "LoadRewardedAd", Unit(adUnitId));
    FullScreenUnit& unit = _units[std::string(adUnitId)];
    if (unit.loading || unit.ready)
        return;
    unit.loading = true;
    Load(source, std::string(adUnitId));
}

// The id is taken by value because the coroutine outlives the call that passed it.
Task<> LocalAdMediation::Load(Source source, std::string adUnitId) {
    const RealSeconds loading(loadSeconds);
    co_await loading;
    FullScreenUnit& unit = _units[adUnitId];
    unit.loading = false;
    // Asked after the wait, not before it: if the service starts one second after the request, the
    // load still fills at 1.5 seconds.
    unit.ready = Fills();
    // A load that fails before the service has started says so; otherwise the device file withheld
    // the ad and the error is noFill. Either way loading is already false, so the unit can be
    // requested again.
    Raise(unit.ready ? About(source, Event::Loaded, adUnitId)
                     : Failure(source, Event::LoadFailed, adUnitId, _started ? noFill : notStarted));
}

void LocalAdMediation::ShowInterstitial(std::string_view adUnitId, std::string_view placement, std::string_view) {
    Record("ShowInterstitial", {{"adUnitId", adUnitId}, {"placement", placement}});
    Show(Source::Interstitial, adUnitId, placement);
}

void LocalAdMediation::ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view) {
    Record("ShowRewardedAd", {{"adUnitId", adUnitId}, {"placement", placement}});
    Show(Source::Rewarded, adUnitId, placement);
}

// Shows a loaded ad, or raises DisplayFailed. One full-screen ad may be open at a time, whatever
// its unit; an ad refused because another is open stays ready for later.
void LocalAdMediation::Show(Source source, std::string_view adUnitId, std::string_view placement) {
    if (!IsReady(adUnitId) || _openAd)
        return Raise(Failure(source, Event::DisplayFailed, adUnitId, notReady));
    // The ad is used up before the display is tried, so a failed display also needs a new load.
    _units[std::string(adUnitId)].ready = false;
    if (Device().ads.displayFails)
        return Raise(Failure(source, Event::DisplayFailed, adUnitId, displayFailure));
    Display(source, std::string(adUnitId), std::string(placement));
}

// Opens the test screen and, for a rewarded ad, counts down to the reward. An interstitial is
// finished here once its notices are raised, and Hidden comes later from Close.
Task<> LocalAdMediation::Display(Source source, std::string adUnitId, std::string placement) {
    const bool rewarded = source == Source::Rewarded;
    const TestAdView view =
        ShowTestAd(rewarded, placement, [this, source, adUnitId, placement] { Close(source, adUnitId, placement); });
    // Nothing resets this reference. Show relies on it testing false once Close has destroyed the
    // screen.
    _openAd = view.root;
    Raise(About(source, Event::Displayed, adUnitId, placement));
    Raise(About(source, Event::RevenuePaid, adUnitId, placement));
    if (!rewarded)
        co_return;

    // Measured in real time, as the other waits of this service are.
    const double end = Time::Real() + rewardSeconds;
    while (view.root && Time::Real() < end) {
        // The share done, then the seconds left: two seconds into a reward of five, 1 - 3 / 5 =
        // 0.4 and 3.
        ShowRewardProgress(view, 1 - (end - Time::Real()) / rewardSeconds, end - Time::Real());
        const NextFrame frame;
        co_await frame;
    }
    // The player closed the ad before the time was up, so there is no reward; Hidden is raised by
    // Close all the same.
    if (!view.root)
        co_return;
    ShowRewardProgress(view, 1, 0);
    Notice reward = About(source, Event::RewardReceived, adUnitId, placement);
    reward.reward = {"coins", 10};
    Raise(reward);
}

// Runs when the player closes the test screen. Destroying the screen is also what ends the
// countdown in Display and lets Show open another ad.
void LocalAdMediation::Close(Source source, const std::string& adUnitId, const std::string& placement) {
    Record("Close", Unit(adUnitId));
    if (_openAd)
        _openAd->DestroyNow();
    Raise(About(source, Event::Hidden, adUnitId, placement));
}

void LocalAdMediation::CreateBanner(std::string_view adUnitId, const BannerConfiguration& configuration) {
    Dictionary args = Unit(adUnitId);
    if (configuration.placement)
        args.Add("placement", ToString(*configuration.placement));
    else
        args.Add("position", ValueList{configuration.position.x, configuration.position.y});
    Record("CreateBanner", std::move(args));
    // A second call for the same unit is recorded but keeps the first configuration, and starts no
    // second loading loop.
    if (FindBanner(adUnitId))
        return;
    Banner& banner = _banners[std::string(adUnitId)];
    banner.configuration = configuration;
    banner.size = IsTablet() ? tabletBanner : phoneBanner;
    LoadBanner(std::string(adUnitId));
}

// Tries until the banner fills, then ends for good. With a load of 1.5 seconds and a retry after
// 30, failures are raised at 1.5, 33 and 64.5 seconds.
Task<> LocalAdMediation::LoadBanner(std::string adUnitId) {
    for (;;) {
        const RealSeconds loading(loadSeconds);
        co_await loading;
        // Looked up again after each wait. Banners are not erased once created, so the pointer is
        // not null here.
        Banner* banner = FindBanner(adUnitId);
        if (Fills()) {
            banner->loaded = true;
            // If ShowBanner came before the load was done, this is where the banner first appears,
            // and its RevenuePaid is raised ahead of Loaded.
            RedrawBanner(adUnitId);
            Raise(About(Source::Banner, Event::Loaded, adUnitId));
            co_return;
        }
        Raise(Failure(Source::Banner, Event::LoadFailed, adUnitId, _started ? noFill : notStarted));
        const RealSeconds retry(bannerRetrySeconds);
        co_await retry;
    }
}

void LocalAdMediation::SetBannerWidth(std::string_view adUnitId, float width) {
    Record("SetBannerWidth", {{"adUnitId", adUnitId}, {"width", width}});
    if (Banner* banner = FindBanner(adUnitId)) {
        // The height stays as it was chosen when the banner was created.
        banner->size.x = width;
        RedrawBanner(std::string(adUnitId));
    }
}

void LocalAdMediation::SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                               std::string_view value) {
    Record("SetBannerExtraParameter", {{"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

void LocalAdMediation::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
    Record("SetBannerBackgroundColor",
           {{"adUnitId", adUnitId}, {"color", ValueList{color.r, color.g, color.b, color.a}}});
    if (Banner* banner = FindBanner(adUnitId)) {
        banner->background = color;
        RedrawBanner(std::string(adUnitId));
    }
}

void LocalAdMediation::ShowBanner(std::string_view adUnitId) {
    Record("ShowBanner", Unit(adUnitId));
    Banner* banner = FindBanner(adUnitId);
    if (!banner || banner->visible)
        return;
    // Before the load is done this only notes the wish, since RedrawBanner draws nothing until the
    // banner is loaded.
    banner->visible = true;
    RedrawBanner(std::string(adUnitId));
}

void LocalAdMediation::HideBanner(std::string_view adUnitId) {
    Record("HideBanner", Unit(adUnitId));
    if (Banner* banner = FindBanner(adUnitId)) {
        banner->visible = false;
        RedrawBanner(std::string(adUnitId));
    }
}

// The rectangle is in density-independent units, with y counted down from the top of the screen.
// An unknown unit gives an empty one.
Rect LocalAdMediation::GetBannerLayout(std::string_view adUnitId) {
    const Banner* banner = FindBanner(adUnitId);
    if (!banner)
        return {};
    const float density = GetScreenDensity();
    const Vec2 screen = Screen::Extent() / density;
    const Vec2 size = banner->size;
    // An explicit position is used as it stands, without regard to the safe area.
    if (!banner->configuration.placement)
        return {banner->configuration.position.x, banner->configuration.position.y, size.x, size.y};

    // The safe area is in pixels with y counted up from the bottom, so it is turned over here. On
    // a screen of 1080 by 2400 at density 3, a safe area with y 60 and height 2250 runs from 30 to
    // 780 units; a centred phone banner at the bottom then lies at x (360 - 320) / 2 = 20 and y
    // 780 - 50 = 730.
    const Rect safe = Screen::SafeArea();
    const float topOfSafeArea = (Screen::Height() - safe.y - safe.height) / density;
    const float bottomOfSafeArea = (Screen::Height() - safe.y) / density;
    using enum BannerPlacement;
    const BannerPlacement placement = *banner->configuration.placement;
    const bool atTop = placement == TopLeft || placement == TopCenter || placement == TopRight;
    const float x = placement == TopLeft || placement == BottomLeft ? 0
                    : placement == TopRight                         ? screen.x - size.x
                                                                    : (screen.x - size.x) / 2;
    return {x, atTop ? topOfSafeArea : bottomOfSafeArea - size.y, size.x, size.y};
}

void LocalAdMediation::UpdateBannerPosition(std::string_view adUnitId, float x, float y) {
    Record("UpdateBannerPosition", {{"adUnitId", adUnitId}, {"x", x}, {"y", y}});
    if (Banner* banner = FindBanner(adUnitId)) {
        // Clearing the placement is what makes GetBannerLayout use the position.
        banner->configuration = {std::nullopt, {x, y}};
        RedrawBanner(std::string(adUnitId));
    }
}

void LocalAdMediation::UpdateBannerPosition(std::string_view adUnitId, BannerPlacement placement) {
    Record("UpdateBannerPosition", {{"adUnitId", adUnitId}, {"placement", ToString(placement)}});
    if (Banner* banner = FindBanner(adUnitId)) {
        banner->configuration = {placement, Vec2(0)};
        RedrawBanner(std::string(adUnitId));
    }
}

// Rebuilds the view from the banner's present state, so callers change the state first and then
// call this. The unit must exist, as the pointer is not checked.
void LocalAdMediation::RedrawBanner(const std::string& adUnitId) {
    Banner& banner = *FindBanner(adUnitId);
    // A banner on screen that is only moved, sized or coloured again is the same impression.
    const bool onScreen = static_cast<bool>(banner.view);
    if (banner.view)
        banner.view->DestroyNow();
    if (!banner.visible || !banner.loaded)
        return;
    // The view gets a function rather than a fixed frame, and the function looks the banner up by
    // id, so each call yields the current layout.
    banner.view = ShowTestBanner(
        [this, adUnitId] {
            return BannerFrame{GetBannerLayout(adUnitId), GetScreenDensity()};
        },
        banner.background);
    // Revenue is paid each time the banner comes on screen, so hiding it and showing it again pays
    // once more.
    if (!onScreen)
        Raise(About(Source::Banner, Event::RevenuePaid, adUnitId));
}

LocalAdMediation::Banner* LocalAdMediation::FindBanner(std::string_view adUnitId) {
    const auto banner = _banners.find(adUnitId);
    return banner == _banners.end() ? nullptr : &banner->second;
}

// The shorter side decides, so turning the device changes nothing: 1080 pixels at 480 dpi are 360
// units, a phone; 1600 at 320 dpi are 800, a tablet.
bool LocalAdMediation::IsTablet() {
    return std::min(Screen::Width(), Screen::Height()) / GetScreenDensity() >= tabletShortSide;
}

// Pixels per density-independent unit. Where the screen reports no dpi the answer is 1, so that
// units and pixels coincide.
float LocalAdMediation::GetScreenDensity() {
    // Android counts 160 dots to the inch as one pixel a unit.
    return Screen::Dpi() > 0 ? Screen::Dpi() / 160 : 1;
}

AdMediation::AdInfo LocalAdMediation::InfoFor(Source source, std::string_view adUnitId,
                                              std::string_view placement) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.format = FormatName(source);
    info.placement = placement;
    info.networkName = "Local test network";
    // For a rewarded ad this reads "test-REWARDED".
    info.networkPlacement = fmt::format("test-{}", FormatName(source));
    info.revenuePrecision = "exact";
    info.revenue = Device().ads.revenue;
    return info;
}

AdMediation::Notice LocalAdMediation::About(Source source, Event event, std::string_view adUnitId,
                                            std::string_view placement) const {
    Notice notice;
    notice.source = source;
    notice.event = event;
    notice.adUnitId = adUnitId;
    // Notices about the service itself concern no ad, so their adInfo stays as constructed.
    if (source != Source::Sdk)
        notice.adInfo = InfoFor(source, adUnitId, placement);
    return notice;
}

AdMediation::Notice LocalAdMediation::Failure(Source source, Event event, std::string_view adUnitId,
                                              ErrorInfo error) const {
    Notice notice = About(source, event, adUnitId);
    notice.error = std::move(error);
    return notice;
}

void LocalAdMediation::Raise(Notice notice) {
    CallFromOwnThread(0, [this, notice = std::move(notice)] { Deliver(notice); });
}

void LocalAdMediation::Deliver(const Notice& notice) {
    // Held through the calls, so that a subscription, once cancelled, is surely not being served.
    const std::scoped_lock lock(_subscribersMutex);
    for (const auto& [id, subscriber] : _subscribers)
        if (subscriber.source == notice.source)
            subscriber.handler(notice);
}

} // namespace services
