#pragma once
// The persistent store of string preferences. Values are set in memory; only Save() writes them,
// all together in one durable transaction, so a crash leaves the last saved state on disk.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

// Why what is set cannot reach the disk, for the player to be told.
enum class SaveTrouble {
    None,      // saves reach the disk, or the store is kept in memory on purpose
    NoFolder,  // no data folder is known or it cannot be used
    ReadOnly,  // the disk or the file takes no writes
    DiskFull,
    InUse,     // another instance of the game holds the data folder
    Unusable,  // the store is damaged and cannot be set aside
};

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates kFileName in `folder` and reads every value. Never fails: a file that cannot be
    // used as a store (damaged, not a database, a `prefs` of another shape) is renamed aside
    // (".bad-<time>") and a new store is started in its place; a store the disk will not let us
    // write is read and then kept in memory; when the folder cannot hold a store at all, the store
    // lives in memory only. Each fallback writes one line and sets saveTrouble(), as does a disk
    // too full for a save.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& folder);
    // Reads the store of a folder another instance of the game holds, and keeps it in memory: that
    // instance saves there, this one must not (SaveTrouble::InUse).
    static std::unique_ptr<KeyValueStore> ReadInUse(const std::filesystem::path& folder);
    // A store that forgets everything when the process ends.
    static std::unique_ptr<KeyValueStore> InMemory();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // Reads see every value set so far, saved or not.
    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string value);
    void Remove(const std::string& key);
    // In key order.
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const;

    // Commits every value set since the last save in one transaction. False when nothing reached
    // the disk: a store in memory, or a write the disk refused (logged; the values stay pending and
    // go with the next save). A file that refuses the write for a reason of its own (a constraint or
    // a trigger on `prefs`, damage found late) is as unusable as a damaged one: it is renamed aside,
    // a new store is started in its place and every value, saved or not, is written to it.
    bool Save();

    bool IsPersistent() const { return db_ != nullptr; }
    // Why progress cannot be saved now; None for a store in memory by choice (InMemory()).
    SaveTrouble saveTrouble() const { return trouble_; }
    // The file behind the store; empty for a store in memory.
    const std::filesystem::path& FilePath() const { return path_; }

    // The process-wide store. In memory until start-up sets the opened one.
    static KeyValueStore& Shared();
    static void SetShared(std::unique_ptr<KeyValueStore> store);
    // Sets the process-wide store and hands back the one it replaces (null when none was set).
    static std::unique_ptr<KeyValueStore> ExchangeShared(std::unique_ptr<KeyValueStore> store);

private:
    KeyValueStore() = default;
    // Always returns the store; on failure `errorCode` is set and the connection is still open, so
    // that SQLite cannot remove companion files before they are moved aside.
    static std::unique_ptr<KeyValueStore> OpenFile(const std::filesystem::path& file, int& errorCode,
                                                   std::string& error);
    // Reads the file as it stands, for a disk that takes no writes; null when even that fails.
    static std::unique_ptr<KeyValueStore> ReadOnly(const std::filesystem::path& file, std::string& error);
    int ReadValues();
    // The SQLite result of committing what is pending; `error` says why when it is not SQLITE_OK.
    int CommitPending(std::string& error);
    // Sets the refusing file aside and commits every value to a new one; false (logged) when that
    // fails too, and the store then lives in memory.
    bool StartAfresh(const std::string& why);
    void Close();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::map<std::string, std::string> values_;
    std::set<std::string> pending_;  // keys set or removed since the last successful save
    SaveTrouble trouble_ = SaveTrouble::None;
};

}  // namespace rb
