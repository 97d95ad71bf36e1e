#include "game/canvas_ui_manager.h"

#include "ads/advertisement_manager.h"
#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "game/keys.h"
#include "game/monetization.h"

namespace Pelko {

void WipePreferencesOnRequest() {
    // A tester's shortcut, which must never reach a player's phone.
    if (Application::IsDebugBuild() && Input::KeyPressed("P"))
        Preferences::DeleteAll();
}

void CanvasUiManager::OnCreate() {
    Time::SetScale(1);
    currentLevelNo = Preferences::GetInt(Keys::levelNo, 1);
}

void CanvasUiManager::OnUpdate() {
    WipePreferencesOnRequest();
}

void CanvasUiManager::Next() {
    Time::SetScale(1);
    Preferences::SetInt(Keys::levelNo, currentLevelNo + 1);
    *maxScore = Preferences::GetInt(Keys::reachScore, firstReachScore);
    Preferences::SetInt(Keys::reachScore, *maxScore + reachScoreStep);
    Log::Info("{}", currentLevelNo);
    Scenes::Load(Scenes::ActiveIndex());
}

void CanvasUiManager::RetryGame() {
    CurrentLevelWM = Preferences::GetInt(Keys::level, 1) + 1;
    Preferences::SetInt(Keys::level, CurrentLevelWM);
    Monetization::TryToShowRate(CurrentLevelWM);
    Log::Info("----------------------------------------- RetryGame current level {}", CurrentLevelWM);
    AdvertisementManager::ShowInterstitial(CurrentLevelWM, nullptr, InterstitialKind::Any);
    Time::SetScale(1);
    Scenes::Load(Scenes::ActiveIndex());
}

void CanvasUiManager::Home() {
    // The round stopped time, and the menu must run.
    Time::SetScale(1);
    Scenes::Load(menuScene);
}

void CanvasUiManager::Reload() {
    Scenes::Load(Scenes::ActiveIndex());
}

} // namespace Pelko
