#include "common/folder_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace common {

FolderLock LockFolder(const std::filesystem::path& folder, Fd& holder) {
  Fd opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.fd < 0) return FolderLock::kUnavailable;
  int result;
  do {
    result = ::flock(opened.fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    return errno == EWOULDBLOCK ? FolderLock::kHeldElsewhere : FolderLock::kUnavailable;
  }
  holder.fd = opened.Release();
  return FolderLock::kTaken;
}

}  // namespace common
