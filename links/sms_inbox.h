// The SMS inbox: the object report in a message read from the SIM, and the
// hand-over of an accepted report to the core. The sender and the verdicts are
// the step's own: nothing is kept from one message to the next.
#pragma once

#include <cstdint>
#include <string>

#include "links/link_state.h"
#include "links/modem_records.h"
#include "monitor/shared_state.h"
#include "monitor/station.h"

namespace links {

// A decoded object report: "." then 16 signal characters "0"/"1", then an
// optional output digit "0".."7".
struct SmsReport {
  bool valid = false;
  std::string bits;  // the 17 characters after the dot (the 17th may be the 0 byte after the text)
  std::uint16_t word = 0;       // character k is bit 16 - k
  monitor::OutputPair outputs;  // bit 0 of the digit = P1, bit 1 = P2
};

// Decodes the report after the first "." among the n bytes of `text`; text[n] must be 0.
SmsReport ParseSmsReport(const std::uint8_t* text, std::int32_t n);

// The read-back step: a message read whole. A passing sender has it listed and,
// when its report is valid, applied and charged. The dialogue deletes it whatever
// the verdict.
void ReadBackSms(monitor::Station& st, LinkState& link, const record::MessageRead& message);

}  // namespace links
