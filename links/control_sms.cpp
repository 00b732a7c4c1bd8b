#include "links/control_sms.h"

#include "links/modem_station.h"
#include "monitor/phone_number.h"

namespace links {

std::string FormatControlSms(const monitor::OutputPair& outputs) {
  const int digit = (outputs.P1 ? 1 : 0) + (outputs.P2 ? 2 : 0);
  return "+" + std::to_string(digit) + "R";
}

void SendControlSms(monitor::Station& st, LinkState& link) {
  monitor::SharedState& s = st.state;
  SmsSendState& sms = link.sms;
  ++sms.GsmChannelCursor;
  if (!monitor::IsGsmChannel(sms.GsmChannelCursor))
    sms.GsmChannelCursor = monitor::kFirstGsmChannel;
  // One control SMS at a time: its text is released on the tick after its
  // command went, whatever the job and the alarm, and goes as soon as its prompt
  // is there.
  if (sms.control_sms != 0) {
    const SmsProgress progress = ProgressOf(link.modem, sms.control_sms);
    if (progress == SmsProgress::Queued) return;  // its command waits its turn
    if (progress == SmsProgress::CommandSent) {
      ReleaseSmsText(link.modem, sms.control_sms);
      ServeModem(st, link);
      sms.control_sms = 0;
      sms.GsmChannelCursor = 0;
      return;
    }
    sms.control_sms = 0;
  }
  // New commands wait for the alarm SMS.
  if (s.SmsAlarmArmed) return;
  const int c = sms.GsmChannelCursor;
  monitor::OutputPair& changed = s.OutputChanged[c];
  if (!changed.P1 && !changed.P2) return;
  const std::string& phone = s.ChannelPhone[c];
  if (monitor::PhoneSet(phone)) {
    sms.control_sms =
        AskSms(link.modem, SmsOwner::Control, 0, phone, FormatControlSms(s.OutputCmd[c]) + " ");
    ServeModem(st, link);
  }
  changed = {};  // a command for a channel without a phone is dropped
}

}  // namespace links
