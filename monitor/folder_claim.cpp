#include "monitor/folder_claim.h"

#include "common/folder_lock.h"

namespace monitor {

bool ClaimWorkingFolder(const std::filesystem::path& folder, common::Dialogs& dialogs,
                        const std::string& program_name, common::Fd& holder) {
  if (common::LockFolder(folder, holder) != common::FolderLock::kHeldElsewhere) return true;
  dialogs.Inform(
      program_name + " уже работает в папке " + folder.string() +
          ".\nВторой экземпляр не запускается: он записал бы свои установки и балансы поверх "
          "изменений первого.",
      program_name, common::BoxIcon::Warning);
  return false;
}

}  // namespace monitor
