#include "tests/stanmon/modem_net.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "monitor/console_form.h"
#include "monitor/numbering.h"
#include "tests/stanmon/field_desk.h"

namespace testing_support {
namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kQuietEnd = 40 * kMinute;  // the last stretch: no new traffic
constexpr int kSimSlots = 30;                     // slots the SIM holds
constexpr int kSweptSlots = 9;                    // the console sweeps 1..9 by itself
// The longest a slot whose notice the console has read may wait for its text
// answer, the operator's input boxes aside (for the operator's SMS text the modem
// rightly holds everything else). The misbehaviour delays a read by seconds: an
// answer comes at most 12 s late and is given up after 5 to 10 s, a slot fails
// at most twice in a row, a restart or the lost line costs a few seconds. The
// most it stacks up is a full SIM: 30 slots, each read and deleted once or twice
// at a few seconds a command, with the alarm and control SMS between: a few
// minutes. Run on 300 seeds of a day, no slot waited more than about two minutes
// (modem_net prints the longest wait), so ten minutes is a stall, never a slow
// stretch.
constexpr std::int64_t kStallLimit = 10 * kMinute;
constexpr int kPrice = 2;
constexpr int kBalance = 100000;
const char* const kSupport1 = "9123456780";
const char* const kSupport2 = "9123456781";

std::string Phone(int channel) {
  return "91234567" + std::string(channel < 10 ? "0" : "") + std::to_string(channel);
}

// One report: the object's signal (k mod 16) + 1 on, every other off, so that
// each report of an object changes its signals and leaves one "Вкл" line.
struct Report {
  int channel;
  std::string slot;
  int k;  // the object's report number
  std::string text;
};

bool Swept(const std::string& slot) {
  const int s = std::stoi(slot);
  return s >= 1 && s <= kSweptSlots;
}

// What a field SIM gets besides reports.
const char* const kModemLikeLines[] = {"OK", "ERROR", "ATTENTION! Balans nizhe 10 r.", "SYSSTART",
                                       "Kontroller: SYSSTART 2"};
const char* const kWords[] = {"Uvazhaemyi",   "abonent", "vash",        "tarif", "izmenen", "s",
                              "zavtrashnego", "dnya",    "podrobnosti", "na",    "saite",   "MTS",
                              "Beeline",      "zvonite", "besplatno",   "0890"};

// The traffic of a day and the desk it runs on.
class FieldDay {
 public:
  FieldDay(std::uint64_t seed, bool field_habits) : m_(seed), field_(field_habits) {}

  NetOutcome Run(std::int64_t hours);

 private:
  using Event = std::function<void()>;
  void At(std::int64_t when, Event event);
  void Every(double per_hour, Event event);
  std::int64_t Now() const { return desk_.time.Now(); }

  void SetUp();
  std::optional<std::string> FreeSlot();
  void LandReport(bool between_lines);
  void LandNonReport();
  SimModem::Message NonReport();
  std::string Newline() { return m_.Chance(50) ? "\n" : "\r\n"; }
  void Burst();
  void Call();
  void SignalChange();
  void OutputTick();
  void OperatorSms();
  void MenuCommand();
  void MaybeLoseTheLine(std::int64_t now);
  void KeepBoxOpen(std::int64_t ms);
  std::int64_t BoxOpenSince(std::int64_t since) const;
  void Watch();
  void WatchNotifiedSlots();
  void Check(NetOutcome& outcome);
  void CheckSms(NetOutcome& outcome, const std::string& archive);

