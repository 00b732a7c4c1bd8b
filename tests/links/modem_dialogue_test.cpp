// The modem dialogue on the console: the modem's answers in the panels and lamps,
// the SIM job's commands, the sweep, the menu commands.
#include "links/modem_dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "links/modem_menu.h"
#include "links/modem_station.h"
#include "links/timer6_timer.h"
#include "tests/links/modem_rig.h"

namespace {

using links::ModemJob;
using testing_support::ModemRig;

struct JobRig : ModemRig {
  // The job in hand ends; the sweep's next step may come.
  void EndJob() {
    link.modem.sim.ModemRequest = ModemJob::Idle;
    link.modem.in_flight.reset();
  }
};

struct ModemTest : ::testing::Test, JobRig {};

// ---- The modem's answers ----

TEST_F(ModemTest, ModemAnswersShowInPanel4) {
  using enum ModemJob;
  const struct {
    const char* name;
    ModemJob job;  // queued, or out when Reading or Deleting
    std::string bytes;
    std::string panel4;
    ModemJob job_after;
    int countdown;
    bool ready;
  } cases[] = {
      // The read may have reached the restarted modem: it waits for its answer.
      {"start-up", Reading, "^SYSSTART\r\n", "START", Reading, 10, false},
      // Shown as the last line of the read, once the line has fallen silent.
      {"start-up whose line end never came", Reading, "^SYSSTART\r", "^SYSSTART", Reading, 10,
       false},
      {"ok", DeleteQueued, "\r\nOK\r\n", "OK", DeleteQueued, 10, true},
      {"a bare ok ends a read: the slot is empty", Reading, "\r\nOK\r\n", "NO SMS", Idle, 10, true},
      {"ok after echo", Idle, "AT\r\r\nOK\r\n", "OK", Idle, 10, true},
      {"error to a read", Reading, "\r\nERROR\r\n", "ERR", Idle, 10, false},
      {"no message at that index", Reading, "\r\n+CMS ERROR: 321\r\n", "NO SMS", Idle, 10, false},
      {"a line ending in ERROR is none", Reading, "xyERROR\r\n", "", Reading, 0, false},
      // An answer belongs to no job still to go out: the job stays.
      {"error before a delete goes", DeleteQueued, "\r\nERROR\r\n", "ERR", DeleteQueued, 10, false},
      {"error to a delete", Deleting, "\r\nERROR\r\n", "ERR", DeleteQueued, 10, false},
      {"ok to a delete", Deleting, "\r\nOK\r\n", "OK", Idle, 10, true},
      {"empty slot before a read goes", ReadQueued, "\r\n+CMGR: 0,,0\r\n\r\nOK\r\n", "OK",
       ReadQueued, 10, true},
      {"an error line after the modem's own", Reading, "\r\n+CMS: 1\r\n\r\nERROR\r\n", "ERR", Idle,
       10, false},
      {"empty slot with ok", Reading, "\r\n+CMGR: 0,,0\r\n\r\nOK\r\n", "NO SMS", Idle, 10, true},
      {"empty slot without its CR LF", Idle, "\r\n+CMGR: 0,,0\r\r\n", "", Idle, 0, false},
      {"last line without controls", Reading,
       "ab\r\nc\x05"
       "d",
       "cd", Reading, 0, false},
      {"cp1251 last line", Idle, "\r\n\xC4\xE0", "Да", Idle, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JobRig t;
    if (c.job == Reading || c.job == Deleting) {
      t.JobOut(c.job, "3");
    } else {
      t.QueueJob(c.job, "3");
    }
    t.st.form.StatusBar1[4].Text = "old";
    t.Arrive(c.bytes);
    EXPECT_EQ(t.Panel(4), c.panel4);
    EXPECT_EQ(t.Job(), c.job_after);
    EXPECT_EQ(t.st.state.StatusClearCountdown, c.countdown);
    EXPECT_EQ(t.st.state.ModemReady, c.ready);
    EXPECT_EQ(t.st.form.Image[27].Visible, c.ready);
  }
}

// The restarted modem reads as text again, and a sweep of the SIM follows.
TEST_F(ModemTest, ModemStartUpStartsASweep) {
  link.modem.sim.SmsScanSlot = 3;
  Arrive("\nSYSSTART\r\n");
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 9);
  EXPECT_EQ(Job(), ModemJob::Idle);
  EXPECT_EQ(Panel(4), "START");
  EXPECT_EQ(Writes(), std::vector<std::string>{"AT+CMGF=1\r\n"});
}

// No SMS of the console's asked for the prompt: it is closed.
TEST_F(ModemTest, ModemPromptShowsInPanels3And4) {
  Arrive("\r\n> ");
  EXPECT_EQ(Panel(3), ">");
  EXPECT_EQ(Panel(4), "> ");
  EXPECT_EQ(st.state.StatusClearCountdown, 10);
  EXPECT_EQ(Writes(), std::vector<std::string>{"\x1B"});
}

TEST_F(ModemTest, ModemPhoneBookEntryGoesToPanel5) {
  Arrive("\r\n+CPBR: 1,\"+79123456789\",145,\"VESK\"\r\n\r\nOK\r\n");
  EXPECT_EQ(Panel(5), "Телефон №1 :+79123456789");
  EXPECT_TRUE(st.state.ModemReady);
  EXPECT_EQ(Panel(4), "OK");
}

// The reset goes at once when the modem is free; "ЗВОНОК" stays in panel 4.
TEST_F(ModemTest, ModemIncomingCallResetsTheModem) {
  Arrive("\r\nRING\r\n");
  EXPECT_EQ(Writes(), std::vector<std::string>{"ATZ\r\n"});
  EXPECT_EQ(Panel(4), "ЗВОНОК");
  EXPECT_EQ(Panel(3), "-->M");
  EXPECT_EQ(st.state.StatusClearCountdown, 0);
  Arrive("\r\nRING\r\n\r\n+CLIP: \"+79161234567\",145,,,,0\r\n");  // the reset is out already
  EXPECT_EQ(Writes(), std::vector<std::string>{"ATZ\r\n"});
}

TEST_F(ModemTest, ModemOkHidesTheJobLamp) {
  st.form.Image[19].Visible = true;
  Arrive("\r\nOK\r\n");
  EXPECT_FALSE(st.form.Image[19].Visible);
  EXPECT_TRUE(st.form.Image[27].Visible);
}

// A tick takes 200 bytes of what has arrived; a line is examined once whole.
TEST_F(ModemTest, ModemBytesBeyond200WaitForTheNextTick) {
  Arrive(std::string(220, 'a') + "\r\nOK\r\n");
  EXPECT_EQ(link.ModemRxCount, 200);
  EXPECT_FALSE(st.state.ModemReady);
  links::Timer2Timer(st, link);
  EXPECT_EQ(link.ModemRxCount, 26);
  EXPECT_TRUE(st.state.ModemReady);

  const std::string line(120, 'b');
  Arrive("\r\n" + line + "\r\n" + line + "\r\n+CMTI: \"SM\",12\r\n");
  EXPECT_EQ(link.ModemRxCount, 200);
  EXPECT_EQ(Job(), ModemJob::Idle);
  links::Timer2Timer(st, link);
  EXPECT_EQ(Slot(), "12");
  EXPECT_EQ(Job(), ModemJob::ReadQueued);
}

TEST_F(ModemTest, ModemErrorEndsTheReadAndNothingIsDeleted) {
  JobOut(ModemJob::Reading, "4");
  Arrive("\r\nERROR\r\n");
  DispatchJob();
  EXPECT_TRUE(fakes.modem.writes.empty());
}

// ---- New-message notices ----

TEST_F(ModemTest, ModemNoticeQueuesARead) {
  struct Case {
    std::string bytes;
    std::string index;
  };
  const Case cases[] = {
      {"\r\n+CMTI: \"SM\",3", "3"},                             // last bytes of the read
      {"\r\n+CMTI: \"SM\",12\r\n", "12"},                       // two digits
      {"\r\n+CMTI: \"ME\",10\r\n", "10"},                       // a 0 counts as second digit
      {"\r\n+CMTI: \"SM\",0\r\n", "0"},                         // a modem counting from 0
      {"\r\n+CMTI: \"SM\",4\r\n\r\n+CMTI: \"SM\",5\r\n", "4"},  // the first is read first
  };
  for (const auto& c : cases) {
    ModemRig t;
    t.link.modem.sim.SmsScanSlot = 6;
    t.Arrive(c.bytes);
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(t.Slot(), c.index);
    EXPECT_EQ(t.Job(), ModemJob::ReadQueued);
    EXPECT_EQ(t.link.modem.sim.SmsScanSlot, 0);
    EXPECT_TRUE(t.st.form.Timer1.Enabled);
    EXPECT_EQ(t.Panel(4), "Входящее SMS");
    EXPECT_EQ(t.st.state.StatusClearCountdown, 10);
  }
}

// Line noise in the slot's place: with no slot number it is no notice at all.
TEST_F(ModemTest, ModemNoticeWithoutASlotDigitIsNoNotice) {
  const char noise[] = "\r\n+CMTI: \"SM\",\0\r\n";
  Arrive(std::string(noise, sizeof noise - 1));
  Arrive("\r\n+CMTI: \"SM\",x\r\n");
  EXPECT_EQ(Job(), ModemJob::Idle);
  EXPECT_TRUE(link.modem.sim.notified.empty());
  EXPECT_FALSE(st.form.Timer1.Enabled);
}

// A notice waits behind the job in hand instead of replacing it.
TEST_F(ModemTest, ModemNoticeWaitsBehindAPendingDelete) {
  QueueJob(ModemJob::DeleteQueued, "2");
  Arrive("\r\n+CMTI: \"SM\",6\r\n");
  EXPECT_EQ(Job(), ModemJob::DeleteQueued);
  EXPECT_EQ(Slot(), "2");
  DispatchJob();
  DispatchJob();  // the read waits for the delete's answer
  Arrive("\r\nOK\r\n");
  DispatchJob();
  EXPECT_EQ(Writes(), (std::vector<std::string>{"AT+CMGD=2\r\n", "AT+CMGR=6\r\n"}));
  EXPECT_EQ(Job(), ModemJob::Reading);
}

// Whatever else a read holds (the start-up message, a phone-book entry, a call,
// an empty slot), the notice in it is queued, and its slot read once the modem
// may take the read.
TEST_F(ModemTest, ModemNoticeIsQueuedWhateverElseItsReadHolds) {
  const struct {
    const char* name;
    std::string before;
  } cases[] = {
      {"start-up", "\nSYSSTART\r\n"},
      {"phone-book entry", "\r\n+CPBR: 1,\"+79123456789\",145,\"VESK\"\r\n"},
      {"call", "\r\nRING\r\n"},
      {"empty slot", "\r\n+CMGR: 0,,0\r\n\r\nOK\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModemRig t;
    t.Arrive(c.before + "\r\n+CMTI: \"SM\",4\r\n");
    EXPECT_EQ(t.Panel(4), "Входящее SMS");  // told last, whatever else the read holds
    // The modem answers what goes before the read: the reset, the text mode, the probe.
    for (int i = 0; i < 6 && t.fakes.modem.LastWrite() != "AT+CMGR=4\r\n"; ++i) {
      if (t.link.modem.in_flight) {
        t.Arrive(t.fakes.modem.LastWrite() == "AT+CSQ\r\n" ? "\r\n+CSQ: 17,99\r\n\r\nOK\r\n"
                                                           : "\r\nOK\r\n");
      }
      t.DispatchJob();
    }
    const auto writes = t.Writes();
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "AT+CMGR=4\r\n"), 1);
  }
}

