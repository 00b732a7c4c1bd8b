// One console per working folder. A second console there would hold the tables
// as they stood when it started, and write them back over the first one's
// charges and saves.
#pragma once

#include <filesystem>
#include <string>

#include "common/dialogs.h"
#include "common/file_descriptor.h"

namespace monitor {

// Claims the working folder for this console before it opens its lines or reads
// a file: true, with the claim kept in `holder` (a closed descriptor) until it is
// closed or the process ends; false once a box has said that another console
// works in this folder, and this one must not start. A folder that cannot be
// locked is no reason to refuse: the console starts as it always has.
bool ClaimWorkingFolder(const std::filesystem::path& folder, common::Dialogs& dialogs,
                        const std::string& program_name, common::Fd& holder);

}  // namespace monitor
