#include "engine/platform/folder_lock.h"

namespace rb {

// One page is one instance; the page's store is its own.
FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder), state_(State::Held) {}

FolderLock::~FolderLock() = default;

}  // namespace rb
