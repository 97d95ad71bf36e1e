#include "startup/boot_loader.h"

#include "core/prefs/player_prefs.h"
#include "core/util/debug.h"
#include "engine/input/input.h"
#include "startup/update_manager.h"

namespace Pelko {

void BootLoader::OnCreate() {
    Application::SetDeveloperConsoleEnabled(false);
    Application::SetTargetFrameRate(60);
}

void BootLoader::OnUpdate() {
    activateLog |= Input::Touches().size() == 6;
}

Task<> BootLoader::Boot() {
    m_OnStatusUpdated("Initializing...");
    const Ref<PelkoSettings> settings = PelkoSettings::Load();
    co_await CheckForUpdate(settings);
    // The first game scene's pictures are rasterised on the worker pool while the boot waits; not sooner, since beside
    // the first frame's own pictures they would only slow it.
    if (settings)
        Scenes::Prepare(settings->sceneToLoad);
    co_await RealSeconds(0.1);
    Crashlytics::Debug::Log(Log::Format("PELKO :: BootLoader Initializing {}", Time::SinceStartup()));
    co_await RealSeconds(0.1);

    // Only to make the store read its file now, before any module needs it.
    Ostrel::PlayerPrefs::HasKey("pelko");

    const Task<> load = Scenes::Load(logoSceneIndex)->GetTask();
    co_await load;
    SceneHandle_Completed();
}

Task<> BootLoader::CheckForUpdate(Ref<PelkoSettings> settings) {
    if (!m_UpdateManagerPrefab)
        co_return;
    m_UpdateManagerInstance = RestrictedBehaviour::InstantiateFromPrefab<UpdateManager>(m_UpdateManagerPrefab, Owner());
    if (m_UpdateManagerInstance)
        co_await m_UpdateManagerInstance->Init(settings);
    else
        Log::Error("No se ha podido instanciar el UpdateManager desde el prefab.");
}

void BootLoader::SceneHandle_Completed() {
    m_OnStatusUpdated("Preparing game...");
    Log::Info("DEBUG ACTIVADO = {}", BoolText(activateLog));
    Log::SetEnabled(activateLog);
    try {
        m_OnStatusUpdated("Ready!");
        m_OnProgressFinished();
    } catch (const std::exception& error) {
        Log::Error("Error activating fist scene - {}", error.what());
    }
}

} // namespace Pelko