  Misbehaviour m_;
  bool field_;  // the field habits drawn for the seed, or none
  FieldDesk desk_;
  int first_slot_ = 1;
  std::int64_t end_ = 0;
  std::multimap<std::int64_t, Event> events_;
  std::vector<Report> reports_;
  std::vector<std::size_t> non_reports_;  // their landings on the modem
  std::map<int, int> next_k_;             // channel -> its next report number
  std::map<int, bool> signal_on_;         // RS485 channel -> its signal
  int free_commands_ = 0;
  std::map<std::string, int> typed_;  // free command -> times typed
  int operator_sms_ = 0;
  std::map<std::string, int> manual_texts_;  // text -> number of its SMS
  std::set<std::string> cancelled_;          // operator's SMS cancelled at the text box
  std::map<std::string, int> panel5_seen_;   // what the event panel showed, by its end
  // The stretches an operator's input box was open, and the one open now.
  std::vector<std::pair<std::int64_t, std::int64_t>> boxes_;
  std::optional<std::int64_t> box_open_;
  std::map<std::string, std::int64_t> stalled_;  // slot -> the notice found stalled
  std::int64_t longest_wait_ = 0;
  std::vector<std::string> faults_;  // found while running
};

void FieldDay::At(std::int64_t when, Event event) {
  events_.emplace(when, std::move(event));
}

// A stretch event at random moments, about per_hour times an hour.
void FieldDay::Every(double per_hour, Event event) {
  const auto mean = static_cast<std::int64_t>(60.0 * kMinute / per_hour);
  const std::int64_t when = Now() + m_.Between(mean / 4, mean * 7 / 4);
  if (when > end_ - kQuietEnd) return;
  At(when, [this, per_hour, event] {
    event();
    Every(per_hour, event);
  });
}

void FieldDay::SetUp() {
  auto& f = desk_.console.form();
  for (int c = monitor::kFirstGsmChannel; c <= monitor::kChannels; ++c) {
    f.StringGrid3.Cells(monitor::kPhoneColumn, c) = Phone(c);
    f.StringGrid3.Cells(monitor::kBalanceColumn, c) = std::to_string(kBalance);
    desk_.console.state().ChannelPhone[c] = Phone(c);
  }
  f.Edit1.Text = std::to_string(kPrice);
  f.Edit2.Text = kSupport1;
  f.Edit19.Text = kSupport2;
  const SimModem::EmptySlot forms[] = {SimModem::EmptySlot::BareOk, SimModem::EmptySlot::CmgrZero,
                                       SimModem::EmptySlot::CmsError};
  desk_.modem.empty_slot = forms[m_.Between(0, 2)];
  desk_.modem.misbehaviour = &m_;
  if (const char* lines = std::getenv("STANMON_NET_LOG_LINES")) {
    desk_.modem.log_lines = std::strtoul(lines, nullptr, 10);
  }
  desk_.modem.land_between_lines = [this](std::int64_t) { LandReport(true); };
  desk_.modem.on_command = [this](const std::string&, std::int64_t now) { MaybeLoseTheLine(now); };
  desk_.time.after_each_tick = [this] {
    Watch();
    WatchNotifiedSlots();
  };
  if (!field_) return;
  m_.DrawFieldHabits();
  first_slot_ = m_.slots_from_zero ? 0 : 1;
  for (int c = monitor::kFirstGsmChannel; c <= monitor::kChannels; ++c) {
    if (m_.alpha_percent == 0 || !m_.Chance(m_.alpha_percent)) continue;
    desk_.modem.phone_book["+7" + Phone(c)] =
        c == monitor::kFirstGsmChannel ? "VESK" : "OBJ" + std::to_string(c);
  }
  if (m_.saved_pdu) {
    // The desk was up before the modem: the modem starts in its saved format.
    desk_.modem.saved_pdu = true;
    desk_.modem.Restart(Now());
  }
}

std::optional<std::string> FieldDay::FreeSlot() {
  std::vector<std::string> free;
  for (int s = first_slot_; s < first_slot_ + kSimSlots; ++s) {
    if (desk_.modem.slots.count(std::to_string(s)) == 0) free.push_back(std::to_string(s));
  }
  if (free.empty()) return std::nullopt;
  const auto pick = m_.Between(0, static_cast<std::int64_t>(free.size()) - 1);
  return free[static_cast<std::size_t>(pick)];
}

void FieldDay::LandReport(bool between_lines) {
  if (Now() > end_ - kQuietEnd) return;
  const std::optional<std::string> slot = FreeSlot();
  if (!slot) return;
  const int channel = static_cast<int>(m_.Between(monitor::kFirstGsmChannel, monitor::kChannels));
  const int k = next_k_[channel]++;
  std::string signals(16, '0');
  signals[static_cast<std::size_t>(k % 16)] = '1';
  std::string text = "Obj " + std::to_string(k) + "." + signals;
  if (m_.odd_report_percent > 0 && m_.Chance(m_.odd_report_percent)) {
    // The object is named "ATS ...", or its device adds a line of its own.
    if (m_.Chance(50)) {
      text = "ATS " + std::to_string(k) + "." + signals;
    } else {
      text += Newline() + kModemLikeLines[m_.Between(0, std::size(kModemLikeLines) - 1)];
    }
  }
  desk_.line.announced.erase(*slot);
  desk_.modem.Note(Now(), "! report " + std::to_string(k) + " of object " +
                              std::to_string(channel) + " lands in slot " + *slot);
  desk_.modem.Deliver(*slot, {"+7" + Phone(channel), text}, Now(), between_lines);
  reports_.push_back({channel, *slot, k, text});
}

void FieldDay::LandNonReport() {
  if (Now() > end_ - kQuietEnd) return;
  const std::optional<std::string> slot = FreeSlot();
  if (!slot) return;
  const SimModem::Message message = NonReport();
  desk_.line.announced.erase(*slot);
  desk_.modem.Note(Now(), "! a message from " + message.sender + " lands in slot " + *slot);
  non_reports_.push_back(desk_.modem.landings.size());
  desk_.modem.Deliver(*slot, message, Now());
}

// A carrier's, a service's, a person's, or an object's own words: never a dot
// followed by 16 signals.
SimModem::Message FieldDay::NonReport() {
  constexpr const char* kSenders[] = {"MTS", "Beeline", "+7000", "0500", "+79161234567"};
  const auto who = m_.Between(0, std::size(kSenders));  // the last draw: an object
  const std::string sender =
      who < static_cast<std::int64_t>(std::size(kSenders))
          ? kSenders[who]
          : "+7" +
                Phone(static_cast<int>(m_.Between(monitor::kFirstGsmChannel, monitor::kChannels)));
  const auto modem_like = [this] {
    return kModemLikeLines[m_.Between(0, std::size(kModemLikeLines) - 1)];
  };
  std::string text;
  switch (m_.Between(0, 4)) {
    case 0: {  // long, up to 160 characters
      const auto size = static_cast<std::size_t>(m_.Between(100, 160));
      for (std::string word; text.size() + word.size() < size;) {
        text += word;
        word =
            (text.empty() ? "" : " ") + std::string(kWords[m_.Between(0, std::size(kWords) - 1)]);
      }
      break;
    }
    case 1: {  // UCS2 in hex, up to 70 letters
      const auto letters = m_.Between(4, 70);
      for (std::int64_t i = 0; i < letters; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(m_.Between(0x410, 0x44F)));
        text += hex;
      }
      break;
    }
    case 2:  // several lines
      text = "Vash kod: 4821" + Newline() + "Ne soobshchaite ego nikomu" + Newline() + "MTS";
      break;
    case 3:  // a line like the modem's own among others
      text = "Balans 125.40 r." + Newline() + modem_like() + Newline() + "Spasibo";
      break;
    default:  // a line like the modem's own to begin with
      text = std::string(modem_like()) + Newline() + "Balans 3.20 r.";
      break;
  }
  return {sender, text};
}

