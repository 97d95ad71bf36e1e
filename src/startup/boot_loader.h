#pragma once

#include "core/pelko.h"

#include <cstdint>
#include <string_view>

namespace Pelko {

class UpdateManager;

/// The app's entry, in the scene at index 0: checks for an update, opens the store and loads the logo scene.
/// Six fingers on the screen meanwhile keep the engine log on for the run.
class BootLoader final : public Component {
public:
    static constexpr int logoSceneIndex = 1;

    /// The boot has no progress to measure, so it raises neither of the first two.
    Signal<std::int64_t> m_OnProgressUpdated;
    Signal<std::int64_t> m_OnProgressStarted;
    Signal<> m_OnProgressFinished;
    Signal<std::string_view> m_OnStatusUpdated;
    Ref<Template> m_UpdateManagerPrefab;
    /// Empty without a template, or once the logo scene has replaced this one.
    Ref<UpdateManager> m_UpdateManagerInstance;
    /// Set by the six fingers; decides whether the engine log stays on after the boot.
    bool activateLog = false;

private:
    void OnCreate() override;
    void OnStart() override { StartOutlivingTask(Boot()); }
    void OnUpdate() override;

    Task<> Boot();
    Task<> CheckForUpdate(Ref<PelkoSettings> settings);
    void SceneHandle_Completed();
};

} // namespace Pelko
