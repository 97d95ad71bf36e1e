/*
 * Checks how the localization manager loads a table, picks a value for the configured language and
 * hands text and font to components. The fixture first builds a writable mirror of the install, so
 * that tests can add tables beside the shipped ones. Each test then writes its tables, sets the
 * file and language, and launches, since the table is chosen by settings read at launch.
 */
#include "engine/system/files.h"
#include "engine/ui/text.h"
#include "support/app_test.h"
#include "ui/localization.h"

namespace {

namespace fs = std::filesystem;

/// Runs the app from a copy of the install whose data folder also holds the tables that a test writes.
class Localization : public AppTest {
protected:
    // Only the install folder, assets and assets/data are real directories; their other contents
    // are links to the shipped files. That way new tables land in the temporary folder, which the
    // base class removes. The base constructor has already set both paths by now.
    Localization() {
        // Kept as a copy because installFolder is redirected on the next line, while the loops
        // still need the old path.
        const fs::path shipped = installFolder;
        installFolder = dataFolder / "install";
        fs::create_directories(installFolder / "assets" / "data");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "assets")
                fs::create_directory_symlink(entry.path(), installFolder / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "assets"))
            if (entry.path().filename() != "data")
                fs::create_symlink(entry.path(), installFolder / "assets" / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "assets" / "data"))
            fs::create_symlink(entry.path(), installFolder / "assets" / "data" / entry.path().filename());
    }

    // Give a table a name that no shipped one has, as the shipped names are links in this folder.
    // Write it before the launch that should load it.
    void WriteTable(std::string_view name, const Json& table) {
        Files::Write(installFolder / "assets" / "data" / fmt::format("{}.json", name), table.dump());
    }

    static Json Item(std::string key, std::string base,
                     const std::vector<std::pair<std::string, std::string>>& values) {
        // Starting from an explicit array makes an item without translations hold [] rather than
        // null.
        Json localized = Json::array();
        for (const auto& [language, value] : values)
            localized.push_back({{"language", language}, {"value", value}});
        return {{"key", std::move(key)}, {"base_value", std::move(base)}, {"localized_values", localized}};
    }

    void LaunchWith(std::string_view file, std::string_view language) {
        settings["localizationFile"] = file;
        settings["localizationLanguage"] = language;
        LaunchToGame();
    }

    static std::string Lookup(std::string_view key) { return LocalizationManager::GetLocalizedValue(key); }
};

TEST_F(Localization, HoldsTheTranslationOfTheConfiguredLanguageOrTheBaseValue) {
    // The items cover a plain translation, a language listed twice, an entry for the language
    // "base", and no translations.
    WriteTable("table", {{"base_language", "en"},
                         {"items",
                          {Item("play", "Play", {{"en", "Play!"}, {"es", "Jugar"}}),
                           Item("twice", "Twice", {{"es", "Primera"}, {"es", "Segunda"}}),
                           Item("based", "Based", {{"base", "From base"}}), Item("bare", "Bare", {})}}});
    // For "es" the first of two entries wins, giving "Primera". "fr" has no entries, so "play"
    // falls back to its base value "Play", not to the English "Play!". "ES" does the same, as the
    // match is case-sensitive. With "base" only the third item has such an entry; the others again
    // use their base value.
    for (const auto& [language, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"es", {"Jugar", "Primera", "Based", "Bare"}},
             {"fr", {"Play", "Twice", "Based", "Bare"}},
             {"ES", {"Play", "Twice", "Based", "Bare"}},
             {"base", {"Play", "Twice", "From base", "Bare"}}}) {
        LaunchWith("table", language);
        EXPECT_TRUE(LocalizationManager::Instance()->IsReady());
        EXPECT_EQ((std::vector{Lookup("play"), Lookup("twice"), Lookup("based"), Lookup("bare")}), expected)
            << language;
        EXPECT_EQ(Lookup("absent"), "Localized text not found [absent]");
        // The item with two Spanish values counts once, hence four entries.
        EXPECT_THAT(Logged("Data loaded, dictionary contains: 4 entries"), SizeIs(1));
    }
}

// One table repeats a key and the other is cut off in mid-array. Either way the manager's object
// is switched off and a lookup gives an empty string, not the "not found" text that a loaded table
// gives. The base class also requires that no exception reaches the log.
TEST_F(Localization, ThatFailsLeavesEveryLookupEmpty) {
    WriteTable("doubled", {{"base_language", "en"}, {"items", {Item("a", "A", {}), Item("a", "Again", {})}}});
    Files::Write(installFolder / "assets" / "data" / "broken.json", "{\"items\": [");
    for (const std::string_view file : {"doubled", "broken"}) {
        LaunchWith(file, "base");
        EXPECT_FALSE(LocalizationManager::Instance()->IsReady()) << file;
        EXPECT_FALSE(LocalizationManager::Instance()->Owner().IsActiveSelf()) << file;
        EXPECT_EQ(Lookup("a"), "") << file;
        EXPECT_EQ(LocalizationManager::GetLocalizedFont(), nullptr);
        EXPECT_THAT(Logged("Error inicializando Localization(Clone)"), SizeIs(1)) << file;
    }
}

// Unlike a table that fails to load, a missing file leaves the object active. It is still not
// ready, so lookups are empty.
TEST_F(Localization, WithoutItsFileLogsThatButStillStarts) {
    LaunchWith("nowhere", "base");
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Cannot find localization file nowhere.json"));
    EXPECT_TRUE(LocalizationManager::Instance()->Owner().IsActiveSelf());
    EXPECT_FALSE(LocalizationManager::Instance()->IsReady());
    EXPECT_EQ(Lookup("Play"), "");
}

TEST_F(Localization, IsOffUnlessItsFlagIsSet) {
    settings["LoadLocalizationManager"] = false;
    LaunchToGame();
    EXPECT_FALSE(LocalizationManager::Instance()->Owner().IsActiveSelf());
    EXPECT_EQ(Lookup("Play"), "");
}

TEST_F(Localization, GivesATextItsValueAndFontWhenItStarts) {
    settings["localizedFonts"] = {{{"language", "es"}, {"font", "Quicksand"}}};
    LaunchWith("strings", "es");
    // The key and the Text are set inside Spawn's callback, so both are in place before the
    // component's own callbacks run.
    const auto text = [](std::string key) -> Text& {
        return *Spawn<LocalizedText>([&](LocalizedText& localized) {
                    localized.key = key;
                    localized.Owner().Add<Text>().text = "As authored";
                })
                    .Owner()
                    .Get<Text>();
    };
    Text& keyed = text("Play");
    Text& unkeyed = text("");
    Frames();
    EXPECT_EQ(keyed.text, "Jugar");
    // An empty key leaves the text alone, yet the language's font is still applied.
    EXPECT_EQ(unkeyed.text, "As authored");
    EXPECT_EQ(unkeyed.font, Font::Load("Quicksand"));

    // No font for the language leaves each text with its own.
    LaunchWith("strings", "fr");
    // A new text is needed, because the earlier ones belonged to the launch that was just
    // replaced.
    Text& plain = text("Play");
    Frames();
    EXPECT_EQ(plain.text, "Play");
    EXPECT_EQ(plain.font, nullptr);
}

TEST_F(Localization, ShipsSpanishForTheScreens) {
    LaunchWith("strings", "es");
    Scenes::Load("Menu");
    Drive().UntilObject("PlayButton");
    Frames();
    EXPECT_THAT(Texts(), Contains("Jugar"));
}

} // namespace