void FieldDay::Burst() {
  const auto count = m_.Between(5, 20);
  for (std::int64_t i = 0; i < count; ++i) LandReport(false);
}

void FieldDay::Call() {
  const auto rings = m_.Between(1, 4);
  std::int64_t at = Now();
  for (std::int64_t i = 0; i < rings; ++i, at += m_.Between(3000, 5000)) {
    desk_.modem.Ring(at, m_.Chance(50));
  }
  desk_.modem.Say("\r\nNO CARRIER\r\n", at, m_.Chance(50));
}

void FieldDay::SignalChange() {
  const int channel = static_cast<int>(m_.Between(1, 4));
  bool& on = signal_on_[channel];
  on = !on;
  std::string bits(16, '0');
  if (on) bits[static_cast<std::size_t>(m_.Between(0, 15))] = '1';
  const auto word = static_cast<std::uint16_t>(on ? m_.Between(1, 0xFFFF) : 0);
  desk_.console.state().RxRs485 = {channel, bits, word, true};
}

void FieldDay::OutputTick() {
  const int channel = static_cast<int>(m_.Between(monitor::kFirstGsmChannel, monitor::kChannels));
  const int box = m_.Chance(50) ? monitor::OutputBoxP1(channel) : monitor::OutputBoxP2(channel);
  auto& check = desk_.console.form().CheckBox[box];
  check.Checked = !check.Checked;
  desk_.modem.Note(Now(), "! output box " + std::to_string(box));
  desk_.console.Click("CheckBox" + std::to_string(box));
  Watch();
}

