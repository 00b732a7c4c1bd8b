#include "links/modem_station.h"

#include <string>
#include <variant>

#include "common/clock.h"
#include "common/cp1251.h"
#include "links/sms_inbox.h"
#include "monitor/archive_lines.h"
#include "monitor/modem_output.h"

namespace links {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
// The modem never pauses this long inside a line: a line it has left silent so
// long is all the line there is.
constexpr std::int64_t kUnfinishedLineMs = 200;

std::string Now(monitor::Station& st) {
  return common::FormatDateTime(st.ports.clock.Now());
}

// Panel 4 shows the modem's answer; panels 3 and 4 are cleared a while later.
void ShowAnswer(monitor::Station& st, const std::string& text) {
  st.form.StatusBar1[monitor::kModemInPanel].Text = text;
  st.state.StatusClearCountdown = monitor::kStatusClearTicks;
}

void ShowLamps(monitor::Station& st, bool answered) {
  st.form.Image[monitor::kModemAnsweredLamp].Visible = answered;
  st.form.Image[monitor::kJobLamp].Visible = !answered;
}

std::string& EventPanel(monitor::Station& st) {
  return st.form.StatusBar1[monitor::kEventPanel].Text;
}

// The record of an SMS: sent, or not sent. The alarm SMS goes to the archive,
// the others to the event panel.
void RecordSms(monitor::Station& st, const OutgoingSms& sms, bool sent) {
  switch (sms.owner) {
    case SmsOwner::Alarm:
      monitor::AppendToArchive(st, sent ? monitor::AlarmSmsLine(Now(st), sms.phone)
                                        : monitor::AlarmSmsNotSentLine(Now(st), sms.phone));
      break;
    case SmsOwner::Control:
      // " Отправка SMS: " went with the command.
      if (!sent) EventPanel(st) = Now(st) + " Не отправлено SMS: " + sms.phone;
      break;
    case SmsOwner::Manual:
      EventPanel(st) = (sent ? " Отправка SMS " : " Не отправлено SMS ") + sms.phone;
      break;
  }
}

// What each record shows or does: the panel texts as the operator knows them.
struct Apply {
  monitor::Station& st;
  LinkState& link;

  void operator()(const record::StartUp&) { ShowAnswer(st, "START"); }
  void operator()(const record::Prompt&) {
    ShowAnswer(st, "номер ok");
    st.form.StatusBar1[monitor::kModemOutPanel].Text = ">";
  }
  void operator()(const record::PhoneBookEntry& entry) {
    EventPanel(st) = "Телефон №1 :" + common::Cp1251ToUtf8(entry.number);
  }
  void operator()(const record::Call&) {
    st.form.StatusBar1[monitor::kModemInPanel].Text = "ЗВОНОК";
  }
  void operator()(const record::Ok&) {
    ShowLamps(st, true);
    st.state.ModemReady = true;
    ShowAnswer(st, "OK");
  }
  void operator()(const record::Error&) { ShowAnswer(st, "ERR"); }
  void operator()(const record::EmptySlot&) { ShowAnswer(st, "NO SMS"); }
  void operator()(const record::Notice&) { ShowAnswer(st, "Входящее SMS"); }
  void operator()(const record::SweepStep&) {
    st.state.StatusClearCountdown = monitor::kStatusClearTicks;
  }
  void operator()(const record::JobSent& sent) {
    st.form.StatusBar1[monitor::kModemOutPanel].Text =
        (sent.job == ModemJob::ReadQueued ? "Read SMS " : "Delet SMS ") + sent.slot;
    ShowLamps(st, false);
    st.state.StatusClearCountdown = monitor::kStatusClearTicks;
  }
  void operator()(const record::SmsCommandSent& sent) {
    const OutgoingSms& sms = sent.sms;
    if (sms.owner == SmsOwner::Alarm) st.form.StatusBar1[monitor::kModemOutPanel].Text = sms.phone;
    if (sms.owner == SmsOwner::Control) EventPanel(st) = Now(st) + " Отправка SMS: " + sms.phone;
  }
  void operator()(const record::SmsTextSent& sent) {
    const OutgoingSms& sms = sent.sms;
    if (sms.owner != SmsOwner::Alarm) return;
    EventPanel(st) =
        Now(st) + (sms.support_phone == 1 ? " Отправка SMS : " : "Отправка SMS:") + sms.phone;
  }
  void operator()(const record::SmsEnded& ended) { RecordSms(st, ended.sms, ended.sent); }
  void operator()(const record::MessageRead& message) { ReadBackSms(st, link, message); }
  void operator()(const record::SlotNotRead& slot) {
    EventPanel(st) = Now(st) + " Не прочитано SMS " + slot.slot;
  }
  void operator()(const record::SlotNotDeleted& slot) {
    EventPanel(st) = Now(st) + " Не удалено SMS " + slot.slot;
  }
};

// Hands one write to the modem line; false when the line did not take it.
bool Write(monitor::Station& st, const ModemOut& out) {
  switch (out.framing) {
    case ModemOut::Framing::Esc:
      return st.ports.modem.Write(&kEsc, 1);
    case ModemOut::Framing::Command: {
      if (out.esc_first && !st.ports.modem.Write(&kEsc, 1)) return false;
      // The console's own upkeep after a call or a restart leaves the answer that
      // called for it in panel 4.
      const bool upkeep =
          out.source == ModemOut::Source::Reset || out.source == ModemOut::Source::TextMode;
      const std::string answer = st.form.StatusBar1[monitor::kModemInPanel].Text;
      const bool taken = monitor::SendModemCommand(st, out.text);
      if (upkeep) st.form.StatusBar1[monitor::kModemInPanel].Text = answer;
      return taken;
    }
    case ModemOut::Framing::Text:
      return monitor::SendModemText(st, out.text);
  }
  return false;
}

// The text of a line left unfinished, for panel 4: without control bytes.
std::string ShownLine(const std::string& line) {
  std::string shown;
  for (const char c : line) {
    if (static_cast<unsigned char>(c) >= 26) shown += c;
  }
  return common::Cp1251ToUtf8(shown);
}

// The lines this tick's read completes, each taken for what it is.
bool TakeLines(monitor::Station& st, LinkState& link) {
  ModemDialogue& modem = link.modem;
  const auto bytes = std::string_view(reinterpret_cast<const char*>(link.ModemRxBuffer.data()),
                                      static_cast<std::size_t>(link.ModemRxCount));
  if (bytes.empty() && modem.splitter.partial.empty()) return false;
  const bool silent = st.ports.modem.SilentMs() >= kUnfinishedLineMs;
  const TakenLines taken = TakeModemLines(modem.splitter, bytes, silent);
  if (taken.lines.empty()) return false;
  st.form.StatusBar1[monitor::kModemInPanel].Text.clear();
  bool notice = false;
  for (const std::string& text : taken.lines) {
    const ModemLine line{KindOfModemLine(text, NextLineContext(modem)), text};
    notice = notice || line.kind == ModemLineKind::Notice;
    ApplyModemRecords(st, link, OnModemLine(modem, line));
  }
  // A read that ends without a line feed shows its last line; a new message on
  // the SIM is what panel 4 tells last.
  if (taken.last_unfinished) {
    if (const std::string shown = ShownLine(taken.lines.back()); !shown.empty())
      st.form.StatusBar1[monitor::kModemInPanel].Text = shown;
  }
  if (notice) ShowAnswer(st, "Входящее SMS");
  return true;
}

}  // namespace

