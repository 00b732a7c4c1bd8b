// The dialogue with the GSM modem, as one unit: all the console knows of the
// modem, and every rule of what goes to it and what its lines mean.
//
// The modem answers its commands one at a time and in order, each with a final
// result; it puts its own lines (notices, calls, network reports) anywhere, and
// after "AT+CMGS=" it takes every byte as text until the Ctrl-Z. So one command
// is out at a time, and every line is taken in the context of that command's
// answer. What waits to go out waits in one queue, in a fixed order of
// precedence; none of it is dropped because the modem is busy. An answer owed
// too long is given up, and as it may still come late, a command whose answer
// is judged goes only once a probe with an answer line of its own has come back.
//
// The unit is plain data and functions of an event (a line, a tick, a request):
// they change the dialogue and return what to record; NextModemWrite says what
// to write. links/modem_station runs it on the console.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "links/modem_lines.h"
#include "links/modem_records.h"
#include "links/outgoing_sms.h"
#include "links/read_header.h"
#include "links/sim_job.h"

namespace links {

// What a command in flight is.
enum class CommandKind {
  Check,     // "AT": at start-up, and again until the modem has answered
  TextMode,  // "AT+CMGF=1": messages are read as text
  Probe,     // "AT+CSQ" after ESC: its own answer line tells the modem is in step again
  Reset,     // "ATZ" after a call
  SimJob,    // the SIM job's read or delete (SimJob::ModemRequest says which)
  Sms,       // "AT+CMGS=", then the SMS's text after the prompt
  Operator,  // a command of the operator's menus
};

enum class SmsStage {
  AwaitingPrompt,
  PromptGiven,  // the modem waits for the text; it goes once its sender released it
  TextWritten,  // the modem's "+CMGS:" tells it was sent
};

struct CommandInFlight {
  CommandKind kind = CommandKind::Check;
  std::string line;  // the operator's command line
  OutgoingSms sms;   // Sms
  SmsStage stage = SmsStage::AwaitingPrompt;
  bool sms_taken = false;       // "+CMGS:" came
  bool probe_answered = false;  // the probe's "+CSQ:" came
  // A line of another command's answer came (a late answer, given up before):
  // the next final result is that command's.
  bool foreign_answer = false;
  // A "+CMGR:" header came: the lines up to the final result are a message.
  bool in_message = false;
  std::optional<ReadHeader> header;  // the read's
  std::vector<std::string> text;     // the message's lines so far
  std::size_t text_size = 0;
  std::int32_t wait_ticks = 0;  // Timer6 ticks with no line of its answer
  bool answer_begun = false;    // a line of its own answer has come
};

// A command or the operator's SMS, from the operator's menus.
struct OperatorItem {
  std::string line;                // the command line as typed
  std::optional<OutgoingSms> sms;  // the operator's SMS: its command line, then its text
};

// Timer6 ticks (5 to 10 s) an answer is waited for before it is given up.
inline constexpr std::int32_t kAnswerWaitTicks = 2;
// Timer6 ticks an SMS's answer is waited for: networks take up to a minute.
inline constexpr std::int32_t kSmsAnswerWaitTicks = 12;
// No message's text is longer: a read's text beyond it is left out.
inline constexpr std::size_t kMessageTextMax = 1024;

// Where a queued SMS stands.
enum class SmsProgress {
  Gone,         // sent, failed, or dropped
  Queued,       // its command waits its turn
  CommandSent,  // its command went; its text has not
  TextWritten,  // its text went; the modem's answer is awaited
};

struct ModemDialogue {
  // The reader.
  LineSplitter splitter;
  // Blank lines since the last line of an answer; each line the modem puts out
  // by itself takes the blank line before it as its own.
  std::int32_t blank_lines = 0;

  // What the modem owes: one command at a time, until its final result.
  std::optional<CommandInFlight> in_flight;
  // No answer given up may still come: a command whose answer is judged may go.
  bool in_step = true;
  bool esc_due = false;  // a prompt the console will write no text into is to be closed
  // A line of an answer came with no command out: a late answer, whose final
  // result may come after the next command went, and is not that command's.
  bool stray_answer = false;
  std::uint32_t session = 0;  // the line's opening at the last write; 0 before any
  bool answered = false;      // the modem has said OK since the program started
  // A read came back in PDU mode, and no read as text since: another one counts
  // against its slot, as the text mode did not take.
  bool read_in_pdu = false;

  // What waits to go out, in order of precedence.
  bool reset_due = false;      // "ATZ" after a call
  bool text_mode_due = false;  // "AT+CMGF=1"
  std::deque<OutgoingSms> alarm;
  std::deque<OutgoingSms> control;
  std::deque<OperatorItem> operator_items;
  bool check_due = false;  // "AT"
  SimJob sim;              // at Timer1 ticks only

  std::uint32_t last_sms_id = 0;
};

// The reader's context for the modem's next line.
LineContext NextLineContext(const ModemDialogue& d);

// Events.
ModemRecords OnModemLine(ModemDialogue& d, const ModemLine& line);
// Timer6: an answer owed too long is given up; the SIM sweep's step, which waits
// while `sweep_held` (the alarm SMS schedule is near its sends).
ModemRecords OnSweepTick(ModemDialogue& d, bool sweep_held);
// The line has been opened anew since the last write: another modem may be on
// it, or the same one with what it owed lost.
ModemRecords OnLineReopened(ModemDialogue& d);

// Requests.
void AskModemCheck(ModemDialogue& d);
// Queues an SMS, with its text when it is known already; the text goes only
// once released. Its id.
std::uint32_t AskSms(ModemDialogue& d, SmsOwner owner, int support_phone, std::string phone,
                     std::string text = {});
SmsProgress ProgressOf(const ModemDialogue& d, std::uint32_t id);
// The SMS's text may go once its prompt has come; a text given replaces the one
// it had. False when the SMS is gone or its text went.
bool ReleaseSmsText(ModemDialogue& d, std::uint32_t id, std::optional<std::string> text = {});
// Its sender gives up an SMS whose text has not gone: dropped while queued, its
// prompt closed when its command went.
void DropSms(ModemDialogue& d, std::uint32_t id);
// "Отменить SMS", "Стоп RS485": every alarm SMS whose text has not gone is
// dropped; with only_unreleased, those whose text no step has released yet.
void DropAlarmSms(ModemDialogue& d, bool only_unreleased);
void AskOperatorCommand(ModemDialogue& d, std::string line);

// What goes out.
struct ModemOut {
  enum class Source {
    SmsText,
    Esc,
    Probe,
    Reset,
    TextMode,
    Alarm,
    Control,
    Operator,
    Check,
    SimJob,
  };
  enum class Framing {
    Esc,      // the one byte ESC
    Command,  // a command line, CR LF added
    Text,     // an SMS text, its last character replaced by Ctrl-Z, ESC added
  };
  Source source = Source::Esc;
  Framing framing = Framing::Esc;
  std::string text;
  bool esc_first = false;  // the probe: ESC before it, for a modem still waiting for a text
};

// What may go now, by precedence: an SMS text after its own prompt; ESC and the
// probe; the console's upkeep ("ATZ" after a call, the text mode); the alarm
// SMS; control SMS; the operator's commands and SMS; the "AT" check; the SIM
// job, on Timer1's tick (`sim_job_tick`) only. Nothing while a command is out.
std::optional<ModemOut> NextModemWrite(const ModemDialogue& d, bool sim_job_tick);
// The line took what NextModemWrite gave, in the line's session `session`.
ModemRecords ModemWent(ModemDialogue& d, const ModemOut& out, std::uint32_t session);

}  // namespace links
