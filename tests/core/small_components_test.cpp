/*
 * Tests the logging facade and a handful of small components. The facade tests send messages
 * through Debug and then look in two places, the engine's log and the recorded calls to the crash
 * reporters, to see which messages reach which. The component tests put an object in an empty
 * scene and check its effect, running a frame where the effect needs one. The editor's colour
 * names are plain lookups.
 */
#include "core/util/annotations.h"
#include "core/util/debug.h"
#include "core/util/small_components.h"
#include "engine/system/screen.h"
#include "support/app_test.h"

namespace Debug = Pelko::Crashlytics::Debug;

using LoggingFacade = EmptySceneTest;

namespace {

// Keeps the order of the calls, so the tests can compare the sequence as well as the texts.
std::vector<std::string> Messages(const std::vector<Json>& calls) {
    std::vector<std::string> messages;
    for (const Json& call : calls)
        messages.push_back(call["message"]);
    return messages;
}

} // namespace

// The engine's log has levels, so the text goes there unchanged. The crash reporters get one kind
// of call, so a warning or error carries its level as a prefix: "y" arrives as "WARNING: y".
TEST_F(LoggingFacade, WritesToTheEngineLogAndToTheCrashReportersWithItsLevel) {
    Debug::Log("x");
    Debug::LogWarning("y");
    Debug::LogError("z");
    // Looks for the line among others, as the info level may hold more than this test's messages;
    // warnings and errors must match exactly.
    EXPECT_THAT(Logged(LogLevel::Info), Contains("x"));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("y"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("z"));
    EXPECT_THAT(Messages(Calls("crashes", "Log")), ElementsAre("x", "WARNING: y", "ERROR: z"));
}

TEST_F(LoggingFacade, ReportsAnExceptionToBoth) {
    Debug::LogException(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
    EXPECT_THAT(Messages(Calls("crashes", "LogException")), ElementsAre("broken"));
}

// Unlike Log, LogWarning, LogError and LogException, the variants with a format make no call to
// the crash reporters. A failed assertion leaves no trace and does not stop the caller.
TEST_F(LoggingFacade, TheFormatVariantsReachTheEngineOnlyAndAssertionsNowhere) {
    Debug::LogFormat("{} of {}", 1, 2);
    Debug::LogWarningFormat("w{}", 1);
    Debug::LogErrorFormat("e{}", 2);
    Debug::LogExceptionFormat("f{}", 3);
    Debug::LogAssertion("a");
    Debug::Assert(false, "m");
    Debug::Assert(false);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("1 of 2"));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("w1"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("e2"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("f3"));
    EXPECT_THAT(Logged("m"), IsEmpty());
    EXPECT_THAT(Calls("crashes", "Log"), IsEmpty());
    EXPECT_THAT(Calls("crashes", "LogException"), IsEmpty());
    EXPECT_FALSE(Debug::isDebugBuild());
}

class SmallComponents : public EmptySceneTest {};

TEST_F(SmallComponents, ADebugOnlyObjectLeavesReleaseBuildsAfterItsFirstFrame) {
    for (const bool isDebug : {false, true}) {
        // Set before the launch, so that the new run already starts as the chosen kind of build.
        debug = isDebug;
        LaunchEmpty();
        // The reference turns false once its object is destroyed, so it can be tested after the
        // frame without touching the object.
        const engine::Ref<Object> object = Spawn<DebugOnlyObject>().Owner();
        Frames();
        EXPECT_EQ(static_cast<bool>(object), isDebug) << (isDebug ? "debug" : "release");
    }
}

TEST_F(SmallComponents, ATextComponentMirrorsItsTextToTheLabelsItHas) {
    // One object has a Text beside the component and the other does not. Setting the text must
    // work on both, since the component keeps its own copy, which starts as "?".
    auto& labelled = *Template::Build("Labelled", nullptr, [](Object& object) {
                          object.Add<Text>();
                          object.Add<TextComponent>();
                      }).Get<TextComponent>();
    auto& bare = Spawn<TextComponent>();
    EXPECT_EQ(bare.text(), "?");
    labelled.SetText("Score");
    bare.SetText("Best");
    EXPECT_EQ(labelled.Owner().Get<Text>()->text, "Score");
    EXPECT_EQ(labelled.text(), "Score");
    EXPECT_EQ(bare.text(), "Best");
}

TEST_F(SmallComponents, KeepsTheScreenAwake) {
    Spawn<PreventDeviceFromSleep>();
    EXPECT_EQ(Screen::SleepTimeout(), -1);
}

TEST_F(SmallComponents, NamesTheEditorsColours) {
    using CustomAttributes::EColor;
    // Clear differs from black only by its alpha of 0. The cast number at the end shows that a
    // value outside the names tested here gives black and no error.
    const std::vector<std::pair<EColor, Color>> colours{{EColor::Clear, Color::Bytes(0, 0, 0, 0)},
                                                        {EColor::Gray, Color::Bytes(128, 128, 128)},
                                                        {EColor::Red, Color::Bytes(255, 0, 63)},
                                                        {EColor::Violet, Color::Bytes(128, 0, 255)},
                                                        {static_cast<EColor>(40), Color::Bytes(0, 0, 0)}};
    for (const auto& [name, colour] : colours)
        EXPECT_EQ(CustomAttributes::EColorExtensions::GetColor(name), colour) << static_cast<int>(name);

    // A colour text that cannot be parsed becomes fully transparent, and the height increase is
    // raised to at least 1: 0.5 gives 1, while 3 stays 3.
    const CustomAttributes::CustomHeaderAttribute header("Ads", 0.5f, "#FF0000", "not a colour");
    EXPECT_EQ(header.color, Color::Bytes(255, 0, 0));
    EXPECT_EQ(header.colorBackground, Color::Bytes(0, 0, 0, 0));
    EXPECT_EQ(header.textHeightIncrease, 1);
    EXPECT_EQ(CustomAttributes::CustomHeaderAttribute("Ads", 3, "", "").textHeightIncrease, 3);
}
