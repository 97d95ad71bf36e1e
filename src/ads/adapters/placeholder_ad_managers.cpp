/*
 * Answers starts and show requests for networks that have no client library. The shared Initialize
 * stores the settings, then either switches an unlisted adapter off or returns what the subclass's
 * StartListed says. Each StartListed here puts a fresh task in _initTask through AwaitLibrary and
 * answers at once, without waiting for it. A show request keeps its callback in the adapter,
 * reports Failed straight away, or, for Chartboost's rewarded video, does both.
 */
#include "ads/adapters/placeholder_ad_managers.h"

#include "ads/advertisement_manager.h"
#include "startup/pelko_manager.h"

namespace Pelko {
namespace {

// Asked anew at each call, so the AdvertisementManager instance must exist before any
// showBanner().
bool WantsBanner() {
    return AdvertisementManager::Instance()->mustShowBanner;
}

void LogSender(std::string_view event, const Dictionary& sender) {
    Log::Info("{} event received", event);
    for (const auto& [name, value] : sender)
        Log::Info("Sender Info:{}: {}\r\n", name, value.ToString());
}

} // namespace

// Kinds count from one and the table from zero: kind 2 reads entry 1, "Pause", and kind 8 reads
// entry 7, "LevelUP". Values outside 2 to 8, such as 0, 1 or 9, get entry 0, "EndLevel", so the
// index stays inside the table.
std::string_view ZoneFor(InterstitialKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 2 && index <= 8 ? zonesByKind[index - 1] : zonesByKind[0];
}

Task<bool> PlaceholderAdManager::Initialize(Ref<PelkoSettings> settings) {
    // Must come before the check, because Order() answers -1 while there are no settings and would
    // make a listed network look unlisted.
    _settings = settings;
    if (Order() == -1) {
        if (_unlisted == Unlisted::DeactivateObject)
            Owner().SetActive(false);
        else
            SetEnabled(false);
        _isInitiated = false;
        // True here does not mean that the network runs: IsInitiated() stays false.
        co_return true;
    }
    co_return StartListed();
}

// The zone is ignored. Both interstitial requests share one slot, so a newer callback replaces an
// older one, which is not told.
void PlaceholderAdManager::ShowInterstitialByZone(std::string, InterstitialCallback resultCallback) {
    interstitialCallback = std::move(resultCallback);
}

void PlaceholderAdManager::ShowInterstitialByKind(InterstitialKind, InterstitialCallback resultCallback) {
    interstitialCallback = std::move(resultCallback);
}

void PlaceholderAdManager::ShowRewardedVideo(RewardedAdCallback resultCallback) {
    rewardedAdCallback = std::move(resultCallback);
}

void AdColonyManager::ShowBanner(BannerPosition bannerPosition) {
    Log::Info("ShowBanner >> {} // {}", bannerPlacement, ToString(bannerPosition));
}

void AdColonyManager::OnStart() {
    if (_settings && Order() == -1)
        Owner().SetActive(false);
}

bool AdmobBiddingManager::StartListed() {
    AwaitLibrary();
    return _isInitiated;
}

void AdmobBiddingManager::HandleOnRewardedAdLoaded(const Dictionary& sender, const Dictionary&) {
    LogSender("HandleOnRewardedAdLoaded", sender);
}

void AdmobBiddingManager::HandleOnInterstitialAdLoaded(const Dictionary& sender, const Dictionary&) {
    LogSender("HandleOnInterstitialAdLoaded", sender);
}

void AdmobManager::OnCreate() {
    if (_settings && Order() == -1)
        Owner().SetActive(false);
}

namespace {

// An empty cache means "not read yet": a filled key stays as first read even if the settings
// change, while an empty source is looked up again at the next call.
const std::string& Cached(std::string& cache, const std::string& source) {
    if (cache.empty())
        cache = source;
    return cache;
}

} // namespace

// Reads the global settings, as this adapter's Initialize throws without keeping any. The other
// three keys come from the AdMob bidding settings.
const std::string& AdmobManager::AppKey() {
    return Cached(_AppKey, PelkoManager::Settings()->AdMob_AppKeyAndroid);
}

const std::string& AdmobManager::BannerKey() {
    return Cached(_BannerKey, PelkoManager::Settings()->AdMobBiddingSettings->AndroidBannerKey);
}

const std::string& AdmobManager::InterstitialKey() {
    return Cached(_InterstitialKey, PelkoManager::Settings()->AdMobBiddingSettings->AndroidInterstitialKey);
}

const std::string& AdmobManager::RewardedKey() {
    return Cached(_RewardedKey, PelkoManager::Settings()->AdMobBiddingSettings->AndroidRewardedKey);
}

void AdmobManager::ShowInterstitialByZone(std::string, InterstitialCallback resultCallback) {
    ShowInterstitialAd(std::move(resultCallback));
}

void AdmobManager::ShowInterstitialByKind(InterstitialKind, InterstitialCallback resultCallback) {
    ShowInterstitialAd(std::move(resultCallback));
}

// The callback runs before this returns and is not kept.
void AdmobManager::ShowInterstitialAd(InterstitialCallback resultCallback) {
    if (resultCallback)
        resultCallback(AdResult::Failed);
}

void AdmobManager::ShowRewardedVideo(RewardedAdCallback resultCallback) {
    if (resultCallback)
        resultCallback(AdResult::Failed, std::string(defaultRewardType), defaultRewardAmount);
}

bool CasManager::showBanner() const {
    return WantsBanner();
}

bool CasManager::StartListed() {
    AwaitLibrary();
    return false;
}

// Unlike the shared version, an unlisted network answers false here.
Task<bool> ChartboostManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (Order() == -1) {
        SetEnabled(false);
        co_return false;
    }
    co_return StartListed();
}

