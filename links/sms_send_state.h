// What the senders of SMS keep between their ticks: the control SMS's cursor
// and the one in hand, and the alarm schedule's run. What the modem owes and
// what waits to go out is the modem dialogue's (links/modem_dialogue.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace links {

// One run of the alarm SMS schedule, from its first step.
struct AlarmRun {
  // The alarm text went out to a support phone during the run, and how many of
  // SmsAlarmText's characters had gone out since it was last emptied.
  bool AlarmTextSent = false;
  std::size_t AlarmTextSentSize = 0;
  // The alarm SMS asked for support phone 1 and 2, until its text step; 0: none.
  std::array<std::uint32_t, 3> sms{};
};

struct SmsSendState {
  // The channel examined for a pending control SMS: 5..16, or 0 right after a
  // control text was released.
  std::uint8_t GsmChannelCursor = 0;
  std::uint32_t control_sms = 0;  // the control SMS whose text is still to be released; 0: none
  AlarmRun alarm;
};

}  // namespace links
