#include "engine/probe.h"
#include "engine/system/url.h"

// The small services of the platform: URL escaping and the log's switch.

TEST(UrlEscaping, KeepsTheUnreservedAndEncodesTheRestAsUtf8Bytes) {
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
    writers.clear();
    EXPECT_THAT(Logged("writer "), SizeIs(200));
}
