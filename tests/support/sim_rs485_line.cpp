#include "tests/support/sim_rs485_line.h"

#include <algorithm>

namespace testing_support {
namespace {

constexpr std::int64_t kBaud = 9600;
constexpr std::int64_t kBitsPerCharacter = 10;
// A serial driver hands bytes over as they come: pieces of one to three here.
constexpr std::size_t kLargestPiece = 3;

}  // namespace

std::int64_t SimRs485Line::Send(const Bytes& bytes, std::int64_t start_ms) {
  std::int64_t at = start_ms;
  std::size_t size = 1;
  for (std::size_t first = 0; first < bytes.size(); first += size) {
    size = size % kLargestPiece + 1;
    const std::size_t end = std::min(bytes.size(), first + size);
    at = start_ms + static_cast<std::int64_t>(end) * kBitsPerCharacter * 1000 / kBaud;
    pieces_.emplace(at, Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                              bytes.begin() + static_cast<std::ptrdiff_t>(end)));
  }
  return at;
}

bool SimRs485Line::Write(const std::uint8_t* data, std::size_t count) {
  const std::int64_t at = now();
  TakeArrived();
  arrived.Request(data, count);
  writes.emplace_back(data, data + count);
  if (on_request) on_request(writes.back(), at);
  return true;
}

std::size_t SimRs485Line::Read(std::uint8_t* into, std::size_t max) {
  TakeArrived();
  return arrived.Take(into, max, now());
}

std::int64_t SimRs485Line::SilentMs() {
  TakeArrived();
  return arrived.SilentMs(now());
}

void SimRs485Line::TakeArrived() {
  const auto due = pieces_.upper_bound(now());
  for (auto piece = pieces_.begin(); piece != due; ++piece) {
    arrived.Append(piece->second.data(), piece->second.size(), piece->first);
  }
  pieces_.erase(pieces_.begin(), due);
}

}  // namespace testing_support
