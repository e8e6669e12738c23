#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace rb {
namespace {

TEST(UrlOpenerTest, OnlyPlainWebAddressesPass) {
    const struct {
        const char* url;
        bool web;
    } table[] = {
        {"https://example.com", true},
        {"http://example.com/store/apps/details?id=com.a.b", true},
        {"HTTPS://Example.COM:8443/path#top", true},
        {"https://sub-domain.example.org?x=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.a.b", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user:secret@example.com/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"https://-flag.example.com", false},
        {"https://example.com:port/", false},
        {"ftp://example.com", false},
        {"", false},
    };
    for (const auto& row : table) EXPECT_EQ(IsWebUrl(row.url), row.web) << row.url;
    EXPECT_FALSE(IsWebUrl("https://example.com/" + std::string(3000, 'a'))) << "overlong";
}

TEST(UrlOpenerTest, HandsOnWebAddressesAndRefusesTheRestWithALogLine) {
    std::vector<std::string> opened, lines;
    UrlOpener::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(UrlOpener::Open("https://example.com/app"));
    EXPECT_FALSE(UrlOpener::Open("file:///home"));
    Log::SetSink({});
    UrlOpener::SetLauncher({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/app"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("file:///home"), std::string::npos);
}

}  // namespace
}  // namespace rb
