/*
 * Checks the static helpers of Utilities against exact answers, so that a change to an odd but
 * settled result shows up as a failure. Most tests hand literal input to one helper and compare
 * the answer, and where a helper changes its arguments, they also check what is left in them. The
 * decimal point test launches an empty app on a device with other number habits, the file tests
 * build a small tree under the data folder, and the Android test reads back the calls that the
 * fixture recorded.
 */
#include "core/util/utilities.h"
#include "engine/system/files.h"
#include "support/app_test.h"

namespace fs = std::filesystem;

using Utility = EmptySceneTest;

TEST_F(Utility, GcdCountsDownFromTheSmallerNumberAndAnswersOneBelowTwo) {
    // The smaller number is the first divisor tried: {12, 18} goes down from 12 and stops at 6. If
    // it is below 2 the answer is 1, so {0, 6} gives 1 rather than the 6 of the mathematical
    // definition, and {-4, 8} gives 1 rather than 4.
    const std::vector<std::tuple<int, int, int>> cases{{12, 18, 6}, {18, 12, 6}, {7, 7, 7},  {1, 5, 1},
                                                       {-4, 8, 1},  {0, 6, 1},   {9, 28, 1}, {2, 2, 2}};
    for (const auto& [a, b, gcd] : cases)
        EXPECT_EQ(Utilities::GCD(a, b), gcd) << a << ", " << b;
}

TEST_F(Utility, CompareListsMatchesItemsInAnyOrderAndUsesThemUp) {
    struct Case {
        std::vector<int> first, second;
        bool same;
        std::vector<int> firstLeft, secondLeft;
    };
    // In {1, 2} and {2, 3} the 2 is matched and taken out of both lists, which leaves 1 and 3.
    // Lists of different length are turned down before any matching, so the third case keeps all
    // its items.
    const std::vector<Case> cases{
        {{1, 2, 2}, {2, 1, 2}, true, {}, {}},
        {{1, 2}, {2, 3}, false, {1}, {3}},
        {{1, 2}, {1, 2, 3}, false, {1, 2}, {1, 2, 3}},
        {{}, {}, true, {}, {}},
        {{2, 2}, {2, 1}, false, {2}, {1}},
    };
    // Each case is copied because CompareLists removes items from the very lists it is given.
    for (Case test : cases) {
        // The trace text is made before the call, while both lists still hold all their items.
        SCOPED_TRACE(fmt::format("[{}] and [{}]", fmt::join(test.first, ", "), fmt::join(test.second, ", ")));
        EXPECT_EQ(Utilities::CompareLists(test.first, test.second), test.same);
        EXPECT_EQ(test.first, test.firstLeft);
        EXPECT_EQ(test.second, test.secondLeft);
    }
}

TEST_F(Utility, ConvertToJsonStringWritesCompactJsonThatCanStandInsideAQuotedString) {
    const engine::Value data = Dictionary{{"a", "x"}, {"b", ValueList{1, true}}, {"c", 1.5}};
    EXPECT_EQ(Utilities::ConvertToJsonString(data, false), R"({"a":"x","b":[1,true],"c":1.5})");
    // With true, each quote gets a backslash, so the result can be pasted between the quotes of
    // another JSON string.
    EXPECT_EQ(Utilities::ConvertToJsonString(data, true), R"({\"a\":\"x\",\"b\":[1,true],\"c\":1.5})");

    // The key z stands before y here and in the expected text, so keys keep the order they were
    // given in and are not sorted.
    const engine::Value awkward = Dictionary{{"say \"hi\"", "C:\\x"}, {"z", ValueList{}}, {"y", Dictionary{}}};
    EXPECT_EQ(Utilities::ConvertToJsonString(awkward, false), R"({"say \"hi\"":"C:\\x","z":[],"y":{}})");
    EXPECT_EQ(ParseJson(Utilities::ConvertToJsonString(awkward, false), "test")["say \"hi\""], "C:\\x");
}

TEST_F(Utility, ConvertToJsonStringWritesADecimalPointOnEveryDevice) {
    device["decimalComma"] = true;
    LaunchEmpty();
    // A decimal comma would turn these two numbers into three, [0,25,-2].
    EXPECT_EQ(Utilities::ConvertToJsonString(ValueList{0.25, -2}, false), "[0.25,-2]");
}

