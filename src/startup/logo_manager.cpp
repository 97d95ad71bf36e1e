/*
 * Runs the start of the logo scene as a chain of coroutines: Run shows the logo, StartFramework
 * creates and initialises the PelkoManager, and LoadGameScene brings in the next scene. The
 * settings are static and loaded first, because the static getters read through them.
 */
#include "startup/logo_manager.h"

#include "core/prefs/player_prefs.h"
#include "engine/ui/text.h"
#include "startup/pelko_manager.h"

namespace Pelko {

Task<> LogoManager::Run() {
    Log::Info("PELKO :: Startup LogoManager Start {}", Time::SinceStartup());
    m_settings = PelkoSettings::Load();
    if (PelkoManager::Instance()) {
        Scenes::Load(sceneToLoad());
        co_return;
    }

    if (!Log::IsEnabled() && settings()->activateLog) {
        Log::SetEnabled(true);
        Log::Info("LOGOMANAGER DEBUG ACTIVADO = {}", BoolText(Log::IsEnabled()));
    }
    ShowLogo(*settings());
    logoAnimator->SetEnabled(false);
    *Ostrel::PlayerPrefs::securityModeEnabled = encryptedPlayerPrefs();
    // Gives the logo a frame before the framework's start takes up the main thread.
    co_await NextFrame();

    const bool goesOn = co_await StartFramework();
    if (goesOn)
        StartRoutine(LoadGameScene());
    else
        Log::Error("CMPManager :: Error al inicializar");
}

// Answers false only when the manager's own Init does, which keeps the app on the logo. A missing
// or unusable template still lets the game load.
Task<bool> LogoManager::StartFramework() {
    if (!m_PelkoManagerPrefab)
        co_return true;
    m_PelkoManagerInstance = RestrictedBehaviour::InstantiateFromPrefab<PelkoManager>(m_PelkoManagerPrefab, nullptr);
    if (!m_PelkoManagerInstance) {
        Log::Error("No se ha podido instanciar el CMPManager desde el prefab.");
        co_return true;
    }
    co_return co_await m_PelkoManagerInstance->Init(settings());
}

Task<> LogoManager::LoadGameScene() {
    co_await NextFrame();
    Log::Info("PELKO :: Startup Scene StartLoad {}", Time::SinceStartup());
    const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneToLoad());
    // Holds the loaded scene back until its progress reaches readyProgress; the switch happens
    // only once this is set to true again below.
    load->allowActivation = false;
    while (load->Progress() < SceneLoad::readyProgress)
        co_await NextFrame();

    Log::Info("PELKO :: Startup LogoManager Scene Loaded {}", Time::SinceStartup());
    load->allowActivation = true;
    Log::Info("PELKO :: Startup LogoManager Scene Activated {}", Time::SinceStartup());
}

void Version::OnStart() {
    const Ref<Text> label = Owner().Get<Text>();
    label->text = fmt::format("{} v{} ", Application::Facts().productName, Application::Facts().version);
    if (manager)
        label->text += '\n' + manager->settings()->copyrightNotice;
    label->fontSize = 18;
}

} // namespace Pelko