void ApplyModemRecords(monitor::Station& st, LinkState& link, const ModemRecords& records) {
  for (const ModemRecord& r : records) std::visit(Apply{st, link}, r);
  // Timer1 sends the job's command.
  if (SimJobQueued(link.modem.sim)) st.form.Timer1.Enabled = true;
}

namespace {

// The line opened anew since the last write: what was owed on the old one is
// settled before anything is read or written on the new one.
bool NoteLineSession(monitor::Station& st, LinkState& link) {
  ModemDialogue& modem = link.modem;
  const std::uint32_t session = st.ports.modem.Session();
  if (modem.session == 0 || session == modem.session) return false;
  modem.session = session;
  ApplyModemRecords(st, link, OnLineReopened(modem));
  return true;
}

}  // namespace

bool ServeModem(monitor::Station& st, LinkState& link, bool sim_job_tick) {
  bool wrote = NoteLineSession(st, link);
  while (const std::optional<ModemOut> out = NextModemWrite(link.modem, sim_job_tick)) {
    if (!Write(st, *out)) break;  // the line is down: everything waits for it
    ApplyModemRecords(st, link, ModemWent(link.modem, *out, st.ports.modem.Session()));
    wrote = true;
  }
  return wrote;
}

void ReceiveModem(monitor::Station& st, LinkState& link) {
  link.ModemTickActed = NoteLineSession(st, link);
  link.ModemRxCount = static_cast<std::int32_t>(
      st.ports.modem.Read(link.ModemRxBuffer.data(), static_cast<std::size_t>(kModemExamineMax)));
  link.ModemRxBuffer[static_cast<std::size_t>(link.ModemRxCount)] = 0;
  if (TakeLines(st, link)) link.ModemTickActed = true;
  if (ServeModem(st, link)) link.ModemTickActed = true;
}

void TakeCoreAsks(monitor::Station& st, LinkState& link) {
  monitor::ModemAsks& asks = st.state.asks;
  if (!asks.check && !asks.end_sweep) return;
  if (asks.check) AskModemCheck(link.modem);
  if (asks.end_sweep) EndSweep(link.modem.sim);
  asks = {};
  ServeModem(st, link);
}

}  // namespace links
