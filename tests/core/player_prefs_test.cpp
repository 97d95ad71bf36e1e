/*
 * Drives the preferences store through whole app launches: a test sets values, flushes them,
 * compares the raw text of the settings file, then relaunches and compares what was loaded. The
 * store has a plain file and an enciphered one; the mode set by Relaunch picks which one a Flush
 * writes, while loading finds an enciphered file in either mode. Tests that plant a file must quit
 * first and relaunch afterwards, because the store reads its files only for a new run. Damaged
 * input, failing disk steps, values taken over from the engine's Preferences and an outside cipher
 * tool are covered the same way.
 */
#include "core/prefs/player_prefs.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"
#include "support/app_test.h"

#include <cstdlib>
#include <fmt/ranges.h>

using Ostrel::PlayerPrefs;

namespace {

namespace fs = std::filesystem;

/// The store's entries as text, to compare whole states.
std::map<std::string, std::string> Contents() {
    // The map sorts by key, so two states compare equal whatever order the store lists them in.
    // The type name is part of the text: an integer gives "3 (System.Int32)" and would not match a
    // string holding "3".
    std::map<std::string, std::string> contents;
    for (const auto& [key, value] : PlayerPrefs::All())
        contents[key] = fmt::format("{} ({})", value->ToString(), Ostrel::NameOf(value->Type()));
    return contents;
}

// The bytes go through uint8_t because plain char may be signed, and a byte above 0x7f would then
// be formatted as a negative number. Two digits per byte keep leading zeros, so eight bytes give
// sixteen digits.
std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), ""));
}

} // namespace

/// Each launch opens the store afresh from the files that the last one left, as a new run of the app would.
class Store : public AppTest {
protected:
    void SetUp() override { LaunchEmpty(); }

    // The mode has to be set again for each run, and a bare Relaunch() means plain mode even after
    // a secure run. Tests use that to show that a secure file is still found.
    void Relaunch(bool secure = false) {
        LaunchEmpty();
        *PlayerPrefs::securityModeEnabled = secure;
    }

    fs::path PlainFile() const { return dataFolder / "QASettings.ini"; }
    fs::path SecureFile() const { return dataFolder / "AdvancedQASettings.ini"; }

    // Quits before replacing the file, so that anything the running store still saves cannot land
    // on top of the test's content. A secure file in the folder would stay there and be read in
    // preference, so callers start without one.
    void WritePlainFile(std::string_view content) {
        Quit();
        Files::Write(PlainFile(), content);
        Relaunch();
    }

    /// Quits, and leaves the data folder empty.
    void Uninstall() {
        // The app stops before its files go, so a caller has to relaunch before it uses the store
        // again.
        Quit();
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder))
            fs::remove_all(entry.path());
    }

    /// Runs the cipher tool on a file in the data folder, with the key that the store makes for this device.
    int Openssl(std::string_view direction, std::string_view keyText, const fs::path& in, const fs::path& out) {
        // The cipher has an 8-byte key and an 8-byte block, so the same eight characters, as
        // sixteen hex digits, can serve as both key and initialisation vector.
        const std::string key = Hex(keyText);
        // Single DES sits in OpenSSL's legacy provider, and naming one provider stops the default
        // one from loading by itself, so both are named. With -base64 -A the text is one unbroken
        // line.
        const std::string command =
            fmt::format("openssl enc -des-cbc {} -provider legacy -provider default -K {} -iv {} -base64 -A -in '{}' "
                        "-out '{}' 2>/dev/null",
                        direction, key, key, in.string(), out.string());
        // Zero means that the tool ran and succeeded. Its error output is discarded, so callers
        // assert on this value before they read the output file.
        return std::system(command.c_str());
    }
};

