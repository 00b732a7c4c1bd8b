// What the modem dialogue records for the console to show or do: one record
// for each thing that happened, in order. The station applies them (panels,
// lamps, archive, the SMS inbox), and nothing else.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "links/outgoing_sms.h"
#include "links/read_header.h"
#include "links/sim_job.h"

namespace links::record {

struct StartUp {};  // the modem's start-up message
struct Prompt {};   // the modem's text prompt
struct PhoneBookEntry {
  std::string number;  // the twelve characters of entry 1's number, Windows-1251
};
struct Call {};       // RING
struct Ok {};         // the final result OK: the modem has answered
struct Error {};      // a final result that is an error
struct EmptySlot {};  // the read found the slot empty
struct Notice {};     // a new message on the SIM
struct SweepStep {};  // the SIM sweep queued its next slot
struct JobSent {      // a read or delete went out
  ModemJob job;       // ReadQueued or DeleteQueued, as it was sent
  std::string slot;
};
struct SmsCommandSent {
  OutgoingSms sms;
};
struct SmsTextSent {
  OutgoingSms sms;
};
struct SmsEnded {  // the modem took the SMS ("+CMGS:"), or it failed
  OutgoingSms sms;
  bool sent = false;
};
struct MessageRead {  // a message read whole, as text: for the SMS inbox
  std::string slot;
  ReadHeader header;
  std::string text;  // its lines, each ended by CR LF but the last
};
struct SlotNotRead {  // a notified slot left on the SIM after its reads failed
  std::string slot;
};
struct SlotNotDeleted {  // a message left on the SIM after its deletes failed
  std::string slot;
};

}  // namespace links::record

namespace links {

using ModemRecord =
    std::variant<record::StartUp, record::Prompt, record::PhoneBookEntry, record::Call, record::Ok,
                 record::Error, record::EmptySlot, record::Notice, record::SweepStep,
                 record::JobSent, record::SmsCommandSent, record::SmsTextSent, record::SmsEnded,
                 record::MessageRead, record::SlotNotRead, record::SlotNotDeleted>;
using ModemRecords = std::vector<ModemRecord>;

}  // namespace links
