/*
 * Launches the app with different module lists and reads from the log which templates the loader
 * creates and starts, and in which order. The cases are an empty list, a missing entry, a template
 * without a module and a module that answers false; only the third ends the loading early.
 */
#include "startup/pelko_manager.h"
#include "support/app_test.h"
#include "ui/pelko_toast.h"
#include "ui/ui_block.h"

namespace {

class ModuleList : public AppTest {
protected:
    void LaunchWith(const Json& prefabs) {
        // Replaces the shipped list before the launch, which goes on until the game scene is up.
        settings["Managers"]["Prefabs"] = prefabs;
        LaunchToGame();
    }

    /// The loader's own lines, and the starts of the modules.
    std::vector<std::string> Steps() const {
        // Picks lines by substring. The search is case-sensitive, so both spellings of "prefab"
        // are tried, and the log's order is kept.
        std::vector<std::string> steps;
        for (const std::string& line : Logged())
            if (line.find("prefab") != line.npos || line.find("Prefab") != line.npos ||
                line.find("Inicializando") != line.npos)
                steps.push_back(line);
        return steps;
    }
};

TEST_F(ModuleList, EmptyStartsNothing) {
    LaunchWith(Json::array());
    // The first two starts belong to the update module and the framework itself, so they appear
    // even for an empty list.
    EXPECT_THAT(Steps(),
                ElementsAre("Inicializando UpdateManager(Clone)...", "Inicializando Managers(Clone)...",
                            "Starting to load 0 prefabs from Managers.", "Finished loading prefabs from Managers."));
    // The game cannot do without the bus.
    EXPECT_THAT(TakeExceptions(), Each(HasSubstr("MessageManager")));
}

TEST_F(ModuleList, SkipsAMissingEntryAndStartsTheRestInOrder) {
    LaunchWith({"MessageManager", nullptr, "Toast"});
    // The wildcards stand for those two starts. The missing entry counts towards the 3 and keeps
    // its index 1, but nothing is created for it.
    EXPECT_THAT(Steps(), ElementsAre(_, _, "Starting to load 3 prefabs from Managers.",
                                     "Instantiating prefab: MessageManager", "Inicializando MessageManager(Clone)...",
                                     "Prefab at index 1 in Managers is NULL. Please reassign it in the inspector.",
                                     "Instantiating prefab: Toast", "Inicializando Toast(Clone)...",
                                     "Finished loading prefabs from Managers."));
    EXPECT_TRUE(PelkoToast::Instance());
}

TEST_F(ModuleList, EndsAtATemplateWithoutAModule) {
    // The touch layer is a template without a module.
    LaunchWith({"MessageManager", "TouchLayer", "Toast"});
    // The toast comes after the faulty template and is never reached.
    EXPECT_FALSE(PelkoToast::Instance());
    EXPECT_THAT(Logged(LogLevel::Error), Contains("El prefab no contiene el componente RestrictedBehaviour"));
    EXPECT_THAT(TakeExceptions(), Contains(_));
    EXPECT_THAT(Steps(), Contains("Finished loading prefabs from Managers."));
    // The framework itself still answers true, so the game comes up.
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    // The object made from the faulty template does not stay under the framework.
    EXPECT_EQ(PelkoManager::Instance()->Owner().FindChild("TouchLayer(Clone)"), nullptr);
}

TEST_F(ModuleList, SwitchesOffAModuleThatAnswersFalseAndGoesOn) {
    // This makes the localization module answer false when it is started.
    settings["LoadLocalizationManager"] = false;
    LaunchWith({"MessageManager", "Localization", "UIBlock"});
    const engine::Ref<Object> localization = PelkoManager::Instance()->Owner().FindChild("Localization(Clone)");
    ASSERT_TRUE(localization);
    // The module's object is kept but inactive, and the block listed after it starts as usual.
    EXPECT_FALSE(localization->IsActiveSelf());
    ASSERT_TRUE(UIBlock::Instance());
    EXPECT_TRUE(UIBlock::Instance()->Owner().IsActive());
}

} // namespace
