#include "engine/assets/json.h"
#include "support/app_test.h"

#include <nlohmann/json.hpp>

// JSON documents as the files give them: members in the order of the file, however many there are.

namespace {

constexpr int manyKeys = 100'000;

std::string Key(int number) {
    return fmt::format("k{}", number);
}

/// "k99999" down to "k0", so that the file's order is not the order of the keys; each holds its number.
std::string ManyKeysDownwards() {
    std::string text = "{";
    for (int number = manyKeys - 1; number >= 0; --number)
        text += fmt::format("{}\"{}\": {}", number == manyKeys - 1 ? "" : ", ", Key(number), number);
    return text + "}";
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items())
        keys.push_back(member.key());
    return keys;
}

std::string Complaint(std::string_view text) {
    try {
        ParseJson(text, "bad.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(JsonDocuments, KeepAHundredThousandKeysInTheFilesOrderAndFindEach) {
    Json json = ParseJson(ManyKeysDownwards(), "many.json");
    std::vector<std::string> expected;
    for (int number = manyKeys - 1; number >= 0; --number)
        expected.push_back(Key(number));
    EXPECT_EQ(Keys(json), expected);

    // Members after a removed one move up, and are still found by their keys.
    for (const int removed : {manyKeys - 1, 50'000, 0})
        json.erase(Key(removed));
    std::erase_if(expected, [](const std::string& key) { return key == "k99999" || key == "k50000" || key == "k0"; });
    EXPECT_EQ(Keys(json), expected);
    int misplaced = 0;
    for (const std::string& key : expected)
        misplaced += json.at(key) != std::stoi(key.substr(1));
    EXPECT_EQ(misplaced, 0);
    EXPECT_FALSE(json.contains("k50000"));

    // A patch of as many keys over a small object, as a settings patch lies over the shipped settings.
    Json shipped = {{"b", 1}, {"a", 2}};
    shipped.merge_patch(ParseJson(ManyKeysDownwards(), "patch.json"));
    shipped.merge_patch({{"b", nullptr}, {"a", 3}});
    EXPECT_EQ(shipped.size(), manyKeys + 1);
    EXPECT_EQ(shipped.begin().key(), "a");
    EXPECT_EQ(shipped["a"], 3);
    EXPECT_EQ(std::next(shipped.begin()).key(), "k99999");
    EXPECT_EQ(shipped["k12345"], 12345);
}

TEST(JsonDocuments, TakeTheLastOfTwiceWrittenKeyInTheFirstOnesPlace) {
    const Json json = ParseJson(R"({"a": 1, "b": {"c": [true, null]}, "a": "again"})", "twice.json");
    EXPECT_EQ(JsonText(json), R"({"a":"again","b":{"c":[true,null]}})");
}

TEST(JsonDocuments, ABadDocumentIsRejectedWithItsCause) {
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    const struct {
        std::string text;
        std::string complaint;
    } cases[] = {
        {"{\n  \"a\": 1,\n}", "bad.json: not valid JSON (line 3)"},
        {"{} {}", "bad.json: not valid JSON (line 1)"},
        {"", "bad.json: not valid JSON (line 1)"},
        {"[1e999]", "bad.json: a number is out of range"},
        {nested(64), ""},
        {nested(65), "bad.json: nested too deeply"},
        {R"({"a": )" + nested(64) + "}", "bad.json: nested too deeply"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Complaint(row.text), row.complaint) << row.text;
}
