/*
 * Mirrors a table of string preferences in a map: reads and changes touch only the map, changed
 * keys gather in a pending set, and a save commits them in one SQLite transaction. A null
 * connection marks a store that lives in memory, and a save there returns false at once. Opening
 * sorts errors into two kinds. When the surroundings of the file are at fault, its values are read
 * if possible and kept in memory; when the file itself is, it is renamed aside and a new one is
 * made. A save that fails sorts its error the same way.
 */
#include "engine/platform/key_value_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/aside_name.h"
#include "engine/platform/browser_page.h"

namespace rb {

namespace {

// WAL measured 3-4x faster per durable save than a rollback journal on this kind of disk, and
// synchronous FULL makes every commit reach the disk before Save() returns.
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";
// How long SQLite keeps retrying a lock held by another connection before it reports SQLITE_BUSY.
// That code counts as an environment error, so a locked file is not renamed aside.
constexpr int kBusyTimeoutMs = 500;
// Below this a save of the profile, its good copies and the journal may not fit.
constexpr std::uintmax_t kLeastFreeBytes = 256 * 1024;
// Journals SQLite keeps next to the database hold data of it and move with it. The shared-memory
// index ("-shm") is rebuilt from them and stays for SQLite to clean up.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-journal"};

// The disk or the folder around the file is at fault (or another process holds it), as opposed to
// the file itself: such a file may still be read.
bool IsEnvironmentError(int code) {
    // Extended result codes keep the primary code in their low byte: SQLITE_IOERR_WRITE is 778,
    // and 778 & 0xff is 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
            return true;
        // Codes such as SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_CONSTRAINT and SQLITE_FORMAT end
        // here, and the callers then rename the file aside. Moving a code between the two groups
        // therefore decides whether the player's file is replaced.
        default:
            return false;
    }
}

bool DiskFull(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto space = std::filesystem::space(folder, ec);
    // When the free space cannot be asked for, the disk counts as not full. With 200 KiB
    // available, 204800 is below 262144 and the disk counts as full.
    return !ec && !BrowserPage::exists() && space.available < kLeastFreeBytes;
}

// A full disk shows itself as SQLITE_FULL only on some writes; on others (the journal's index) as
// an I/O error, so the free space decides.
SaveTrouble TroubleOf(int code, const std::filesystem::path& folder) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return SaveTrouble::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveTrouble::InUse;
        default:
            // An I/O error with 100 KiB free is reported as DiskFull, the same error with plenty
            // of space as ReadOnly.
            return DiskFull(folder) ? SaveTrouble::DiskFull : SaveTrouble::ReadOnly;
    }
}

// Serves errors from creating the data folder, which come from the file system and carry no SQLite
// code. Whatever is neither a refused write nor a full disk, such as a path that runs through a
// plain file, becomes NoFolder.
SaveTrouble TroubleOf(const std::error_code& ec) {
    if (ec == std::errc::read_only_file_system || ec == std::errc::permission_denied)
        return SaveTrouble::ReadOnly;
    if (ec == std::errc::no_space_on_device) return SaveTrouble::DiskFull;
    return SaveTrouble::NoFolder;
}

std::string ErrorText(sqlite3* db, int code) {
    // The connection describes its latest failure, so this has to run before another call on `db`
    // replaces the message. Without a connection only the general text for the code is available.
    return fmt::format("{0} ({1})", db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code);
}

// Renames the file and its companions so that SQLite could still open them together.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::error_code& ec) {
    aside = AsideName(file);
    std::filesystem::rename(file, aside, ec);
    if (ec) return false;
    // SQLite finds a journal by the database's name plus a suffix, so each companion takes the
    // aside name with its own suffix. One that does not exist is skipped.
    for (const char* suffix : kCompanionSuffixes) {
        const auto companion = WithSuffix(file, suffix);
        if (!std::filesystem::exists(companion)) continue;
        // A journal left behind would be replayed into the new store.
        std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) return false;
    }
    return true;
}