// However the modem's bytes are cut, a line is examined whole: the rest of a
// line that has begun waits for its line feed.
TEST_F(ModemTest, ModemLineCutByTheLineWaitsForItsEnd) {
  fakes.modem.silent_ms = 0;  // the line is still bringing bytes
  Arrive("\r\n+CMTI: \"SM");
  EXPECT_EQ(Job(), ModemJob::Idle);
  Arrive("\",26\r\n\r\n+CM");
  EXPECT_EQ(Slot(), "26");
  EXPECT_EQ(link.modem.splitter.partial, "+CM");
  fakes.modem.silent_ms = 20;  // quiet for a moment: the unfinished line still waits
  links::Timer2Timer(st, link);
  EXPECT_EQ(link.modem.splitter.partial, "+CM");
  Arrive("TI: \"SM\",27\r\n");
  DispatchJob();
  Arrive("\r\n+CMGR: 0,,0\r\n\r\nOK\r\n");
  DispatchJob();
  EXPECT_EQ(Writes(), (std::vector<std::string>{"AT+CMGR=26\r\n", "AT+CMGR=27\r\n"}));

  ModemRig prompt;  // the prompt is a line of its own: the modem waits after it
  prompt.fakes.modem.silent_ms = 20;
  prompt.Arrive("AT+CMGS=+79123456789\r\r\n> ");
  EXPECT_EQ(prompt.link.modem.splitter.partial, "");
  EXPECT_EQ(prompt.Panel(3), ">");
  ModemRig silent;  // a line no more bytes follow is examined as it stands
  silent.fakes.modem.silent_ms = 200;
  silent.Arrive("\r\n+CMTI: \"SM\",3");
  EXPECT_EQ(silent.Slot(), "3");
}