bool ChartboostManager::StartListed() {
    AwaitLibrary();
    return false;
}

void ChartboostManager::ShowRewardedVideo(RewardedAdCallback resultCallback) {
    rewardedAdCallback = std::move(resultCallback);
    if (rewardedAdCallback)
        rewardedAdCallback(AdResult::Failed, std::string(defaultRewardType), defaultRewardAmount);
}

// The task completes with true even for a failed start: it tells that the network answered, and
// _isInitiated tells how. Before StartListed there is no task, and only the flag changes.
void ChartboostManager::DidInitialize(bool status) {
    if (!status)
        Log::Warning("Chartboost failed Initialization!!");
    _isInitiated = status;
    if (_initTask)
        _initTask->Complete(true);
}

void FyberManager::ShowBanner(BannerPosition bannerPosition) {
    Log::Info("ShowBanner >> {} // {}", bannerPlacement, ToString(bannerPosition));
}

// AwaitLibrary has to come first, since InitializeManager completes the task it creates and does
// nothing without one.
bool FyberManager::StartListed() {
    AwaitLibrary();
    InitializeManager();
    return true;
}

void FyberManager::InitializeManager() {
    if (_initTask)
        _initTask->Complete(true);
}

void FyberManager::RewardedOnCompletion(bool userRewarded) {
    if (userRewarded)
        ReportRewarded(AdResult::Rewarded);
}

// The callback stays in place after the call, so Shown and a later Closed reach the same receiver.
void FyberManager::Report(AdResult result) const {
    if (interstitialCallback)
        interstitialCallback(result);
}

// The default reward goes along with every result, so the receiver must check for Rewarded before
// granting it.
void FyberManager::ReportRewarded(AdResult result) const {
    if (rewardedAdCallback)
        rewardedAdCallback(result, std::string(defaultRewardType), defaultRewardAmount);
}

void IronsourceManager::ConsentChanged() {
    Log::Info("IronsourceManager :: ConsentChanged");
}

void IronsourceManager::InitializeManager() {
    Log::Info("IronsourceManager :: Initialize");
}

bool LabCaveManager::StartListed() {
    AwaitLibrary();
    Log::Error("LabCaveManager: LabCave SDK not loaded!!");
    return false;
}

bool UnityAdsManager::StartListed() {
    AwaitLibrary();
    Log::Error("UnityAdsManager: Unity Ads SDK not loaded!");
    _isInitiated = false;
    return false;
}

bool VungleManager::StartListed() {
    AwaitLibrary();
    return false;
}

// Needs the settings that Initialize keeps. The cast yields nothing for another network's consent
// settings, and the throw comes before that could be dereferenced.
const CMP::Yodo1CMPSettings& Yodo1Manager::yodo1CMPSettings() const {
    const auto settings = _settings->CMP_Settings.As<CMP::Yodo1CMPSettings>();
    if (!settings)
        throw InvalidOperation("The consent settings are not those of Yodo1.");
    return *settings;
}

bool Yodo1Manager::showBanner() const {
    return WantsBanner();
}

// The kind's name serves as the zone; the inherited zone request then drops it and keeps the
// callback.
void Yodo1Manager::ShowInterstitialByKind(InterstitialKind kind, InterstitialCallback resultCallback) {
    ShowInterstitialByZone(std::string(ToString(kind)), std::move(resultCallback));
}

bool Yodo1Manager::StartListed() {
    AwaitLibrary();
    return false;
}

bool AppodealManager::showBanner() const {
    return WantsBanner();
}

// No code in this adapter sets _isInitiated to true, so a listed start answers false.
bool AppodealManager::StartListed() {
    AwaitLibrary();
    return _isInitiated;
}

} // namespace Pelko
