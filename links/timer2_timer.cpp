#include "links/timer2_timer.h"

#include "links/modem_station.h"
#include "links/rs485_poll.h"

namespace links {

void Timer2Timer(monitor::Station& st, LinkState& link) {
  st.form.Timer2.Enabled = false;
  link.Rs485RxCount = static_cast<std::int32_t>(
      st.ports.rs485.Read(link.Rs485RxBuffer.data(), link.Rs485RxBuffer.size()));
  if (link.Rs485RxCount > 0) DecodeRs485Answer(st, link);
  ReceiveModem(st, link);
  st.form.Timer2.Enabled = true;
}

}  // namespace links
