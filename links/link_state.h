// The field side's own state: the receive buffers of the last Timer2 tick and
// what each line's dialogue keeps between ticks.
#pragma once

#include <array>
#include <cstdint>

#include "links/modem_dialogue.h"
#include "links/rs485_poll_state.h"
#include "links/sms_send_state.h"

namespace links {

inline constexpr std::size_t kRs485RxMax = 31;
// Bytes of the modem line one receive tick takes; the rest waits for the next.
inline constexpr std::int32_t kModemExamineMax = 200;

struct LinkState {
  std::array<std::uint8_t, kRs485RxMax> Rs485RxBuffer{};
  std::int32_t Rs485RxCount = 0;
  std::array<std::uint8_t, kModemExamineMax + 1>
      ModemRxBuffer{};  // this tick's read, then a 0 byte
  std::int32_t ModemRxCount = 0;
  // The modem half of this receive tick took a line or wrote to the modem, though
  // it may have read nothing.
  bool ModemTickActed = false;
  std::uint8_t SmsChargeHead = 0;  // the slot of SmsChargeQueue written last

  PollState poll;
  ModemDialogue modem;
  SmsSendState sms;
};

}  // namespace links