// The operator sends an SMS, confirming its text a while after typing the number,
// now and then minutes after, or cancelling it.
void FieldDay::OperatorSms() {
  const std::string count = std::to_string(++operator_sms_);
  const std::string number = "9005" + std::string(6 - count.size(), '0') + count;
  const std::string text = "net " + count;
  manual_texts_[text] = 0;
  const bool cancel = m_.box_cancel_percent > 0 && m_.Chance(m_.box_cancel_percent);
  if (cancel) cancelled_.insert(number);
  auto& dialogs = desk_.fakes.dialogs;
  dialogs.text_answers.push_back(number);
  dialogs.text_answers.push_back(cancel ? std::nullopt : std::optional<std::string>(text));
  std::int64_t typing = m_.Chance(30) ? 0 : m_.Between(500, 8000);
  if (m_.long_box_percent > 0 && m_.Chance(m_.long_box_percent)) {
    typing = m_.Between(kMinute, 5 * kMinute);
  }
  dialogs.while_next_box_open = [this, typing] {
    desk_.fakes.dialogs.while_next_box_open = [this, typing] { KeepBoxOpen(typing); };
  };
  desk_.modem.Note(Now(), "! operator's SMS to " + number + ": " + (cancel ? "cancelled" : text));
  desk_.console.Click("SMS1");
  Watch();
}

void FieldDay::MenuCommand() {
  auto& dialogs = desk_.fakes.dialogs;
  const auto which = m_.Between(0, 6);
  desk_.modem.Note(Now(), "! menu command " + std::to_string(which));
  // "Наличие модема", "Эхо отменить", "Сброс", "Читать тел.№1": no input box.
  constexpr const char* kWithoutBox[] = {"AT1", "N7", "N8", "N17"};
  switch (which) {
    case 0:
    case 1:
    case 2:
    case 3:
      desk_.console.Click(kWithoutBox[which]);
      break;
    case 4:
      dialogs.text_answers.push_back(std::string("9001112233"));
      desk_.console.Click("N18");
      break;
    case 5: {
      std::string line = "AT+XNET=" + std::to_string(++free_commands_);
      if (m_.odd_free_command_percent > 0 && m_.Chance(m_.odd_free_command_percent)) {
        // One that opens a prompt no text of the console's follows, or one that
        // switches the modem to PDU.
        line = m_.Chance(50) ? "AT+CMGS=+79990000000" : "AT+CMGF=0";
      }
      ++typed_[line];
      dialogs.text_answers.push_back(line);
      desk_.console.Click("N19");
      break;
    }
    default: {
      // A slot that holds no report: reading one out of turn would apply it after
      // later ones, and the archive could not tell its signals.
      std::string slot;
      do {
        slot = std::to_string(m_.Between(first_slot_, first_slot_ + kSimSlots - 1));
      } while (desk_.modem.slots.count(slot) != 0 && desk_.modem.slots.size() < kSimSlots);
      if (const auto landing = desk_.modem.LandingIn(slot)) {
        ++desk_.modem.landings[*landing].second_chances;  // a full SIM: the operator reads it
      }
      dialogs.text_answers.push_back(slot);
      desk_.console.Click("SMS2");
      break;
    }
  }
  Watch();
}

// Now and then the line is lost a moment after a command, and comes back: the
// same modem, another session of the line.
void FieldDay::MaybeLoseTheLine(std::int64_t now) {
  if (desk_.line.down || now > end_ - kQuietEnd / 4) return;
  if (m_.Permille() >= m_.line_lost_after_command_permille) return;
  At(now + m_.Between(50, 2000), [this] {
    if (desk_.line.down) return;
    if (desk_.modem.FailureCapInHand()) return;  // the slot in hand has failed often enough
    desk_.line.down = true;
    desk_.modem.LineLost(Now());
    At(Now() + m_.Between(500, 6000), [this] {
      desk_.line.down = false;
      ++desk_.line.session;
    });
  });
}

// The operator's input box stays open this long, the timers ticking.
void FieldDay::KeepBoxOpen(std::int64_t ms) {
  box_open_ = Now();
  desk_.time.Advance(ms);
  boxes_.emplace_back(*box_open_, Now());
  box_open_.reset();
}

// How long an operator's input box has been open since then.
std::int64_t FieldDay::BoxOpenSince(std::int64_t since) const {
  std::int64_t open = box_open_ ? Now() - std::max(*box_open_, since) : 0;
  for (auto box = boxes_.rbegin(); box != boxes_.rend() && box->second > since; ++box) {
    open += box->second - std::max(box->first, since);
  }
  return open;
}

