// The RS485 line of a console core in tests, at 9600 baud: what comes back
// after each request (an adapter's echo, noise, the devices' answers) arrives a
// few bytes at a time at line speed, and is handed over as the console's own
// line does it, through its reply buffer with its timing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "common/reply_buffer.h"
#include "common/serial_line.h"

namespace testing_support {

struct SimRs485Line : common::SerialLine {
  using Bytes = std::vector<std::uint8_t>;

  // Five character times at 9600 baud, as the console's RS485 line waits.
  SimRs485Line() { arrived.burst.quiet_ms = 5; }

  std::function<std::int64_t()> now = [] { return std::int64_t{0}; };
  // Called with each request as it goes out; puts on the line what comes back.
  std::function<void(const Bytes& request, std::int64_t now_ms)> on_request;
  std::vector<Bytes> writes;  // every request, in order
  common::ReplyBuffer arrived;

  // The bytes on the line from start_ms, each one character time after the last;
  // the moment the last of them has arrived.
  std::int64_t Send(const Bytes& bytes, std::int64_t start_ms);

  void Open() override {}
  bool Write(const std::uint8_t* data, std::size_t count) override;
  std::size_t Read(std::uint8_t* into, std::size_t max) override;
  std::int64_t SilentMs() override;
  std::uint32_t Session() const override { return 1; }

 private:
  // Hands the reply buffer every piece that has arrived by then.
  void TakeArrived();

  std::multimap<std::int64_t, Bytes> pieces_;  // by the moment each arrives
};

}  // namespace testing_support
