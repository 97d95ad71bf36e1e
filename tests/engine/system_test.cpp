/*
 * Checks text going out of the engine: URL escaping, the way numbers are written, and the log that
 * uses those number texts. The escaping and number tests are plain tables of input and expected
 * output, which need no engine. The logging tests run in the engine fixture and read back the
 * lines that were kept.
 */
#include "engine/base/text.h"
#include "engine/probe.h"
#include "engine/system/url.h"

#include <limits>

// The small services of the platform: URL escaping and the log's switch.

TEST(UrlEscaping, KeepsTheUnreservedAndEncodesTheRestAsUtf8Bytes) {
    // A space becomes a plus, so a real plus must become %2B to stay distinct. A character outside
    // ASCII is escaped byte by byte: é is C3 A9 in UTF-8 and gives %C3%A9.
    const struct {
        std::string_view text, escaped;
    } cases[] = {
        {"", ""},
        {"Az09-_.~", "Az09-_.~"},
        {"a b", "a+b"},
        {"1+1=2&x?", "1%2B1%3D2%26x%3F"},
        {"/:@#%", "%2F%3A%40%23%25"},
        {"café", "caf%C3%A9"},
        {"\n\t", "%0A%09"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Url::Escape(row.text), row.escaped) << row.text;
}

using Logging = EngineTest;

TEST_F(Logging, SwitchedOffItSilencesInformationAndWarningsButNeverErrors) {
    ClearLog();
    Log::SetEnabled(false);
    Log::Info("an information");
    Log::Warning("a warning");
    Log::Error("an error");
    // Guarded catches the exception and logs its message as an error, so it passes the switch too.
    Guarded([] { throw std::runtime_error("an exception"); });
    Log::SetEnabled(true);
    Log::Info("back on");
    EXPECT_THAT(Logged(), ElementsAre("an error", "an exception", "back on"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("an exception"));
}

TEST_F(Logging, AnyThreadMayWrite) {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < 4; ++writer)
        writers.emplace_back([writer] {
            for (int line = 0; line < 50; ++line)
                Log::Info("writer {} line {}", writer, line);
        });
    // Destroying a jthread joins it, so all 4 x 50 = 200 lines are written before they are
    // counted.
    writers.clear();
    EXPECT_THAT(Logged("writer "), SizeIs(200));
}

TEST(NumberTexts, TakeTheShortestDigitsThatReadBackUpToFifteenWithAMarkForTheVeryLargeAndSmall) {
    struct Case {
        double number;
        std::string_view text;
    };
    // The form is chosen after rounding to 15 digits: 999999999999999.9 has 16, rounds up to 1E+15
    // and so takes the exponent. Plain digits go down to 0.0001, and an exponent has at least two
    // digits.
    for (const Case& c : {Case{6.0570987268518515e-05, "6.05709872685185E-05"},
                          {0.1, "0.1"},
                          {1.0 / 3, "0.333333333333333"},
                          {2.0 / 3, "0.666666666666667"},
                          {0.0001, "0.0001"},
                          {0.00001, "1E-05"},
                          {-1.5e-7, "-1.5E-07"},
                          {123456789012345.0, "123456789012345"},
                          {999999999999999.9, "1E+15"},
                          {1e15, "1E+15"},
                          {1.25e300, "1.25E+300"},
                          {12.0, "12"},
                          {-3.5, "-3.5"},
                          {0.0, "0"},
                          {-0.0, "-0"},
                          {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                          {-std::numeric_limits<double>::infinity(), "-Infinity"}})
        EXPECT_EQ(NumberText(c.number), c.text) << c.text;

    struct SingleCase {
        float number;
        std::string_view text;
    };
    // A float is written by its own precision. Widened to double first, 0.1f would show as
    // 0.100000001490116.
    for (const SingleCase& c : {SingleCase{16.0f / 9, "1.7777778"}, {0.1f, "0.1"}, {2.5e-6f, "2.5E-06"}})
        EXPECT_EQ(NumberText(c.number), c.text) << c.text;
}

TEST_F(Logging, WritesItsNumbersAsNumberTextsUnlessTheFieldGivesAFormat) {
    ClearLog();
    const float seconds = 16.0f / 9;
    // The third field brings its own format, so 2/3 becomes 0.67 and not 0.666666666666667.
    Log::Info("seconds {} revenue {} rounded {:.2f}", seconds, 6.0570987268518515e-05, 2.0 / 3);
    Log::Warning("count {} half {}", 7, 0.5);
    Log::Info("frames {} / {}", LogJoin(std::vector{seconds, 2.5e-6f}, " "), LogJoin(std::vector{1, 2}, ", "));
    EXPECT_THAT(Logged(), ElementsAre("seconds 1.7777778 revenue 6.05709872685185E-05 rounded 0.67", "count 7 half 0.5",
                                      "frames 1.7777778 2.5E-06 / 1, 2"));
    EXPECT_EQ(Log::Format("{}", 1e-6), "1E-06");
}
