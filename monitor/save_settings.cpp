#include "monitor/save_settings.h"

#include <string>
#include <vector>

#include "common/line_file.h"
#include "monitor/load_settings.h"
#include "monitor/object_table.h"
#include "monitor/phone_number.h"
#include "monitor/settings_files.h"

namespace monitor {
namespace {

// A file whose lines the console could not all take in is left as it is:
// writing the cells over it would lose what they do not hold.
void Write(Station& st, const char* name, const std::vector<std::string>& lines) {
  if (SettingsFileTakenIn(st, name)) common::WriteLineFile(st.File(name), lines);
}

void SaveSignalTable(Station& st) {
  std::vector<std::string> lines;
  for (int r = 1; r <= kSignalRows; ++r) {
    lines.push_back(st.form.StringGrid1.Read(kAddressColumn, r));
    lines.push_back(st.form.StringGrid1.Read(kDescriptionColumn, r));
  }
  Write(st, kSignalTableFile, lines);
}

void SavePhoneFiles(Station& st) {
  if (!PhoneSet(st.form.Edit19.Text)) st.form.Edit19.Text.clear();
  Write(st, kSupportPhonesFile, {st.form.Edit19.Text, st.form.Edit2.Text});
  for (int k = 1; k <= kChannels; ++k) {
    st.state.ChannelPhone[k] = st.form.StringGrid3.Read(kPhoneColumn, k);
  }
  std::vector<std::string> lines;
  for (int k = 1; k <= kChannels; ++k) {
    lines.push_back("1");
    lines.push_back(st.state.ChannelPhone[k]);
  }
  Write(st, kChannelPhonesFile, lines);
  ShowChannelPhones(st);
}

void SaveObjectNames(Station& st) {
  std::vector<std::string> lines;
  for (int c = 1; c <= kChannels; ++c)
    lines.push_back(st.form.StringGrid3.Read(kObjectNameColumn, c));
  Write(st, kObjectNamesFile, lines);
  ShowChannelCaptions(st);
}

void SaveOperatorList(Station& st) {
  st.form.ComboBox1.Items.clear();
  std::vector<std::string> names;
  for (int k = 1; k <= kOperators; ++k) names.push_back(st.form.StringGrid4.Read(0, k));
  Write(st, kOperatorListFile, names);
  st.form.ComboBox1.Items = names;
}

// Names the files that the save command has left as they were, in one box.
void ReportFilesLeft(Station& st) {
  std::vector<std::string> left;
  for (const char* name : {kSignalTableFile, kSupportPhonesFile, kChannelPhonesFile,
                           kObjectNamesFile, kOperatorListFile, kBalancesFile}) {
    if (!SettingsFileTakenIn(st, name)) left.push_back(name);
  }
  if (left.empty()) return;
  std::string names;
  for (const std::string& name : left) names += (names.empty() ? "" : ", ") + name;
  const std::string text =
      left.size() == 1 ? "Файл " + names +
                             " не записан: он прочитан не целиком. Исправьте его, и он будет "
                             "прочитан снова."
                       : "Файлы " + names +
                             " не записаны: они прочитаны не целиком. Исправьте их, и они "
                             "будут прочитаны снова.";
  st.ports.dialogs.Inform(text, "Запись установок ", common::BoxIcon::Warning);
}

}  // namespace

void ToolButton7Click(Station& st) {
  if (!st.ports.dialogs.Confirm("Записать установки ?", "Запись установок ",
                                common::BoxIcon::Question)) {
    return;
  }
  SaveSignalTable(st);
  SavePhoneFiles(st);
  SaveObjectNames(st);
  SaveOperatorList(st);
  SaveBalances(st);
  ReportFilesLeft(st);
}

void SaveBalances(Station& st) {
  std::vector<std::string> lines;
  for (int c = 1; c <= kChannels; ++c) lines.push_back(st.form.StringGrid3.Read(kBalanceColumn, c));
  lines.push_back(st.form.Edit1.Text);
  Write(st, kBalancesFile, lines);
}

void SavePollPause(Station& st) {
  Write(st, kPollPauseFile, {st.form.Edit20.Text});
}

}  // namespace monitor
