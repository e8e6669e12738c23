/*
 * Exercises the JSON layer that turns records into text and back, using the real User profile and
 * two small records defined here. A record describes itself through kJsonName and JsonFields(),
 * and reading starts from a default-built record whose members are replaced by what the text
 * holds. The tests settle what absent, null, nested and wrongly typed members do. A failed read
 * logs one error and throws a JsonError naming the object and member concerned.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/profile/serialized_vector2.h"
#include "game/profile/user.h"
#include "support/captured_log.h"

namespace rb {
namespace {

// Covers an optional, a string with a default and a list of lists. JsonFields() pairs each JSON
// name with a member pointer, and its order is the order in which the members are written.
struct Settings {
    std::optional<int> volume;
    std::string name = "default";
    std::vector<std::vector<int>> grid;

    static constexpr const char* kJsonName = "Settings";
    static auto JsonFields() {
        return std::make_tuple(Field("volume", &Settings::volume), Field("name", &Settings::name),
                               Field("grid", &Settings::grid));
    }
};

TEST(JsonTest, AbsentMembersAreLeftOutAndNullsKeepTheDefault) {
    // An optional without a value is left out rather than written as null, while an empty list is
    // written as [].
    EXPECT_EQ(Json::Serialize(Settings{}), R"({"name":"default","grid":[]})");
    const Settings read = Json::Deserialize<Settings>(R"({"volume":null,"name":null,"grid":[[1,2],[]]})");
    EXPECT_FALSE(read.volume.has_value());
    EXPECT_EQ(read.name, "default");
    EXPECT_EQ(read.grid, (std::vector<std::vector<int>>{{1, 2}, {}}));
    EXPECT_EQ(Json::Deserialize<Settings>(R"({"volume":3})").volume, 3);
}

// An owner whose constructor gives its nested record values other than the record's own defaults.
struct Marker {
    SerializedVector2 position{5, 5};

    static constexpr const char* kJsonName = "Marker";
    static auto JsonFields() { return std::make_tuple(Field("position", &Marker::position)); }
};

TEST(JsonTest, ANestedRecordReadReplacesTheConstructorsOne) {
    // Gives (1, 0), not (1, 5): the nested record is built afresh from its own zero defaults, so
    // the owner's 5 doesn't survive in the y that the text leaves out.
    EXPECT_EQ(Json::Deserialize<Marker>(R"({"position":{"x":1}})").position, SerializedVector2(1, 0));
    EXPECT_EQ(Json::Deserialize<Marker>(R"({"position":{}})").position, SerializedVector2::zero());
    EXPECT_EQ(Json::Deserialize<Marker>("{}").position, SerializedVector2(5, 5))
        << "absent: the default stays";
}

TEST(JsonTest, IndentedTextSpansLinesAndReadsBackTheSame) {
    User user;
    user.weapons = {{1, 2, 3, 4}};
    const std::string indented = Json::Serialize(user, true);
    EXPECT_NE(indented.find('\n'), std::string::npos);
    EXPECT_EQ(Json::Deserialize<User>(indented), user);
    EXPECT_EQ(Json::Serialize(user).find('\n'), std::string::npos);
}

TEST(JsonTest, ARuntimeTypeWritesLikeTheTypedCall) {
    User user;
    user.Wave = 9;
    const JsonType& type = JsonType::Of<User>();
    EXPECT_STREQ(type.name, "User");
    EXPECT_EQ(Json::Serialize(&user, type, false), Json::Serialize(user));
}

TEST(JsonTest, UntypedTextReadsAsAnObjectInWrittenOrder) {
    const JsonValue value = Json::Deserialize(R"({"z":1,"a":[true,"x"],"m":1.3})");
    // "z" stays ahead of "a", so members are neither sorted nor regrouped when untyped text is
    // read and written again.
    EXPECT_EQ(value.dump(), R"({"z":1,"a":[true,"x"],"m":1.3})");
    EXPECT_EQ(Json::Serialize(value), value.dump());
}

TEST(JsonTest, ReadingErrorsAreLoggedAsMessageObjectMemberThenThrown) {
    // `object` is the JSON name of the innermost record being read and `member` its field. An
    // empty member means that the text as a whole failed.
    struct Case {
        const char* document;
        const char* object;
        const char* member;
    };
    const Case cases[] = {
        {R"({"Wave":1,)", "User", ""},  // broken text
        {"", "User", ""},
        {"[1,2]", "User", ""},  // not an object
        {R"({"Wave":"ten"})", "User", "Wave"},
        {R"({"Wave":1.5})", "User", "Wave"},
        {R"({"golda":true})", "User", "golda"},        // no silent bool-to-int
        {R"({"golda":4294967296})", "User", "golda"},  // out of an int's range
        {R"({"jumpPower":"1.3"})", "User", "jumpPower"},
        {R"({"items":{"id":0}})", "User", "items"},
        {R"({"items":[null]})", "User", "items"},
        {R"({"items":[{"id":0,"buyed":1}]})", "User.Item", "buyed"},
        {R"({"weapons":[{"lvl":[]}]})", "User.Weapon", "lvl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        test::CapturedLog log;
        try {
            Json::Deserialize<User>(c.document);
            // Reached when nothing was thrown; without it, a document that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.object(), c.object);
            EXPECT_EQ(e.member(), c.member);
            // One line even for a fault inside a list item, where the error passes through both
            // User.Item and User on its way out.
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_EQ(log.Errors()[0], fmt::format("{0} {1} {2}", e.what(), c.object, c.member));
        }
    }
}

// Nested(2) gives "[[]]": lists inside one another with an empty one at the centre.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTest, TextNestedTooDeeplyIsRefusedWithOneShortLine) {
    // The limit itself is still accepted; the first document below goes one level past it.
    EXPECT_NO_THROW(Json::Deserialize(Nested(Json::kMaxDepth)));
    // Too deep (some deep enough to exhaust the stack of a recursive walk), or allowed but too long
    // to show whole.
    for (const std::string& document : {Nested(Json::kMaxDepth + 1), "{\"golda\":" + Nested(100000) + "}",
                                        "{\"items\":[" + Nested(100000) + "]}",
                                        R"({"weapons":[{"lvl":)" + Nested(Json::kMaxDepth - 3) + "}]}",
                                        "{\"golda\":\"" + std::string(200000, 'x') + "\"}"}) {
        SCOPED_TRACE(document.substr(0, 30));
        test::CapturedLog log;
        // The weapons text wraps kMaxDepth - 3 brackets in an object, a list and an object, which
        // makes kMaxDepth levels. It is refused because lvl can't be a list, not for its depth.
        EXPECT_THROW(Json::Deserialize<User>(document), JsonError);
        ASSERT_EQ(log.Errors().size(), 1u);
        // The log line may not quote the document whole: the last one alone holds 200,000
        // characters.
        EXPECT_LT(log.Errors()[0].size(), 200u);
    }
}

TEST(JsonTest, AWholeNumberWrittenWithAFractionStillReadsAsAnInt) {
    // 5.0 loses nothing as an int, unlike the 1.5 refused above.
    EXPECT_EQ(Json::Deserialize<User>(R"({"Wave":5.0,"jumpPower":2})").Wave, 5);
    EXPECT_EQ(Json::Deserialize<User>(R"({"jumpPower":2})").jumpPower, 2.0f);
}

}  // namespace
}  // namespace rb
