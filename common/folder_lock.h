// A folder held by one process at a time: an exclusive lock on the folder itself,
// which the system drops when the holder ends, however it ends, so a program
// that crashed never keeps the next one out. Nothing is written into the folder.
#pragma once

#include <filesystem>

#include "common/file_descriptor.h"

namespace common {

enum class FolderLock {
  kTaken,          // this process holds the folder now
  kHeldElsewhere,  // another process holds it
  kUnavailable,    // the folder cannot be locked here: it cannot be opened, or has no locks
};

// Locks the folder through `holder`, a closed descriptor, which keeps the lock for
// as long as it stays open. Unless the lock was taken, `holder` stays closed.
FolderLock LockFolder(const std::filesystem::path& folder, Fd& holder);

}  // namespace common