// ---- The SIM job's commands ----

TEST_F(ModemTest, ModemDispatchSendsTheReadOfTheSlot) {
  fakes.dialogs.text_answers.push_back(std::string("0"));  // "Читать SMS" slot 0: slot 1
  links::SMS2Click(st, link);
  st.form.Image[27].Visible = true;
  DispatchJob();
  EXPECT_EQ(Writes(), std::vector<std::string>{"AT+CMGR=1\r\n"});
  EXPECT_EQ(Slot(), "1");
  EXPECT_EQ(Job(), ModemJob::Reading);
  EXPECT_EQ(Panel(3), "Read SMS 1");
  EXPECT_FALSE(st.form.Image[27].Visible);
  EXPECT_TRUE(st.form.Image[19].Visible);
  EXPECT_EQ(st.state.StatusClearCountdown, 10);

  DispatchJob();  // the read waits for the answer
  EXPECT_EQ(fakes.modem.writes.size(), 1u);
}

TEST_F(ModemTest, ModemDispatchSendsTheDelete) {
  QueueJob(ModemJob::DeleteQueued, "5");
  DispatchJob();
  EXPECT_EQ(Writes(), std::vector<std::string>{"AT+CMGD=5\r\n"});
  EXPECT_EQ(Job(), ModemJob::Deleting);
  EXPECT_EQ(Panel(3), "Delet SMS 5");
  EXPECT_TRUE(st.form.Image[19].Visible);
  DispatchJob();
  EXPECT_EQ(fakes.modem.writes.size(), 1u);
  Arrive("\r\nOK\r\n");
  EXPECT_EQ(Job(), ModemJob::Idle);
}

