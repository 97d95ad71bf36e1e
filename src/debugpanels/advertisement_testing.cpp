#include "debugpanels/advertisement_testing.h"

#include "ads/advertisement_manager.h"
#include "engine/base/type_name.h"
#include "engine/system/random.h"
#include "engine/ui/button.h"
#include "startup/pelko_manager.h"

namespace Pelko {
namespace {

constexpr int testLevel = 10000;
constexpr int readinessLoad = 4000;
constexpr float autoInterstitialMinSeconds = 60, autoInterstitialMaxSeconds = 90;

} // namespace

void AdvertisementTesting::OnStart() {
    settings = PelkoSettings::Load();
    UpdateLog("Log iniciado");
}

void AdvertisementTesting::OnUpdate() {
    if (checkInterstitialReadyOnUpdate)
        AdvertisementManager::IsInterstitialReady();
}

// The module may answer long after the panel has gone, so its answers are bound to the panel and end with it.
void AdvertisementTesting::RequestInterstitial() {
    const Callback<void(AdResult)> callback = Bind(this, &AdvertisementTesting::InterstitialCallback);
    AdvertisementManager::ShowInterstitial(testLevel, callback, InterstitialKind::Any);
}

void AdvertisementTesting::TestInterstitial() {
    UpdateLog("AdTest TestInterstitial");
    RequestInterstitial();
}

void AdvertisementTesting::InterstitialCallback(AdResult result) {
    UpdateLog(fmt::format("AdTest InterstitialCallback Result : {}", ToString(result)));
}

void AdvertisementTesting::TestLoadInterstitial() {
    UpdateLog("AdTest TestLoadInterstitial");
}

void AdvertisementTesting::TestAutoInterstitial() {
    AutoInterstitial = AutoInterstitialCoroutine();
}

void AdvertisementTesting::TestStopAutoInterstitial() {
    AutoInterstitial.Stop();
}

// A task rather than a routine, so that it goes on while another page of the panels is open.
Task<> AdvertisementTesting::AutoInterstitialCoroutine() {
    UpdateLog("AdTest AutoInterstitialCoroutine");
    RequestInterstitial();
    const GameSeconds pause(Random::Range(autoInterstitialMinSeconds, autoInterstitialMaxSeconds));
    co_await pause;
    AutoInterstitial = AutoInterstitialCoroutine();
}

void AdvertisementTesting::TestRewarded() {
    UpdateLog("AdTest TestRewarded");
    const Callback<void(AdResult, std::string, double)> callback = Bind(this, &AdvertisementTesting::RewardedCallback);
    AdvertisementManager::ShowRewardedVideo(callback);
}

void AdvertisementTesting::RewardedCallback(AdResult result, std::string type, double amount) {
    UpdateLog(Log::Format("AdTest ShowRewardedVideo Result : {} // type : {} // amount : {}", ToString(result), type,
                          amount));
}

void AdvertisementTesting::TestShowBanner() {
    UpdateLog("AdTest TestShowBanner");
    AdvertisementManager::ShowBanner();
}

void AdvertisementTesting::TestHideBanner() {
    UpdateLog("AdTest TestHideBanner");
    AdvertisementManager::HideBanner();
}

void AdvertisementTesting::TestLoadBanner() {
    UpdateLog("AdTest TestLoadBanner");
}

void AdvertisementTesting::TestAdvertisementManagerStatus() {
    AdvertisementManager::ShowAdvertisementTest(0);
}

void AdvertisementTesting::ShowMediationTest() {
    AdvertisementManager::ShowAdvertisementTest(0);
}

void AdvertisementTesting::LogData() {
    for (int i = 0; i < readinessLoad; ++i)
        AdvertisementManager::IsInterstitialReady();
}

void AdvertisementTesting::LogData2() {
    checkInterstitialReadyOnUpdate = !checkInterstitialReadyOnUpdate;
}

void AdvertisementTesting::ResetAdvertisementManager() {
    RebuildAdvertisementManager();
}

Task<> AdvertisementTesting::RebuildAdvertisementManager() {
    UpdateLog("AdTest Reset Advertisement Manager");
    // The module's object is a copy of its template and named after it, so the module is found by what it is. Its
    // adapters share its object and go with it.
    if (const Ref<AdvertisementManager> module = AdvertisementManager::Instance())
        module->Owner().DestroyNow();
    else if (const Ref<Object> named = Scenes::Find("Advertisement"))
        named->DestroyNow();

    Ref<Object> managers = Scenes::Find("Managers(Clone)");
    if (!managers && PelkoManager::Instance())
        managers = &PelkoManager::Instance()->Owner();
    const GameSeconds settle(1);
    co_await settle;
    if (!managers) {
        UpdateLog("AdTest adManager not rebuilt: the framework manager is not there");
        co_return;
    }
    // Created, not started: it answers as a module whose start has not run.
    Object& holder = managers->AddChild("Advertisement");
    const AdvertisementManager& fresh = holder.Add<AdvertisementManager>();
    UpdateLog(fmt::format("AdTest adManager {} ({})", holder.name, TypeName(typeid(fresh))));
}

void LabCaveTest::OnStart() {
    DebugOnlyObject::OnStart();
    if (const Ref<Button> button = Owner().Get<Button>())
        button->clicked.Add(Bind(this, &LabCaveTest::OnButtonClick));
}

void LabCaveTest::OnButtonClick() {
    AdvertisementManager::ShowAdvertisementTest(0);
}

} // namespace Pelko
