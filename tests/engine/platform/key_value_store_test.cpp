/*
 * Runs the store against real SQLite files in temporary folders and looks at both what it returns
 * and what it leaves on disk. Values live in memory once set and reach the file only through Save,
 * so tests close a store and open the folder again to see what was kept. A file that cannot serve
 * is moved to a "prefs.sqlite3.bad-" name and a new store takes its place, either on opening or at
 * the first refused write. Where no file can be written, the store goes on in memory and reports
 * it through saveTrouble.
 */
#include "engine/platform/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "support/captured_log.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so SQLite finds the finished file. An
// existing file is replaced as a whole, which the tests that damage a store rely on.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison and not as an error here.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Files in `folder` whose names start with `prefix`, other than `prefix` itself.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Folders match as well as files. The prefix itself is left out, so the result holds only
        // names that go on after it.
        if (name != prefix && name.rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting puts a name before the same name with something
    // added, so the database moved aside comes before its "-wal" journal, and callers can take the
    // first entry as the database.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(KeyValueStoreTest, ReadsSeeUnsavedValuesAndOnlySavedOnesSurviveAReopen) {
    test::TempFolder folder;
    {
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->FilePath(), folder.path() / "prefs.sqlite3");
        EXPECT_FALSE(store->HasKey("Data"));
        EXPECT_EQ(store->GetString("Data", "none"), "none");
        store->SetString("Data", "first");
        EXPECT_EQ(store->GetString("Data"), "first");
        EXPECT_TRUE(store->Save());
        // Both changes after the Save are left unsaved when the block ends: closing a store does
        // not write them, so the reopened one has "first" and no "other".
        store->SetString("Data", "second");
        store->SetString("other", "never saved");
        EXPECT_EQ(store->GetString("Data"), "second");
    }
    auto reopened = KeyValueStore::Open(folder.path());
    EXPECT_EQ(reopened->GetString("Data"), "first");
    EXPECT_FALSE(reopened->HasKey("other"));
}

TEST(KeyValueStoreTest, KeysAndValuesAreStoredAsGivenWhateverTheyHold) {
    test::TempFolder folder;
    // The quotes and SQL text would break a statement put together from strings. The zero byte
    // needs its explicit length, and would cut the value to "a" if it were stored as a C string.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Data", "{\"Wave\":1,\"items\":[]}"}, {"'); DROP TABLE prefs; --", "value with ' and \" quotes"},
        {"ключ", "значение, Ударил"},          {"empty", ""},
        {"nul", std::string("a\0b", 3)},
    };
    {
        auto store = KeyValueStore::Open(folder.path());
        for (const auto& [key, value] : entries) store->SetString(key, value);
        ASSERT_TRUE(store->Save());
    }
    auto reopened = KeyValueStore::Open(folder.path());
    for (const auto& [key, value] : entries) {
        // GetString gives an empty string for the empty value and may give the same for a key that
        // is not there, so HasKey tells the two apart.
        EXPECT_TRUE(reopened->HasKey(key)) << key;
        EXPECT_EQ(reopened->GetString(key), value) << key;
    }
}

TEST(KeyValueStoreTest, AFileThatIsNotAStoreIsKeptAsideAndANewStoreStarts) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite3";
    const std::string garbage = "this is not a database, just the player's old notes\n";
    WriteFile(file, garbage);
    // SQLite finds a journal by the database's name. One left behind would sit beside the new
    // store's file, so it has to move away with the old one.
    WriteFile(fs::path(file.string() + "-wal"), "stale journal");
    test::CapturedLog log;

    auto store = KeyValueStore::Open(folder.path());

    // The player's file has been renamed, so this must be logged, once, and by name.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("prefs.sqlite3"), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Data"));
    const auto aside = FilesStartingWith(folder.path(), "prefs.sqlite3.bad-");
    ASSERT_EQ(aside.size(), 2u);  // the file and its journal, moved together
    // Moved, not rewritten: the old contents stay available byte for byte under the new name.
    EXPECT_EQ(ReadFile(aside[0]), garbage);
    EXPECT_EQ(aside[1], fs::path(aside[0].string() + "-wal"));
    EXPECT_EQ(ReadFile(aside[1]), "stale journal");
    store->SetString("Data", "new");
    EXPECT_TRUE(store->Save());
}

