/*
 * Reads manifests built in memory to check that storeKeyText is measured in characters, not bytes.
 */
#include "support/app_test.h"

// The installation's manifest, assets/app.json.

TEST(Manifest, TakesAStoreKeyTextOfFourCharactersHoweverManyBytesTheyTake) {
    // In UTF-8 "Pk7é" takes five bytes yet passes, while "Pké" takes four and fails.
    const struct {
        std::string_view text;
        bool accepted;
    } cases[] = {
        {"Pk7q", true}, {"Pk7é", true}, {"Pké", false}, {"Pk7", false}, {"Pk7qz", false},
    };
    for (const auto& row : cases) {
        const Json json = {{"productName", "Double Drop"},
                           {"version", "1.0.0"},
                           {"identifier", "com.example.doubledrop"},
                           {"storeKeyText", row.text}};
        app::Manifest manifest;
        // Wrapped in a lambda because ThrowsMessage must make the call itself.
        const auto read = [&] { JsonNode(json, "app.json").Read(manifest); };
        if (row.accepted)
            EXPECT_NO_THROW(read()) << row.text;
        else
            EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr("storeKeyText: expected four characters")))
                << row.text;
    }
}