// Uses one entry of each stored type, and keys and values that contain the separators themselves.
TEST_F(Store, WritesEachEntryAsKeyValueAndTypeNameAndReadsThemBack) {
    PlayerPrefs::SetString("a:b", "x;y");
    PlayerPrefs::SetString("path", "C:\\x");
    PlayerPrefs::SetInt("n", 3);
    PlayerPrefs::SetBool("on", true);
    PlayerPrefs::SetFloat("f", 1.5f);
    // Too large for 32 bits, so a narrowing anywhere on the way to the file or back would show.
    PlayerPrefs::SetLong("l", -9000000000);
    PlayerPrefs::SetDecimal("d", *Ostrel::Decimal::Parse("12.50"));
    PlayerPrefs::SetDateTime("t", {earliestDate + Ticks(10), Ostrel::StoredDateTime::Kind::Utc});
    PlayerPrefs::Flush();

    // Splitting at " ; " is unambiguous because a semicolon inside a value is escaped: "x;y"
    // becomes "x\;y", and "C:\x" becomes "C\:\\x". The entries may come in any order. The decimal
    // keeps its trailing zero, and the UTC date is its 10 ticks with bit 62 set to mark the kind.
    EXPECT_THAT(Split(Files::Read(PlainFile()), " ; "),
                UnorderedElementsAre("a\\:b : x\\;y : System.String", "path : C\\:\\\\x : System.String",
                                     "n : 3 : System.Int32", "on : True : System.Boolean", "f : 1.5 : System.Single",
                                     "l : -9000000000 : System.Int64", "d : 12.50 : System.Decimal",
                                     fmt::format("t : {} : System.DateTime", (std::int64_t(1) << 62) + 10)));

    // Taken before the relaunch, so the comparison sets the values in memory against those parsed
    // from the file.
    const auto written = Contents();
    Relaunch();
    EXPECT_EQ(Contents(), written);
    EXPECT_EQ(PlayerPrefs::GetString("a:b"), "x;y");
    EXPECT_EQ(PlayerPrefs::GetString("path"), "C:\\x");
    EXPECT_FALSE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
}

TEST_F(Store, SkipsEachDamagedEntryAndKeepsTheRest) {
    struct Case {
        std::string file;
        std::map<std::string, std::string> loaded;
        // Part of the expected log message. When it is empty the log is not checked at all.
        std::string logged;
    };
    // An entry needs three parts. With two, as in "k : v", it is dropped; with four it is logged
    // but its first three parts still load. For a repeated key the first entry wins and the second
    // is logged as a conversion error. Booleans ignore case but accept no other words, so "tRUE"
    // loads and "yes" does not. An empty string is a valid value, and a blank entry between
    // separators is passed over.
    const std::vector<Case> cases{
        {"n : 3 : System.Int32\r\n", {{"n", "3 (System.Int32)"}}, ""},
        {"n : 3 : System.Int32 ; k : v", {{"n", "3 (System.Int32)"}}, "menos de 3 elementos: 'k : v'"},
        {"n : 3 : System.Int32 : extra", {{"n", "3 (System.Int32)"}}, "tiene más de 3 elementos: 4"},
        {"n : 3 : System.Int32 ; m : x : System.Int32",
         {{"n", "3 (System.Int32)"}},
         "error al convertir key='m', value='x', type='System.Int32'"},
        {"n : 3 : System.Int32 ; n : 4 : System.Int32", {{"n", "3 (System.Int32)"}}, "error al convertir key='n'"},
        {"b : yes : System.Boolean ; c : tRUE : System.Boolean", {{"c", "True (System.Boolean)"}}, "key='b'"},
        {"s : 1 : System.Byte", {}, "type='System.Byte'"},
        {"empty :  : System.String ;  ; n : 3 : System.Int32",
         {{"empty", " (System.String)"}, {"n", "3 (System.Int32)"}},
         ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        WritePlainFile(test.file);
        EXPECT_EQ(Contents(), test.loaded);
        if (!test.logged.empty()) {
            EXPECT_THAT(Logged(test.logged), SizeIs(1));
        }
    }
}

TEST_F(Store, ReadsNumbersWithEitherDecimalMarkAndWritesTheDevicesOwn) {
    const std::vector<std::pair<std::string, float>> cases{
        {"1.5", 1.5f}, {"1,5", 1.5f}, {"-0,25", -0.25f}, {"2", 2}, {"one", 0}};
    for (const auto& [text, expected] : cases) {
        // One text is read as both types, so the two parsers are held to the same rules. The
        // decimal is checked through its warning only.
        WritePlainFile(fmt::format("f : {} : System.Single ; d : {} : System.Decimal", text, text));
        EXPECT_EQ(PlayerPrefs::GetFloat("f"), expected) << text;
        // Zero marks the unreadable text here, since "one" is the only case that expects it. A
        // case with a genuine "0" would need its own warning count.
        const std::size_t warnings = expected == 0 ? 1 : 0;
        EXPECT_EQ(Logged("No se pudo convertir '" + text + "' a float. Asignando 0.").size(), warnings) << text;
        EXPECT_EQ(Logged("No se pudo convertir '" + text + "' a decimal. Asignando 0.").size(), warnings) << text;
    }

    // Starts from an empty folder, because the exact comparison below allows no entry besides the
    // one set here.
    Uninstall();
    // Set before the relaunch, so that the new run starts with the comma as its decimal mark.
    device["decimalComma"] = true;
    Relaunch();
    PlayerPrefs::SetFloat("f", 2.75f);
    PlayerPrefs::Flush();
    EXPECT_EQ(Files::Read(PlainFile()), "f : 2,75 : System.Single");
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.75f);
}

