/*
 * Creates, places, shows and hides the adapter's banner through the mediation service.
 * InitializeBannerAds subscribes to the banner's notices, picks a placement by app, device and
 * orientation, and then applies width and background. A bottom banner on an upright tablet with
 * the special configuration needs a second step, because its height on screen is known only after
 * loading: HayQueReposicionarBannerBottom marks that step as due and OnBannerLoaded carries it
 * out. From then on _bottomBannerScreen holds the screen size it was placed for, and OnUpdate
 * places it again when that size changes.
 */
#include "ads/adapters/applovin_manager.h"

#include "ads/advertisement_manager.h"
#include "ads/banner/device_type_checker.h"
#include "engine/system/screen.h"

#include <cmath>

namespace Pelko {

using services::AdMediation;
using Placement = AdMediation::BannerPlacement;

namespace {

// Two apps whose banner has a fixed place of its own.
constexpr std::string_view alphaIdentifier = "com.tarmi.games.alpha", betaIdentifier = "com.tarmi.games.beta";

constexpr Color clearBackground{1, 1, 1, 0}, blackBackground{0, 0, 0, 1};

std::string RectText(const Rect& rect) {
    return Log::Format("(x:{}, y:{}, width:{}, height:{})", rect.x, rect.y, rect.width, rect.height);
}

AdMediation::BannerConfiguration At(Placement placement) {
    return {placement, Vec2(0)};
}

} // namespace

// The x, in the service's density-independent units, at which a banner 728 units wide ends at the
// right edge of the screen. A screen of 1600 pixels at density 2 is 800 units wide and gives 72,
// while 1200 pixels give 600 - 728 = -128. A negative value means that the screen is narrower than
// the banner.
int AppLovinManager::BannerOffsetX() const {
    AdMediation& service = AdMediation::Get();
    return static_cast<int>(std::ceil(static_cast<float>(Screen::Width()) / service.GetScreenDensity() - 728));
}

void AppLovinManager::InitializeBannerAds() {
    AdMediation& service = AdMediation::Get();
    // Subscribed before the banner is created, so that the notice of its first load is not missed.
    _bannerSubscription = Listen(Source::Banner, &AppLovinManager::OnBannerNotice);
    const std::string& identifier = Application::Facts().identifier;
    // These two apps leave here, so the placement, width and background settings below do not
    // apply to them.
    if (identifier == betaIdentifier || identifier == alphaIdentifier)
        return CreateSpecialBanner(identifier);

    const bool bottom = _settings->bannerPosition == BannerPosition::bottom;
    const AdMediation::BannerConfiguration common = At(bottom ? Placement::BottomCenter : Placement::TopCenter);
    if (Networks().UseSpecialBannerConfiguration && service.IsTablet()) {
        Log::Info("ZUV INFO BANNER: ES TABLET");
        if (Screen::IsLandscape()) {
            Log::Info("ZUV INFO BANNER: ES LANDSCAPE");
            service.CreateBanner(bannerAdUnitId, common);
        } else if (const int x = BannerOffsetX(); x < -50) {
            // The screen is more than 50 units too narrow, for example 600 units with an x of
            // -128. Instead of being shifted that far, the banner stays centred and is made
            // narrower.
            Log::Info("ZUV INFO BANNER: HAY QUE MOVER MUCHO, SACO TAMAÑO BANNER");
            service.CreateBanner(bannerAdUnitId, common);
            // A non-zero BannerWidthFixedTablet replaces this width further down.
            service.SetBannerWidth(bannerAdUnitId, 600);
            service.SetBannerExtraParameter(bannerAdUnitId, "force_banner", "True");
        } else if (bottom) {
            // Moving the banner needs both coordinates, and its y can be read from the layout only
            // after loading. It therefore starts at the bottom left, and OnBannerLoaded moves it.
            HayQueReposicionarBannerBottom = true;
            service.CreateBanner(bannerAdUnitId, At(Placement::BottomLeft));
        } else {
            // At the top both coordinates are known now, so the banner is created in its final
            // place and no later move is needed. Dividing by the density turns pixels into the
            // service's units.
            const int y = static_cast<int>(std::floor(Screen::SafeArea().y / service.GetScreenDensity()));
            service.CreateBanner(bannerAdUnitId, {std::nullopt, Vec2(x, y)});
            Log::Info("ZUV INFO BANNER: TOP ----> Muevo el banner a la posicion ( {} , {} )", x, y);
        }
    } else {
        if (Networks().UseSpecialBannerConfiguration)
            Log::Info("ZUV INFO BANNER: ES TELEFONO");
        service.CreateBanner(bannerAdUnitId, common);
    }

    Log::Info("APPLOVIN:: Pido tamaño de banner especial marcado en settings");
    // Runs for each placement chosen above, with or without the special configuration. A width of
    // 0 in the settings leaves the banner's width as it is.
    if (service.IsTablet()) {
        if (Networks().BannerWidthFixedTablet != 0) {
            Log::Info("APPLOVIN:: Pido tamaño de banner especial TABLET");
            service.SetBannerWidth(bannerAdUnitId, static_cast<float>(Networks().BannerWidthFixedTablet));
        }
    } else if (Networks().BannerWidthFixedPhone != 0) {
        Log::Info("APPLOVIN:: Pido tamaño de banner especial PHONE");
        service.SetBannerWidth(bannerAdUnitId, static_cast<float>(Networks().BannerWidthFixedPhone));
    }
    if (Networks().TransparentBanner) {
        Log::Info("APPLOVIN:: Fondo banner transparente marcado en settings");
        service.SetBannerBackgroundColor(bannerAdUnitId, clearBackground);
    } else {
        service.SetBannerBackgroundColor(bannerAdUnitId, blackBackground);
    }
    // The game may have asked for the banner before it was created, when the core could only
    // record the wish. That request is made good here.
    if (AdvertisementManager::Instance()->mustShowBanner)
        ShowBanner(_settings->bannerPosition);
}

// Called only with one of the two identifiers, so whatever is not alpha is beta. The width depends
// on the device alone, and the width settings play no part.
void AppLovinManager::CreateSpecialBanner(std::string_view identifier) {
    AdMediation& service = AdMediation::Get();
    service.CreateBanner(bannerAdUnitId, At(identifier == alphaIdentifier ? Placement::TopRight : Placement::TopLeft));
    service.SetBannerWidth(bannerAdUnitId, DeviceTypeChecker::isTablet() ? 468 : 320);
    service.SetBannerExtraParameter(bannerAdUnitId, "force_banner", "True");
    service.SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "False");
    service.SetBannerExtraParameter(bannerAdUnitId, "adFormat", "BANNER");
    service.SetBannerBackgroundColor(bannerAdUnitId, clearBackground);
}

