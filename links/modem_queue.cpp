// What waits to go out to the modem, and what goes next: the senders' requests,
// the order of precedence, and the command that is out once the line took it.
#include <algorithm>
#include <utility>

#include "links/modem_dialogue.h"

namespace links {
namespace {

using Source = ModemOut::Source;
using Framing = ModemOut::Framing;

constexpr std::string_view kProbeCommand = "AT+CSQ";

std::string SmsCommand(const OutgoingSms& sms) {
  return "AT+CMGS=+7" + sms.phone;
}

// The first of what waits, by precedence.
std::optional<Source> NextWaiting(const ModemDialogue& d, bool sim_job_tick) {
  if (d.reset_due) return Source::Reset;
  if (d.text_mode_due) return Source::TextMode;
  if (!d.alarm.empty()) return Source::Alarm;
  if (!d.control.empty()) return Source::Control;
  if (!d.operator_items.empty()) return Source::Operator;
  if (d.check_due) return Source::Check;
  if (sim_job_tick && SimJobQueued(d.sim)) return Source::SimJob;
  return std::nullopt;
}

// A command whose answer is judged, so that a late answer of another must not be
// taken for it: an SMS's and the SIM job's.
bool Judged(const ModemDialogue& d, Source source) {
  switch (source) {
    case Source::Alarm:
    case Source::Control:
    case Source::SimJob:
      return true;
    case Source::Operator:
      return d.operator_items.front().sms.has_value();
    default:
      return false;
  }
}

ModemOut Command(Source source, std::string line) {
  return {source, Framing::Command, std::move(line), false};
}

ModemOut Build(const ModemDialogue& d, Source source) {
  switch (source) {
    case Source::Reset:
      return Command(source, "ATZ");
    case Source::TextMode:
      return Command(source, "AT+CMGF=1");
    case Source::Alarm:
      return Command(source, SmsCommand(d.alarm.front()));
    case Source::Control:
      return Command(source, SmsCommand(d.control.front()));
    case Source::Operator: {
      const OperatorItem& item = d.operator_items.front();
      return Command(source, item.sms ? SmsCommand(*item.sms) : item.line);
    }
    case Source::Check:
      return Command(source, "AT");
    case Source::SimJob:
      return Command(
          source,
          (d.sim.ModemRequest == ModemJob::ReadQueued ? "AT+CMGR=" : "AT+CMGD=") + d.sim.SmsIndex);
    default:
      break;
  }
  return {};
}

CommandInFlight Out(CommandKind kind) {
  CommandInFlight c;
  c.kind = kind;
  return c;
}

CommandInFlight SmsOut(OutgoingSms sms) {
  CommandInFlight c = Out(CommandKind::Sms);
  c.sms = std::move(sms);
  return c;
}

// The queued SMS with this id, wherever it waits.
template <typename Dialogue>
auto FindQueued(Dialogue& d, std::uint32_t id) -> decltype(&d.alarm.front()) {
  const auto has_id = [id](const OutgoingSms& sms) { return sms.id == id; };
  for (auto* lane : {&d.alarm, &d.control}) {
    if (const auto it = std::find_if(lane->begin(), lane->end(), has_id); it != lane->end())
      return &*it;
  }
  for (auto& item : d.operator_items) {
    if (item.sms && item.sms->id == id) return &*item.sms;
  }
  return nullptr;
}

void EraseQueued(ModemDialogue& d, std::uint32_t id) {
  const auto has_id = [id](const OutgoingSms& sms) { return sms.id == id; };
  std::erase_if(d.alarm, has_id);
  std::erase_if(d.control, has_id);
  std::erase_if(d.operator_items,
                [id](const OperatorItem& item) { return item.sms && item.sms->id == id; });
}

// The SMS out whose text has not gone, when it has this id.
template <typename Dialogue>
auto SmsBeforeItsText(Dialogue& d, std::uint32_t id) -> decltype(&*d.in_flight) {
  if (!d.in_flight || d.in_flight->kind != CommandKind::Sms || d.in_flight->sms.id != id ||
      d.in_flight->stage == SmsStage::TextWritten)
    return nullptr;
  return &*d.in_flight;
}

void CloseSmsPrompt(ModemDialogue& d) {
  d.in_flight.reset();
  d.esc_due = true;
  // The modem may or may not answer the message it drops: only a probe tells.
  d.in_step = false;
}

}  // namespace

void AskModemCheck(ModemDialogue& d) {
  d.check_due = true;
}

std::uint32_t AskSms(ModemDialogue& d, SmsOwner owner, int support_phone, std::string phone,
                     std::string text) {
  OutgoingSms sms;
  sms.id = ++d.last_sms_id;
  sms.owner = owner;
  sms.support_phone = support_phone;
  sms.phone = std::move(phone);
  sms.text = std::move(text);
  switch (owner) {
    case SmsOwner::Alarm:
      d.alarm.push_back(std::move(sms));
      break;
    case SmsOwner::Control:
      d.control.push_back(std::move(sms));
      break;
    case SmsOwner::Manual:
      d.operator_items.push_back({"", std::move(sms)});
      break;
  }
  return d.last_sms_id;
}

SmsProgress ProgressOf(const ModemDialogue& d, std::uint32_t id) {
  if (FindQueued(d, id) != nullptr) return SmsProgress::Queued;
  if (SmsBeforeItsText(d, id) != nullptr) return SmsProgress::CommandSent;
  if (d.in_flight && d.in_flight->kind == CommandKind::Sms && d.in_flight->sms.id == id)
    return SmsProgress::TextWritten;
  return SmsProgress::Gone;
}

bool ReleaseSmsText(ModemDialogue& d, std::uint32_t id, std::optional<std::string> text) {
  OutgoingSms* sms = FindQueued(d, id);
  if (sms == nullptr) {
    CommandInFlight* out = SmsBeforeItsText(d, id);
    if (out == nullptr) return false;
    sms = &out->sms;
  }
  if (text) sms->text = std::move(*text);
  sms->text_released = true;
  return true;
}

void DropSms(ModemDialogue& d, std::uint32_t id) {
  EraseQueued(d, id);
  if (SmsBeforeItsText(d, id) != nullptr) CloseSmsPrompt(d);
}

void DropAlarmSms(ModemDialogue& d, bool only_unreleased) {
  const auto dropped = [only_unreleased](const OutgoingSms& sms) {
    return !only_unreleased || !sms.text_released;
  };
  std::erase_if(d.alarm, dropped);
  if (d.in_flight && d.in_flight->kind == CommandKind::Sms &&
      d.in_flight->sms.owner == SmsOwner::Alarm && d.in_flight->stage != SmsStage::TextWritten &&
      dropped(d.in_flight->sms)) {
    CloseSmsPrompt(d);
  }
}

void AskOperatorCommand(ModemDialogue& d, std::string line) {
  d.operator_items.push_back({std::move(line), std::nullopt});
}

std::optional<ModemOut> NextModemWrite(const ModemDialogue& d, bool sim_job_tick) {
  if (d.in_flight) {
    const CommandInFlight& c = *d.in_flight;
    if (c.kind == CommandKind::Sms && c.stage == SmsStage::PromptGiven && c.sms.text_released)
      return ModemOut{Source::SmsText, Framing::Text, c.sms.text, false};
    return std::nullopt;
  }
  const std::optional<Source> next = NextWaiting(d, sim_job_tick);
  // ESC first: a modem still waiting for a text whose ESC was lost would take
  // the probe for text; a modem that takes commands ignores it. It closes a
  // prompt that is due to be closed as well.
  if (next && !d.in_step && Judged(d, *next))
    return ModemOut{Source::Probe, Framing::Command, std::string(kProbeCommand), true};
  if (d.esc_due) return ModemOut{Source::Esc, Framing::Esc, "", false};
  if (!next) return std::nullopt;
  return Build(d, *next);
}

ModemRecords ModemWent(ModemDialogue& d, const ModemOut& out, std::uint32_t session) {
  ModemRecords records;
  d.session = session;
  const bool command_out_before = d.in_flight.has_value();
  switch (out.source) {
    case Source::SmsText:
      d.in_flight->stage = SmsStage::TextWritten;
      d.in_flight->wait_ticks = 0;
      records.push_back(record::SmsTextSent{d.in_flight->sms});
      break;
    case Source::Esc:
      d.esc_due = false;
      break;
    case Source::Probe:
      d.esc_due = false;
      d.in_flight = Out(CommandKind::Probe);
      break;
    case Source::Reset:
      d.reset_due = false;
      d.in_flight = Out(CommandKind::Reset);
      break;
    case Source::TextMode:
      d.text_mode_due = false;
      d.in_flight = Out(CommandKind::TextMode);
      break;
    case Source::Alarm:
    case Source::Control: {
      std::deque<OutgoingSms>& lane = out.source == Source::Alarm ? d.alarm : d.control;
      d.in_flight = SmsOut(std::move(lane.front()));
      lane.pop_front();
      // A control SMS ends a running sweep of the SIM.
      if (out.source == Source::Control) EndSweep(d.sim);
      records.push_back(record::SmsCommandSent{d.in_flight->sms});
      break;
    }
    case Source::Operator: {
      OperatorItem item = std::move(d.operator_items.front());
      d.operator_items.pop_front();
      if (item.sms) {
        d.in_flight = SmsOut(std::move(*item.sms));
        records.push_back(record::SmsCommandSent{d.in_flight->sms});
      } else if (IsCommandLine(item.line)) {  // the modem answers no other line
        d.in_flight = Out(CommandKind::Operator);
        d.in_flight->line = std::move(item.line);
      }
      break;
    }
    case Source::Check:
      d.check_due = false;
      d.in_flight = Out(CommandKind::Check);
      break;
    case Source::SimJob: {
      const ModemJob sent = d.sim.ModemRequest;
      d.sim.ModemRequest = sent == ModemJob::ReadQueued ? ModemJob::Reading : ModemJob::Deleting;
      d.in_flight = Out(CommandKind::SimJob);
      records.push_back(record::JobSent{sent, d.sim.SmsIndex});
      break;
    }
  }
  // A late answer that began before this command went ends before its answer.
  if (!command_out_before && d.in_flight) {
    d.in_flight->foreign_answer = std::exchange(d.stray_answer, false);
  }
  return records;
}

}  // namespace links
