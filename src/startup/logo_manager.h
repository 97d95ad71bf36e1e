#pragma once

#include "engine/scene/animator.h"
#include "startup/logo_scene_manager.h"
#include "startup/logo_view.h"

namespace Pelko {

class PelkoManager;

/// Drives the logo scene: starts the framework while the logo shows, and then loads the first game scene.
/// With the framework already running, as after the menu's play button, it goes straight on to that scene.
class LogoManager final : public LogoView {
public:
    Ref<Animator> logoAnimator;
    Ref<Template> m_PelkoManagerPrefab;
    /// The framework manager that this scene created, which outlives it.
    Ref<PelkoManager> m_PelkoManagerInstance;

    static const Ref<PelkoSettings>& settings() { return m_settings; }
    static const std::string& sceneToLoad() { return settings()->sceneToLoad; }
    static int animationTime() { return settings()->animationTime; }
    static bool encryptedPlayerPrefs() { return settings()->encryptedPlayerPrefs; }

private:
    void OnStart() override { Run(); }

    Task<> Run();
    Task<bool> StartFramework();
    Task<> LoadGameScene();

    static inline Ref<PelkoSettings> m_settings;
};

/// Writes the product's name and version into the text on its object, and the notice line when it has a manager.
class Version final : public Component {
public:
    Ref<LogoSceneManager> manager;

private:
    void OnStart() override;
};

/// The hook through which the logo animation plays its sound.
class AnimationEvent final : public Component {
public:
    Ref<AudioSource> logoSound;

    void PlayLogoSound() { logoSound->Play(); }
};

} // namespace Pelko
