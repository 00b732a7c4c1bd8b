// The whole console in virtual time on a simulated modem that says what field
// modems and SIMs really say: their own lines inside and before answers, a
// sender's name in the header, slot 0, PDU mode, texts that look like the
// modem's words; and an operator who types while an alarm SMS is due.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "monitor/console_form.h"
#include "tests/stanmon/field_desk.h"

namespace {

using testing_support::FieldDesk;
using testing_support::kObject7;
using testing_support::kObject9;
using testing_support::SimModem;

constexpr const char* kStamp = "\"26/03/05,14:07:09+12\"";

// The answer to a read, as the modem gives it with these lines between its
// header and its text.
std::string Answer(const std::string& header_fields, const std::vector<std::string>& lines) {
  std::string answer = "\r\n+CMGR: " + header_fields + "\r\n";
  for (const std::string& line : lines) answer += line + "\r\n";
  return answer + "\r\nOK\r\n";
}

std::string TextHeader(const std::string& sender, const std::string& alpha = "") {
  return "\"REC UNREAD\",\"" + sender + "\"," + (alpha.empty() ? "" : "\"" + alpha + "\"") + "," +
         kStamp;
}

// The modem answers the next read of the slot with these bytes, once; the
// message stays in the slot for the reads after it and for its delete.
void AnswerNextReadWith(FieldDesk& desk, const std::string& slot, const std::string& answer) {
  desk.modem.unanswered_slots.insert(slot);
  desk.modem.on_command = [&desk, slot, answer, said = false](const std::string& line,
                                                              std::int64_t now) mutable {
    if (said) {
      desk.modem.unanswered_slots.erase(slot);  // the command after that read
    } else if (line == "AT+CMGR=" + slot) {
      desk.modem.Say(answer, now + 200);
      said = true;
    }
  };
}

std::string Balance(FieldDesk& desk, int channel) {
  return desk.console.form().StringGrid3.Cells(3, channel);
}

// A line of the modem's own just before the answer to the read of an empty slot
// (the start-up sweep reads slot 9): the answer is still that read's, and a
// report notified later is read.
TEST(FieldModemLines, AnUnsolicitedLineBeforeAnEmptySlotsAnswerStallsNothing) {
  const struct {
    const char* line;
    SimModem::EmptySlot form;
  } cases[] = {
      {"+CREG: 1", SimModem::EmptySlot::CmsError},
      {"+CREG: 1", SimModem::EmptySlot::BareOk},
      {"+CIEV: 2,3", SimModem::EmptySlot::CmsError},
      {"+CLIP: \"+79161234567\",145,,,,0", SimModem::EmptySlot::BareOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    FieldDesk desk;
    desk.modem.empty_slot = c.form;
    desk.modem.answer_delay_ms = 300;
    desk.modem.on_command = [&desk, line = std::string(c.line)](const std::string& command,
                                                                std::int64_t now) {
      if (command == "AT+CMGR=9") desk.modem.Say("\r\n" + line + "\r\n", now + 100);
    };
    desk.modem.Say("^SYSSTART\r\n", desk.time.Now());
    desk.time.Advance(20000);
    desk.modem.Deliver("12", FieldDesk::Report(kObject7, "1000000000000000"), desk.time.Now());
    desk.time.Advance(60000);
    EXPECT_EQ(desk.modem.Count("AT+CMGR=12"), 1);
    EXPECT_EQ(desk.modem.Count("AT+CMGD=12"), 1);
    EXPECT_EQ(Balance(desk, 7), "98");
  }
}

// A modem that counts its slots from 0: the notice's slot is read as named, and
// the reports after it are read too.
TEST(FieldModemLines, ANoticeForSlot0IsReadFromSlot0) {
  FieldDesk desk;
  desk.modem.slots["0"] = FieldDesk::Report(kObject7, "1000000000000000");
  desk.modem.Say("\r\n+CMTI: \"SM\",0\r\n", desk.time.Now());
  desk.time.Advance(10000);
  desk.modem.Deliver("4", FieldDesk::Report(kObject9, "0100000000000000"), desk.time.Now());
  desk.time.Advance(60000);
  EXPECT_EQ(desk.modem.Count("AT+CMGR=0"), 1);
  EXPECT_EQ(desk.modem.Count("AT+CMGD=0"), 1);
  EXPECT_EQ(desk.modem.Count("AT+CMGR=1"), 0);
  EXPECT_TRUE(desk.modem.slots.empty());
  EXPECT_EQ(Balance(desk, 7), "98");
  EXPECT_EQ(Balance(desk, 9), "98");
}

// A message's text is text, whatever it says: a report whose text begins with
// "AT" or holds a line like the modem's own is applied and charged once; a
// message that is no report is read once and deleted.
TEST(FieldModemLines, TextsLikeTheModemsWordsAreReadAsText) {
  const struct {
    const char* name;
    SimModem::Message message;
    const char* archived;  // the signal it turns on; none for a message that is no report
  } cases[] = {
      {"an object named ATS 5", {"+79123456707", "ATS 5.0000100000000000"}, "07_05 Вкл"},
      {"a line OK after the report", {"+79123456707", "Obj.1000000000000000\r\nOK"}, "07_01 Вкл"},
      {"a line ERROR before the report",
       {"+79123456707", "ERROR\r\nObj.0100000000000000"},
       "07_02 Вкл"},
      {"a line SYSSTART", {"+79123456707", "Obj.0010000000000000\r\nSYSSTART"}, "07_03 Вкл"},
      {"a carrier's notice", {"+79001234567", "ATTENTION! Balans nizkij"}, nullptr},
      {"a text OK", {"+79001234567", "OK"}, nullptr},
      {"a text ERROR", {"+79001234567", "ERROR"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldDesk desk;
    desk.modem.Deliver("5", c.message, desk.time.Now());
    desk.time.Advance(60000);
    EXPECT_EQ(desk.modem.Count("AT+CMGR=5"), 1);
    EXPECT_EQ(desk.modem.Count("AT+CMGD=5"), 1);
    EXPECT_TRUE(desk.modem.slots.empty());
    EXPECT_EQ(Balance(desk, 7), c.archived != nullptr ? "98" : "100");
    if (c.archived != nullptr) {
      EXPECT_EQ(desk.ArchiveHolds(c.archived), 1);
    }
    EXPECT_EQ(desk.modem.Count("AT+CMGR=9"), 0);  // no restart was taken from the text
  }
}

// A balance answer between the read's header and its text is the modem's own
// line, not the message's: the report is decoded from its own dot.
TEST(FieldModemLines, ABalanceAnswerInsideTheReadIsNoPartOfTheMessage) {
  FieldDesk desk;
  desk.modem.slots["6"] = FieldDesk::Report(kObject7, "0000010000000000");
  AnswerNextReadWith(desk, "6",
                     Answer(TextHeader("+79123456707"),
                            {"+CUSD: 0,\"Balans 125.40 r.\",15", "Obj.0000010000000000"}));
  desk.modem.Say("\r\n+CMTI: \"SM\",6\r\n", desk.time.Now());
  desk.time.Advance(60000);
  EXPECT_EQ(desk.ArchiveHolds("07_06 Вкл"), 1);
  EXPECT_EQ(Balance(desk, 7), "98");
  EXPECT_EQ(desk.modem.Count("AT+CMGD=6"), 1);
}

// A report whose deletes the modem refused is read again, with a network report
// inside the answer this time: it is the same message, deleted and not applied
// or charged a second time.
TEST(FieldModemLines, AMessageReadAgainWithALineOfTheModemsInsideIsChargedOnce) {
  FieldDesk desk;
  desk.modem.slots["12"] = FieldDesk::Report(kObject7, "1000000000000000");
  desk.modem.refused_deletes = 3;
  desk.modem.Say("\r\n+CMTI: \"SM\",12\r\n", desk.time.Now());
  desk.time.Advance(30000);
  ASSERT_TRUE(desk.Panel5().ends_with(" Не удалено SMS 12")) << desk.Panel5();
  AnswerNextReadWith(desk, "12",
                     Answer(TextHeader("+79123456707"), {"+CREG: 1", "Obj.1000000000000000"}));
  desk.fakes.dialogs.text_answers.push_back(std::string("12"));
  desk.console.Click("SMS2");
  desk.time.Advance(30000);
  EXPECT_TRUE(desk.modem.slots.empty());
  EXPECT_EQ(Balance(desk, 7), "98");
  EXPECT_EQ(desk.ArchiveHolds("07_01 Вкл"), 1);
}

// The SIM phone book knows the sender, and the modem names it in the header: the
// sender is taken from its own field, and the report applied.
TEST(FieldModemLines, ASendersNameInTheHeaderLeavesTheReportItsSender) {
  FieldDesk desk;
  desk.modem.slots["8"] = FieldDesk::Report(kObject7, "0000000100000000");
  AnswerNextReadWith(desk, "8",
                     Answer("\"REC UNREAD\",\"+79123456707\",\"VESK\",\"26/12/10,07:00:00+12\"",
                            {"Obj.0000000100000000"}));
  desk.modem.Say("\r\n+CMTI: \"SM\",8\r\n", desk.time.Now());
  desk.time.Advance(60000);
  EXPECT_EQ(desk.ArchiveHolds("07_08 Вкл"), 1);
  EXPECT_EQ(Balance(desk, 7), "98");
  EXPECT_EQ(desk.modem.Count("AT+CMGD=8"), 1);
  EXPECT_EQ(desk.console.form().ComboBox2.Items, std::vector<std::string>{"8 9123456707"});
}

// A modem in PDU mode answers the read with the message as hexadecimal digits:
// it is not deleted unread; the modem is put into text mode and the slot read
// again, and then the report is applied, charged and deleted once.
TEST(FieldModemLines, AMessageGivenInPduModeIsReadAgainAsText) {
  FieldDesk desk;
  desk.modem.slots["7"] = FieldDesk::Report(kObject7, "0000001000000000");
  AnswerNextReadWith(desk, "7",
                     Answer("0,,28", {"07919730071111F1040B919721436507F000006220017000002104D4"
                                      "F29C0E"}));
  desk.modem.Say("\r\n+CMTI: \"SM\",7\r\n", desk.time.Now());
  desk.time.Advance(60000);
  const auto& commands = desk.modem.commands;
  const auto first_delete = std::find(commands.begin(), commands.end(), "AT+CMGD=7");
  ASSERT_NE(first_delete, commands.end());
  EXPECT_EQ(std::count(commands.begin(), first_delete, "AT+CMGR=7"), 2);
  EXPECT_EQ(std::count(commands.begin(), first_delete, "AT+CMGF=1"), 2);  // at start-up, and now
  EXPECT_EQ(desk.modem.Count("AT+CMGD=7"), 1);
  EXPECT_EQ(desk.ArchiveHolds("07_07 Вкл"), 1);
  EXPECT_EQ(Balance(desk, 7), "98");
}

// The operator is typing an SMS (its command went before the text's box, and the
// modem gave its prompt) while the alarm SMS's steps come: the alarm SMS waits
// its turn and goes, with its own text, once the operator's has gone.
TEST(FieldModemLines, AnAlarmSmsWaitsForTheOperatorsTypingAndGoes) {
  FieldDesk desk;
  desk.console.form().Edit2.Text = "9123456780";
  desk.SignalComesOn();
  ASSERT_TRUE(
      desk.AdvanceUntil([&] { return desk.console.state().SmsSendProgress == 48; }, 130000));
  desk.fakes.dialogs.text_answers = {std::string("9005556677"), std::string("hello")};
  desk.fakes.dialogs.while_next_box_open = [&] {
    desk.fakes.dialogs.while_next_box_open = [&] { desk.time.Advance(30000); };  // steps 49..60
  };
  desk.console.Click("SMS1");
  desk.time.Advance(30000);
  EXPECT_EQ(desk.modem.sent,
            (std::vector<SimModem::Sms>{{"+79005556677", "hello"}, {"+79123456780", " 02-05"}}));
  EXPECT_EQ(desk.ArchiveHolds("Отправлен SMS запрос на телефон поддержки : 9123456780"), 1);
  EXPECT_EQ(desk.ArchiveHolds("Не отправлен SMS"), 0);
}

// The operator types "AT+CMGS=" as a free command, and the modem gives its
// prompt: nothing of the console's is typed into it, it is closed, and the
// control SMS goes with its own text.
TEST(FieldModemLines, APromptTheConsoleDidNotAskForIsClosed) {
  FieldDesk desk;
  desk.fakes.dialogs.text_answers.push_back(std::string("AT+CMGS=+79990000000"));
  desk.console.Click("N19");
  desk.time.Advance(500);
  const int box = monitor::OutputBoxP1(7);
  desk.console.form().CheckBox[box].Checked = true;
  desk.console.Click("CheckBox" + std::to_string(box));
  desk.time.Advance(60000);
  EXPECT_EQ(desk.modem.sent, (std::vector<SimModem::Sms>{{"+79123456707", "+1R"}}));
  EXPECT_TRUE(desk.modem.taken_without_prompt.empty());
  EXPECT_FALSE(desk.modem.InPrompt());
}

// The panels tell what happened, no more.
TEST(FieldModemLines, ThePanelsSayNoMoreThanHappened) {
  {
    SCOPED_TRACE("the alarm SMS refused: its text step claims no sending");
    FieldDesk desk;
    desk.modem.refuse_sms = true;
    ASSERT_TRUE(desk.StartAlarmSms());
    desk.time.Advance(20000);  // past step 55
    EXPECT_EQ(desk.Panel5().find("Отправка SMS"), std::string::npos) << desk.Panel5();
    EXPECT_EQ(desk.ArchiveHolds("Не отправлен SMS запрос на телефон поддержки : 9123456780"), 1);
  }
  {
    SCOPED_TRACE("the operator's SMS cancelled at its text box");
    FieldDesk desk;
    desk.fakes.dialogs.text_answers = {std::string("9005556677"), std::nullopt};
    desk.console.Click("SMS1");
    desk.time.Advance(5000);
    EXPECT_EQ(desk.Panel5(), " Не отправлено SMS 9005556677");
    EXPECT_TRUE(desk.modem.sent.empty());
  }
  {
    SCOPED_TRACE("a notified slot the sweep has emptied already");
    FieldDesk desk;
    desk.modem.slots["5"] = FieldDesk::Report(kObject7, "1000000000000000");
    desk.modem.Say("^SYSSTART\r\n", desk.time.Now());
    ASSERT_TRUE(desk.AdvanceUntil([&] { return desk.modem.Count("AT+CMGD=5") == 1; }, 60000));
    desk.time.Advance(2000);
    desk.modem.Say("\r\n+CMTI: \"SM\",5\r\n", desk.time.Now());  // a notice held back till now
    desk.time.Advance(40000);
    EXPECT_EQ(desk.modem.Count("AT+CMGR=5"), 2);
    EXPECT_EQ(desk.Panel5().find("Не прочитано SMS"), std::string::npos) << desk.Panel5();
    EXPECT_EQ(Balance(desk, 7), "98");
  }
}

}  // namespace