// After every tick: no slot whose notice the console has read waits too long
// for its read.
void FieldDay::WatchNotifiedSlots() {
  // A slot the console has emptied has been judged, even when the end of its
  // answer was lost and the console took the line the modem left silent.
  std::erase_if(desk_.line.awaiting,
                [&](const auto& waiting) { return desk_.modem.slots.count(waiting.first) == 0; });
  for (const auto& [slot, since] : desk_.line.awaiting) {
    const std::int64_t waited = Now() - since - BoxOpenSince(since);
    longest_wait_ = std::max(longest_wait_, waited);
    if (waited <= kStallLimit) continue;
    const auto [found, first] = stalled_.try_emplace(slot, since);
    if (!first && found->second == since) continue;
    found->second = since;
    faults_.push_back("slot " + slot + ", notified at " + std::to_string(since / 1000) +
                      " s, not read in " + std::to_string(kStallLimit / kMinute) + " minutes");
    desk_.modem.Note(Now(), "! slot " + slot + " stalled");
  }
}

// After every tick and action: what the event panel shows, counted, and the
// panel cleared so that the same text written again counts again. The date-time
// in front of an SMS's text is left out.
void FieldDay::Watch() {
  std::string& panel = desk_.console.form().StatusBar1[monitor::kEventPanel].Text;
  if (panel.empty()) return;
  const std::size_t from = std::min(panel.find(" Отправка SMS"), panel.find(" Не отправлено SMS"));
  ++panel5_seen_[from == std::string::npos ? panel : panel.substr(from)];
  desk_.modem.Note(Now(), "! event panel: " + panel);
  panel.clear();
}

NetOutcome FieldDay::Run(std::int64_t hours) {
  end_ = Now() + hours * 60 * kMinute;
  SetUp();
  Every(12, [this] { LandReport(false); });
  Every(m_.bursts_per_hour, [this] { Burst(); });
  Every(m_.calls_per_hour, [this] { Call(); });
  Every(1.5, [this] { SignalChange(); });
  Every(2, [this] { OutputTick(); });
  Every(1, [this] { OperatorSms(); });
  Every(2, [this] { MenuCommand(); });
  if (m_.unsolicited_per_hour > 0) {
    Every(m_.unsolicited_per_hour, [this] { desk_.modem.SayFieldLine(Now()); });
  }
  if (m_.non_reports_per_hour > 0) Every(m_.non_reports_per_hour, [this] { LandNonReport(); });
  // Near the end nothing restarts the modem any more, so that the last reads end.
  At(end_ - kQuietEnd / 4, [this] { m_.restart_after_command_permille = 0; });
  for (;;) {
    const auto next = events_.begin();
    const std::int64_t when = next == events_.end() ? end_ : std::min(next->first, end_);
    if (when > Now()) {
      desk_.time.Advance(when - Now());
      continue;
    }
    if (next == events_.end() || next->first > Now()) break;
    Event event = std::move(next->second);
    events_.erase(next);
    event();
  }
  NetOutcome outcome;
  outcome.faults = faults_;
  Check(outcome);
  outcome.non_reports = static_cast<int>(non_reports_.size());
  outcome.habits = field_ ? m_.FieldHabits() : "none (plain)";
  outcome.longest_wait_ms = longest_wait_;
  outcome.log = desk_.modem.Log();
  outcome.commands = static_cast<int>(desk_.modem.commands.size());
  return outcome;
}

int CountLines(const std::string& text, const std::function<bool(const std::string&)>& pick) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    count += pick(line) ? 1 : 0;
  }
  return count;
}

// What still waits inside the console's modem dialogue at the end: an SMS or an
// operator's command out, or waiting its turn. The one place that reads the
// dialogue's inner state.
bool SomethingWaitsInTheLink(stanmon::Console& console) {
  // The sweep's read may be out as the day ends.
  const links::ModemDialogue& modem = console.link().modem;
  const bool sms_or_command_out =
      modem.in_flight && (modem.in_flight->kind == links::CommandKind::Sms ||
                          modem.in_flight->kind == links::CommandKind::Operator);
  return sms_or_command_out || !modem.alarm.empty() || !modem.control.empty() ||
         !modem.operator_items.empty();
}