// A stored date is either the encoded number, which also carries the kind, or text with the month
// first: 03/07/2025 is 7 March. Text that is neither loads as the default date with a warning, and
// the entry is kept.
TEST_F(Store, ReadsDatesAsTheirEncodedFormOrAsText) {
    const DateTime day = std::chrono::sys_days(2025y / 3 / 7);
    const Ostrel::StoredDateTime local{day, Ostrel::StoredDateTime::Kind::Local};
    WritePlainFile(fmt::format("bin : {} : System.DateTime ; text : 03/07/2025 00:00:00 : System.DateTime ; "
                               "bad : soon : System.DateTime",
                               local.ToBinary()));
    EXPECT_EQ(PlayerPrefs::GetDateTime("bin"), local);
    // Only the time is compared, so the kind given to a date read from text is left open.
    EXPECT_EQ(PlayerPrefs::GetDateTime("text").time, day);
    EXPECT_EQ(PlayerPrefs::GetDateTime("bad"), Ostrel::StoredDateTime());
    EXPECT_THAT(Logged("No se pudo convertir 'soon' a DateTime. Asignando DateTime.MinValue."), SizeIs(1));
}

// The first read stores its default, 5, so the second read returns 5 and ignores its own 7. Reads
// without a default return an empty or false value and leave no key behind, which is why the file
// holds a single entry.
TEST_F(Store, AReadWithADefaultStoresIt) {
    EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 5);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_FALSE(PlayerPrefs::GetBool("off"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_FALSE(PlayerPrefs::HasKey("off"));
    PlayerPrefs::Flush();
    EXPECT_EQ(Files::Read(PlainFile()), "k : 5 : System.Int32");
}

// The text "5" is not converted to a number, and passing a default does not soften the error.
// Setting the key replaces the entry together with its type, after which the integer read works.
TEST_F(Store, AnswersAKeyOfAnotherTypeWithATypeError) {
    PlayerPrefs::SetString("k", "5");
    EXPECT_THROW(PlayerPrefs::GetInt("k", 1), Ostrel::TypeError);
    EXPECT_THROW(PlayerPrefs::GetBool("k"), Ostrel::TypeError);
    PlayerPrefs::SetInt("k", 6);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 6);
}

