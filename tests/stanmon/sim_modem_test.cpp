// The simulated modem's field habits, one at a time: what it says on the line,
// and what it counts for the modem net.
#include "tests/support/sim_modem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::Misbehaviour;
using testing_support::SimModem;
using testing_support::SimModemLine;

// A modem with no misbehaviour drawn at random, so that a test switches on the
// one habit it is about, behind the line a console reads.
struct Bench {
  Misbehaviour calm{1};
  SimModem modem;
  SimModemLine line{modem};
  std::int64_t now = 0;

  Bench() {
    calm.late_percent = calm.overdue_percent = calm.cut_percent = 0;
    calm.notice_inside_percent = calm.ring_inside_percent = 0;
    calm.read_error_percent = calm.read_cut_short_percent = calm.delete_error_percent = 0;
    calm.sms_refused_percent = calm.prompt_late_percent = calm.prompt_never_percent = 0;
    calm.restart_after_command_permille = 0;
    modem.misbehaviour = &calm;
    modem.echo = false;
    line.now = [this] { return now; };
  }
  void Write(const std::string& bytes) {
    line.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  // What the console reads in the next few seconds.
  std::string ReadFor(std::int64_t ms = 5000) {
    now += ms;
    std::string read;
    std::uint8_t into[512];
    for (std::size_t n; (n = line.Read(into, sizeof into)) > 0;) {
      read.append(reinterpret_cast<const char*>(into), n);
    }
    return read;
  }
  std::string Command(const std::string& command) {
    Write(command + "\r\n");
    return ReadFor();
  }
  void Report(const std::string& slot) {
    modem.Deliver(slot, {"+79123456707", "Obj.1000000000000000"}, now);
    ReadFor();
  }
};

const std::string kWholeRead =
    "\r\n+CMGR: \"REC UNREAD\",\"+79123456707\",,\"26/03/05,14:07:09+12\"\r\n"
    "Obj.1000000000000000\r\n\r\nOK\r\n";

TEST(SimModem, ReadsInPduAreNoReadsAndTheFormatFallsBackToTheSavedOne) {
  Bench b;
  b.modem.saved_pdu = b.modem.pdu = true;
  b.Report("3");
  EXPECT_TRUE(b.Command("AT+CMGR=3").starts_with("\r\n+CMGR: 0,,28\r\n0791"));
  EXPECT_EQ(b.line.awaiting.count("3"), 1u) << "a PDU is not the text the notice asks for";
  b.Command("AT+CMGD=3");
  EXPECT_EQ(b.modem.deleted_unread, std::vector<std::string>{"3"});
  EXPECT_EQ(b.Command("AT+CMGS=+79123456780"), "\r\n+CMS ERROR: 304\r\n");
  EXPECT_EQ(b.modem.failed_sms["+79123456780"], 1);

  EXPECT_EQ(b.Command("AT+CMGF=1"), "\r\nOK\r\n");
  b.Report("4");
  EXPECT_EQ(b.Command("AT+CMGR=4"), kWholeRead);
  EXPECT_EQ(b.Command("AT+CMGR=3"), "\r\nOK\r\n");
  EXPECT_TRUE(b.line.awaiting.empty()) << "slot 4 read whole, slot 3 found empty";
  b.Command("ATZ");
  EXPECT_TRUE(b.modem.pdu);
  b.Command("AT+CMGF=1");
  b.modem.Restart(b.now);
  EXPECT_TRUE(b.modem.pdu);
}

TEST(SimModem, ThePhoneBookNamesTheSenderInTheAlphaField) {
  Bench b;
  b.modem.phone_book["+79123456707"] = "VESK";
  b.Report("3");
  EXPECT_TRUE(
      b.Command("AT+CMGR=3")
          .starts_with(
              "\r\n+CMGR: \"REC UNREAD\",\"+79123456707\",\"VESK\",\"26/03/05,14:07:09+12\"\r\n"));
}

// An unsolicited line framed as the modem frames one, cut out of an answer.
std::string WithoutFieldLine(const std::string& answer, int& found) {
  static const std::regex field(
      R"(\r\n(\+CREG: [15]|\+CIEV: 2,3|\^RSSI: 17|\^MODE: 5,4|\^BOOT: [0-9,]+|)"
      R"(\+CUSD: 0,"Balans 125\.40 r\.",15)\r\n)");
  std::smatch match;
  if (!std::regex_search(answer, match, field)) return answer;
  ++found;
  return match.prefix().str() + match.suffix().str();
}

TEST(SimModem, FieldLinesComeAfterTheHeaderOrBeforeTheFinalResult) {
  Bench b;
  b.calm.unsolicited_inside_percent = 100;
  for (int i = 0; i < 20; ++i) {
    b.Report("3");
    int found = 0;
    const std::string read = b.Command("AT+CMGR=3");
    EXPECT_EQ(WithoutFieldLine(read, found), kWholeRead);
    EXPECT_TRUE(read.ends_with("\r\nOK\r\n"));
    const std::string deleted = b.Command("AT+CMGD=3");
    EXPECT_EQ(WithoutFieldLine(deleted, found), "\r\nOK\r\n");
    EXPECT_EQ(WithoutFieldLine(b.Command("AT+CMGR=3"), found), "\r\nOK\r\n") << "the empty slot";
    EXPECT_EQ(found, 3) << read;
  }
  EXPECT_EQ(b.modem.landings.front().reads_taken, 1);
}

TEST(SimModem, TheCallersNumberFollowsEveryRing) {
  Bench b;
  b.calm.clip_after_ring = true;
  b.modem.Ring(b.now, false);
  EXPECT_EQ(b.ReadFor(), "\r\nRING\r\n\r\n+CLIP: \"+79161234567\",145,,,,0\r\n");
}

// An SMS is failed by the modem or the line, or not; closed with ESC by the
// console on a modem that behaved, it is not.
TEST(SimModem, CountsTheSmsTheModemOrTheLineFailed) {
  struct Case {
    const char* what;
    std::function<void(Bench&)> run;
    int failed;
    int confirmed;
  };
  const auto command = [](Bench& b) { b.Command("AT+CMGS=+79123456780"); };
  const auto text = [](Bench& b) { b.Write("+1R\x1A"); };
  const Case cases[] = {
      {"sent", [&](Bench& b) { command(b), text(b), b.ReadFor(); }, 0, 1},
      {"closed with ESC, the modem restarting later",
       [&](Bench& b) { command(b), b.Write("\x1B"), b.ReadFor(), b.modem.Restart(b.now); }, 0, 0},
      {"refused", [&](Bench& b) { b.modem.refuse_sms = true, command(b); }, 1, 0},
      {"no prompt", [&](Bench& b) { b.calm.prompt_never_percent = 100, command(b); }, 1, 0},
      {"text refused", [&](Bench& b) { b.calm.text_error_percent = 100, command(b), text(b); }, 1,
       0},
      {"restart at the prompt", [&](Bench& b) { command(b), b.modem.Restart(b.now); }, 1, 0},
      {"line lost at the prompt",
       [&](Bench& b) { command(b), b.line.down = true, b.modem.LineLost(b.now); }, 1, 0},
      {"answer lost with the line",
       [&](Bench& b) {
         command(b), text(b), b.line.down = true, b.modem.LineLost(b.now), b.ReadFor();
         b.line.down = false, b.ReadFor();
       },
       1, 0},
      {"command written on a lost line", [&](Bench& b) { b.line.down = true, command(b); }, 1, 0},
      {"command behind an overdue answer",
       [&](Bench& b) {
         b.calm.overdue_percent = 100, b.Write("AT+CSQ\r\n"), b.calm.overdue_percent = 0;
         command(b), text(b), b.ReadFor(20000);
       },
       1, 1},
  };
  for (const Case& c : cases) {
    Bench b;
    c.run(b);
    EXPECT_EQ(b.modem.failed_sms["+79123456780"], c.failed) << c.what;
    EXPECT_EQ(b.modem.confirmed_sms["+79123456780"], c.confirmed) << c.what;
  }
}

TEST(SimModem, AMessageReadWholeAgainHasAReasonOnlyAfterItsDeleteFailed) {
  Bench b;
  b.Report("3");
  b.Command("AT+CMGR=3");
  b.Command("AT+CMGR=3");
  b.modem.refused_deletes = 1;
  b.Command("AT+CMGD=3");
  const SimModem::Landing& read = b.modem.landings.front();
  EXPECT_EQ(read.reads_taken, 2);
  EXPECT_EQ(read.second_chances, 1);
  EXPECT_FALSE(read.deleted);
  b.Command("AT+CMGD=3");
  EXPECT_TRUE(b.modem.landings.front().deleted);
}

}  // namespace
