// Settings come back as saved; a damaged or odd file never costs the player a start or a file.
#include "game/settings/settings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/platform/bounded_file.h"
#include "engine/platform/file_document.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// Makes the parent folders and writes the bytes unconverted. The unnamed stream closes at the end
// of its statement, so the file is complete when a test loads it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A document that gives no text reads as an empty string, which makes the callers' searches fail
// with a message instead of crashing.
std::string TextOf(TextDocument& document) {
    std::string refusal;
    return document.Read(refusal).value_or("");
}

// The order is unspecified, so callers use files[0] only after checking that there is exactly one
// file.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

TEST(SettingsStoreTest, EverySettingReadsBackEqualAfterASave) {
    test::TempFolder folder;
    FileDocument document(folder.path() / "config" / "settings.json", FileLimits::kSettings);
    Settings saved;
    saved.masterVolume = 0.3f;
    saved.effectsVolume = 0.123457f;
    saved.voiceVolume = 0;
    saved.mute = true;
    saved.fullscreen = true;
    saved.windowWidth = 1920;
    saved.windowHeight = 1080;
    saved.vsync = false;
    saved.language = LanguageChoice::Russian;
    saved.onScreenSticks = SticksChoice::Off;
    saved.keys[static_cast<size_t>(GameAction::WalkRight)] = KeyCode::RightArrow;
    // None is a binding of its own and must come back as None, not as the default key.
    saved.keys[static_cast<size_t>(GameAction::Take)] = KeyCode::None;
    saved.adverts = false;
    ASSERT_TRUE(SettingsStore::Save(document, saved));
    EXPECT_EQ(SettingsStore::Load(document), saved);
    // The float must be written in its short form: 0.3f widened to double would print as
    // 0.3000000119 and so on.
    EXPECT_NE(TextOf(document).find("\"master_volume\": 0.3,"), std::string::npos) << TextOf(document);
}

TEST(SettingsStoreTest, NoFileGivesTheDefaultsAndWritesThemForThePlayer) {
    test::TempFolder folder;
    FileDocument document(folder.path() / "config" / "settings.json", FileLimits::kSettings);
    // Loading a missing file also writes one, which the checks below read; a damaged file, in the
    // next test, is not replaced this way.
    EXPECT_EQ(SettingsStore::Load(document), Settings{});
    ASSERT_TRUE(document.Exists());
    EXPECT_NE(TextOf(document).find("\"walk_right\": \"D\""), std::string::npos) << TextOf(document);
}