void FieldDay::Check(NetOutcome& outcome) {
  auto fault = [&](const std::string& what) { outcome.faults.push_back(what); };
  const SimModem& modem = desk_.modem;
  const std::string archive = desk_.Archive();
  outcome.reports = static_cast<int>(reports_.size());
  // A message left on the SIM is excused only when its notice was lost and the
  // sweep never reads its slot.
  const auto excused = [&](const std::string& slot) {
    return !Swept(slot) && desk_.line.announced.count(slot) == 0;
  };

  // Every report is read, applied and charged once; only one whose notice the
  // line lost, on a slot the sweep never reads, may stay unread on the SIM.
  std::map<int, int> expected;  // channel -> reports applied
  for (const Report& r : reports_) {
    const auto left = modem.slots.find(r.slot);
    const bool still_there = left != modem.slots.end() && left->second.text == r.text &&
                             left->second.sender == "+7" + Phone(r.channel);
    if (!still_there) {
      ++expected[r.channel];
      continue;
    }
    if (excused(r.slot)) {
      ++outcome.unannounced;
      continue;
    }
    fault("report " + std::to_string(r.k) + " of object " + std::to_string(r.channel) +
          " was never read from slot " + r.slot);
  }
  auto& objects = desk_.console.form().StringGrid3;
  for (int c = monitor::kFirstGsmChannel; c <= monitor::kChannels; ++c) {
    const int charged = (kBalance - std::stoi(objects.Cells(monitor::kBalanceColumn, c))) / kPrice;
    const std::string code = (c < 10 ? "0" : "") + std::to_string(c) + "_";
    const int on_lines = CountLines(archive, [&](const std::string& line) {
      return line.find("  " + code) != std::string::npos && line.find(" Вкл") != std::string::npos;
    });
    if (charged != expected[c] || on_lines != expected[c]) {
      fault("object " + std::to_string(c) + ": " + std::to_string(expected[c]) +
            " reports read, charged " + std::to_string(charged) + " times, " +
            std::to_string(on_lines) + " signals on in the archive");
    }
  }
  for (const std::string& slot : modem.deleted_unread) {
    fault("slot " + slot + " deleted before its whole answer went out");
  }

  // A message that is no report is read once (again only where a delete failed,
  // the modem restarted, the line was lost or a notice came before its delete)
  // and deleted; the charges above show it was never applied.
  for (const std::size_t index : non_reports_) {
    const SimModem::Landing& message = modem.landings[index];
    std::string start = message.message.text.substr(0, 24);
    std::replace_if(
        start.begin(), start.end(), [](char c) { return c == '\r' || c == '\n'; }, '|');
    const std::string what = "the message from " + message.message.sender + " in slot " +
                             message.slot + " (\"" + start + "\")";
    if (message.reads_taken > 1 + message.second_chances) {
      fault(what + " was read whole " + std::to_string(message.reads_taken) + " times");
    }
    if (message.deleted) continue;
    if (excused(message.slot)) {
      ++outcome.unannounced;
      continue;
    }
    fault(what + " was never deleted");
  }

  CheckSms(outcome, archive);

  // Every operator's command went out as often as typed, outside any SMS.
  for (const auto& [line, times] : typed_) {
    // Typed into a modem that was starting, it went out all the same.
    auto went = std::count(modem.commands.begin(), modem.commands.end(), line);
    const std::string& lost = modem.lost_in_start_up;
    const std::string typed = line + "\r";
    for (auto at = lost.find(typed); at != std::string::npos; at = lost.find(typed, at + 1)) ++went;
    if (went != times) {
      fault(line + " went out " + std::to_string(went) + " times, typed " + std::to_string(times));
    }
  }
  for (const SimModem::Sms& sms : modem.sent) {
    if (sms.text.find("AT") != std::string::npos)
      fault("a command in the SMS \"" + sms.text + "\"");
  }

  // The console is still running.
  const auto& form = desk_.console.form();
  if (!form.Timer1.Enabled || !form.Timer2.Enabled || !form.Timer3.Enabled ||
      !form.Timer6.Enabled) {
    fault("a timer stopped");
  }
  for (const Box& box : desk_.fakes.dialogs.OfKind("inform")) {
    fault("a box: " + box.text);
  }
}