TEST(KeyValueStoreTest, ADamagedStoreIsKeptAsideAndANewStoreStarts) {
    test::TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite3";
    {
        auto store = KeyValueStore::Open(folder.path());
        store->SetString("Data", std::string(3000, 'x'));
        ASSERT_TRUE(store->Save());
    }
    std::string bytes = ReadFile(file);
    // The first page holds the file header and the schema. Leaving it whole means the file still
    // looks like a proper database, and the damage shows only once the table itself is read.
    constexpr size_t kPageSize = 4096;  // the table's root is the second page
    ASSERT_GE(bytes.size(), 2 * kPageSize);
    // Overwrites bytes 4096 to 8191, the second page, and nothing else.
    std::fill(bytes.begin() + kPageSize, bytes.begin() + 2 * kPageSize, '\xA5');
    WriteFile(file, bytes);
    test::CapturedLog log;

    auto store = KeyValueStore::Open(folder.path());

    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Data"));
    const auto aside = FilesStartingWith(folder.path(), "prefs.sqlite3.bad-");
    ASSERT_FALSE(aside.empty());  // the file first, then its journal if it had one
    EXPECT_EQ(ReadFile(aside[0]), bytes);
}

// Runs `sql` on a database file of our own making.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it; the caller would go on
    // without a usable database and fail at its own checks.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(KeyValueStoreTest, EveryDatabaseThatCannotServeAsTheStoreIsKeptAside) {
    struct Case {
        const char* name;
        const char* sql;
        bool newerFormat = false;  // SQLite answers "unsupported file format"
    };
    // All of these are valid databases that have something called prefs, so neither opening the
    // file nor finding the name is enough; the shape has to be checked. The extra column, for one,
    // is NOT NULL without a default, so inserting just a key and a value would fail.
    const Case cases[] = {
        {"other columns", "CREATE TABLE prefs (name TEXT, value TEXT); INSERT INTO prefs VALUES ('a', 'b');"},
        {"a key column only", "CREATE TABLE prefs (key TEXT PRIMARY KEY);"},
        {"an extra column", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT, extra TEXT NOT NULL);"},
        {"no primary key", "CREATE TABLE prefs (key TEXT, value TEXT);"},
        {"a view", "CREATE TABLE t (key TEXT, value TEXT); CREATE VIEW prefs AS SELECT key, value FROM t;"},
        {"a newer file format", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "prefs.sqlite3";
        MakeDatabase(file, c.sql);
        std::string bytes = ReadFile(file);
        if (c.newerFormat) {
            // The number is stored in bytes 44 to 47 with the highest byte first, so changing the
            // last byte is enough to make it 9. SQLite knows formats 1 to 4 and refuses the file.
            constexpr size_t kSchemaFormat = 47;  // last byte of the header's schema format number
            bytes[kSchemaFormat] = 9;
            WriteFile(file, bytes);
        }
        test::CapturedLog log;

        auto store = KeyValueStore::Open(folder.path());

        // Counting the lines as well as the errors shows that nothing else, such as a warning for
        // the same file, was logged beside the one error.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.Errors().size(), 1u);
        ASSERT_TRUE(store->IsPersistent());
        const auto aside = FilesStartingWith(folder.path(), "prefs.sqlite3.bad-");
        ASSERT_FALSE(aside.empty());  // with the journal the opening attempt left
        // For the newer format this compares with the patched bytes, since they were changed in
        // the same string that was written out.
        EXPECT_EQ(ReadFile(aside[0]), bytes);
        store->SetString("Data", "new");
        EXPECT_TRUE(store->Save());
        // The first store is still open here, so this also shows that a saved value can be read by
        // a second one on the same folder.
        EXPECT_EQ(KeyValueStore::Open(folder.path())->GetString("Data"), "new");
    }
}