TEST(SettingsStoreTest, ADamagedFileKeepsTheDefaultsAndIsKeptAside) {
    // Four kinds of damage: an object cut short, bytes that are not JSON, valid JSON that is no
    // object, and an empty file.
    for (const std::string damaged : {"{\"master_volume\": 0.3, ", "\x01\x02 not json", "[1, 2]", ""}) {
        test::TempFolder folder;
        const auto path = folder.path() / "settings.json";
        WriteText(path, damaged);
        FileDocument document(path, FileLimits::kSettings);
        test::CapturedLog log;
        EXPECT_EQ(SettingsStore::Load(document), Settings{}) << damaged;
        EXPECT_EQ(log.Errors().size(), 1u) << damaged;
        const auto files = FilesIn(folder.path());
        // A single file means the original was renamed and no fresh defaults were written beside
        // it.
        ASSERT_EQ(files.size(), 1u) << damaged;
        EXPECT_NE(files[0].filename().string().find("settings.json.bad-"), std::string::npos);
        std::ifstream in(files[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    }
}

TEST(SettingsStoreTest, BadOrUnknownValuesKeepTheirDefaultsWithALineEachAndTheRestIsRead) {
    test::TempFolder folder;
    const auto path = folder.path() / "settings.json";
    // The bad values fail in different ways: 1.5 is out of range, "loud" and 7 have the wrong
    // type, 1 is no boolean, width 100 is refused where height 900 is taken, "de" and "NoSuchKey"
    // name no known choice, and colour and fly are no settings. Good values stand between them to
    // show that reading goes on after a bad one.
    const std::string text = R"({
        "master_volume": 1.5, "effects_volume": "loud", "voice_volume": 0.5,
        "mute": 1, "window_width": 100, "window_height": 900, "vsync": false,
        "language": "de", "on_screen_sticks": "on", "colour": "red",
        "keys": {"walk_left": "LeftArrow", "jump": "NoSuchKey", "fly": "X", "punch": 7}
    })";
    WriteText(path, text);
    FileDocument document(path, FileLimits::kSettings);
    test::CapturedLog log;
    const Settings read = SettingsStore::Load(document);

    Settings expected;
    expected.voiceVolume = 0.5f;
    expected.windowHeight = 900;
    expected.vsync = false;
    expected.onScreenSticks = SticksChoice::On;
    expected.keys[static_cast<size_t>(GameAction::WalkLeft)] = KeyCode::LeftArrow;
    EXPECT_EQ(read, expected);
    // master, effects, mute, width, language, colour, jump, fly, punch.
    EXPECT_EQ(log.lines().size(), 9u);
    // The file stays as the player left it.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

// Whatever stands where the settings should be costs neither the start nor what was there: it goes
// aside unread (or unused) with one line naming it and why, and the next save writes a fresh file.
TEST(SettingsStoreTest, WhatIsNoSettingsFileIsKeptAsideWithOneLineAndTheNextSaveWritesAFreshOne) {
    namespace fs = std::filesystem;
    // Balanced brackets, so the text is deep rather than cut short. Its 200,000 bytes stay below
    // the 256 KB limit, so the refusal comes from the contents and not from the size.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // make builds the odd thing at the settings path, says is the reason the log line must give,
    // and kept is the file type expected after the move. A FIFO without a writer blocks a plain
    // open for reading, so a load that opened it that way would hang the test.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
        fs::file_type kept;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder",
         fs::file_type::directory},
        {"a FIFO", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }, "is a FIFO", fs::file_type::fifo},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a device",
         fs::file_type::symlink},
        {"too large",
         [](const fs::path& p) { WriteText(p, "{\"x\": \"" + std::string(300 * 1024, 'x') + "\"}"); },
         "is larger than 256 KB", fs::file_type::regular},
        {"deep in mute", [&](const fs::path& p) { WriteText(p, "{\"mute\": " + deep + "}"); }, "is damaged",
         fs::file_type::regular},
        {"deep in keys", [&](const fs::path& p) { WriteText(p, "{\"keys\": {\"jump\": " + deep + "}}"); },
         "is damaged", fs::file_type::regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const auto path = folder.path() / "settings.json";
        c.make(path);
        FileDocument document(path, FileLimits::kSettings);
        {
            test::CapturedLog log;
            EXPECT_EQ(SettingsStore::Load(document), Settings{});
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
            EXPECT_NE(log.lines()[0].text.find(path.string() + " " + c.says), std::string::npos)
                << log.lines()[0].text;
        }
        auto files = FilesIn(folder.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_NE(files[0].filename().string().find("settings.json.bad-"), std::string::npos);
        // symlink_status looks at the link itself; status would follow it to /dev/zero and report
        // a character device.
        EXPECT_EQ(fs::symlink_status(files[0]).type(), c.kept);

        ASSERT_TRUE(SettingsStore::Save(document, Settings{}));
        EXPECT_EQ(FilesIn(folder.path()).size(), 2u);
        // files was listed before the save, so files[0] is still the path set aside, and the save
        // must leave it alone.
        EXPECT_EQ(fs::symlink_status(files[0]).type(), c.kept);
        EXPECT_EQ(SettingsStore::Load(document), Settings{});
    }
}

}  // namespace
}  // namespace rb
