// Control SMS: a GSM object's commanded outputs P1 and P2, asked for on one
// Timer5 tick, its text released on the next tick after its command went.
#pragma once

#include <string>

#include "links/link_state.h"
#include "monitor/station.h"

namespace links {

// "+", P1 + 2 x P2 (each output counting 1 when set), "R"; e.g. "+1R".
std::string FormatControlSms(const monitor::OutputPair& outputs);

// Timer5's control SMS step: the cursor moves on one channel of 5..16; the text
// of the control SMS whose command went is released; a pending output change of
// the cursor's channel is asked for.
void SendControlSms(monitor::Station& st, LinkState& link);

}  // namespace links