// Every SMS recorded or shown as sent was confirmed by the modem with its "+CMGS:"
// and went after its own prompt with its own text; one recorded or shown as not
// sent was failed by the modem or the line, or cancelled by the operator.
void FieldDay::CheckSms(NetOutcome& outcome, const std::string& archive) {
  auto fault = [&](const std::string& what) { outcome.faults.push_back(what); };
  const SimModem& modem = desk_.modem;
  const auto per_number = [](const std::map<std::string, int>& counts, const std::string& phone) {
    const auto found = counts.find("+7" + phone);
    return found == counts.end() ? 0 : found->second;
  };
  for (const SimModem::Sms& sms : modem.taken_without_prompt) {
    fault("text \"" + sms.text + "\" taken for " + sms.number + " without a prompt");
  }
  static const std::regex alarm_body(R"(( \d\d-\d\d\n)* \d\d-\d\d)");
  static const std::regex control_text(R"(\+[0-3]R)");
  for (const SimModem::Sms& sms : modem.sent) {
    const std::string phone = sms.number.substr(2);
    const bool support = phone == kSupport1 || phone == kSupport2;
    const bool object = phone.starts_with("91234567") && !support;
    const auto manual = manual_texts_.find(sms.text);
    const bool ok = support  ? std::regex_match(sms.text, alarm_body)
                    : object ? std::regex_match(sms.text, control_text)
                             : manual != manual_texts_.end() && manual->second++ == 0;
    if (!ok) fault("SMS to " + sms.number + " holds \"" + sms.text + "\"");
  }
  std::map<std::string, int> recorded;  // number -> recorded or shown as sent
  for (const char* phone : {kSupport1, kSupport2}) {
    recorded[phone] = CountLines(archive, [&](const std::string& line) {
      return line.ends_with(std::string(" Отправлен SMS запрос на телефон поддержки : ") + phone);
    });
    const int not_sent = CountLines(archive, [&](const std::string& line) {
      return line.ends_with(std::string(" Не отправлен SMS запрос на телефон поддержки : ") +
                            phone);
    });
    outcome.sms_not_sent += not_sent;
    // Never for a modem busy with another SMS or with the operator's typing.
    const int failed = per_number(modem.failed_sms, phone);
    if (not_sent > failed) {
      fault("alarm SMS to " + std::string(phone) + ": " + std::to_string(not_sent) +
            " recorded as not sent, " + std::to_string(failed) +
            " failed by the modem or the line");
    }
  }
  for (const auto& seen : panel5_seen_) {
    const std::string& text = seen.first;
    const int times = seen.second;
    const auto after = [&](const std::string& prefix) {
      return text.starts_with(prefix) ? text.substr(prefix.size()) : std::string();
    };
    if (text.starts_with(" Отправка SMS : ")) continue;  // the alarm SMS: its archive tells
    if (const std::string p = after(" Отправка SMS: "); !p.empty()) recorded[p] += times;
    if (const std::string p = after(" Не отправлено SMS: "); !p.empty()) {
      recorded[p] -= times;
      outcome.sms_not_sent += times;
    }
    if (const std::string n = after(" Отправка SMS "); !n.empty()) recorded[n] += times;
    if (const std::string n = after(" Не отправлено SMS "); !n.empty()) {
      outcome.sms_not_sent += times;
      // The operator's SMS: never for a modem busy with another SMS.
      const int excused = per_number(modem.failed_sms, n) + (cancelled_.count(n) != 0 ? 1 : 0);
      if (times > excused) {
        fault("operator's SMS to " + n + ": shown as not sent " + std::to_string(times) +
              " times, failed by the modem or the line or cancelled " + std::to_string(excused));
      }
    }
  }
  for (const auto& [number, times] : recorded) {
    outcome.sms += times;
    const int confirmed = per_number(modem.confirmed_sms, number);
    if (times > confirmed) {
      fault("SMS to " + number + ": " + std::to_string(times) + " recorded as sent, " +
            std::to_string(confirmed) + " confirmed by the modem");
    }
  }
  if (SomethingWaitsInTheLink(desk_.console)) fault("an SMS or a command still waits at the end");
}

}  // namespace

NetOutcome RunFieldDay(std::uint64_t seed, std::int64_t hours, bool field_habits) {
  FieldDay day(seed, field_habits);
  return day.Run(hours);
}

std::string Describe(std::uint64_t seed, const NetOutcome& outcome) {
  std::string text = "seed " + std::to_string(seed) + ": " + std::to_string(outcome.faults.size()) +
                     " invariants failed; field habits: " + outcome.habits + "\n";
  for (const std::string& f : outcome.faults) text += "  " + f + "\n";
  text += "the modem dialogue's last lines:\n";
  for (const std::string& line : outcome.log) text += "  " + line + "\n";
  return text;
}

}  // namespace testing_support
