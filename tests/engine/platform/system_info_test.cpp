#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/input/scripted_input.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using Variables = std::map<std::string, std::string>;

// Sets the locale variables for one test and puts the old ones back afterwards.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const Variables& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            auto it = values.find(name);
            if (it == values.end())
                unsetenv(name);
            else
                setenv(name, it->second.c_str(), 1);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

using SystemInfoTest = test::EngineTest;

TEST(LanguageCodeOfTest, TakesTheLanguagePartOfALocale) {
    const struct {
        const char* locale;
        const char* code;
    } table[] = {
        {"ru_RU.UTF-8", "ru"},
        {"en-GB", "en"},
        {"RU", "ru"},
        {"de_DE@euro", "de"},
        {"ru.KOI8-R", "ru"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"r", ""},
        {"russian", ""},
        {"1ru", ""},
    };
    for (const auto& row : table) EXPECT_EQ(LanguageCodeOf(row.locale), row.code) << '"' << row.locale << '"';
}

TEST_F(SystemInfoTest, FollowsTheLocaleOfTheSystem) {
    const struct {
        Variables environment;
        const char* language;
    } table[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "C"}, {"LANGUAGE", "ru_RU:en"}}, "ru"},  // the neutral locale names no language
        {{{"LANG", "C"}}, "en"},
        {{}, "en"},
    };
    for (const auto& row : table) {
        LocaleEnvironment environment(row.environment);
        EXPECT_EQ(SystemInfo::language(), row.language);
    }
}

TEST_F(SystemInfoTest, LanguageOverrideWinsUntilCleared) {
    LocaleEnvironment environment(Variables{{"LANG", "en_US.UTF-8"}});
    SystemInfo::SetLanguageOverride("ru");
    EXPECT_EQ(SystemInfo::language(), "ru");
    EXPECT_TRUE(SystemInfo::isRussian());
    SystemInfo::SetLanguageOverride("");
    EXPECT_EQ(SystemInfo::language(), "en");
    EXPECT_FALSE(SystemInfo::isRussian());

    LocaleEnvironment russian(Variables{{"LANG", "ru_RU.UTF-8"}});
    SystemInfo::SetLanguageOverride("en");
    EXPECT_EQ(SystemInfo::language(), "en");
}

TEST_F(SystemInfoTest, PhoneWhenATouchScreenIsThereOrWhenAsked) {
    EXPECT_FALSE(SystemInfo::isPhone());
    SystemInfo::SetTouchUiOverride(true);
    EXPECT_TRUE(SystemInfo::isPhone());
    SystemInfo::SetTouchUiOverride(false);
    ScriptedInput touchScreen;
    touchScreen.SetTouchSupported(true);
    EXPECT_TRUE(SystemInfo::isPhone());
}

TEST_F(SystemInfoTest, VersionIsTheBuilds) {
    EXPECT_EQ(SystemInfo::version(), RAGBRAWL_VERSION);
    EXPECT_FALSE(SystemInfo::version().empty());
}

}  // namespace
}  // namespace rb