// Runs the light structural check; a damaged file fails it before any value is trusted.
int QuickCheck(sqlite3* db, std::string& error) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage,
    // and the first is enough to reject the file.
    if (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        rc = verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        // The text belongs to the statement, so it is copied into `error` before the statement is
        // finalized.
        if (rc != SQLITE_OK) error = fmt::format("integrity check: {0}", verdict ? verdict : "no answer");
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    } else {
        error = ErrorText(db, rc);
    }
    sqlite3_finalize(check);
    return rc;
}

// A store made elsewhere may hold a `prefs` of another shape (other columns, a view) that
// CREATE TABLE IF NOT EXISTS would leave alone. No `prefs` at all is a store still to be set up.
int CheckShape(sqlite3* db, std::string& error) {
    sqlite3_stmt* shape = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT (SELECT type FROM sqlite_schema WHERE name = 'prefs'), "
                                "(SELECT group_concat(name || ':' || type || ':' || pk, ',') "
                                "FROM pragma_table_info('prefs'))",
                                -1, &shape, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(shape)) == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(shape, 0));
        const auto* columns = reinterpret_cast<const char*>(sqlite3_column_text(shape, 1));
        // Columns are joined as name:type:position in the primary key, where 0 means not part of
        // it. The table made by kSetUp gives "key:TEXT:1,value:TEXT:0"; a BLOB value column would
        // give "value:BLOB:0" and be refused. SQLITE_FORMAT is no environment error, so Open()
        // then moves the file aside.
        const bool usable = !type || (std::string_view(type) == "table" && columns &&
                                      std::string_view(columns) == "key:TEXT:1,value:TEXT:0");
        rc = usable ? SQLITE_OK : SQLITE_FORMAT;
        // `type` cannot be null here, because a null type already counted as usable.
        if (!usable)
            error =
                fmt::format("prefs is a {0} of another shape ({1})", type, columns ? columns : "no columns");
    } else {
        error = ErrorText(db, rc);
    }
    sqlite3_finalize(shape);
    return rc;
}