// Such a file opens and reads, and only its first write fails; it used to fail every save for ever.
TEST(KeyValueStoreTest, AStoreThatRefusesWritesIsKeptAsideAndEveryValueGoesToANewOne) {
    struct Case {
        const char* name;
        const char* sql;
    };
    // Both tables have the right columns, so opening finds nothing wrong. The check allows values
    // under 9 characters: "kept" has 4 and fits, while the 21 of "the profile in memory" are
    // refused. The trigger stops any insert.
    const Case cases[] = {
        {"a check constraint",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL CHECK (length(value) < 9)) "
         "WITHOUT ROWID; INSERT INTO prefs VALUES ('old', 'kept');"},
        {"a trigger that aborts writes",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('old', 'kept');"
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no writes'); END;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "prefs.sqlite3";
        MakeDatabase(file, c.sql);
        auto store = KeyValueStore::Open(folder.path());
        // Reading the old value first proves that the file was accepted, so the move below is
        // caused by the write and not by the opening.
        ASSERT_EQ(store->GetString("old"), "kept");
        store->SetString("Data", "the profile in memory");
        // Captured only from here on, so the count below covers what Save logs and not what
        // opening the store did.
        test::CapturedLog log;

        // Save reports success although the old file refused the write, because the values did
        // reach a file: the new one.
        EXPECT_TRUE(store->Save());

        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("kept it as"), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(store->saveTrouble(), SaveTrouble::None);
        EXPECT_EQ(FilesStartingWith(folder.path(), "prefs.sqlite3.bad-").size(), 1u);
        store->SetString("Data.more", "later");
        EXPECT_TRUE(store->Save()) << "the new store takes the saves after it";
        // Closes the store first, so the values below are read from the file and not from this
        // store's memory.
        store.reset();
        auto reopened = KeyValueStore::Open(folder.path());
        EXPECT_EQ(reopened->GetString("Data"), "the profile in memory");
        EXPECT_EQ(reopened->GetString("old"), "kept") << "values read from the old store go with it";
        EXPECT_EQ(reopened->GetString("Data.more"), "later");
    }
}

TEST(KeyValueStoreTest, RemovedKeysAreGoneAfterASaveAndKeysListByPrefix) {
    test::TempFolder folder;
    {
        auto store = KeyValueStore::Open(folder.path());
        // "Datb" is the first string after everything that starts with "Data". A search that ends
        // at that bound must leave it out, and the list after the reopen would show it otherwise.
        for (const char* key : {"Data", "Data.a", "Data.b", "Datb", "other"}) store->SetString(key, key);
        ASSERT_TRUE(store->Save());
        store->Remove("Data.a");
        // Removing a key that does not exist does nothing and must not make the Save below fail.
        store->Remove("never there");
        // The removed key is already missing from the list before the Save, and "Data" lacks the
        // dot, so only one key is left.
        EXPECT_EQ(store->KeysStartingWith("Data."), std::vector<std::string>{"Data.b"});
        ASSERT_TRUE(store->Save());
    }
    auto reopened = KeyValueStore::Open(folder.path());
    EXPECT_FALSE(reopened->HasKey("Data.a"));
    EXPECT_EQ(reopened->KeysStartingWith("Data"), (std::vector<std::string>{"Data", "Data.b"}));
}

