// An SMS the console sends: the command line "AT+CMGS=+7" and the phone, then,
// after the modem's prompt for it, the text.
#pragma once

#include <cstdint>
#include <string>

namespace links {

enum class SmsOwner {
  Control,  // a control SMS to a GSM object: its commanded outputs
  Alarm,    // the alarm SMS to a support phone
  Manual,   // the operator's SMS
};

struct OutgoingSms {
  std::uint32_t id = 0;  // names it to its sender while it waits, goes and is answered
  SmsOwner owner = SmsOwner::Control;
  int support_phone = 0;  // the alarm SMS: to support phone 1 or 2
  std::string phone;      // ten characters, dialled as "+7" and the phone
  // The text (UTF-8), whose last character the Ctrl-Z replaces; it may go once
  // its sender has released it and the modem has given the prompt.
  std::string text;
  bool text_released = false;
};

}  // namespace links
