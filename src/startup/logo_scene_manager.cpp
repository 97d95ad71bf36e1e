/*
 * Leads from the logo to the game in steps that are chained by timers, button presses and calls
 * from outside. OnCreate fills in the pictures, OnStart plans the splash or the consent step for
 * the end of the animation time, and LoadGDPR marks the animation as over.
 * TermsOfServiceDialogClosed then leads to LoadScene after a delay.
 */
#include "startup/logo_scene_manager.h"

#include "core/messaging/message_manager.h"
#include "core/prefs/player_prefs.h"
#include "engine/ui/button.h"

namespace Pelko {

Ref<PelkoSettings> LogoSceneManager::settings() {
    // The first settings found are kept, so setting settings_K3Q after that has no effect.
    if (!_settings)
        _settings = settings_K3Q ? settings_K3Q : PelkoSettings::Load();
    // The logo manager stays on the logo without settings, so the lookup only says so and leaves the app running.
    if (!_settings)
        Log::Error("K3Q Settings not found!");
    return _settings;
}

void LogoSceneManager::OnCreate() {
    *Ostrel::PlayerPrefs::securityModeEnabled = encryptedPlayerPrefs();
    backgroundImage->Owner().SetActive(false);
    ShowLogo(*settings());
    backgroundImage->Owner().SetActive(true);
}

void LogoSceneManager::OnStart() {
    for (const Ref<Template>& overlay : {settings()->ToastPrefab, settings()->BlockUiPrefab})
        if (overlay)
            overlay->Instantiate(Owner());
    // An empty scene name stops the chain here, before any step is planned.
    if (!sceneToLoad().empty())
        AfterAnimation(settings()->splashPanel ? &LogoSceneManager::LoadSplash : &LogoSceneManager::LoadGDPR);
}

void LogoSceneManager::AfterAnimation(void (LogoSceneManager::*step)()) {
    After(static_cast<float>(animationTime()), Bind(this, step));
}

void LogoSceneManager::LoadSplash() {
    Object& splash = settings()->splashPanel->Instantiate(backgroundImage->Owner().Parent());
    // A splash with a button waits for the press, however long it takes; one without goes on after
    // another animation time.
    if (const Ref<Button> button = splash.GetInChildren<Button>())
        button->clicked.Add(Bind(this, &LogoSceneManager::LoadGDPR));
    else
        AfterAnimation(&LogoSceneManager::LoadGDPR);
}

void LogoSceneManager::LoadGDPR() {
    Log::Info("LoadGDPR");
    isAnimationOver = true;
}

void LogoSceneManager::TermsOfServiceDialogClosed() {
    After(1, Bind(this, &LogoSceneManager::LoadScene));
}

void LogoSceneManager::LoadScene() {
    // Each closing of the terms plans its own call, so the flag keeps a second one from posting
    // the message and loading the scene again.
    if (_yaLanzado || sceneToLoad().empty())
        return;
    MessageManager::Post(MessageID::TrackBase, nullptr);
    Scenes::Load(sceneToLoad());
    _yaLanzado = true;
}

void LogoSceneManager::LoadTransparency() {
    Log::Info("LoadTransparency NUEVO");
}

void LogoSceneManager::OnAuthorizationRequestDone(int) {
    Log::Info("OnAuthorizationRequestDone llamamos GDPR");
    LoadGDPR();
}

} // namespace Pelko