TEST_F(Utility, ParsesCsvWithoutQuotingOrTrimming) {
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Utilities::ParseCSVFile("a;b\nc", ';'), (Rows{{"a", "b"}, {"c"}}));
    // Only the line feed ends a row and only the separator splits it. The carriage return
    // therefore stays in the first field, the empty line becomes a row with one empty field, and
    // the quotes do not protect the semicolon between them.
    EXPECT_EQ(Utilities::ParseCSVFile("x, y\r\n\n\"q;r\"", ';'), (Rows{{"x, y\r"}, {""}, {"\"q", "r\""}}));
}

TEST_F(Utility, FiltersFromTheLastItemAndMapsInOrder) {
    std::vector<int> numbers{1, 2, 3, 4, 5};
    std::vector<int> asked;
    // The predicate names the items to remove, not those to keep: it is true for 2 and 4, and 1, 3
    // and 5 remain. Going from the end means that a removal does not shift the items still to be
    // asked about.
    Utilities::Filter(numbers, [&](const int& n) {
        asked.push_back(n);
        return n % 2 == 0;
    });
    EXPECT_EQ(numbers, (std::vector{1, 3, 5}));
    EXPECT_EQ(asked, (std::vector{5, 4, 3, 2, 1}));
    EXPECT_EQ(Utilities::Map<std::string>(numbers, [](const int& n) { return fmt::to_string(n * 10); }),
              (std::vector<std::string>{"10", "30", "50"}));
}

TEST_F(Utility, TextHelpers) {
    // The bracket follows Z directly in ASCII, so it catches a range check that reaches one
    // character too far.
    EXPECT_EQ(std::string({Utilities::CharToLower('A'), Utilities::CharToLower('z'), Utilities::CharToLower('Q'),
                           Utilities::CharToLower('1'), Utilities::CharToLower('[')}),
              "azq1[");
    EXPECT_EQ(Utilities::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A character outside ASCII is hashed as a single question mark, although it takes two bytes
    // in UTF-8. Texts that differ only in such letters therefore share a hash.
    EXPECT_EQ(Utilities::CalculateMD5Hash("é"), Utilities::CalculateMD5Hash("?"));
    EXPECT_EQ(Utilities::CalculateMD5Hash("?"), "d1457b72c3fb323a2671125aef3eab5d");
}

TEST_F(Utility, FindsFilesByNameAndByPattern) {
    const fs::path root = dataFolder / "find";
    for (const std::string_view file : {"a.txt", "other/c.txt", "sub/b.png", "sub/deeper/c.png", "sub/deeper/d.png"})
        Files::Write(root / file, "");
    // The name is compared without its extension, and two files are called c: other/c.txt is the
    // answer, not sub/deeper/c.png.
    EXPECT_EQ(Utilities::FindFile("c", root), root / "other/c.txt");
    EXPECT_EQ(Utilities::FindFile("d", root), root / "sub/deeper/d.png");
    EXPECT_EQ(Utilities::FindFile("none", root), std::nullopt);
    EXPECT_THAT(Utilities::GetFilesRecursively(root, "*.png"),
                ElementsAre(root / "sub/b.png", root / "sub/deeper/c.png", root / "sub/deeper/d.png"));
    // A folder that does not exist gives an empty list instead of an exception.
    EXPECT_THAT(Utilities::GetFilesRecursively(root / "missing", "*"), IsEmpty());
}

TEST_F(Utility, MeasuresAndTurns) {
    // Both curves are cubic: 0.5 * 0.5 * 0.5 is 0.125, and easing out mirrors it as 1 - 0.125.
    EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
    // The angle is in degrees and turns counterclockwise, from the x axis to the y axis. The
    // cosine of a rounded 90 degrees is not exactly 0, hence the tolerance.
    const Vec2 turned = Utilities::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    EXPECT_FLOAT_EQ(Utilities::XScale(), 0.5f);
    EXPECT_FLOAT_EQ(Utilities::YScale(), 0.5f);
    float a = 1, b = 2;
    Utilities::SwapValue(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(2.0f, 1.0f));
}

TEST_F(Utility, CallsTheAndroidActivityThroughTheBridge) {
    EXPECT_TRUE(Utilities::CallExternalAndroid("showToast", {"hi"}).IsNone());
    EXPECT_THROW(Utilities::CallExternalAndroid<int>("getCount", {}), InvalidOperation);
    // getCount is recorded too, so the exception above comes from the missing int in the answer,
    // after the activity has been called.
    EXPECT_THAT(Calls("android", "CallActivity"), ElementsAre(Json{{"method", "showToast"}, {"args", {"hi"}}},
                                                              Json{{"method", "getCount"}, {"args", Json::array()}}));
}
