// The modem dialogue's rules alone, without a console: what goes out and when,
// and what each line means for the command out.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "links/modem_dialogue.h"

namespace {

using links::ModemDialogue;
using links::ModemJob;
using links::ModemRecords;
using links::SmsOwner;
namespace record = links::record;

// One line from the modem, named by the reader in the dialogue's context.
ModemRecords Line(ModemDialogue& d, const std::string& text) {
  return links::OnModemLine(d, {links::KindOfModemLine(text, links::NextLineContext(d)), text});
}
ModemRecords Lines(ModemDialogue& d, const std::vector<std::string>& texts) {
  ModemRecords all;
  for (const std::string& text : texts) {
    for (auto& r : Line(d, text)) all.push_back(std::move(r));
  }
  return all;
}

// What goes out now, as the line would take it ("\x1B" for ESC, the probe as
// "\x1B" + its command); empty when nothing may go.
std::string Go(ModemDialogue& d, bool sim_job_tick = false, ModemRecords* records = nullptr) {
  const auto out = links::NextModemWrite(d, sim_job_tick);
  if (!out) return "";
  ModemRecords went = links::ModemWent(d, *out, 1);
  if (records != nullptr) *records = std::move(went);
  switch (out->framing) {
    case links::ModemOut::Framing::Esc:
      return "\x1B";
    case links::ModemOut::Framing::Command:
      return (out->esc_first ? "\x1B" : "") + out->text;
    case links::ModemOut::Framing::Text:
      return "text " + out->text;
  }
  return "";
}

template <typename Record>
int Count(const ModemRecords& records) {
  int n = 0;
  for (const auto& r : records) n += std::holds_alternative<Record>(r) ? 1 : 0;
  return n;
}

std::vector<bool> SmsEnded(const ModemRecords& records) {
  std::vector<bool> sent;
  for (const auto& r : records) {
    if (const auto* ended = std::get_if<record::SmsEnded>(&r)) sent.push_back(ended->sent);
  }
  return sent;
}

const std::vector<std::string> kOk = {"", "OK"};

struct Dialogue : ::testing::Test {
  ModemDialogue d;
  Dialogue() { d.answered = true; }
  void Answer() { Lines(d, kOk); }
  void GiveUp() {
    links::OnSweepTick(d, false);
    links::OnSweepTick(d, false);
  }
};

// Everything waiting goes one command at a time, each after the answer to the
// one before, in the order of precedence; the SIM job only on Timer1's tick.
TEST_F(Dialogue, OneCommandAtATimeInTheOrderOfPrecedence) {
  d.sim.ModemRequest = ModemJob::ReadQueued;
  d.sim.SmsIndex = "3";
  links::AskModemCheck(d);
  links::AskOperatorCommand(d, "AT+CPBR=1");
  const auto manual = links::AskSms(d, SmsOwner::Manual, 0, "9005556677");
  const auto control = links::AskSms(d, SmsOwner::Control, 0, "9123456707", "+1R ");
  const auto alarm = links::AskSms(d, SmsOwner::Alarm, 1, "9123456780");
  Line(d, "RING");
  d.text_mode_due = true;
  const auto sms = [&](std::uint32_t id) {
    links::ReleaseSmsText(d, id);
    Line(d, "> ");
    const std::string text = Go(d);
    Lines(d, {"", "+CMGS: 1", "", "OK"});
    return text;
  };
  std::vector<std::string> sent;
  sent.push_back(Go(d));
  EXPECT_EQ(Go(d), "");  // the reset waits for nothing, and nothing goes behind it
  Answer();
  sent.push_back(Go(d));
  Answer();
  sent.push_back(Go(d));
  links::ReleaseSmsText(d, alarm, " 02-05\n");
  sent.push_back(sms(alarm));
  sent.push_back(Go(d));
  sent.push_back(sms(control));
  sent.push_back(Go(d));
  Lines(d, {"", "+CPBR: 1,\"+79123456789\",145,\"VESK\"", "", "OK"});
  sent.push_back(Go(d));
  links::ReleaseSmsText(d, manual, "hi ");
  sent.push_back(sms(manual));
  sent.push_back(Go(d));
  Answer();
  EXPECT_EQ(Go(d), "");  // the SIM job waits for Timer1
  sent.push_back(Go(d, true));
  EXPECT_EQ(sent,
            (std::vector<std::string>{"ATZ", "AT+CMGF=1", "AT+CMGS=+79123456780", "text  02-05\n",
                                      "AT+CMGS=+79123456707", "text +1R ", "AT+CPBR=1",
                                      "AT+CMGS=+79005556677", "text hi ", "AT", "AT+CMGR=3"}));
}

// An answer given up may still come late: a command whose answer is judged
// waits for a probe whose own answer line has come back. Before it, a late
// bare OK is the earlier command's; commands nothing is judged on go anyway.
TEST_F(Dialogue, AfterAnAnswerIsGivenUpAProbeComesBackBeforeAJudgedCommand) {
  links::AskOperatorCommand(d, "ATI");
  EXPECT_EQ(Go(d), "ATI");
  GiveUp();
  EXPECT_FALSE(d.in_step);
  links::AskModemCheck(d);
  EXPECT_EQ(Go(d), "AT");  // no answer of it is judged
  Answer();                // ATI's late OK, taken for the check's: harmless
  d.sim.ModemRequest = ModemJob::ReadQueued;
  d.sim.SmsIndex = "4";
  EXPECT_EQ(Go(d, true),
            "\x1B"
            "AT+CSQ");
  Answer();  // the check's own OK, late: not the probe's
  EXPECT_FALSE(d.in_step);
  EXPECT_EQ(Go(d, true), "");
  Lines(d, {"", "+CSQ: 17,99", "", "OK"});
  EXPECT_TRUE(d.in_step);
  EXPECT_EQ(Go(d, true), "AT+CMGR=4");
  Lines(d, {"", "+CSQ: 17,99", "", "OK"});  // a second probe's answer, late: another command's
  EXPECT_EQ(d.sim.ModemRequest, ModemJob::Reading);
  const ModemRecords records = Lines(d, kOk);
  EXPECT_EQ(Count<record::EmptySlot>(records), 1);  // the read's own bare OK: the slot is empty
}

// A probe given up answers late, while the next probe is out, and is taken for
// its answer; the next probe's own answer then comes with no command out, its
// final result after the read went: it is not the read's.
TEST_F(Dialogue, ALateAnswerThatBeganBeforeACommandWentIsNotItsAnswer) {
  d.in_step = false;
  d.sim.ModemRequest = ModemJob::ReadQueued;
  d.sim.SmsIndex = "21";
  EXPECT_EQ(Go(d, true),
            "\x1B"
            "AT+CSQ");
  GiveUp();
  EXPECT_EQ(Go(d, true),
            "\x1B"
            "AT+CSQ");
  Lines(d, {"", "+CSQ: 17,99", "", "OK"});  // the first probe's
  EXPECT_TRUE(d.in_step);
  Lines(d, {"", "+CSQ: 17,99"});  // the second's, still coming as the read goes
  EXPECT_EQ(Go(d, true), "AT+CMGR=21");
  EXPECT_EQ(Count<record::EmptySlot>(Lines(d, kOk)), 0);
  EXPECT_EQ(d.sim.ModemRequest, ModemJob::Reading);
  const ModemRecords records =
      Lines(d, {"", "+CMGR: \"REC UNREAD\",\"+79123456713\",,\"26/03/05,14:07:09+12\"",
                "Obj 24.0000000010000000", "", "OK"});
  EXPECT_EQ(Count<record::MessageRead>(records), 1);
}

// A read's header, its text whatever it says, the modem's own lines inside it;
// the whole message goes to the inbox once, and is deleted.
TEST_F(Dialogue, AMessageIsItsHeaderAndEveryLineOfTextUpToItsFinalResult) {
  d.sim.ModemRequest = ModemJob::ReadQueued;
  d.sim.SmsIndex = "7";
  Go(d, true);
  const ModemRecords records =
      Lines(d, {"", "+CMGR: \"REC UNREAD\",\"+79123456707\",\"VESK\",\"26/12/10,07:00:00+12\"",
                "+CUSD: 0,\"Balans 125.40 r.\",15", "ATS 5.0000100000000000", "OK", "", "+CREG: 1",
                "ERROR", "SYSSTART", "", "OK"});
  ASSERT_EQ(Count<record::MessageRead>(records), 1);
  const auto& message = std::get<record::MessageRead>(records.back());
  EXPECT_EQ(message.slot, "7");
  EXPECT_EQ(message.header.sender, "+79123456707");
  // The blank line before the modem's own line was that line's.
  EXPECT_EQ(message.text, "ATS 5.0000100000000000\r\nOK\r\nERROR\r\nSYSSTART");
  EXPECT_EQ(Count<record::StartUp>(records), 0);
  EXPECT_EQ(d.sim.ModemRequest, ModemJob::DeleteQueued);
  EXPECT_FALSE(d.in_flight);
}

// The modem puts its own line, with the blank line that frames it, between a
// message's text and its OK, or between two lines of the text.
TEST_F(Dialogue, TheModemsOwnLineAnywhereInAMessageEndsNothing) {
  const std::string header = "+CMGR: \"REC UNREAD\",\"+79123456707\",,\"26/03/05,14:07:09+12\"";
  const struct {
    std::vector<std::string> lines;
    std::string text;
  } cases[] = {
      {{"", header, "Obj.1000000000000000", "", "", "+CMTI: \"SM\",13", "OK"},
       "Obj.1000000000000000"},
      {{"", header, "Obj.1000000000000000", "", "+CREG: 1", "", "OK"}, "Obj.1000000000000000"},
      {{"", header, "OK", "", "RING", "ERROR", "", "OK"}, "OK\r\nERROR"},
  };
  for (const auto& c : cases) {
    ModemDialogue dialogue;
    dialogue.answered = true;
    dialogue.sim.ModemRequest = ModemJob::ReadQueued;
    Go(dialogue, true);
    const ModemRecords records = Lines(dialogue, c.lines);
    ASSERT_EQ(Count<record::MessageRead>(records), 1) << c.text;
    EXPECT_EQ(std::get<record::MessageRead>(records.back()).text, c.text);
  }
}

// A message given in PDU mode was not read as text: it is not deleted, the modem
// is put into text mode, and the slot read again.
TEST_F(Dialogue, AMessageInPduModeIsReadAgainAsText) {
  links::QueueNotifiedSlot(d.sim, "5");
  Go(d, true);
  Lines(d, {"", "+CMGR: 0,,28", "07919730071111F1040B919761000000F500006220017000002104D4F29C0E",
            "", "OK"});
  EXPECT_EQ(d.sim.ModemRequest, ModemJob::ReadQueued);  // read again
  EXPECT_EQ(d.sim.SmsIndex, "5");
  EXPECT_EQ(d.sim.notified.front().tries, 0);  // the mode's fault, not the slot's
  EXPECT_EQ(Go(d, true), "AT+CMGF=1");
  Answer();
  EXPECT_EQ(Go(d, true), "AT+CMGR=5");
  Lines(d, {"", "+CMGR: 0,,28", "07919730071111F1", "", "OK"});  // the text mode did not take
  EXPECT_EQ(d.sim.notified.front().tries, 1);
}

// The modem's final result before the prompt refuses the SMS; after its text,
// only "+CMGS:" says it was sent.
TEST_F(Dialogue, AnSmsIsSentOnlyWhenTheModemSaysSo) {
  const struct {
    const char* name;
    std::vector<std::string> answer;  // from the command on; "TEXT" marks the text going
    bool sent;
  } cases[] = {
      {"sent", {"", "> ", "TEXT", "", "+CMGS: 12", "", "OK"}, true},
      {"refused", {"", "+CMS ERROR: 304"}, false},
      {"its text refused", {"", "> ", "TEXT", "", "+CMS ERROR: 500"}, false},
      {"an OK alone", {"", "> ", "TEXT", "", "OK"}, false},
      {"the modem restarted", {"", "> ", "TEXT", "^SYSSTART"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModemDialogue dialogue;
    dialogue.answered = true;
    links::AskSms(dialogue, SmsOwner::Control, 0, "9123456707", "+1R ");
    ModemRecords records;
    EXPECT_EQ(Go(dialogue), "AT+CMGS=+79123456707");
    dialogue.in_flight->sms.text_released = true;
    for (const std::string& line : c.answer) {
      if (line == "TEXT") {
        EXPECT_EQ(Go(dialogue), "text +1R ");
        continue;
      }
      for (auto& r : Line(dialogue, line)) records.push_back(std::move(r));
    }
    EXPECT_EQ(SmsEnded(records), std::vector<bool>{c.sent});
    EXPECT_FALSE(dialogue.in_flight);
  }
}

// The modem waits for the console's own text as long as it takes; it waits a
// while for the prompt, and up to a minute for the network to take the SMS.
TEST_F(Dialogue, AnSmsWaitsForThePromptAWhileForItsTextAsLongAsItTakes) {
  const auto sms = links::AskSms(d, SmsOwner::Manual, 0, "9005556677");
  Go(d);
  ModemRecords records = links::OnSweepTick(d, false);
  records = links::OnSweepTick(d, false);
  EXPECT_EQ(SmsEnded(records), std::vector<bool>{false});  // no prompt: closed
  EXPECT_EQ(Go(d), "\x1B");

  const auto waited = links::AskSms(d, SmsOwner::Manual, 0, "9005556677");
  EXPECT_EQ(Go(d),
            "\x1B"
            "AT+CSQ");  // a late prompt would be the closed one's
  Lines(d, {"", "+CSQ: 17,99", "", "OK"});
  EXPECT_EQ(Go(d), "AT+CMGS=+79005556677");
  Line(d, "> ");
  for (int tick = 0; tick < 60; ++tick) links::OnSweepTick(d, false);  // the operator types
  EXPECT_EQ(links::ProgressOf(d, waited), links::SmsProgress::CommandSent);
  links::ReleaseSmsText(d, waited, "hi ");
  EXPECT_EQ(Go(d), "text hi ");
  for (int tick = 1; tick < links::kSmsAnswerWaitTicks; ++tick) {
    EXPECT_TRUE(SmsEnded(links::OnSweepTick(d, false)).empty());
  }
  EXPECT_EQ(SmsEnded(links::OnSweepTick(d, false)), std::vector<bool>{false});
  EXPECT_EQ(links::ProgressOf(d, sms), links::SmsProgress::Gone);
}

// A prompt no SMS of the console's asked for (the operator typed "AT+CMGS="):
// nothing is typed into it, it is closed, and the SMS that waits goes after a
// probe with its own text.
TEST_F(Dialogue, APromptTheConsoleDidNotAskForIsClosed) {
  links::AskOperatorCommand(d, "AT+CMGS=+79990000000");
  EXPECT_EQ(Go(d), "AT+CMGS=+79990000000");
  const auto control = links::AskSms(d, SmsOwner::Control, 0, "9123456707", "+1R ");
  EXPECT_EQ(Go(d), "");
  Line(d, "> ");
  EXPECT_EQ(Go(d),
            "\x1B"
            "AT+CSQ");  // the ESC closes the prompt, the probe follows
  Lines(d, {"", "+CSQ: 17,99", "", "OK"});
  EXPECT_EQ(Go(d), "AT+CMGS=+79123456707");
  Line(d, "> ");
  links::ReleaseSmsText(d, control);
  EXPECT_EQ(Go(d), "text +1R ");
}

// The modem restarted: the command out whose answer had begun is lost (an SMS
// not sent, a read to be read again); one with nothing of its answer yet may have
// reached the restarted modem, and its answer is its own. The modem reads as
// text again, and the SIM is swept.
TEST_F(Dialogue, ARestartLosesTheCommandOutWhoseAnswerHadBegun) {
  links::QueueNotifiedSlot(d.sim, "4");
  Go(d, true);
  Line(d, "");
  Line(d, "+CMGR: \"REC UNREAD\",\"+79123456707\",,\"26/03/05,14:07:09+12\"");
  const ModemRecords records = Line(d, "^SYSSTART");
  EXPECT_EQ(Count<record::StartUp>(records), 1);
  EXPECT_EQ(d.sim.ModemRequest, ModemJob::ReadQueued);  // the notified slot again
  EXPECT_EQ(d.sim.notified.front().tries, 1);
  EXPECT_EQ(d.sim.SmsScanSlot, 9);
  EXPECT_EQ(Go(d, true), "AT+CMGF=1");
  Answer();
  EXPECT_EQ(Go(d, true), "AT+CMGR=4");  // the restarted modem owes nothing else

  ModemDialogue sent_in_time;
  sent_in_time.answered = true;
  const auto sms = links::AskSms(sent_in_time, SmsOwner::Manual, 0, "9005556677");
  Go(sent_in_time);
  EXPECT_TRUE(SmsEnded(Line(sent_in_time, "^SYSSTART")).empty());
  Line(sent_in_time, "> ");
  links::ReleaseSmsText(sent_in_time, sms, "hi ");
  EXPECT_EQ(Go(sent_in_time), "text hi ");
  EXPECT_EQ(SmsEnded(Lines(sent_in_time, {"", "+CMGS: 5", "", "OK"})), std::vector<bool>{true});
}

// A line opened anew: an SMS whose text went waits on for its answer; any other
// command's answer is lost with the line; ESC goes first.
TEST_F(Dialogue, ALineOpenedAnewKeepsOnlyAnSmsWhoseTextWent) {
  links::AskSms(d, SmsOwner::Alarm, 1, "9123456780", " 02-05\n");
  d.alarm.front().text_released = true;
  Go(d);
  Line(d, "> ");
  Go(d);
  EXPECT_TRUE(links::OnLineReopened(d).empty());
  EXPECT_TRUE(d.in_flight);
  Lines(d, {"", "+CMGS: 3", "", "OK"});
  EXPECT_EQ(Go(d), "\x1B");

  links::AskOperatorCommand(d, "ATI");
  EXPECT_EQ(Go(d), "ATI");
  links::OnLineReopened(d);
  EXPECT_FALSE(d.in_flight);
  EXPECT_EQ(Go(d), "\x1B");
}

}  // namespace
