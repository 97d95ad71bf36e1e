/*
 * Checks how the account modules behave with no real service behind them: which of them start,
 * which objects survive, and what they keep. The cloud save contract is driven through a stub
 * whose cloud operations all complete with false, while the modules and buttons are spawned into
 * an empty scene. Several tests run frames between spawning an object and looking at it, because
 * its removal shows only then. The last test launches the whole app with the modules in its list.
 */
#include "backend/account_modules.h"
#include "backend/bright_sdk.h"
#include "backend/cloud_save_game_controller.h"
#include "backend/facebook_manager.h"
#include "backend/sign_in_buttons.h"
#include "support/app_test.h"

namespace {

using engine::Ref;
using Text = CloudSaveGameController::CloudSaveText;

/// The contract with nothing behind its cloud operations.
class OfflineController final : public CloudSaveGameController {
    Task<bool> SaveLocalToCloud() override { return Task<bool>::Completed(false); }
    Task<bool> SaveCloudToLocal(std::map<std::string, std::string>) override { return Task<bool>::Completed(false); }
    Task<bool> CheckSavedVersions(DateTime, DateTime, bool) override { return Task<bool>::Completed(false); }
};

class Accounts : public EmptySceneTest {
protected:
    // The flag is passed as a pointer to member, so one helper serves modules with different
    // flags. Init's result is taken before the object is destroyed, and the object goes at once so
    // that the next call doesn't spawn a second singleton beside it.
    template <class Module> bool StartsWith(bool PelkoSettings::*loadFlag, bool on) {
        auto& asset = Resources::Make<PelkoSettings>();
        asset.*loadFlag = on;
        Module& module = Spawn<Module>();
        const bool started = module.Init(&asset).Result();
        // Compiled only for modules that have the field. Such a module stays unready even when
        // Init answered true.
        if constexpr (requires { module.isReady; }) {
            EXPECT_FALSE(module.isReady);
        }
        module.Owner().DestroyNow();
        return started;
    }
};

TEST_F(Accounts, CloudSaveTextsAreEnglishAndBlankOutsideTheTable) {
    OfflineController controller;
    EXPECT_EQ(controller.LocalizeText(Text::ThereIsConflict),
              "There is a conflict \r\nbetween saves\r\nYou must choose one");
    EXPECT_EQ(controller.LocalizeText(Text::NoInternetCantCloud), "No internet connection. Cloud save won't work");
    EXPECT_EQ(controller.LocalizeText(Text::FacebookAccountLinked),
              "Facebook account <b><color=green>Linked</color></b>");
    // One value past the table and one below it, so both ends of the range are covered.
    EXPECT_EQ(controller.LocalizeText(static_cast<Text>(25)), "");
    EXPECT_EQ(controller.LocalizeText(static_cast<Text>(-1)), "");
    EXPECT_TRUE(controller.IsReady());
}

TEST_F(Accounts, ValuesToMigrateAreKeptAsTextAndNeverReplaced) {
    // Adding the default string value stores nothing, which is why "unset" is missing from the
    // expected list below. An empty string is a value of its own and is kept.
    CloudSaveGameController::AddString("unset", std::string(CloudSaveGameController::defaultStringValue));
    CloudSaveGameController::AddString("name", "");
    CloudSaveGameController::AddBool("sound", true);
    CloudSaveGameController::AddInt("coins", -5);
    // A key can be added once. The second value is refused with an exception, and "coins" still
    // holds -5 afterwards.
    EXPECT_THROW(CloudSaveGameController::AddInt("coins", 7), std::invalid_argument);

    std::vector<std::pair<std::string, std::string>> stored;
    for (const auto& [key, value] : *CloudSaveGameController::keysToMigrate)
        stored.emplace_back(key, value.ToString());
    EXPECT_THAT(stored, ElementsAre(Pair("name", ""), Pair("sound", "True"), Pair("coins", "-5")));
}

TEST_F(Accounts, LoginAndCloudSaveStartOnlyWithTheirLoadFlag) {
    for (const bool on : {false, true}) {
        EXPECT_EQ(StartsWith<UserLoginManager>(&PelkoSettings::LoadUserLoginModule, on), on);
        EXPECT_EQ(StartsWith<CloudPlayerPrefsManager>(&PelkoSettings::LoadCloudSavingModule, on), on);
    }
}

TEST_F(Accounts, ASecondSingletonRemovesItsOwnObject) {
    // The empty type_identity argument lets the lambda deduce its class, which spares the calls an
    // explicit template argument on operator().
    const auto expectOnlyTheFirst = [this]<class Singular>(std::type_identity<Singular>) {
        Singular& first = Spawn<Singular>();
        // Held by Ref, which turns false once the object is destroyed. A plain reference would
        // dangle after the frames below.
        const Ref<Object> second = &Spawn<Singular>().Owner();
        Frames();
        EXPECT_FALSE(second) << TypeName(typeid(Singular));
        EXPECT_EQ(Singular::Instance().Get(), &first) << TypeName(typeid(Singular));
    };
    expectOnlyTheFirst(std::type_identity<FacebookManager>());
    expectOnlyTheFirst(std::type_identity<UserLoginManager>());
    expectOnlyTheFirst(std::type_identity<CloudPlayerPrefsManager>());
}

TEST_F(Accounts, OnlyTheUnitySignInButtonIsEverShown) {
    const Ref<Object> apple = &Spawn<SignInWithAppleButton>().Owner();
    const Ref<Object> facebook = &Spawn<SignInWithFacebookButton>().Owner();
    const Ref<Object> google = &Spawn<SignInWithGoogleButton>().Owner();
    const Ref<Object> unity = &Spawn<SignInWithUnityButton>().Owner();
    // The three buttons switch themselves off as they spawn, but their objects exist until frames
    // have run. Both stages are checked, so a button can't show even briefly.
    EXPECT_FALSE(apple->IsActive());
    EXPECT_FALSE(facebook->IsActive());
    EXPECT_FALSE(google->IsActive());
    Frames();
    EXPECT_FALSE(apple);
    EXPECT_FALSE(facebook);
    EXPECT_FALSE(google);
    EXPECT_TRUE(unity && unity->IsActive());
}

TEST_F(Accounts, BrightSdkSettingsReadTheirFieldsAndKeepTheRest) {
    // Names three fields only. The title color and the minutes played are left out on purpose, so
    // the last two checks see the defaults surviving the read.
    const Json json = {{"intervalMinutes", 5}, {"okbuttonTextColor", "#102030"}, {"learnMoreUrl", "https://x.test"}};
    auto& read = Resources::Make<BrightSdkSettings>();
    JsonNode(json, "bright.json").Read(read);
    EXPECT_EQ(read.intervalMinutes, 5);
    EXPECT_EQ(read.okbuttonTextColor, Color::Hex(0x102030));
    EXPECT_EQ(read.learnMoreUrl, "https://x.test");
    EXPECT_EQ(read.titleColor, Color::Bytes(23, 99, 220));
    EXPECT_EQ(read.afterMinutesPlayed, 30);
}

using AccountsInTheModuleList = AppTest;

// The cloud save module is present but never ready here, and the launch must still reach the game.
TEST_F(AccountsInTheModuleList, StartWithTheOtherModulesAndLetTheGameOn) {
    settings["LoadUserLoginModule"] = true;
    settings["LoadCloudSavingModule"] = true;
    UseModules({"MessageManager", "UserLoginManager", "CloudPlayerPrefsManager"});
    LaunchToGame();
    EXPECT_TRUE(UserLoginManager::Instance());
    ASSERT_TRUE(CloudPlayerPrefsManager::Instance());
    EXPECT_FALSE(CloudPlayerPrefsManager::Instance()->isReady);
}

} // namespace
