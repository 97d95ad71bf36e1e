/*
 * Keeps the installation's records in the preferences and starts the app's modules. Initialize
 * first converts old dates, then loads the install date, play time, launch count and build
 * history, and only then loads the managers and the extra prefabs. Play time is the stored total
 * plus this run's clock, written by a timer and again on a pause or quit.
 */
#include "startup/pelko_manager.h"

#include "core/prefs/stored.h"
#include "core/threading/dispatcher.h"

#include <algorithm>
#include <fmt/format.h>

namespace Pelko {

using Ostrel::PlayerPrefs;

namespace {

constexpr float secondsBetweenSaves = 60;

/// Older versions stored their dates in the device's culture, which may change between launches.
void ConvertDatesOnce() {
    constexpr std::string_view doneKey = "PELKO_Invariant";
    constexpr std::string_view dateKeys[] = {PelkoManager::PlayerPrefInstallDate, "RateManager::showDate",
                                             "RateManager::ratedDate", "BonusRateManager::showDate",
                                             "BonusRateManager::ratedDate"};
    if (PlayerPrefs::HasKey(doneKey))
        return;
    for (const std::string_view key : dateKeys) {
        if (!PlayerPrefs::HasKey(key))
            continue;
        const std::string text = Stored::String(key);
        // The fallback for text that the device's culture cannot parse: the plain reading, or else
        // one day before now.
        const DateTime otherwise = ParseDate(text).value_or(Time::UtcNow() - std::chrono::days(1));
        Stored::SetDate(key, ParseDate(text, Application::Device().culture).value_or(otherwise));
    }
    // Set on a new installation too, where there was nothing to convert, so that dates stored
    // later are not read with the device's culture.
    PlayerPrefs::SetInt(doneKey, 1);
}

std::vector<int> ParseBuildVersions(const std::string& history) {
    std::vector<int> versions;
    if (history.empty())
        return versions;
    for (const std::string& piece : Split(history, ",")) {
        // A bad piece costs only itself: "12, x,15" gives 12 and 15, and one logged error.
        if (const auto version = ParseNumber<int>(Trim(piece)))
            versions.push_back(*version);
        else
            Log::Error("Pelko: '{}' in {} is no version code, and is left out.", piece,
                       PelkoManager::PlayerPrefBuildVersions);
    }
    return versions;
}

} // namespace

Task<bool> PelkoManager::Initialize(Ref<PelkoSettings> settings) {
    // Must come before RecordBuildVersion, which reaches the build number through these settings.
    _settings = settings;
    ConvertDatesOnce();
    if (!Stored::Date(PlayerPrefInstallDate))
        Stored::SetDate(PlayerPrefInstallDate, Time::UtcNow());
    *_gameTime = std::max(Stored::Float(PlayerPrefGameTime, 0), 0.0f);
    StartSaving();
    *numAppLaunch = Stored::Increment(PlayerPrefNumAppLaunch);
    RecordBuildVersion();

    // The launch is already counted and saving is running by now, even when the start fails here.
    if (!settings->Managers) {
        Log::Error("Hay que asignar los Managers en K3QSettings");
        co_return false;
    }
    co_await settings->Managers->LoadPrefabsAsync(Owner(), settings);
    co_await CreateExtraPrefabs();
    co_return true;
}

void PelkoManager::RecordBuildVersion() {
    const std::string stored = Stored::String(PlayerPrefBuildVersions);
    // A reference to the shared list, not a copy, so the build added below also shows in
    // GetBuildVersions.
    std::vector<int>& versions = *_gameBuildVersions = ParseBuildVersions(stored);
    if (std::ranges::count(versions, GetBuildVersion()) == 0)
        versions.push_back(GetBuildVersion());
    // A history with pieces that are no version code is written back without them.
    const std::string history = fmt::to_string(fmt::join(versions, ","));
    // Stored "12,15" with build 16 is written as "12,15,16"; with build 15 nothing changes and
    // nothing is written.
    if (history != stored)
        PlayerPrefs::SetString(PlayerPrefBuildVersions, history);
    Log::Info("Pelko: Current GameBuildVersion {}", GetBuildVersion());
    Log::Info("Pelko: All GameBuildVersions {}", history);
}

Task<> PelkoManager::CreateExtraPrefabs() {
    for (const Ref<Template>& prefab : _settings->prefabs) {
        // Caught for each prefab, so one that fails is logged and the rest are still created.
        try {
            co_await prefab->InstantiateAsync(Owner());
        } catch (...) {
            Log::Exception();
        }
    }
}

// Not before the stored play time has been loaded, or a quit would overwrite it with this run's alone.
void PelkoManager::StartSaving() {
    Every(secondsBetweenSaves, Bind(this, &PelkoManager::SaveGameTime));
    Application::Quitting().Add(Bind(this, &PelkoManager::SaveNow));
    Application::Paused().Add(Bind(this, [this](bool paused) {
        if (paused)
            SaveNow();
    }));
}

void PelkoManager::SaveGameTime() {
    // The loaded total is left alone, so repeated saves count nothing twice: from 100 stored
    // seconds, saves at 60 and 120 write 160 and 220.
    PlayerPrefs::SetFloat(PlayerPrefGameTime, GetGameTime());
    Dispatcher::InvokeAsync(PlayerPrefs::Flush);
}

// There may be no next frame in which a dispatcher could flush.
void PelkoManager::SaveNow() {
    PlayerPrefs::SetFloat(PlayerPrefGameTime, GetGameTime());
    PlayerPrefs::Flush();
}

DateTime PelkoManager::GetInstallDate() {
    return Stored::Date(PlayerPrefInstallDate).value_or(Time::UtcNow());
}

Ticks PelkoManager::timeSpanSinceInstall() {
    // Read before the clock below. With no stored date it is the present, and the span comes out
    // near zero rather than slightly negative.
    const DateTime installed = GetInstallDate();
    return Time::UtcNow() - installed;
}

} // namespace Pelko
