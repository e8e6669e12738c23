/*
 * Checks how the language table is read from JSON and how Language looks texts up in it.
 * ReadLanguageTable turns a document into rows and throws on a malformed one, while
 * LoadLanguageTable reads a file and logs an error if it is missing. The table is shared by the
 * whole test binary, so a test that swaps it has to put it back.
 */
#include "content/assets/language_table_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/level/language.h"
#include "support/captured_log.h"

namespace rb {
namespace {

// Every test of this binary sees the shipped table, as every run of the game does.
class ShippedLanguageTable : public ::testing::Environment {
public:
    void SetUp() override { Language::SetTable(LoadLanguageTable()); }
};
// The initializer registers the environment before main runs, which is early enough for its SetUp
// to precede every test. GoogleTest takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kShippedTable =
    ::testing::AddGlobalTestEnvironment(new ShippedLanguageTable);

TEST(LanguageTableDataTest, RowsArePairsOfTextsInOrder) {
    const auto rows =
        ReadLanguageTable(nlohmann::json::parse(R"({"rows": [["Menu", "Меню"], ["Leave", "Выйти"]]})"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].english, "Leave");
    EXPECT_EQ(rows[1].russian, "Выйти");
}

TEST(LanguageTableDataTest, AMalformedRowIsRefusedByItsNumber) {
    // In turn: too few texts, a number in place of a text, an object instead of a pair, and too
    // many texts.
    for (const char* row : {R"(["Menu"])", R"(["Menu", 3])", R"({"Menu": "Меню"})", R"(["a", "b", "c"])"}) {
        const auto document =
            nlohmann::json::parse(std::string(R"({"rows": [["Leave", "Выйти"], )") + row + "]}");
        try {
            ReadLanguageTable(document);
            ADD_FAILURE() << row << " was read";
        } catch (const std::runtime_error& e) {
            // Rows are counted from 1: the valid "Leave" pair is row 1, so the bad one is row 2.
            EXPECT_NE(std::string(e.what()).find("row 2"), std::string::npos) << e.what();
        }
    }
}

TEST(LanguageTableDataTest, AMissingFileSaysSoOnceAndGivesNoRows) {
    test::CapturedLog log;
    EXPECT_TRUE(LoadLanguageTable("interface/no_such_table.json").empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("interface/no_such_table.json"), std::string::npos) << log.Errors()[0];
}

TEST(LanguageTableDataTest, WithoutATableTextsStayAsAuthored) {
    // Kept so that the tests that run later in this process find the shipped table again.
    const auto shipped = Language::Table();
    Language::SetTable({});
    EXPECT_EQ(Language::Russian("Menu"), nullptr);
    Language::SetTable(shipped);
    ASSERT_NE(Language::Russian("Menu"), nullptr);
    EXPECT_EQ(*Language::Russian("Menu"), "Меню");
}

}  // namespace
}  // namespace rb
