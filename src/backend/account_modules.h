#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "core/singleton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Pelko {

/// The start that the login and the cloud-save modules share: on when their load flag is, and idle after that.
template <class T, bool PelkoSettings::*loadFlag>
class AccountModule : public RestrictedBehaviour, public Singleton<T> {
public:
    using RestrictedBehaviour::Init;

    /// Has nothing to wait for in this build.
    Task<> Init() { return Task<>::Completed(); }

protected:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override {
        _settings = settings;
        if (!((*settings).*loadFlag)) {
            static_cast<T&>(*this).OnLoadFlagOff();
            co_return false;
        }
        _initTask = {};
        Task<> initializing = Init();
        co_await initializing;
        _initTask.Complete(true);
        Task<bool> ready = _initTask.GetTask();
        const bool answer = co_await ready;
        co_return answer;
    }

    void OnLoadFlagOff() {}

    Ref<PelkoSettings> _settings;
    CompletionSource<bool> _initTask;

private:
    void OnCreate() override { this->ClaimInstance(); }
};

/// Signing in to the player's accounts.
class UserLoginManager final : public AccountModule<UserLoginManager, &PelkoSettings::LoadUserLoginModule> {};

/// Keeps the player's preferences in the cloud. No cloud is reached in this build, so it is never ready.
class CloudPlayerPrefsManager final
    : public AccountModule<CloudPlayerPrefsManager, &PelkoSettings::LoadCloudSavingModule> {
public:
    static constexpr std::string_view saveVersionPref = "Save_Version";
    static constexpr std::string_view saveOfflinePref = "Cloud_Save_Offline";

    std::int64_t lastSaveTicks = 0;
    Dictionary updatedKeysSinceLastSync;
    bool isReady = false;

private:
    friend AccountModule;

    void OnLoadFlagOff() { isReady = false; }
};

} // namespace Pelko
