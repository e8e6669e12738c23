// A hand-edited value or name of megabytes is named in the log by its start, never echoed whole.
#include "game/settings/settings.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"

namespace rb {
namespace {

TEST(SettingsTest, AHugeNameOrValueIsQuotedByItsStartOnly) {
    const std::string huge(8 * 1024 * 1024, 'k');
    const std::string texts[] = {
        "{\"keys\": {\"" + huge + "\": \"A\"}}",
        "{\"" + huge + "\": 1}",
        "{\"mute\": \"" + huge + "\"}",
        "{\"keys\": {\"jump\": \"" + huge + "\"}}",
    };
    for (const std::string& text : texts) {
        test::CapturedLog log;
        Settings settings;
        ASSERT_TRUE(ParseSettings(text, settings));
        EXPECT_EQ(settings, Settings{});
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0].text;
        EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
        EXPECT_NE(line.find("kkkk... (83886"), std::string::npos) << line.substr(0, 200);
    }
}

}  // namespace
}  // namespace rb
