#include "engine/platform/folder_lock.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/temp_folder.h"

namespace rb {
namespace {

// Two instances on one folder: the second finds it held, as long as the first holds it.
TEST(FolderLockTest, AFolderIsHeldByOneLockAtATime) {
    test::TempFolder root;
    const auto folder = root.path() / "data";
    auto first = std::make_unique<FolderLock>(folder);
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::HeldByOther);
    EXPECT_EQ(FolderLock(root.path()).state(), FolderLock::State::Held) << "another folder is free";
    first.reset();
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::Held)
        << "the folder is free once the first goes";
}

}  // namespace
}  // namespace rb