// A job command the line did not take is sent again at the next tick: a dropped
// delete would leave an applied report to be applied and charged again.
TEST_F(ModemTest, ModemJobCommandTheLineRefusedIsSentAgain) {
  for (const ModemJob job : {ModemJob::ReadQueued, ModemJob::DeleteQueued}) {
    ModemRig t;
    t.QueueJob(job, "4");
    t.fakes.modem.down = true;
    const std::string panel3 = t.Panel(3);
    t.DispatchJob();
    EXPECT_EQ(t.Job(), job);
    EXPECT_EQ(t.Panel(3), panel3);
    t.fakes.modem.down = false;
    t.DispatchJob();
    EXPECT_EQ(t.Writes(),
              std::vector<std::string>{(job == ModemJob::ReadQueued ? "AT+CMGR=4" : "AT+CMGD=4") +
                                       std::string("\r\n")});
  }
}

// While the modem waits for an SMS text it takes every byte into it: the job,
// the reset after a call and the repeated "AT" wait for the text and its answer,
// then go in their order.
TEST_F(ModemTest, ModemPromptHoldsEveryCommandUntilTheText) {
  const auto sms = links::AskSms(link.modem, links::SmsOwner::Control, 0, "9123456789", "+1R ");
  links::ServeModem(st, link);
  Arrive("\r\n> ");
  fakes.modem.writes.clear();
  QueueJob(ModemJob::ReadQueued, "3");
  Arrive("\r\nRING\r\n");
  DispatchJob();
  st.state.asks.check = true;
  links::TakeCoreAsks(st, link);
  EXPECT_TRUE(fakes.modem.writes.empty());
  EXPECT_EQ(Job(), ModemJob::ReadQueued);
  links::ReleaseSmsText(link.modem, sms);
  links::ServeModem(st, link);
  DispatchJob();  // the modem is still sending the SMS
  Arrive("\r\n+CMGS: 1\r\n\r\nOK\r\n");
  Arrive("\r\nOK\r\n");  // the reset's; the text mode follows it
  Arrive("\r\nOK\r\n");
  Arrive("\r\nOK\r\n");
  DispatchJob();
  EXPECT_EQ(Writes(), (std::vector<std::string>{"+1R\x1A\x1B", "ATZ\r\n", "AT+CMGF=1\r\n", "AT\r\n",
                                                "AT+CMGR=3\r\n"}));
}

