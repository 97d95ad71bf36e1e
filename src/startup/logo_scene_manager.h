#pragma once

#include "startup/logo_view.h"

namespace Pelko {

/// The older driver of the logo scene: the logo, a splash panel, a consent step, and then, once it is told that the
/// terms were closed, the game.
class LogoSceneManager final : public LogoView {
public:
    /// Takes the place of the resource when set.
    Ref<PelkoSettings> settings_K3Q;
    bool isAnimationOver = false;

    /// With no settings to be found, logs that and answers none.
    Ref<PelkoSettings> settings();
    const std::string& sceneToLoad() { return settings()->sceneToLoad; }
    int animationTime() { return settings()->animationTime; }
    bool encryptedPlayerPrefs() { return settings()->encryptedPlayerPrefs; }

    void LoadSplash();
    void LoadGDPR();
    void LoadScene();
    void TermsOfServiceDialogClosed();
    void LoadTransparency();
    void OnAuthorizationRequestDone(int status);

private:
    void OnCreate() override;
    void OnStart() override;
    void AfterAnimation(void (LogoSceneManager::*step)());

    Ref<PelkoSettings> _settings;
    bool _yaLanzado = false;
};

} // namespace Pelko
