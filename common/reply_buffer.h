// The bytes of a line that answers requests (the RS485 line), as its decoder must
// see them. A half-duplex adapter may echo the request it has just sent, and
// noise, a neighbour's late frame or a device on the wrong speed may come before
// the answer: the echo is set aside, and what follows a quiet gap is a reply of
// its own, so a read hands over the latest burst since the request, from its
// first byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/quiet_buffer.h"

namespace common {

struct ReplyBuffer {
  QuietBuffer burst;               // the latest burst since the request, with its timing
  std::vector<std::uint8_t> echo;  // the request, while its echo may still lead the burst
  bool arrived_since_request = false;
  bool cut = false;  // the burst has been handed over: the rest of it is dropped

  // A request goes out: nothing that came before it answers it.
  void Request(const std::uint8_t* data, std::size_t count) {
    Clear();
    echo.assign(data, data + count);
  }

  void Append(const std::uint8_t* data, std::size_t count, std::int64_t now_ms) {
    if (count == 0) return;
    if (arrived_since_request && now_ms - burst.last_arrival_ms >= burst.quiet_ms) NewBurst();
    arrived_since_request = true;
    if (cut) {
      burst.last_arrival_ms = now_ms;
      return;
    }
    burst.Append(data, count, now_ms);
    SetEchoAside();
  }

  // The burst, once the line has been quiet after it; its first max bytes at once
  // when it holds that many. Either way the whole burst has then been read: the
  // bytes behind the first max belong to it and are dropped.
  std::size_t Take(std::uint8_t* into, std::size_t max, std::int64_t now_ms) {
    const std::size_t count = burst.Take(into, max, now_ms);
    if (count > 0) {
      burst.Clear();
      cut = true;
    }
    return count;
  }

  std::int64_t SilentMs(std::int64_t now_ms) const { return burst.SilentMs(now_ms); }

  void Clear() {
    burst.Clear();
    echo.clear();
    arrived_since_request = false;
    cut = false;
  }

 private:
  // The echo comes back as the request goes out, so it can only lead the first
  // burst; once as many bytes have come as it has, they are set aside if they are
  // the request, and kept if not.
  void SetEchoAside() {
    if (echo.empty() || burst.bytes.size() < echo.size()) return;
    if (std::equal(echo.begin(), echo.end(), burst.bytes.begin())) {
      burst.bytes.erase(burst.bytes.begin(),
                        burst.bytes.begin() + static_cast<std::ptrdiff_t>(echo.size()));
    }
    echo.clear();
  }

  void NewBurst() {
    burst.Clear();
    echo.clear();
    cut = false;
  }
};

}  // namespace common
