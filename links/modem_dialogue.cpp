// The modem's lines and ticks: what each line means for the command out, and
// what becomes of a command whose answer will not come.
#include <algorithm>
#include <cctype>
#include <utility>

#include "links/modem_dialogue.h"

namespace links {
namespace {

constexpr std::string_view kPhoneBookEntry = "+CPBR: 1";
// Entry 1's number stands after `+CPBR: 1,"`: twelve characters.
constexpr std::size_t kPhoneBookNumberAt = 10;
constexpr std::size_t kPhoneBookNumberSize = 12;

bool IsResetCommand(std::string_view line) {
  return line.size() == 3 && std::toupper(static_cast<unsigned char>(line[0])) == 'A' &&
         std::toupper(static_cast<unsigned char>(line[1])) == 'T' &&
         std::toupper(static_cast<unsigned char>(line[2])) == 'Z';
}

// The header line each command's answer may carry.
bool AnswersWith(const CommandInFlight& c, const ModemDialogue& d, std::string_view line) {
  switch (c.kind) {
    case CommandKind::Probe:
      return line.starts_with("+CSQ:");
    case CommandKind::SimJob:
      return d.sim.ModemRequest == ModemJob::Reading && line.starts_with("+CMGR:");
    case CommandKind::Sms:
      return c.stage == SmsStage::TextWritten && line.starts_with("+CMGS:");
    case CommandKind::Operator:
      return true;
    case CommandKind::Check:
    case CommandKind::TextMode:
    case CommandKind::Reset:
      break;
  }
  return false;
}

void EndSms(const CommandInFlight& c, bool sent, ModemRecords& out) {
  out.push_back(record::SmsEnded{c.sms, sent});
}

void JobLost(ModemDialogue& d, ModemRecords& out) {
  if (std::string given_up = JobLostItsAnswer(d.sim); !given_up.empty())
    out.push_back(record::SlotNotRead{std::move(given_up)});
}

// The command out will get no answer that could be told from another's: it
// ends, and what follows waits for the probe.
void LoseCommand(ModemDialogue& d, ModemRecords& out) {
  d.in_step = false;
  if (!d.in_flight) return;
  const CommandInFlight c = *std::exchange(d.in_flight, std::nullopt);
  switch (c.kind) {
    case CommandKind::Sms:
      // A prompt that may still come is closed: no text follows it.
      if (c.stage != SmsStage::TextWritten) d.esc_due = true;
      EndSms(c, false, out);
      break;
    case CommandKind::SimJob:
      JobLost(d, out);
      break;
    case CommandKind::Reset:
      d.text_mode_due = true;  // the reset may have put back the saved settings
      break;
    case CommandKind::Operator:
      if (IsResetCommand(c.line)) d.text_mode_due = true;
      break;
    default:
      break;
  }
}

void JudgeRead(ModemDialogue& d, const CommandInFlight& c, std::string_view final,
               ModemRecords& out) {
  const bool ok = final == "OK";
  const auto empty = [&] {
    ReadFoundEmpty(d.sim);
    out.push_back(record::EmptySlot{});
  };
  const auto failed = [&] {
    if (std::string given_up = ReadFailed(d.sim); !given_up.empty())
      out.push_back(record::SlotNotRead{std::move(given_up)});
  };
  if (!c.header) {
    // One command is out at a time and the modem is in step: a bare OK is this
    // read's, and says the slot is empty, as "no message at that index" does.
    if (ok || IsEmptySlotError(final)) {
      empty();
    } else {
      failed();
    }
    return;
  }
  if (!ok) return failed();
  switch (c.header->form) {
    case ReadForm::Empty:
      d.read_in_pdu = false;
      return empty();
    case ReadForm::Pdu:
      // Not read as text, so not deleted: the modem is put into text mode, and
      // the slot read again; only when it still answers in PDU mode does the
      // read count as failed.
      d.text_mode_due = true;
      if (std::exchange(d.read_in_pdu, true)) return failed();
      return ReadAgain(d.sim);
    case ReadForm::Text:
      break;
  }
  d.read_in_pdu = false;
  std::vector<std::string> lines = c.text;
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the blank line before OK
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
  const std::string slot = d.sim.SmsIndex;
  if (MessageReadWhole(d.sim, *c.header, text))
    out.push_back(record::MessageRead{slot, *c.header, std::move(text)});
}

void OnFinalResult(ModemDialogue& d, std::string_view final, ModemRecords& out) {
  const bool ok = final == "OK";
  if (ok) {
    out.push_back(record::Ok{});
    if (!std::exchange(d.answered, true)) d.text_mode_due = true;
  } else {
    out.push_back(record::Error{});
  }
  if (!d.in_flight) {  // an answer given up before, come late
    d.stray_answer = false;
    return;
  }
  CommandInFlight& c = *d.in_flight;
  if (std::exchange(c.foreign_answer, false)) return;
  if (c.kind == CommandKind::Probe && !c.probe_answered) return;  // an earlier command's
  const CommandInFlight done = *std::exchange(d.in_flight, std::nullopt);
  switch (done.kind) {
    case CommandKind::Probe:
      // Answers come in order: with the probe's, every answer before it has come.
      d.in_step = true;
      break;
    case CommandKind::Reset:
      // The reset puts back the modem's saved settings, text mode among them.
      if (ok) d.text_mode_due = true;
      break;
    case CommandKind::Operator:
      if (ok && IsResetCommand(done.line)) d.text_mode_due = true;
      break;
    case CommandKind::SimJob:
      if (d.sim.ModemRequest == ModemJob::Reading) {
        JudgeRead(d, done, final, out);
      } else if (std::string given_up = DeleteAnswered(d.sim, ok); !given_up.empty()) {
        out.push_back(record::SlotNotDeleted{std::move(given_up)});
      }
      break;
    case CommandKind::Sms:
      // Before the text, a final result refuses the command; after it, only
      // "+CMGS:" says the modem took the SMS.
      EndSms(done, done.stage == SmsStage::TextWritten && ok && done.sms_taken, out);
      break;
    case CommandKind::Check:
    case CommandKind::TextMode:
      break;
  }
}

void OnHeader(ModemDialogue& d, const std::string& line, ModemRecords& out) {
  if (line.starts_with(kPhoneBookEntry)) {
    out.push_back(record::PhoneBookEntry{line.size() > kPhoneBookNumberAt
                                             ? line.substr(kPhoneBookNumberAt, kPhoneBookNumberSize)
                                             : std::string()});
  }
  if (!d.in_flight) {
    d.stray_answer = true;
    return;
  }
  CommandInFlight& c = *d.in_flight;
  c.wait_ticks = 0;
  if (!AnswersWith(c, d, line)) {
    c.foreign_answer = true;
    return;
  }
  c.foreign_answer = false;
  c.answer_begun = true;
  if (line.starts_with("+CSQ:") && c.kind == CommandKind::Probe) c.probe_answered = true;
  if (line.starts_with("+CMGS:") && c.kind == CommandKind::Sms) c.sms_taken = true;
  if (line.starts_with("+CMGR:")) {
    c.in_message = true;
    if (c.kind == CommandKind::SimJob) c.header = DecodeReadHeader(line);
  }
}

void OnText(ModemDialogue& d, const std::string& line) {
  if (!d.in_flight || d.in_flight->kind != CommandKind::SimJob) return;
  CommandInFlight& c = *d.in_flight;
  c.wait_ticks = 0;
  c.answer_begun = true;
  if (c.text_size + line.size() > kMessageTextMax) return;
  c.text.push_back(line);
  c.text_size += line.size() + 2;
}

void OnPrompt(ModemDialogue& d, ModemRecords& out) {
  out.push_back(record::Prompt{});
  if (d.in_flight && d.in_flight->kind == CommandKind::Sms) {
    CommandInFlight& c = *d.in_flight;
    if (c.stage == SmsStage::AwaitingPrompt) {
      c.stage = SmsStage::PromptGiven;
      c.wait_ticks = 0;
      c.answer_begun = true;
      return;
    }
    if (c.stage == SmsStage::PromptGiven) return;
  }
  // A prompt no SMS of the console's asked for (the operator typed "AT+CMGS="):
  // no text will follow, so it is closed. Whatever went after it was taken as text.
  d.esc_due = true;
  LoseCommand(d, out);
}

// The modem restarted: what it owed before is lost, and an SMS it was given is
// void. A command written while its start-up message was on its way may have
// reached the restarted modem: with nothing of its answer come yet, it waits for
// it; any answer now is that command's, as the restarted modem owes nothing
// else. It reads as text again, and a sweep of the SIM follows.
void OnStartUp(ModemDialogue& d, ModemRecords& out) {
  out.push_back(record::StartUp{});
  if (!d.in_flight || d.in_flight->answer_begun) LoseCommand(d, out);
  d.in_step = true;
  d.stray_answer = false;
  d.text_mode_due = true;
  if (d.sim.ModemRequest == ModemJob::ReadQueued) d.sim.ModemRequest = ModemJob::Idle;
  d.sim.SmsScanSlot = kSweepFirstSlot;
}

void OnNotice(ModemDialogue& d, std::string_view line, ModemRecords& out) {
  for (const std::string& slot : NoticeSlots(line)) {
    EndSweep(d.sim);
    QueueNotifiedSlot(d.sim, slot);
    out.push_back(record::Notice{});
  }
}

void OnCall(ModemDialogue& d, ModemRecords& out) {
  out.push_back(record::Call{});
  const bool reset_out = d.in_flight && d.in_flight->kind == CommandKind::Reset;
  if (!reset_out) d.reset_due = true;
}

// A final result that ends a message follows the blank line before it. The
// modem frames each line it puts out by itself with a blank line before it as
// well, wherever it puts it: that blank line is no part of a message's text.
void CountBlankLines(ModemDialogue& d, ModemLineKind kind) {
  if (kind == ModemLineKind::Blank) {
    ++d.blank_lines;
    return;
  }
  const bool own_line = kind == ModemLineKind::Notice || kind == ModemLineKind::Call ||
                        kind == ModemLineKind::Unsolicited;
  if (!own_line) {
    d.blank_lines = 0;
    return;
  }
  if (d.blank_lines == 0) return;
  --d.blank_lines;
  if (!d.in_flight || !d.in_flight->in_message) return;
  std::vector<std::string>& text = d.in_flight->text;
  if (!text.empty() && text.back().empty()) {
    text.pop_back();
    d.in_flight->text_size -= 2;
  }
}

// Whether the command out waits for the modem, and how long it may.
std::int32_t AnswerWaitTicks(const CommandInFlight& c) {
  if (c.kind != CommandKind::Sms) return kAnswerWaitTicks;
  switch (c.stage) {
    case SmsStage::PromptGiven:
      return 0;  // the modem waits for the text
    case SmsStage::TextWritten:
      return kSmsAnswerWaitTicks;
    case SmsStage::AwaitingPrompt:
      break;
  }
  return kAnswerWaitTicks;
}

}  // namespace

LineContext NextLineContext(const ModemDialogue& d) {
  LineContext context;
  context.after_blank = d.blank_lines > 0;
  if (d.in_flight) {
    context.in_message = d.in_flight->in_message;
    context.text_written =
        d.in_flight->kind == CommandKind::Sms && d.in_flight->stage == SmsStage::TextWritten;
  }
  return context;
}

ModemRecords OnModemLine(ModemDialogue& d, const ModemLine& line) {
  ModemRecords out;
  switch (line.kind) {
    case ModemLineKind::Blank:
      if (d.in_flight && d.in_flight->in_message) OnText(d, line.text);
      break;
    case ModemLineKind::Text:
      OnText(d, line.text);
      break;
    case ModemLineKind::Echo:
    case ModemLineKind::Unsolicited:
      break;
    case ModemLineKind::FinalResult:
      OnFinalResult(d, line.text, out);
      break;
    case ModemLineKind::Prompt:
      OnPrompt(d, out);
      break;
    case ModemLineKind::Notice:
      OnNotice(d, line.text, out);
      break;
    case ModemLineKind::Call:
      OnCall(d, out);
      break;
    case ModemLineKind::StartUp:
      OnStartUp(d, out);
      break;
    case ModemLineKind::Header:
      OnHeader(d, line.text, out);
      break;
  }
  CountBlankLines(d, line.kind);
  TakeNextSimJob(d.sim);
  return out;
}

ModemRecords OnSweepTick(ModemDialogue& d, bool sweep_held) {
  ModemRecords out;
  if (d.in_flight) {
    const std::int32_t limit = AnswerWaitTicks(*d.in_flight);
    if (limit > 0 && ++d.in_flight->wait_ticks >= limit) LoseCommand(d, out);
  }
  if (SweepStep(d.sim, sweep_held)) out.push_back(record::SweepStep{});
  TakeNextSimJob(d.sim);
  return out;
}

ModemRecords OnLineReopened(ModemDialogue& d) {
  ModemRecords out;
  // An SMS whose text went may still be answered by the same modem; any other
  // command's answer is lost with the line. The ESC that would have closed a
  // prompt may have been lost too: the modem would take the next command as text.
  const bool text_out = d.in_flight && d.in_flight->kind == CommandKind::Sms &&
                        d.in_flight->stage == SmsStage::TextWritten;
  if (!text_out) LoseCommand(d, out);
  d.in_step = false;
  d.esc_due = true;
  TakeNextSimJob(d.sim);
  return out;
}

}  // namespace links
