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
template <typename File>
void Write(Station& st, const typename File::Value& value) {
  if (SettingsFileTakenIn(st, File::kName))
    common::WriteLineFile(st.File(File::kName), File::Format(value));
}

void SaveSignalTable(Station& st) {
  SignalTableFile::Value rows;
  for (int r = 1; r <= kSignalRows; ++r) {
    rows[r] = {st.form.StringGrid1.Read(kAddressColumn, r),
               st.form.StringGrid1.Read(kDescriptionColumn, r)};
  }
  Write<SignalTableFile>(st, rows);
}

void SavePhoneFiles(Station& st) {
  TEdit& phone2 = st.form.SupportPhone2();
  if (!PhoneSet(phone2.Text)) phone2.Text.clear();
  Write<SupportPhonesFile>(st, {.phone1 = st.form.SupportPhone1().Text, .phone2 = phone2.Text});
  for (int k = 1; k <= kChannels; ++k) {
    st.state.ChannelPhone[k] = st.form.StringGrid3.Read(kPhoneColumn, k);
  }
  Write<ChannelPhonesFile>(st, st.state.ChannelPhone);
  ShowChannelPhones(st);
}

void SaveObjectNames(Station& st) {
  ObjectNamesFile::Value names;
  for (int c = 1; c <= kChannels; ++c) names[c] = st.form.StringGrid3.Read(kObjectNameColumn, c);
  Write<ObjectNamesFile>(st, names);
  ShowChannelCaptions(st);
}

void SaveOperatorList(Station& st) {
  st.form.ComboBox1.Items.clear();
  OperatorListFile::Value names;
  for (int k = 1; k <= kOperators; ++k) names[k] = st.form.StringGrid4.Read(0, k);
  Write<OperatorListFile>(st, names);
  for (int k = 1; k <= kOperators; ++k) st.form.ComboBox1.Items.push_back(names[k]);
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
  BalancesFile::Value value;
  for (int c = 1; c <= kChannels; ++c)
    value.balances[c] = st.form.StringGrid3.Read(kBalanceColumn, c);
  value.price = st.form.Edit1.Text;
  Write<BalancesFile>(st, value);
}

void SavePollPause(Station& st) {
  Write<PollPauseFile>(st, st.form.Edit20.Text);
}

}  // namespace monitor
