/*
 * Starts the engine several times within one process and checks what crosses from one launch to
 * the next. The preferences in the data folder must survive; statics, templates, scenes and time
 * must begin anew. LaunchEmpty ends the running launch before it starts another, and that quit
 * saves preferences which are still unsaved. The later tests damage the file or make its writing
 * fail to see how the next launch copes.
 */
#include "engine/physics/body.h"
#include "engine/probe.h"
#include "engine/system/files.h"

#include <fstream>

// Each launch starts from nothing but the data folder, even in one process.

namespace {

// Both are statics that outlive a launch, which makes them the places where state could leak into
// the next one.
RunLocal<int> launchCounter;
engine::Ref<Object> lastObject;

} // namespace

using Launches = EngineTest;

TEST_F(Launches, TwoInOneProcessShareOnlyTheDataFolder) {
    ++*launchCounter;
    lastObject = SpawnProbe("first launch").Owner();
    Template::Register("OnlyInTheFirstLaunch", [](Object&) {});
    Preferences::SetInt("launches", Preferences::GetInt("launches") + 1);
    Time::SetScale(0.5f);
    Frames();

    LaunchEmpty();
    EXPECT_EQ(*launchCounter, 0);
    EXPECT_FALSE(lastObject) << "A static Ref empties by itself.";
    EXPECT_FALSE(Resources::Load<Template>("OnlyInTheFirstLaunch"));
    EXPECT_TRUE(Body::Live().empty() && Camera::Live().empty() && Canvas::Live().empty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 1u);
    EXPECT_EQ(Preferences::GetInt("launches"), 1);
    EXPECT_FALSE(Scenes::Find("first launch"));
}

// A second Time is refused while a launch is running, and once it has quit there is no clock left
// to read.
TEST_F(Launches, AreOneAtATime) {
    EXPECT_THROW(Time{std::nullopt}, InvalidOperation);
    Quit();
    EXPECT_THROW(Time::Real(), InvalidOperation);
}

TEST_F(Launches, SaveThePreferencesByTheEndOfTheFrameInWhichTheyChanged) {
    const std::filesystem::path file = dataFolder / "prefs.json";
    Preferences::SetString("name", "Ada");
    Preferences::SetFloat("volume", 0.5f);
    EXPECT_FALSE(Files::Exists(file));
    Frames();
    const Json saved = ReadJsonFile(file);
    // 0.5 is exact in binary, so the float compares equal after its way through the text.
    EXPECT_EQ(saved, Json::parse(R"({"name": "Ada", "volume": 0.5})"));

    // A kill loses nothing that a finished frame saved.
    LaunchEmpty();
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7) << "A key of another type reads as absent.";
}

TEST_F(Launches, SetADamagedPreferencesFileAsideAndStartAfresh) {
    const std::filesystem::path file = dataFolder / "prefs.json";
    for (const std::string_view damage : {"{\"name\": ", "[1, 2]", "{\"name\": [1]}", "\xff\xfe"}) {
        // The quit comes before the folder is emptied, since a running launch could write its
        // preferences back into it.
        Quit();
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the launch reads it.
        std::ofstream(file) << damage;
        LaunchEmpty();
        EXPECT_TRUE(Preferences::All().empty()) << damage;
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("The preferences are damaged"))) << damage;
        EXPECT_EQ(Files::Read(dataFolder / "prefs.json.damaged"), damage);

        Preferences::SetInt("fresh", 1);
        Frames();
        EXPECT_EQ(ReadJsonFile(file), Json::parse(R"({"fresh": 1})"));
    }
}

TEST_F(Launches, TryAFailedSaveOfThePreferencesAgainAtTheNextChangeAndAtTheQuit) {
    for (const bool changeAgain : {true, false}) {
        *Files::beforeStep = [](Files::Step step) {
            if (step == Files::Step::Flush)
                throw IoError("No space left on device");
        };
        Preferences::SetInt("level", 3);
        Frames(3);
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("No space left on device")))
            << "A full disk is not tried again each frame.";

        *Files::beforeStep = nullptr;
        if (changeAgain) {
            Preferences::SetInt("best", 40);
            Frames();
        }
        // With a second change the file is there after the next frame. Without one it is still
        // missing here, and the 3 read below shows that the quit inside LaunchEmpty wrote it.
        EXPECT_EQ(Files::Exists(dataFolder / "prefs.json"), changeAgain);
        LaunchEmpty();
        EXPECT_EQ(Preferences::GetInt("level"), 3);
        // Quits before removing the file, so that the next round starts with neither stored nor
        // pending values.
        Quit();
        std::filesystem::remove(dataFolder / "prefs.json");
        LaunchEmpty();
    }
}
