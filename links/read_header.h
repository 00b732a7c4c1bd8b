// The header line of the modem's answer to a read ("+CMGR: ..."), decoded into
// its fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace links {

// How the modem gave the message.
enum class ReadForm {
  Text,   // text mode: "+CMGR: "REC UNREAD","+79160000005","VESK","26/12/10,07:00:00+12"
  Pdu,    // PDU mode: "+CMGR: 0,,28", the message as hexadecimal digits on the next line
  Empty,  // "+CMGR: 0,,0": nothing in the slot
};

struct ReadHeader {
  ReadForm form = ReadForm::Text;
  std::string status;  // "REC UNREAD", "REC READ"
  std::string sender;  // the sender's address as the modem gives it: "+79160000005"
  std::string alpha;   // the SIM phone book's name for the sender, when it knows one
  std::string stamp;   // the service centre's time stamp
};

// The header's fields; nothing when the line is no "+CMGR:" header.
std::optional<ReadHeader> DecodeReadHeader(std::string_view line);

// The sender counts as an object's phone: "+", a country digit and ten digits.
bool SenderPasses(std::string_view sender);

// The ten characters before the sender's end: the object's phone as the object
// table holds it.
std::string SenderPhone(std::string_view sender);

}  // namespace links
