#pragma once

#include "core/pelko.h"
#include "engine/system/date_time.h"

#include <map>
#include <string>
#include <string_view>

namespace Pelko {

/// What a cloud-save controller offers, with the texts of its dialogs and the values that wait to move to the cloud.
/// No controller exists in this build.
class CloudSaveGameController {
public:
    enum class CloudSaveText {
        SignInTitle,
        SignOutTitle,
        PlayerID,
        ThereIsConflict,
        CloudSave,
        UseCloudSave,
        LocalSave,
        UseLocalSave,
        SaveData,
        ReplaceLocalData,
        ReplaceCloudData,
        SignIWithFacebok,
        Confirm,
        Cancel,
        FacebookAccountLinked,
        SignIWithApple,
        AppleAccountLinked,
        SignIWithGoogle,
        GoogleAccountLinked,
        SignIWithUnity,
        UnityAccountLinked,
        CloudSaveValidationException,
        CloudSaveRateLimitedException,
        CloudSaveException,
        NoInternetCantCloud,
    };

    /// Marks a string that has no stored value, so that it is not migrated.
    static constexpr std::string_view defaultStringValue = "RANOMSTRING_1234567890";

    /// The values to migrate, by key. Only ever added to.
    static inline RunLocal<Dictionary> keysToMigrate;

    virtual ~CloudSaveGameController() = default;

    /// The English text; "" for a value that names none.
    virtual std::string LocalizeText(CloudSaveText text);
    virtual bool IsReady() { return true; }
    virtual Task<bool> SaveLocalToCloud() = 0;
    virtual Task<bool> SaveCloudToLocal(std::map<std::string, std::string> allPlayerPrefs) = 0;
    virtual Task<bool> CheckSavedVersions(DateTime localDate, DateTime cloudDate, bool autoResolve) = 0;

    /// Each throws when the key is there already, and the first value stays.
    static void AddInt(std::string key, int value);
    static void AddString(std::string key, std::string value);
    static void AddBool(std::string key, bool value);
};

} // namespace Pelko
