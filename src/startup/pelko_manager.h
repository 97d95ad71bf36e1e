#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "core/singleton.h"

#include <string_view>
#include <vector>

namespace Pelko {

/// The module at the root of all others. It keeps the installation's books, starts the module list, and is the only
/// one that writes the store to disk: every minute of game time, on a pause and at quit.
class PelkoManager final : public RestrictedBehaviour, public Singleton<PelkoManager> {
public:
    static constexpr std::string_view PlayerPrefInstallDate = "PELKO_InstallDate";
    static constexpr std::string_view PlayerPrefGameTime = "PELKO_GameTime";
    static constexpr std::string_view PlayerPrefBuildVersions = "PELKO_GameBuildVersions";
    static constexpr std::string_view PlayerPrefNumAppLaunch = "PELKO_numAppLaunch";

    /// Launches so far, this one included; 0 until the start.
    static inline RunLocal<int> numAppLaunch;
    static int GetNumAppLaunch() { return *numAppLaunch; }

    /// Throws without a running manager.
    static Ref<PelkoSettings> Settings() { return Instance()->_settings; }
    static Ref<PelkoSettings> settings() { return Settings(); }

    /// Seconds of game time over all launches.
    static float GetGameTime() { return static_cast<float>(*_gameTime + Time::Game()); }

    /// In UTC; the present when none is stored.
    static DateTime GetInstallDate();
    static Ticks timeSpanSinceInstall();
    static double realtimeSinceInstall() { return Total<std::chrono::seconds>(timeSpanSinceInstall()); }

    static int GetBuildVersion() { return Settings()->androidBuildVersionCode; }
    /// The builds that have run on this device, in the order first seen.
    static const std::vector<int>& GetBuildVersions() { return *_gameBuildVersions; }

    void SaveGameTime();

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override { ClaimInstance(); }

    void StartSaving();
    void SaveNow();
    static void RecordBuildVersion();
    Task<> CreateExtraPrefabs();

    static inline RunLocal<float> _gameTime;
    static inline RunLocal<std::vector<int>> _gameBuildVersions;
    Ref<PelkoSettings> _settings;
};

/// Marks its object persistent when it starts.
class KeepAcrossScenes final : public Component {
    void OnStart() override { Scenes::MakePersistent(Owner()); }
};

} // namespace Pelko