// ---- SIM sweep ----

TEST_F(ModemTest, SimSweepStartsAfter21IdleTicksAndReadsSlots9To1) {
  for (int i = 1; i <= 20; ++i) links::Timer6Timer(st, link);
  EXPECT_EQ(Job(), ModemJob::Idle);
  EXPECT_EQ(link.modem.sim.SmsScanIdleTicks, 20);
  links::Timer6Timer(st, link);
  EXPECT_EQ(Job(), ModemJob::ReadQueued);
  EXPECT_EQ(Slot(), "9");
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 8);
  EXPECT_TRUE(st.form.Timer1.Enabled);
  EXPECT_TRUE(st.form.Timer6.Enabled);

  JobOut(ModemJob::Reading, "9");  // the job before it still runs
  links::Timer6Timer(st, link);
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 8);
  for (int slot = 8; slot >= 1; --slot) {
    EndJob();
    links::Timer6Timer(st, link);
    EXPECT_EQ(Slot(), std::to_string(slot));
  }
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 0);
  EndJob();
  links::Timer6Timer(st, link);
  EXPECT_EQ(Job(), ModemJob::Idle);
  EXPECT_EQ(link.modem.sim.SmsScanIdleTicks, 1);
}

TEST_F(ModemTest, SimSweepWaitsForTheAlarmSchedule) {
  link.modem.sim.SmsScanSlot = 9;
  st.state.SmsSendProgress = 45;
  links::Timer6Timer(st, link);
  EXPECT_EQ(Job(), ModemJob::Idle);
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 9);
  st.state.SmsSendProgress = 44;
  links::Timer6Timer(st, link);
  EXPECT_EQ(Slot(), "9");
}

// ---- Menu commands ----

TEST_F(ModemTest, ModemMenuSimpleCommands) {
  struct Case {
    void (*click)(monitor::Station&, links::LinkState&);
    std::string sent;
  };
  const Case cases[] = {{links::AT1Click, "AT\r\n"},
                        {links::N7Click, "ATE0\r\n"},
                        {links::N8Click, "ATZ\r\n"},
                        {links::N17Click, "AT+CPBR=1\r\n"}};
  for (const auto& c : cases) {
    ModemRig t;
    c.click(t.st, t.link);
    EXPECT_EQ(t.Writes(), std::vector<std::string>{c.sent});
  }
  links::ReadSMS1Click(st, link);
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 9);
}

TEST_F(ModemTest, SmsReadAndDeleteMenuQueueTheTypedSlot) {
  struct Case {
    void (*click)(monitor::Station&, links::LinkState&);
    std::optional<std::string> typed;
    std::string caption;
    std::string sent;
  };
  const Case cases[] = {
      {links::SMS2Click, "4", "Чтение SMS", "AT+CMGR=4\r\n"},
      {links::SMS2Click, std::nullopt, "Чтение SMS", "AT+CMGR=1\r\n"},  // Cancel: slot 1
      {links::SMS3Click, "7", "Удаление SMS", "AT+CMGD=7\r\n"},
      {links::SMS3Click, "", "Удаление SMS", "AT+CMGD=\r\n"},
  };
  for (const auto& c : cases) {
    ModemRig t;
    t.link.modem.sim.SmsScanSlot = 5;
    t.link.modem.sim.SmsScanIdleTicks = 7;
    t.QueueJob(ModemJob::ReadQueued, "9");  // the sweep's read, replaced
    t.fakes.dialogs.text_answers.push_back(c.typed);
    c.click(t.st, t.link);
    SCOPED_TRACE(c.sent);
    ASSERT_EQ(t.fakes.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.boxes[0].caption, c.caption);
    EXPECT_EQ(t.fakes.dialogs.boxes[0].text, " Введите номер SMS ");
    EXPECT_EQ(t.link.modem.sim.SmsScanSlot, 0);
    EXPECT_EQ(t.link.modem.sim.SmsScanIdleTicks, 0);
    EXPECT_TRUE(t.st.form.Timer1.Enabled);
    EXPECT_TRUE(t.fakes.modem.writes.empty());
    t.DispatchJob();
    EXPECT_EQ(t.Writes(), std::vector<std::string>{c.sent});
  }
}

