/*
 * Runs ApplyTunableChecks on JSON documents and looks at how it treats values that break a
 * NumberRule. A refused value is replaced by the fallback or, where there is none, its entry is
 * removed; the document is changed in place, each refusal logs a warning and the number of
 * refusals is returned. Paths are written with slashes, and a star matches the entries at that
 * level.
 */
#include "engine/json/tunable_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/captured_log.h"

namespace rb {
namespace {

using nlohmann::json;

TEST(TunableChecksTest, ARefusedValueTakesTheFallbackWithAWarningNamingFileAndField) {
    // The rule is strictly above 0, so 0 itself is refused. A string and a null are refused in the
    // same way as a number out of range.
    struct Case {
        json value;
        bool refused;
    } cases[] = {{0.3, false},   {-0.3, true},     {0, true},
                 {NAN, true},    {INFINITY, true}, {json::parse("1e39"), true} /* a float cannot hold it */,
                 {"fast", true}, {json(), true}};
    for (const Case& c : cases) {
        json document = {{"ragdoll", {{"moveDelay", c.value}}}};
        // A new log for each case, so the line count below belongs to this value only.
        test::CapturedLog log;
        const int refused = ApplyTunableChecks(document, "fighter/rig.json",
                                               {{"/ragdoll/moveDelay", NumberRule::Above(0), 0.3}});
        EXPECT_EQ(refused, c.refused ? 1 : 0) << c.value.dump();
        if (!c.refused) {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        EXPECT_FLOAT_EQ(document["ragdoll"]["moveDelay"].get<float>(), 0.3f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        const std::string& line = log.lines()[0].text;
        EXPECT_NE(line.find("fighter/rig.json: ragdoll.moveDelay is "), std::string::npos) << line;
        EXPECT_NE(line.find("must be > 0; used 0.3 instead"), std::string::npos) << line;
    }
}

TEST(TunableChecksTest, WithoutAFallbackTheEntryTheLastStarMatchedIsLeftOut) {
    json clip = json::parse(R"({"bones": {"Hip": {"rotation": [[0, 90], [0.5, 1e40], [1, 90]]}}})");
    // JSON text has no way to write NaN, so it is put in after parsing.
    clip["bones"]["Hip"]["rotation"][2][0] = NAN;
    test::CapturedLog log;
    // The empty braces mean no fallback. The last star matches the pairs in the rotation list, so
    // one bad number inside a pair removes the whole pair: [0.5, 1e40] and [NaN, 90] go and [0,
    // 90] stays.
    EXPECT_EQ(ApplyTunableChecks(clip, "clips.json", {{"/bones/*/rotation/*", NumberRule::Finite(), {}}}), 2);
    EXPECT_EQ(clip["bones"]["Hip"]["rotation"], json::parse("[[0, 90]]"));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].text.find("clips.json: bones.Hip.rotation[1][1] is 1e+40"), std::string::npos)
        << log.lines()[0].text;
    // The index is the one in the list as it was read: still 2, although entry 1 is left out as
    // well.
    EXPECT_NE(log.lines()[1].text.find("clips.json: bones.Hip.rotation[2][0] is nan"), std::string::npos)
        << log.lines()[1].text;
    EXPECT_NE(log.lines()[1].text.find("left that entry out"), std::string::npos);
}

TEST(TunableChecksTest, RulesAndPathsThatLeadNowhere) {
    EXPECT_TRUE(NumberRule::AtLeast(0).Accepts(0));
    EXPECT_FALSE(NumberRule::Above(0).Accepts(0));
    // Both ends of Between belong to the range.
    EXPECT_TRUE(NumberRule::Between(0, 1).Accepts(1));
    EXPECT_FALSE(NumberRule::Between(0, 1).Accepts(1.01));
    EXPECT_FALSE(NumberRule::Finite().Accepts(-INFINITY));
    EXPECT_EQ(NumberRule::Between(0, 1).Describe(), "between 0 and 1");
    json document = {{"crate", {{"mass", 6}}}};
    const json before = document;
    // The first path names an object that is missing, the second looks for entries inside the
    // number 6. Neither matches anything, so nothing is refused and no fallback is written in.
    EXPECT_EQ(ApplyTunableChecks(
                  document, "props.json",
                  {{"/bottle/mass", NumberRule::Above(0), 1}, {"/crate/mass/*", NumberRule::Above(0), 1}}),
              0);
    EXPECT_EQ(document, before) << "absent fields are the reader's business";
}

}  // namespace
}  // namespace rb