// A URI that names `file` whatever characters its path holds.
std::string ImmutableUri(const std::filesystem::path& file) {
    // Characters such as '?', '#' and '%' have a meaning in a URI, so every byte outside the plain
    // set is written as % and two hex digits: "/a b" becomes "file:/a%20b?immutable=1". The bytes
    // are taken as unsigned because std::isalnum is undefined for negative values.
    std::string uri = "file:";
    for (const unsigned char c : file.native()) {
        if (std::isalnum(c) || std::strchr("/-._~", c))
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{0:02X}", c);
    }
    return uri + "?immutable=1";
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

KeyValueStore::~KeyValueStore() {
    Close();
}

void KeyValueStore::Close() {
    // Statements go before their connection, since sqlite3_close refuses to close one that still
    // has any. All three calls accept null, and the pointers are cleared afterwards, so closing a
    // store twice or closing one in memory does nothing.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
    upsert_ = remove_ = nullptr;
    db_ = nullptr;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::filesystem::path& file, int& errorCode,
                                                       std::string& error) {
    auto store = InMemory();
    // Hands the store back with whatever connection it has. A reason already given by one of the
    // checks is kept; otherwise the connection's message is used, so callers pass `error` in
    // empty.
    const auto fail = [&](int code) {
        errorCode = code;
        if (error.empty()) error = ErrorText(store->db_, code);
        return std::move(store);
    };
    // SQLite usually hands out a connection even when opening fails. It is held by the store,
    // whose destructor closes it.
    int rc = sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // From here on codes may carry extra detail above the low byte, which is why the functions
    // that sort them mask it off.
    sqlite3_extended_result_codes(store->db_, 1);
    sqlite3_busy_timeout(store->db_, kBusyTimeoutMs);
    // SQLite silently falls back to read-only for a write-protected file; saves would all fail.
    if (sqlite3_db_readonly(store->db_, "main") == 1) {
        error = "the file is read-only";
        return fail(SQLITE_READONLY);
    }
    // Checked before the set-up writes anything, so that a file kept aside is the one found.
    if ((rc = QuickCheck(store->db_, error)) != SQLITE_OK) return fail(rc);
    if ((rc = CheckShape(store->db_, error)) != SQLITE_OK) return fail(rc);
    if ((rc = sqlite3_exec(store->db_, kSetUp, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
    if ((rc = store->ReadValues()) != SQLITE_OK) return fail(rc);

    // Prepared after the set-up, because compiling either statement needs the `prefs` table to
    // exist.
    rc = sqlite3_prepare_v2(store->db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                            &store->upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(store->db_, "DELETE FROM prefs WHERE key = ?1", -1, &store->remove_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // Set only once everything has worked, so a store that failed to open reports no file.
    store->path_ = file;
    errorCode = SQLITE_OK;
    return store;
}

int KeyValueStore::ReadValues() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr);
    // SQLITE_OK from the prepare lets the loop start and SQLITE_ROW keeps it going. The end of the
    // table or an error leaves through the break, and `rc` then tells which it was.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(select)) != SQLITE_ROW) break;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        // The length is asked for after the text, so it counts the bytes of that text, and a value
        // holding a zero byte is not cut short there.
        values_[key ? key : ""] = std::string(value ? value : "", sqlite3_column_bytes(select, 1));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::unique_ptr<KeyValueStore> KeyValueStore::ReadOnly(const std::filesystem::path& file,
                                                       std::string& error) {
    // A read-only folder cannot take the journal's index, which a plain read-only open may need; the
    // file was closed cleanly if it opened at all, so reading it as immutable loses nothing.
    const std::pair<std::string, int> attempts[] = {
        {file.native(), SQLITE_OPEN_READONLY},
        {ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : attempts) {
        // Each attempt fills a store of its own, so values from an attempt that broke off halfway
        // are dropped with it.
        auto store = InMemory();
        int rc = sqlite3_open_v2(name.c_str(), &store->db_, flags, nullptr);
        if (rc == SQLITE_OK) rc = QuickCheck(store->db_, error);
        if (rc == SQLITE_OK) rc = CheckShape(store->db_, error);
        if (rc == SQLITE_OK) rc = store->ReadValues();
        if (rc == SQLITE_OK) {
            // Closing the connection turns the result into a store in memory: the values stay,
            // IsPersistent() is false and Save() refuses.
            sqlite3_close(store->db_);
            store->db_ = nullptr;
            return store;
        }
        if (error.empty()) error = ErrorText(store->db_, rc);
    }
    return nullptr;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& folder) {
    const auto inMemory = [](SaveTrouble trouble) {
        auto store = InMemory();
        store->trouble_ = trouble;
        return store;
    };
    if (folder.empty()) {
        Log::Error(
            "No data folder is known (neither XDG_DATA_HOME nor HOME is set): progress is kept in memory "
            "only");
        return inMemory(SaveTrouble::NoFolder);
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::Error("Cannot use the data folder {0}: {1}; progress is kept in memory only", folder.string(),
                   ec ? ec.message() : "not a folder");
        return inMemory(ec ? TroubleOf(ec) : SaveTrouble::NoFolder);
    }
    const auto file = folder / kFileName;
    int code = SQLITE_OK;
    std::string error;
    // Despite its name, `failed` is the opened store when `code` is SQLITE_OK.
    auto failed = OpenFile(file, code, error);
    if (code == SQLITE_OK) {
        // A full disk still opens a store that exists and refuses only its first save; the player
        // is told from the start. A browser's store has no disk of its own to ask.
        if (DiskFull(folder)) {
            Log::Warning("The disk of the preference store {0} is full: progress may not be saved",
                         file.string());
            failed->trouble_ = SaveTrouble::DiskFull;
        }
        return failed;
    }

    if (IsEnvironmentError(code)) {
        // The failed connection is closed before the file is opened again for reading, which also
        // gives up any lock it holds.
        failed.reset();
        std::string readError;
        if (auto readOnly = ReadOnly(file, readError)) {
            Log::Warning(
                "The preference store {0} cannot be written ({1}): it is read, but progress cannot be saved",
                file.string(), error);
            // The trouble comes from the code of the writable open, since the read itself
            // succeeded.
            readOnly->trouble_ = TroubleOf(code, folder);
            return readOnly;
        }
        Log::Error("Cannot open the preference store {0}: {1} ({2}); progress is kept in memory only",
                   file.string(), error, readError);
        return inMemory(TroubleOf(code, folder));
    }
    std::filesystem::path aside;
    // The move comes before the reset: closing the last connection to a WAL database can fold the
    // "-wal" file into it and delete it.
    const bool moved = MoveAside(file, aside, ec);
    failed.reset();
    if (!moved) {
        Log::Error(
            "The preference store {0} is unreadable ({1}) and cannot be moved aside ({2}); progress is kept "
            "in "
            "memory only",
            file.string(), error, ec.message());
        return inMemory(SaveTrouble::Unusable);
    }
    Log::Error("The preference store {0} is unreadable ({1}); kept it as {2} and started a new one",
               file.string(), error, aside.string());
    std::string retryError;
    // The old file is out of the way now, so this open creates an empty store. `code` is
    // overwritten and from here describes the second try.
    auto store = OpenFile(file, code, retryError);
    if (code == SQLITE_OK) return store;
    Log::Error("Cannot create the preference store {0}: {1}; progress is kept in memory only", file.string(),
               retryError);
    return inMemory(IsEnvironmentError(code) ? TroubleOf(code, folder) : SaveTrouble::Unusable);
}

std::unique_ptr<KeyValueStore> KeyValueStore::ReadInUse(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    std::string error;
    std::unique_ptr<KeyValueStore> store;
    // No file is no error: the other instance may not have created one yet, and this store then
    // starts empty.
    if (std::filesystem::exists(file)) store = ReadOnly(file, error);
    if (!store) store = InMemory();
    store->trouble_ = SaveTrouble::InUse;
    Log::Warning(
        "Another instance of the game holds the data folder {0}: its progress is {1}, "
        "but this one's cannot be saved",
        folder.string(), error.empty() ? "read" : fmt::format("not read ({0})", error));
    return store;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void KeyValueStore::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    // Only the key is noted; the value is looked up when the commit runs. Setting one key to "1"
    // and then to "2" writes a single row holding "2".
    pending_.insert(key);
}

void KeyValueStore::Remove(const std::string& key) {
    // A pending key without a value stands for a deletion. A key that was never set adds nothing
    // to write.
    if (values_.erase(key) != 0) pending_.insert(key);
}

std::vector<std::string> KeyValueStore::KeysStartingWith(const std::string& prefix) const {
    std::vector<std::string> keys;
    // The map is sorted, so matching keys lie side by side. With "a.1", "b.1", "b.2" and "c.1",
    // the prefix "b." starts at "b.1" and stops at "c.1". An empty prefix returns every key.
    for (auto entry = values_.lower_bound(prefix);
         entry != values_.end() && entry->first.rfind(prefix, 0) == 0; ++entry)
        keys.push_back(entry->first);
    return keys;
}

bool KeyValueStore::Save() {
    // Asked before the pending set, so a store in memory answers false even when nothing has
    // changed.
    if (!db_) return false;
    if (pending_.empty()) return true;
    std::string error;
    const int rc = CommitPending(error);
    if (rc != SQLITE_OK) {
        // Ends the transaction that a failed step may have left open; otherwise the next BEGIN
        // would fail. If BEGIN itself was refused there is nothing to roll back, and the result is
        // ignored.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!IsEnvironmentError(rc)) return StartAfresh(error);
        Log::Error("Could not save preferences to {0}: {1}", path_.string(), error);
        trouble_ = TroubleOf(rc, path_.parent_path());
        return false;
    }
    pending_.clear();
    // Also clears a trouble set at opening, such as a disk that was full then and has room now.
    trouble_ = SaveTrouble::None;
    BrowserPage::FlushSavedFiles();
    return true;
}

bool KeyValueStore::StartAfresh(const std::string& why) {
    // A copy, because `path_` is cleared below while the messages and the new store still need the
    // name.
    const std::filesystem::path file = path_;
    // Leaves `db_` null, so every failure from here on ends with a store in memory that keeps its
    // values.
    Close();
    path_.clear();
    std::filesystem::path aside;
    std::error_code ec;
    if (!MoveAside(file, aside, ec)) {
        Log::Error(
            "The preference store {0} refuses to save ({1}) and cannot be moved aside ({2}); "
            "progress is kept in memory only",
            file.string(), why, ec.message());
        trouble_ = SaveTrouble::Unusable;
        return false;
    }
    int code = SQLITE_OK;
    std::string error;
    auto fresh = OpenFile(file, code, error);
    std::string commitError;
    if (code == SQLITE_OK) {
        // Connection and statements change hands together, since a statement works only on the
        // connection it was prepared for. `fresh` is left with null pointers, so its destructor
        // closes nothing that is in use here.
        std::swap(db_, fresh->db_);
        std::swap(upsert_, fresh->upsert_);
        std::swap(remove_, fresh->remove_);
        path_ = file;
        // The new file is empty, so every value has to be written, not just the changed ones.
        // Removed keys may still be pending as well; their DELETE matches no row.
        for (const auto& [key, value] : values_) pending_.insert(key);
        code = CommitPending(commitError);
    }
    // Reached with an error from either the open or the commit. `commitError` is filled only when
    // the open succeeded, so the message falls back to it.
    if (code != SQLITE_OK) {
        Log::Error(
            "The preference store {0} refuses to save ({1}); kept it as {2}, but a new one cannot be made "
            "({3}); progress is kept in memory only",
            file.string(), why, aside.string(), error.empty() ? commitError : error);
        // Closing also rolls back a transaction the failed commit left open.
        Close();
        path_.clear();
        trouble_ = IsEnvironmentError(code) ? TroubleOf(code, file.parent_path()) : SaveTrouble::Unusable;
        return false;
    }
    Log::Error(
        "The preference store {0} refuses to save ({1}); kept it as {2} and saved everything to a new one",
        file.string(), why, aside.string());
    pending_.clear();
    trouble_ = SaveTrouble::None;
    BrowserPage::FlushSavedFiles();
    return true;
}

int KeyValueStore::CommitPending(std::string& error) {
    // IMMEDIATE takes the write lock at the start, so a database locked by another connection
    // refuses here, before any row is changed.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto key = pending_.begin(); rc == SQLITE_OK && key != pending_.end(); ++key) {
        const auto value = values_.find(*key);
        sqlite3_stmt* statement = value == values_.end() ? remove_ : upsert_;
        // SQLITE_STATIC tells SQLite not to copy the text, so the strings must stay alive and
        // unchanged until the bindings are cleared. They belong to `pending_` and `values_`, which
        // this loop does not modify.
        sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (value != values_.end())
            sqlite3_bind_text(statement, 2, value->second.data(), static_cast<int>(value->second.size()),
                              SQLITE_STATIC);
        rc = sqlite3_step(statement);
        // A finished write reports SQLITE_DONE; it is turned into SQLITE_OK so that the loop goes
        // on to the next key.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        // Both statements are reused for later keys, and one that has run must be reset before it
        // can be bound again.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    // Taken here because the ROLLBACK in Save() would replace the connection's message.
    if (rc != SQLITE_OK) error = ErrorText(db_, rc);
    return rc;
}

namespace {
// A static inside a function is built on first use, so the slot exists even for a caller that runs
// while other globals are still being set up.
std::unique_ptr<KeyValueStore>& SharedSlot() {
    static std::unique_ptr<KeyValueStore> slot;
    return slot;
}
}  // namespace

KeyValueStore& KeyValueStore::Shared() {
    auto& slot = SharedSlot();
    // Covers a slot that was never set as well as one set to null, so there is a store to refer to
    // either way.
    if (!slot) slot = InMemory();
    return *slot;
}

void KeyValueStore::SetShared(std::unique_ptr<KeyValueStore> store) {
    // Destroys the store held before, along with its unsaved changes, so references obtained
    // earlier from Shared() no longer point to anything.
    SharedSlot() = std::move(store);
}

std::unique_ptr<KeyValueStore> KeyValueStore::ExchangeShared(std::unique_ptr<KeyValueStore> store) {
    // Ownership passes to the caller, so the earlier store stays alive and can be put back later.
    std::unique_ptr<KeyValueStore> previous = std::move(SharedSlot());
    SharedSlot() = std::move(store);
    return previous;
}

}  // namespace rb