// A string, integer or float that the store lacks is fetched from the engine's preferences, with
// or without a default, and is erased there. Each value thus moves a single time and belongs to
// the store afterwards.
TEST_F(Store, TakesAMissingKeyOverFromTheEnginesPreferencesOnce) {
    Preferences::SetString("s", "old");
    Preferences::SetInt("i", 4);
    Preferences::SetFloat("f", 0.5f);
    Preferences::SetInt("b", 1);
    Preferences::SetString("l", "7");

    EXPECT_EQ(PlayerPrefs::GetString("s", "default"), "old");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 9), 0.5f);
    for (const std::string_view key : {"s", "i", "f"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }

    // Booleans and longs are not taken over. The old 1 and the default agree for "b", so only the
    // key still present in Preferences proves it; for "l" the default 2 comes back instead of the
    // old "7".
    EXPECT_TRUE(PlayerPrefs::GetBool("b", true));
    EXPECT_EQ(PlayerPrefs::GetLong("l", 2), 2);
    EXPECT_TRUE(Preferences::HasKey("b"));
    EXPECT_TRUE(Preferences::HasKey("l"));
}

TEST_F(Store, WritesOnlyTheFileOfTheModeItIsIn) {
    PlayerPrefs::Flush();
    EXPECT_FALSE(Files::Exists(PlainFile())) << "Nothing has changed, so nothing is written.";

    Relaunch(true);
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::Flush();
    EXPECT_TRUE(Files::Exists(SecureFile()));
    EXPECT_FALSE(Files::Exists(PlainFile()));
    // The stamp holds the device id and accompanies the secure file: the later save in plain mode
    // removes both.
    EXPECT_EQ(Preferences::GetString("stamp"), "test-device");

    Relaunch(false);
    EXPECT_TRUE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 1);
    // No such key exists, so the entries stay as they are. The call stands in for a change, since
    // the start of this test shows that Flush writes nothing without one.
    PlayerPrefs::DeleteKey("none");
    PlayerPrefs::Flush();
    EXPECT_EQ(Files::Read(PlainFile()), "n : 1 : System.Int32");
    EXPECT_FALSE(Files::Exists(SecureFile()));
    EXPECT_FALSE(Preferences::HasKey("stamp"));

    Relaunch(true);
    EXPECT_FALSE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
    // The stamp is back before anything has been saved in this run.
    EXPECT_EQ(Preferences::GetString("stamp"), "test-device") << "A new stamp is made from the device.";
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Flush();
    EXPECT_EQ(Files::Read(PlainFile()), "") << "An empty table has nothing to encipher.";
}

// Repeats one save with the first file step failing, then the second, and so on, for each change
// of mode. After a relaunch the data must equal one of the two full states, never a mixture.
TEST_F(Store, AFailureAtAnyStepOfASaveLeavesTheWholeOldOrTheWholeNewData) {
    struct Change {
        bool secureBefore;
        bool secureAfter;
    };
    for (const Change change : {Change{false, false}, {false, true}, {true, true}, {true, false}}) {
        std::map<std::string, std::string> old, saved;
        // The loop has no upper bound and ends with the first run in which no step failed. If a
        // save took three steps, runs 0 to 2 would fail and run 3 would complete and break.
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(
                fmt::format("secure {} then {}, step {} fails", change.secureBefore, change.secureAfter, failing));
            Uninstall();
            Relaunch(change.secureBefore);
            PlayerPrefs::SetString("a", "old");
            PlayerPrefs::SetInt("n", 1);
            PlayerPrefs::Flush();
            old = Contents();

            Relaunch(change.secureAfter);
            // The load must give the same entries although the mode has just changed.
            ASSERT_EQ(Contents(), old);
            PlayerPrefs::SetString("a", "new");
            PlayerPrefs::DeleteKey("n");
            PlayerPrefs::SetBool("b", true);
            // Recorded before the flush, so it is the complete new state even when the save then
            // fails.
            saved = Contents();
            // Counts the steps reached and throws at exactly one of them. The hook holds
            // references to locals of this iteration, so it has to be cleared before the iteration
            // ends.
            int step = 0;
            *Files::beforeStep = [&](Files::Step) {
                if (step++ == failing)
                    throw IoError("No space left on device");
            };
            // The error does not leave Flush; it is logged, and the run goes on with the save
            // incomplete.
            PlayerPrefs::Flush();
            *Files::beforeStep = nullptr;
            // The throwing step has already been counted, so a failure at step 2 leaves at least 3
            // here. A save with fewer steps never gets past the number.
            const bool failed = step > failing;
            EXPECT_EQ(Logged("No space left on device").empty(), !failed);

            Relaunch();
            EXPECT_THAT(Contents(), AnyOf(Eq(old), Eq(saved)));
            if (!failed) {
                EXPECT_EQ(Contents(), saved);
                // Guards the test itself: a save that never reached the hook would finish in run 0
                // without testing any failure.
                EXPECT_GT(failing, 0);
                break;
            }
        }
    }
}

