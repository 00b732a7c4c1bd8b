// The modem dialogue on the console: its lines read from the modem line, what
// it writes handed to that line through the modem output buffer, and what it
// records shown on the panels and lamps, archived, or read into the SMS inbox.
#pragma once

#include "links/link_state.h"
#include "links/modem_records.h"
#include "monitor/station.h"

namespace links {

// The modem half of a receive tick: the line opened anew, the lines this
// tick's bytes complete, each taken for what it is, then what may go out.
void ReceiveModem(monitor::Station& st, LinkState& link);

// Writes what may go to the modem now, in order of precedence, the SIM job too
// on Timer1's tick. True when anything went.
bool ServeModem(monitor::Station& st, LinkState& link, bool sim_job_tick = false);

// Shows and does what the dialogue recorded.
void ApplyModemRecords(monitor::Station& st, LinkState& link, const ModemRecords& records);

// What the core asked of the modem dialogue (the "AT" check, the end of the
// SIM sweep), served at the end of the core's handler.
void TakeCoreAsks(monitor::Station& st, LinkState& link);

}  // namespace links