// A disk that takes no writes, as far as the store can tell: a write-protected file in a
// write-protected folder, opened by a user other than root (whom permissions do not stop).
TEST(KeyValueStoreTest, AStoreThatCannotBeWrittenIsStillRead) {
    test::TempFolder root;
    const fs::path folder = root.path() / "data";
    {
        auto store = KeyValueStore::Open(folder);
        store->SetString("Data", "saved progress");
        ASSERT_TRUE(store->Save());
    }
    // Search permission for group and others lets the unprivileged user of the child process pass
    // through this folder to the data folder inside it.
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(folder / "prefs.sqlite3",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder SQLite cannot create a journal beside the database
    // either, so protecting the file alone would not cover the whole case.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // In this style the child process starts the test program again and runs this test from its
    // beginning, so the setup above is carried out in the child too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The checks need a process of their own because giving up root cannot be undone in this one.
    // The exit code names the step that failed: 10 for changing the user, 11 for reading the saved
    // value, 12 for the single warning, 13 for playing on in memory. The last one also requires
    // that the failed Save logs nothing more, so repeated saves do not fill the log.
    EXPECT_EXIT(
        {
            constexpr uid_t kNobody = 65534;
            if (geteuid() == 0 && setresuid(kNobody, kNobody, kNobody) != 0) std::_Exit(10);
            test::CapturedLog log;
            auto store = KeyValueStore::Open(folder);
            const bool read = store->GetString("Data") == "saved progress";
            const bool warned = log.lines().size() == 1 && log.lines()[0].level == LogLevel::Warning &&
                                log.lines()[0].text.find("cannot be saved") != std::string::npos &&
                                store->saveTrouble() == SaveTrouble::ReadOnly;
            store->SetString("Data", "played in memory");
            const bool playsInMemory = !store->IsPersistent() && !store->Save() &&
                                       store->GetString("Data") == "played in memory" &&
                                       log.lines().size() == 1;
            std::_Exit(!read ? 11 : !warned ? 12 : !playsInMemory ? 13 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // Write permission comes back first, so that the store can be opened normally and the
    // temporary folder can be deleted at the end.
    fs::permissions(folder, fs::perms::owner_all);
    auto unchanged = KeyValueStore::Open(folder);
    EXPECT_EQ(unchanged->GetString("Data"), "saved progress");
    // A store that is merely write-protected is not a broken one: it must stay under its own name
    // with its old value.
    EXPECT_TRUE(FilesStartingWith(folder, "prefs.sqlite3.bad-").empty());
}

TEST(KeyValueStoreTest, AFolderThatCannotHoldAStoreGivesAStoreInMemory) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and get the
        // folder as their argument.
        fs::path (*prepare)(const fs::path& root);  // returns the data folder to open
    };
    const Case cases[] = {
        {"the folder is a file",
         [](const fs::path& root) {
             WriteFile(root / "file", "x");
             return root / "file";
         }},
        {"a folder stands where the store file goes",
         [](const fs::path& root) {
             // The folder inside keeps this one from being empty, so it could not be cleared out
             // of the way by a simple remove.
             fs::create_directories(root / "prefs.sqlite3" / "inside");
             return root;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder root;
        const fs::path dataFolder = c.prepare(root.path());
        test::CapturedLog log;

        auto store = KeyValueStore::Open(dataFolder);

        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_NE(store->saveTrouble(), SaveTrouble::None) << "the player is told";
        store->SetString("Data", "kept for this run");
        EXPECT_EQ(store->GetString("Data"), "kept for this run");
        EXPECT_FALSE(store->Save());
        // What stands in the way is left alone. Since folders match this search too, a renamed one
        // would be found here.
        EXPECT_TRUE(FilesStartingWith(root.path(), "prefs.sqlite3.bad-").empty());
    }
}

TEST(KeyValueStoreTest, TheSharedStoreIsInMemoryUntilOneIsSet) {
    // The shared store belongs to the whole process, so one set earlier must be dropped before the
    // default can be seen.
    KeyValueStore::SetShared(nullptr);
    EXPECT_FALSE(KeyValueStore::Shared().IsPersistent());
    KeyValueStore::Shared().SetString("k", "v");
    EXPECT_EQ(KeyValueStore::Shared().GetString("k"), "v");

    test::TempFolder folder;
    KeyValueStore::SetShared(KeyValueStore::Open(folder.path()));
    EXPECT_TRUE(KeyValueStore::Shared().IsPersistent());
    // Setting a store replaces the one in memory, and values held there are not carried over.
    EXPECT_FALSE(KeyValueStore::Shared().HasKey("k"));
    // The shared store would outlive this test, so it is released while its folder still exists;
    // the folder goes when the test returns.
    KeyValueStore::SetShared(nullptr);
}

}  // namespace
}  // namespace rb