// The intact plain file next to the damaged one is not used as a fallback: its "n" must not
// appear. The damaged content is kept unchanged under another name, and the next save still works.
TEST_F(Store, SetsADamagedSecureFileAsideAndStartsEmpty) {
    Quit();
    Files::Write(SecureFile(), "bm90IGEgc3RvcmU=");
    Files::Write(PlainFile(), "n : 3 : System.Int32");
    Relaunch(true);
    EXPECT_THAT(Contents(), IsEmpty());
    EXPECT_THAT(Logged("Files corrupted. The game will be reinitiated. Reason = "), SizeIs(1));

    PlayerPrefs::SetInt("m", 4);
    PlayerPrefs::Flush();
    EXPECT_EQ(Files::Read(dataFolder / "AdvancedQASettings.ini.damaged"), "bm90IGEgc3RvcmU=");
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("m"), 4);
}

// Checks the file format in both directions against an independent implementation: the tool
// deciphers what the store wrote, then the store reads what the tool enciphered.
TEST_F(Store, KeepsItsSecureFileInPlainDesCbcThatTheCipherToolReadsAndWrites) {
    struct Case {
        std::string deviceId;
        std::string key;
    };
    // The key is a fixed four-character start plus the first four characters of the device id. A
    // short id is filled up with zeros, so "ab" gives "ab00". A character outside ASCII becomes
    // one question mark however many bytes it takes: "äb12c" gives "?b12", and the four escaped
    // bytes after "a" give "a?00".
    for (const Case& test : {Case{"test-device", "Pk7qtest"}, Case{"ab", "Pk7qab00"}, Case{"äb12c", "Pk7q?b12"},
                             Case{"日本x-1", "Pk7q??x-"}, Case{"a\xF0\x9F\x8E\xB2", "Pk7qa?00"}}) {
        SCOPED_TRACE(test.deviceId);
        // Each id starts without files, since one written under the previous id has another key.
        Uninstall();
        device["deviceId"] = test.deviceId;
        Relaunch(true);
        // Holds a two-byte character and both separators, so encoding and escaping are checked
        // beneath the cipher.
        PlayerPrefs::SetString("s", "é ; :");
        PlayerPrefs::SetInt("n", 3);
        PlayerPrefs::Flush();

        ASSERT_EQ(Openssl("-d", test.key, SecureFile(), dataFolder / "deciphered"), 0);
        EXPECT_EQ(Files::Read(dataFolder / "deciphered"), "n : 3 : System.Int32 ; s : é \\; \\: : System.String");

        Quit();
        Files::Write(dataFolder / "plain", "k : made elsewhere : System.String");
        ASSERT_EQ(Openssl("-e", test.key, dataFolder / "plain", SecureFile()), 0);
        Relaunch(true);
        EXPECT_TRUE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
        EXPECT_EQ(PlayerPrefs::GetString("k"), "made elsewhere");
    }
}

// No volume has the largest 64-bit number of bytes free, so the existing folder answers no. The
// same request for a missing folder answers yes, which can only come from the failed query.
TEST_F(Store, TellsWhetherTheVolumeHasMoreRoomThanAskedAndAnswersYesWhenItCannotTell) {
    EXPECT_TRUE(PlayerPrefs::IsEnoughSpaceAvailable(dataFolder, 0));
    EXPECT_FALSE(PlayerPrefs::IsEnoughSpaceAvailable(dataFolder, std::numeric_limits<std::int64_t>::max()));
    EXPECT_TRUE(PlayerPrefs::IsEnoughSpaceAvailable(dataFolder / "missing" / "deeper",
                                                    std::numeric_limits<std::int64_t>::max()));
}
