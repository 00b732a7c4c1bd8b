// A net for timing faults of the modem dialogue: the whole console over a
// virtual day of field traffic, on a simulated modem that misbehaves at random
// (the table in tests/support/sim_modem.h), and the invariants that must hold at
// the end. A seed decides everything, so a failing seed runs the same again.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace testing_support {

struct NetOutcome {
  std::vector<std::string> faults;  // every invariant that failed, one line each
  std::deque<std::string> log;      // the last lines of the modem dialogue
  std::string habits;               // the field habits the seed drew
  // What the run held.
  int reports = 0;      // landed on the SIM
  int unannounced = 0;  // whose notice the line lost, on a slot the sweep never reads
  int sms = 0;          // the SMS the console started
  int sms_not_sent = 0;
  int commands = 0;                  // command lines the modem got
  int non_reports = 0;               // messages that were no report
  std::int64_t longest_wait_ms = 0;  // a notified slot's for its read, input boxes aside
};

// Runs the console for `hours` of virtual time, the last 40 minutes without new
// traffic, and checks what must hold. With field_habits the seed also draws
// which of the modem's, the SIM's and the operator's field habits join in
// (Misbehaviour::DrawFieldHabits); without, the modem misbehaves only in time.
NetOutcome RunFieldDay(std::uint64_t seed, std::int64_t hours, bool field_habits = true);

// The seed, the faults and the dialogue, for a failing run to print.
std::string Describe(std::uint64_t seed, const NetOutcome& outcome);

}  // namespace testing_support
