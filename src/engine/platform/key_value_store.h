#pragma once
// The persistent store of string preferences. Values are set in memory; only Save() writes them,
// all together in one durable transaction, so a crash leaves the last saved state on disk.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates kFileName in `folder` and reads every value. Never fails: a file that is not
    // a readable store is renamed aside (".bad-<time>") and a new store is started in its place;
    // when the folder cannot hold a store at all, the store lives in memory only. Either fallback
    // writes one error line.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& folder);
    // A store that forgets everything when the process ends.
    static std::unique_ptr<KeyValueStore> InMemory();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // Reads see every value set so far, saved or not.
    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);

    // Commits every value set since the last save in one transaction. False when nothing reached
    // the disk: a store in memory, or a write the disk refused (logged; the values stay pending and
    // go with the next save).
    bool Save();

    bool IsPersistent() const { return db_ != nullptr; }
    // The file behind the store; empty for a store in memory.
    const std::filesystem::path& FilePath() const { return path_; }

    // The process-wide store. In memory until start-up sets the opened one.
    static KeyValueStore& Shared();
    static void SetShared(std::unique_ptr<KeyValueStore> store);

private:
    KeyValueStore() = default;
    // Always returns the store; on failure `errorCode` is set and the connection is still open, so
    // that SQLite cannot remove companion files before they are moved aside.
    static std::unique_ptr<KeyValueStore> OpenFile(const std::filesystem::path& file, int& errorCode,
                                                   std::string& error);
    bool CommitPending(std::string& error);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::map<std::string, std::string> values_;
    std::set<std::string> pending_;  // keys set since the last successful save
};

}  // namespace rb
