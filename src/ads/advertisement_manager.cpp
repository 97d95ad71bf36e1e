/*
 * Turns the settings' provider list into running ad adapters and passes bus messages, consent
 * changes and debug requests on to them. Initialize stores the settings, then looks each provider
 * up in a table, adds its adapter to the module's own object and awaits its start before taking
 * the next. The static calls reach the module through Started(), which depends on those stored
 * settings. The consent handler stays registered from OnCreate to OnDestroy, while the two message
 * observers exist only between OnEnable and OnDisable.
 */
#include "ads/advertisement_manager.h"

#include "ads/adapters/applovin_manager.h"
#include "ads/adapters/placeholder_ad_managers.h"

#include <array>

namespace Pelko {
namespace {

// One row of the lookup table. A plain function pointer stands for the adapter's type, which lets
// rows for different classes share one constexpr array.
struct Network {
    AdvertisementProviders provider;
    std::string_view logLine;
    Ref<IAdManager> (*add)(Object& object);
};

// Gives each adapter class a function of the same signature, as Network::add needs.
template <class Adapter> Ref<IAdManager> Add(Object& object) {
    return object.Add<Adapter>();
}

// Row order has no effect, since AddAdapter compares providers; the start order comes from the
// settings. A provider without a row makes Initialize log an error and stop.
constexpr std::array networks{
    Network{AdvertisementProviders::LabCave, "Provider: LabCave", Add<LabCaveManager>},
    Network{AdvertisementProviders::AdMob, "Provider: AdMob", Add<AdmobManager>},
    Network{AdvertisementProviders::Ironsource, "Provider: Ironsource", Add<IronsourceManager>},
    Network{AdvertisementProviders::UnityAds, "Provider: UnityAds", Add<UnityAdsManager>},
    Network{AdvertisementProviders::Chartboost, "Provider: Chartboost", Add<ChartboostManager>},
    Network{AdvertisementProviders::AppLovin, "Provider: AppLovin", Add<AppLovinManager>},
    Network{AdvertisementProviders::AdMobBidding, "Provider: AdMobBidding", Add<AdmobBiddingManager>},
    Network{AdvertisementProviders::Fyber, "Provider: Fyber", Add<FyberManager>},
    Network{AdvertisementProviders::Vungle, "Provider: Vungle", Add<VungleManager>},
    Network{AdvertisementProviders::AdColony, "Provider: AdColony", Add<AdColonyManager>},
    Network{AdvertisementProviders::Appodeal, "Provider: Appodeal", Add<AppodealManager>},
    Network{AdvertisementProviders::Yodo1, "Provider: Yodo1", Add<Yodo1Manager>},
    Network{AdvertisementProviders::Cas, "Provider: CAS", Add<CasManager>},
};

} // namespace

// An object that fails to claim the instance leaves before it registers for consent.
void AdvertisementManager::OnCreate() {
    if (!ClaimInstance())
        return;
    // For the whole life of the module, not only while it is enabled: a module whose start failed still serves ads
    // through its last adapter, which must go on hearing of consent.
    if (_consentChangedEvent)
        _consentChangedEvent->Register(Bind(this, &AdvertisementManager::OnConsentChanged));
}

// Builds the same binding of object and method as OnCreate did, to name the handler to remove.
void AdvertisementManager::OnDestroy() {
    if (_consentChangedEvent)
        _consentChangedEvent->Unregister(Bind(this, &AdvertisementManager::OnConsentChanged));
}

void AdvertisementManager::OnEnable() {
    // Without a message manager both observers stay empty, which the resets in OnDisable allow
    // for.
    if (!MessageManager::main())
        return;
    // emplace destroys an observation still held before it makes the new one, so enabling again
    // does not leave two behind.
    showInterstitialMessageObserver.emplace(ShowInterstitialMessageID, Bind(this, [](const Message& message) {
                                                const auto* callback = message.Get<InterstitialCallback>("callback");
                                                const int* level = message.Get<int>("level");
                                                // Both message entries are optional: a missing level
                                                // counts as 0 and a missing callback becomes an
                                                // empty one.
                                                ShowInterstitial(level ? *level : 0, callback ? *callback : nullptr,
                                                                 InterstitialKind::Any);
                                            }));
    showRewardedMessageObserver.emplace(ShowRewardedMessageID, Bind(this, [](const Message& message) {
                                            const auto* callback = message.Get<RewardedAdCallback>("callback");
                                            ShowRewardedVideo(callback ? *callback : nullptr);
                                        }));
}

void AdvertisementManager::OnDisable() {
    showInterstitialMessageObserver.reset();
    showRewardedMessageObserver.reset();
}

Task<bool> AdvertisementManager::Initialize(Ref<PelkoSettings> settings) {
    // Stored ahead of every early return, because Started() takes the presence of settings as the
    // sign that the start was attempted.
    _settings = settings;
    _isInitiated = false;
    if (!settings->LoadAdvertisementModule)
        co_return false;
    if (settings->advertisementProviders.empty()) {
        Log::Warning("No Advertisement Providers selected on Settings file!");
        co_return false;
    }
    Log::Info("PELKO :: Startup AdvertisementManager Start {}", Time::SinceStartup());
    Log::Info("Pelko.AdvertisementManager test enabled : {}", Application::IsDebugBuild() ? "True" : "False");

    _isInitiated = true;
    // A copy, so that a change to the settings' list while an adapter's start is awaited cannot
    // invalidate the loop.
    const std::vector<AdvertisementProviders> providers = settings->advertisementProviders;
    for (const AdvertisementProviders provider : providers) {
        const Ref<IAdManager> adapter = AddAdapter(provider);
        if (!adapter) {
            Log::Error("The selected Provider has no associated Manager.");
            co_return false;
        }
        Task<bool> start = adapter->Init(settings);
        const bool started = co_await start;
        // One failure makes the whole result false but does not end the loop: starts of true,
        // false, true answer false, and the third adapter is still kept.
        _isInitiated = _isInitiated && started;
        // Assigned after the await and whatever its outcome, so until then a consent change goes
        // to the previous adapter.
        _provider = adapter;
    }
    co_return _isInitiated;
}

// Adds an adapter on every call, without looking for one already there; null means that the table
// has no such provider.
Ref<IAdManager> AdvertisementManager::AddAdapter(AdvertisementProviders provider) {
    for (const Network& network : networks)
        if (network.provider == provider) {
            Log::Info("{}", network.logLine);
            return network.add(Owner());
        }
    return nullptr;
}

// The event's data is ignored, as the adapter is only told that something changed. Nothing is
// awaited here; the co_return is what makes this a coroutine, as its Task type requires.
Task<> AdvertisementManager::OnConsentChanged(std::optional<EventData>) {
    if (_provider)
        Tolerate("ConsentChanged", [&] { _provider->ConsentChanged(); });
    co_return;
}

// Folds two cases into null, no instance and an instance without settings, so callers need a
// single check.
AdvertisementManager* AdvertisementManager::Started() {
    AdvertisementManager* instance = Instance().Get();
    return instance && instance->_settings ? instance : nullptr;
}

// Catches whatever is thrown, not only standard exceptions, and returns normally, so the caller
// carries on. The call runs before this returns, which is why callers may capture by reference.
void AdvertisementManager::Tolerate(std::string_view what, const std::function<void()>& call) const {
    try {
        call();
    } catch (...) {
        Log::Error("Pelko.AdvertisementManager: the adapter failed in {}: {}", what,
                   MessageOf(std::current_exception()));
    }
}

void AdvertisementManager::ShowAdvertisementTest(int) {
    if (AdvertisementManager* module = Started(); module && module->_provider)
        module->_provider->ShowMediationTest();
}

void AdvertisementManager::ShowConsentWindow(int) {
    if (AdvertisementManager* module = Started(); module && module->_provider)
        module->_provider->ShowConsentWindow();
}

// Gives the index of the first match: in a list of AdMob, Vungle, Vungle is 1 and AppLovin is -1.
int IAdManager::OrderOf(AdvertisementProviders network, const Ref<PelkoSettings>& settings) {
    const std::vector<AdvertisementProviders>& list = settings->advertisementProviders;
    const auto found = std::find(list.begin(), list.end(), network);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The enumerator's number is the index, so 3 gives "Closed"; names and enumerators must keep the
// same order and count. The views point at literals and outlive the local array.
std::string_view ToString(AdResult result) {
    constexpr std::string_view names[] = {"Skipped", "Failed", "NotReady", "Closed", "Rewarded", "Shown"};
    return names[static_cast<int>(result)];
}

std::string_view ToString(AdType type) {
    constexpr std::string_view names[] = {"Intertstitial", "Rewarded", "Banner"};
    return names[static_cast<int>(type)];
}

// Indexed by number like the others: a new kind needs its name at the matching place.
std::string_view ToString(InterstitialKind kind) {
    constexpr std::string_view names[] = {"Static",         "Video",         "PauseZone",  "WinZone",   "LoseZone",
                                          "StartLevelZone", "OnNewGameZone", "OnMainMenu", "OnLevelUP", "Any"};
    return names[static_cast<int>(kind)];
}

std::string_view ToString(BannerPosition position) {
    return position == BannerPosition::top ? "top" : "bottom";
}

} // namespace Pelko
