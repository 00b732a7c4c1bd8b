#include "monitor/load_settings.h"

#include <string>
#include <utility>

#include "common/line_file.h"
#include "common/numbers.h"
#include "common/platform_error.h"
#include "monitor/daily_archive.h"
#include "monitor/journal.h"
#include "monitor/object_table.h"
#include "monitor/settings_files.h"
#include "monitor/startup_files.h"

namespace monitor {
namespace {

using common::LineFile;

// A balance below this many kopecks is reported once; an empty one counts as the default.
constexpr double kLowBalance = 1000;

// Writes a settings file's default content when the file is missing. A pipe or a
// device in its place is not missing: its read fails, and it stays as it is.
template <typename File>
void CreateIfMissing(Station& st) {
  const auto path = st.File(File::kName);
  if (!common::NonFolderExists(path)) common::WriteLineFile(path, File::Defaults());
}

// The first lines of a settings file: only those that its codec takes are read.
// Until a read takes the file in whole, no save writes over it.
template <typename File>
LineFile Read(Station& st) {
  st.faults.files_not_taken_in.insert(File::kName);
  LineFile file = common::ReadLineFile(st.File(File::kName), File::kLines);
  if (!file.cut_line) st.faults.files_not_taken_in.erase(File::kName);
  return file;
}

// A file with a line that had to be cut short fills its cells all the same; its
// step then fails, so that it is reported once and taken up again once mended.
void RefuseIfCut(const LineFile& file, const char* name) {
  if (!file.cut_line) return;
  throw common::PlatformError("Файл " + std::string(name) + " прочитан не целиком: строка " +
                              std::to_string(*file.cut_line + 1) + " длиннее " +
                              std::to_string(common::kMaxSettingLineBytes) +
                              " байт. Он не будет записан, пока его не исправят");
}

// A missing paut.txt leaves Edit20 as it is, and holds nothing a save could lose.
void LoadPollPause(Station& st) {
  if (!common::NonFolderExists(st.File(kPollPauseFile))) {
    st.faults.files_not_taken_in.erase(kPollPauseFile);
    return;
  }
  const LineFile file = Read<PollPauseFile>(st);
  st.form.Edit20.Text = PollPauseFile::Parse(file);
  RefuseIfCut(file, kPollPauseFile);
}

void LoadHelp(Station& st) {
  const auto path = st.File(kHelpFile);
  if (common::NonFolderExists(path)) {
    st.form.Memo2.Lines = HelpFile::Parse(common::ReadLineFile(path, HelpFile::kLines));
  } else {
    common::WriteLineFile(path, HelpFile::Defaults());
  }
}

void ClearStatusSnapshots(Station& st) {
  st.core.PrevStatus.fill("");
  st.core.CurStatus.fill("");
  st.core.CurStatusTakenAt.reset();
}

void LoadChannelPhones(Station& st) {
  CreateIfMissing<ChannelPhonesFile>(st);
  const LineFile file = Read<ChannelPhonesFile>(st);
  st.state.ChannelPhone = ChannelPhonesFile::Parse(file);
  ShowChannelPhones(st);
  RefuseIfCut(file, kChannelPhonesFile);
}

void LoadSupportPhones(Station& st) {
  CreateIfMissing<SupportPhonesFile>(st);
  const LineFile file = Read<SupportPhonesFile>(st);
  const SupportPhonesFile::Value phones = SupportPhonesFile::Parse(file);
  if (!phones.phone2.empty()) st.form.SupportPhone2().Text = phones.phone2;
  if (!phones.phone1.empty()) st.form.SupportPhone1().Text = phones.phone1;
  RefuseIfCut(file, kSupportPhonesFile);
}

void LoadSignalTable(Station& st) {
  CreateIfMissing<SignalTableFile>(st);
  TStringGrid& grid = st.form.StringGrid1;
  grid.Cells(kAddressColumn, 0) = "№";
  grid.Cells(kDescriptionColumn, 0) = "Описание сигналов";
  grid.Cells(kStatusColumn, 0) = "";
  grid.Cells(kTimeColumn, 0) = "Время";
  const LineFile file = Read<SignalTableFile>(st);
  const SignalTableFile::Value rows = SignalTableFile::Parse(file);
  for (int r = 1; r <= kSignalRows; ++r) {
    grid.Cells(kAddressColumn, r) = rows[r].address;
    grid.Cells(kDescriptionColumn, r) = rows[r].description;
  }
  RefuseIfCut(file, kSignalTableFile);
}

// The plan grid as the start-up fills it, for channel 1. A file taken up after a
// plan has been shown leaves the grid to that plan.
void FillPlanGridFrame(Station& st) {
  if (st.core.PlanShown) return;
  TStringGrid& plan = st.form.StringGrid2;
  plan.Cells(kNumberColumn, 0) = "№";
  plan.Cells(kDescriptionColumn, 0) = "  Название ";
  for (int k = 1; k <= kSignalsPerChannel; ++k) plan.Cells(kNumberColumn, k) = std::to_string(k);
}

void FillPlanGridDescriptions(Station& st) {
  if (st.core.PlanShown) return;
  for (int s = 1; s <= kSignalsPerChannel; ++s)
    st.form.StringGrid2.Cells(kDescriptionColumn, s) =
        st.form.StringGrid1.Read(kDescriptionColumn, s);
}

void LoadObjectNames(Station& st) {
  CreateIfMissing<ObjectNamesFile>(st);
  TStringGrid& objects = st.form.StringGrid3;
  objects.Cells(kNumberColumn, 0) = "№";
  objects.Cells(kObjectNameColumn, 0) = "  Название ";
  objects.Cells(kPhoneColumn, 0) = "Номер тел.";
  objects.Cells(kBalanceColumn, 0) = "Баланс";
  FillPlanGridFrame(st);
  const LineFile file = Read<ObjectNamesFile>(st);
  const ObjectNamesFile::Value names = ObjectNamesFile::Parse(file);
  for (int c = 1; c <= kChannels; ++c) {
    objects.Cells(kObjectNameColumn, c) = names[c];
    objects.Cells(kNumberColumn, c) = std::to_string(c);
  }
  ShowChannelCaptions(st);
  RefuseIfCut(file, kObjectNamesFile);
}

// The list is emptied first so that a start-up repeated after an error does not
// list every operator twice.
void LoadOperatorList(Station& st) {
  CreateIfMissing<OperatorListFile>(st);
  TStringGrid& grid = st.form.StringGrid4;
  grid.Cells(0, 0) = "             Список операторов";
  const LineFile file = Read<OperatorListFile>(st);
  const OperatorListFile::Value names = OperatorListFile::Parse(file);
  st.form.ComboBox1.Items.clear();
  for (int k = 1; k <= kOperators; ++k) {
    grid.Cells(0, k) = names[k];
    st.form.ComboBox1.Items.push_back(names[k]);
  }
  RefuseIfCut(file, kOperatorListFile);
}

void LoadBalances(Station& st) {
  CreateIfMissing<BalancesFile>(st);
  FillPlanGridDescriptions(st);
  const LineFile file = Read<BalancesFile>(st);
  const BalancesFile::Value value = BalancesFile::Parse(file);
  for (int c = 1; c <= kChannels; ++c)
    st.form.StringGrid3.Cells(kBalanceColumn, c) = value.balances[c];
  st.form.Edit1.Text = value.price;
  RefuseIfCut(file, kBalancesFile);
}

// Shown once per run. At start-up the message holds the rest of the start-up;
// when a mended tab5.txt is taken up later, it waits for the end of the pass so
// that the cycle is not held.
void CheckLowBalance(Station& st) {
  int low_channel = 0;
  double low_balance = 0;
  for (int c = kChannels; c >= 1; --c) {
    std::string text = st.form.StringGrid3.Read(kBalanceColumn, c);
    if (text.empty()) text = kDefaultBalance;
    const double balance = common::StrToFloat(text);
    if (balance < kLowBalance) {
      low_channel = c;
      low_balance = balance;
    }
  }
  if (low_channel == 0 || st.core.LowBalanceShown) return;
  st.core.LowBalanceShown = true;
  const PendingBox box{"Остаток средств  № " + std::to_string(low_channel) + "(" +
                           st.state.ChannelPhone[low_channel] +
                           ") = " + common::FloatToStr(low_balance) + " копеек",
                       st.ports.program_name, common::BoxIcon::Information};
  if (!st.core.InitDone) {
    st.ports.dialogs.Inform(box.text, box.caption, box.icon);
  } else {
    st.faults.boxes.push_back(box);
  }
}

// The check reads the balances just loaded, so a bad one is taken up with its
// file. The file has been taken in all the same: its balances are booked and
// written as before, a bad one as it stands.
void LoadBalancesAndCheckThem(Station& st) {
  LoadBalances(st);
  CheckLowBalance(st);
}

}  // namespace

// A file that cannot be loaded does not end the load: each file is a step of its
// own (LoadStartUpFile), and the steps after it still run.
void LoadSettings(Station& st) {
  st.form.DateTimePicker1.DateTime = st.ports.clock.Now();
  WriteJournalHeadings(st.form);
  LoadStartUpFile(st, kPollPauseFile, LoadPollPause);
  LoadStartUpFile(st, kHelpFile, LoadHelp);
  ClearStatusSnapshots(st);
  PrepareDailyArchive(st);
  LoadStartUpFile(st, kChannelPhonesFile, LoadChannelPhones);
  LoadStartUpFile(st, kSupportPhonesFile, LoadSupportPhones);
  LoadStartUpFile(st, kSignalTableFile, LoadSignalTable);
  LoadStartUpFile(st, kObjectNamesFile, LoadObjectNames);
  LoadStartUpFile(st, kOperatorListFile, LoadOperatorList);
  LoadStartUpFile(st, kBalancesFile, LoadBalancesAndCheckThem);
}

bool SettingsFileTakenIn(const Station& st, const std::string& file_name) {
  return !st.faults.files_not_taken_in.contains(file_name);
}

}  // namespace monitor
