// The replies of a line that answers requests: the echo set aside, the latest
// burst since the request handed over from its first byte, a full read's rest
// dropped.
#include "common/reply_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ReplyStep {
  enum Kind { kRequest, kAppend, kTake } kind;
  std::int64_t now_ms;
  std::string bytes;  // the request, the bytes arriving, or those expected from Take
};

struct ReplyCase {
  const char* name;
  std::vector<ReplyStep> steps;
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
  *os << c.name;
}

class ReplyBufferTest : public testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyBufferTest, HandsOverTheLatestBurstWithoutTheEcho) {
  constexpr std::size_t kMax = 8;
  common::ReplyBuffer buffer;
  buffer.burst.quiet_ms = 5;
  for (const ReplyStep& step : GetParam().steps) {
    const Bytes bytes(step.bytes.begin(), step.bytes.end());
    if (step.kind == ReplyStep::kRequest) {
      buffer.Request(bytes.data(), bytes.size());
    } else if (step.kind == ReplyStep::kAppend) {
      buffer.Append(bytes.data(), bytes.size(), step.now_ms);
    } else {
      Bytes into(kMax + 1, '#');
      const std::size_t count = buffer.Take(into.data(), kMax, step.now_ms);
      EXPECT_EQ(std::string(into.begin(), into.begin() + count), step.bytes)
          << "take at " << step.now_ms << " ms";
      EXPECT_EQ(into[count], '#') << "wrote past the count";
    }
  }
}

using S = ReplyStep;
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyBufferTest,
    testing::Values(
        ReplyCase{"AnEchoAloneHandsOverNothing",
                  {{S::kRequest, 0, "REQ45"},
                   {S::kAppend, 5, "REQ45"},
                   {S::kTake, 20, ""},
                   {S::kAppend, 30, "answer"},
                   {S::kTake, 40, "answer"}}},
        // No echo: the first bytes are kept whole, whatever follows them.
        ReplyCase{"NoEcho",
                  {{S::kRequest, 0, "REQ45"}, {S::kAppend, 3, "xREQ45"}, {S::kTake, 9, "xREQ45"}}},
        ReplyCase{"APartOfTheRequestIsNoEcho",
                  {{S::kRequest, 0, "REQ45"}, {S::kAppend, 3, "REQ"}, {S::kTake, 9, "REQ"}}},
        ReplyCase{"TheEchoOnlyLeadsTheFirstBurst",
                  {{S::kRequest, 0, "REQ45"},
                   {S::kAppend, 2, "n"},
                   {S::kAppend, 20, "REQ45"},
                   {S::kTake, 30, "REQ45"}}},
        ReplyCase{"WhatCameBeforeTheRequestIsDropped",
                  {{S::kAppend, 0, "old"},
                   {S::kRequest, 2, "REQ45"},
                   {S::kAppend, 3, "ok"},
                   {S::kTake, 10, "ok"}}},
        // A full read goes at once with its first bytes; the rest of its burst is
        // behind them, and only a burst after a gap is a reply again.
        ReplyCase{"AFullReadDropsTheRestOfItsBurst",
                  {{S::kRequest, 0, "REQ45"},
                   {S::kAppend, 1, "answer12345"},
                   {S::kTake, 2, "answer12"},
                   {S::kAppend, 4, "6789"},
                   {S::kTake, 20, ""},
                   {S::kAppend, 30, "next"},
                   {S::kTake, 40, "next"}}}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

}  // namespace
