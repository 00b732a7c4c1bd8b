#include "monitor/exit_command.h"

#include <string>

#include "monitor/archive_lines.h"
#include "monitor/save_settings.h"

namespace monitor {

// The archive lines still held are tried once more; those that remain would be
// lost, so the question says how many, and the operator may stay to free the
// archive.
void N6Click(Station& st) {
  WriteHeldArchiveLines(st);
  const std::size_t held = st.faults.held_archive_lines.size();
  std::string question = "Вы действительно хотите выйти?";
  if (held > 0) {
    question = HeldArchiveLinesText(held) + ". При выходе они будут потеряны.\n" + question;
  }
  if (!st.ports.dialogs.Confirm(question, "Выход из программы",
                                held > 0 ? common::BoxIcon::Warning : common::BoxIcon::Question)) {
    return;
  }
  SavePollPause(st);
  st.core.TerminateRequested = true;
}

void BitBtn18Click(Station& st) {
  N6Click(st);
}

}  // namespace monitor