// Runs on the main thread, because Listen passes the notices through the dispatcher. A failed
// banner load is only logged: unlike the full-screen formats, no new load is requested from here.
void AppLovinManager::OnBannerNotice(const Notice& notice) {
    using Event = AdMediation::Event;
    const std::string info = notice.adInfo.ToString();
    const auto log = [&](std::string_view event, const std::string& detail) {
        Log::Info("PELKO ApplovinManager {} : {} :: {}", event, notice.adUnitId, detail);
    };
    switch (notice.event) {
    case Event::Loaded: OnBannerLoaded(notice); break;
    case Event::LoadFailed: log("OnBannerAdLoadFailedEvent", notice.error.ToString()); break;
    case Event::Clicked: log("OnBannerAdClickedEvent", info); break;
    case Event::Expanded: log("OnBannerAdExpandedEvent", info); break;
    case Event::Collapsed: log("OnBannerAdCollapsedEvent", info); break;
    case Event::RevenuePaid: OnRevenuePaid(notice); break;
    default: break;
    }
}

// Comes with every banner load, but the move is made only while the flag set at creation still
// stands.
void AppLovinManager::OnBannerLoaded(const Notice& notice) {
    AdMediation& service = AdMediation::Get();
    Log::Info("PELKO ApplovinManager OnBannerAdLoadedEvent : {} :: {}", notice.adUnitId, notice.adInfo.ToString());
    Log::Info("ZUV INFO BANNER: GetBannerLayout {}", RectText(service.GetBannerLayout(notice.adUnitId)));
    if (_settings->bannerPosition != BannerPosition::bottom || !HayQueReposicionarBannerBottom || !service.IsTablet())
        return;
    const Rect layout = service.GetBannerLayout(notice.adUnitId);
    // Without a usable y the flag stays set, so the next load tries the move again.
    if (layout.y <= 0)
        return;
    // Having a value here is what makes OnUpdate start watching the screen size.
    _bottomBannerScreen = Screen::Pixels();
    MoveBottomBanner(layout.y);
    HayQueReposicionarBannerBottom = false;
}

// Only x is meant to change. The y that the caller has read from the layout is handed back,
// because the service takes both coordinates together. An offset below -49 leaves the banner at
// the bottom left.
void AppLovinManager::MoveBottomBanner(float y) {
    AdMediation& service = AdMediation::Get();
    if (const int x = BannerOffsetX(); x >= -49) {
        service.UpdateBannerPosition(bannerAdUnitId, static_cast<float>(x), y);
        Log::Info("ZUV INFO BANNER: BOTTOM ----> Muevo el banner a la posicion ( {} , {} )", x,
                  service.GetBannerLayout(bannerAdUnitId).y);
        Log::Info("ZUV INFO BANNER: BOTTOM ----> REPOSICIONADO BANNER");
    }
}

// Does nothing until OnBannerLoaded has placed a bottom banner, so other placements are not
// touched.
void AppLovinManager::OnUpdate() {
    // The service keeps a moved banner where it was put, in units from the top left, so on a screen of another size
    // it would float above the bottom or stop short of the right edge: it goes back to the bottom left and is moved
    // as its load moved it.
    if (!_bottomBannerScreen || *_bottomBannerScreen == Screen::Pixels())
        return;
    AdMediation& service = AdMediation::Get();
    // Stored before the move, so one change of size leads to one attempt, even when the layout
    // gives no usable y.
    _bottomBannerScreen = Screen::Pixels();
    // Back to the bottom left first, because the y read next has to be that of the bottom on the
    // new screen and not the one set by the earlier move.
    service.UpdateBannerPosition(bannerAdUnitId, Placement::BottomLeft);
    if (const float y = service.GetBannerLayout(bannerAdUnitId).y; y > 0)
        MoveBottomBanner(y);
}

// The position is ignored here, since it was settled when the banner was created. A call before
// the service has started does nothing, and InitializeBannerAds makes up for it from the core's
// recorded wish.
void AppLovinManager::ShowBanner(BannerPosition) {
    if (_isInitiated)
        AdMediation::Get().ShowBanner(bannerAdUnitId);
}

void AppLovinManager::HideBanner() {
    if (_isInitiated)
        AdMediation::Get().HideBanner(bannerAdUnitId);
}

} // namespace Pelko
