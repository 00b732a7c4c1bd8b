// The RS485 line as the field gives it, in virtual time: four devices polled
// through adapters that echo, with noise and late neighbours ahead of their
// answers and bytes behind them. Every answer a device gives is taken, and every
// wrong frame is still turned away.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/timer_bank.h"
#include "stanmon/console.h"
#include "tests/support/fakes.h"
#include "tests/support/sim_rs485_line.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kAnswers = 16;            // four rounds of addresses 1..4
constexpr std::size_t kRequests = 20;   // the same rounds with their idle frames
constexpr std::int64_t kRequestMs = 5;  // five bytes at 9600 baud

enum class Frame { kGood, kWrongAddress, kStartByteNotSummed, kFiveBytes, kNone };

// What the line carries after each request to a device.
struct LineCase {
  const char* name;
  bool echo = false;             // the adapter hands back every request it sends
  std::int64_t delay_ms = 3;     // from the end of the request to what follows it
  std::size_t noise_ahead = 0;   // noise bytes ahead of the answer
  bool neighbour_ahead = false;  // the previous address's late frame ahead of it
  std::int64_t gap_ms = 0;       // quiet between those and the answer
  Frame frame = Frame::kGood;
  std::size_t noise_behind = 0;  // noise right behind the answer, without a pause
  int taken = kAnswers;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

Bytes Noise(std::size_t count) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((i * 37 + 11) % 251);
  return bytes;
}

// An answer with signal 1 on, its checksum over bytes 0..4.
Bytes Answer(int address) {
  Bytes b = {0x55, static_cast<std::uint8_t>(address), 0x00, 0x01, 0x00};
  b.push_back(static_cast<std::uint8_t>(0x55 + address + 0x01));
  return b;
}

Bytes Reply(Frame frame, int address) {
  Bytes b = Answer(address);
  switch (frame) {
    case Frame::kGood:
      break;
    case Frame::kWrongAddress:
      b = Answer(address % 4 + 1);
      break;
    case Frame::kStartByteNotSummed:
      b[5] = static_cast<std::uint8_t>(b[5] - 0x55);
      break;
    case Frame::kFiveBytes:
      b.pop_back();
      break;
    case Frame::kNone:
      b.clear();
      break;
  }
  return b;
}

class Rs485LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(Rs485LineTest, AnswersTakenOfSixteen) {
  const LineCase& c = GetParam();
  testing_support::FakePorts fakes;
  testing_support::SimRs485Line line;
  stanmon::Console console{fakes.PortsWithRs485(line)};
  common::VirtualTime time{console.timers()};
  line.now = [&time] { return time.Now(); };
  line.on_request = [&](const Bytes& request, std::int64_t at) {
    if (c.echo) line.Send(request, at);
    const int address = request[2];
    if (address < 1 || address > 4) return;  // the idle frame
    std::int64_t next = at + kRequestMs + c.delay_ms;
    if (c.noise_ahead > 0) next = line.Send(Noise(c.noise_ahead), next) + c.gap_ms;
    if (c.neighbour_ahead)
      next = line.Send(Answer(address == 1 ? 4 : address - 1), next) + c.gap_ms;
    Bytes reply = Reply(c.frame, address);
    if (!reply.empty()) {
      const Bytes behind = Noise(c.noise_behind);
      reply.insert(reply.end(), behind.begin(), behind.end());
    }
    line.Send(reply, next);
  };
  // Each answer taken raises the new-data flag, which the next main-cycle pass lowers.
  int taken = 0;
  bool raised = false;
  time.after_each_tick = [&] {
    const bool now_raised = console.state().RxRs485.NewData;
    if (now_raised && !raised) ++taken;
    raised = now_raised;
  };

  time.Advance(251);                 // start-up
  console.form().Edit20.Text = "3";  // room for a 2 KB burst at 9600 baud between requests
  ASSERT_TRUE(console.Click("BitBtn20"));
  while (line.writes.size() < kRequests) time.Advance(100);
  EXPECT_EQ(taken, c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Field, Rs485LineTest,
    testing::Values(
        LineCase{.name = "PlainAdapter"},
        LineCase{.name = "EchoThenAnswerAtOnce", .echo = true, .delay_ms = 0},
        LineCase{.name = "EchoThenAnswerAfter3ms", .echo = true, .delay_ms = 3},
        LineCase{.name = "EchoThenAnswerAfter10ms", .echo = true, .delay_ms = 10},
        LineCase{.name = "EchoThenAnswerAfter30ms", .echo = true, .delay_ms = 30},
        LineCase{.name = "NoiseThen30msQuiet", .noise_ahead = 3, .gap_ms = 30},
        LineCase{.name = "TwoKilobyteBurstThen50msQuiet", .noise_ahead = 2048, .gap_ms = 50},
        LineCase{.name = "LateNeighbourThen20msQuiet", .neighbour_ahead = true, .gap_ms = 20},
        LineCase{.name = "EchoLateNeighbourThen60msQuiet",
                 .echo = true,
                 .neighbour_ahead = true,
                 .gap_ms = 60},
        LineCase{.name = "Behind25", .noise_behind = 25},
        LineCase{.name = "Behind26", .noise_behind = 26},
        LineCase{.name = "Behind40", .noise_behind = 40},
        LineCase{.name = "Behind200", .noise_behind = 200},
        LineCase{.name = "Behind2048", .noise_behind = 2048},
        // Still turned away; through an echoing adapter, whose echo uncovers nothing.
        LineCase{.name = "WrongAddress", .echo = true, .frame = Frame::kWrongAddress, .taken = 0},
        LineCase{.name = "StartByteLeftOutOfTheChecksum",
                 .echo = true,
                 .frame = Frame::kStartByteNotSummed,
                 .taken = 0},
        LineCase{.name = "FiveByteAnswer", .echo = true, .frame = Frame::kFiveBytes, .taken = 0},
        LineCase{.name = "LateFrameOfAnotherAddressAlone",
                 .neighbour_ahead = true,
                 .frame = Frame::kNone,
                 .taken = 0},
        LineCase{.name = "NoiseRightBeforeTheAnswer",
                 .echo = true,
                 .noise_ahead = 3,
                 .gap_ms = 0,
                 .taken = 0}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
