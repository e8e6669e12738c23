#pragma once
// Holds a data folder for this process, so that a second instance of the game never saves over the
// first one's progress. The lock is the kernel's, on a file in the folder: it goes with the
// process, however the process ends, and never has to be cleaned up. A browser page is the only
// instance of its store, so there the folder is always held.
#include <filesystem>

namespace rb {

class FolderLock {
public:
    static constexpr const char* kFileName = "ragbrawl.lock";

    enum class State {
        Held,         // this process holds the folder until the lock goes
        HeldByOther,  // another process holds it
        Unavailable,  // no lock file can be made there (a read-only disk, no folder): nobody saves
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    State state_ = State::Unavailable;
    [[maybe_unused]] int fd_ = -1;  // the lock file's; a browser has none
};

}  // namespace rb