// The operator's read waits for a read that is out, and follows its answer.
TEST_F(ModemTest, SmsReadMenuWaitsForTheReadOut) {
  JobOut(ModemJob::Reading, "2");
  fakes.dialogs.text_answers.push_back(std::string("4"));
  links::SMS2Click(st, link);
  DispatchJob();
  EXPECT_TRUE(fakes.modem.writes.empty());
  Arrive("\r\nOK\r\n");
  DispatchJob();
  EXPECT_EQ(Writes(), std::vector<std::string>{"AT+CMGR=4\r\n"});
}

// The operator's commands go as typed, each in its turn: a command the modem
// answers is answered before the next goes.
TEST_F(ModemTest, ModemFreeCommandGoesOutAsTyped) {
  fakes.dialogs.text_answers = {std::string("AT+CSQ"), std::nullopt};
  link.modem.sim.SmsScanSlot = 4;
  links::N19Click(st, link);
  links::N19Click(st, link);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"AT+CSQ\r\n"}));
  Arrive("\r\n+CSQ: 17,99\r\n\r\nOK\r\n");
  EXPECT_EQ(Writes(), (std::vector<std::string>{"AT+CSQ\r\n", "\r\n"}));
  EXPECT_EQ(fakes.dialogs.boxes[0].caption, "Передать команду");
  EXPECT_EQ(fakes.dialogs.boxes[0].text, " введите фразу");
  EXPECT_EQ(link.modem.sim.SmsScanSlot, 0);
}

TEST_F(ModemTest, SmsPhoneBookWriteNeedsTenCharacters) {
  fakes.dialogs.text_answers = {std::string("9123456789"), std::string("912345678"), std::nullopt,
                                std::string("абвгдежзик")};
  for (int i = 0; i < 4; ++i) links::N18Click(st, link);
  Arrive("\r\nOK\r\n");
  EXPECT_EQ(Writes(), (std::vector<std::string>{"AT+CPBW=1,\"+79123456789\",145,\"VESK\"\r\n",
                                                "AT+CPBW=1,\"+7\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7"
                                                "\xE8\xEA\",145,\"VESK\"\r\n"}));
  const auto errors = fakes.dialogs.OfKind("inform");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text, "Введите 10 значный номер");
  EXPECT_EQ(errors[0].caption, "Ошибка ввода");
  EXPECT_EQ(errors[0].icon, common::BoxIcon::Error);
  EXPECT_EQ(fakes.dialogs.boxes[0].caption, "Записать в телефонную книгу");
  EXPECT_EQ(fakes.dialogs.boxes[0].text, " введите 10 значный номер");
}

// ---- Robustness ----

TEST_F(ModemTest, ModemReaderSurvivesRandomReads) {
  std::mt19937 rng(7310);
  const std::string alphabet = "\r\n+CMGRTIOKEROSYSTA:\",.01 >";
  const ModemJob jobs[] = {ModemJob::Idle, ModemJob::ReadQueued, ModemJob::Reading,
                           ModemJob::DeleteQueued, ModemJob::Deleting};
  for (int i = 0; i < 4000; ++i) {
    const auto length = std::uniform_int_distribution<int>(0, 300)(rng);
    const bool bytes = rng() % 2 == 0;
    std::string s(static_cast<std::size_t>(length), '\0');
    for (auto& ch : s) {
      ch = bytes ? static_cast<char>(rng() & 0xFF) : alphabet[rng() % alphabet.size()];
    }
    if (i % 3 == 0) s.replace(0, std::min<std::size_t>(7, s.size()), "\r\n+CMGR");  // a read-back
    const ModemJob job = jobs[i % 5];
    if (job == ModemJob::Reading || job == ModemJob::Deleting) {
      JobOut(job, "3");
    } else {
      QueueJob(job, "3");
    }
    Arrive(s);
    ASSERT_LE(link.ModemRxCount, 200);
    DispatchJob();
  }
}

}  // namespace
