#include "links/timer6_timer.h"

#include "links/alarm_schedule.h"
#include "links/modem_station.h"

namespace links {

void Timer6Timer(monitor::Station& st, LinkState& link) {
  st.form.Timer6.Enabled = false;
  const bool sweep_held = st.state.SmsSendProgress >= kSweepHoldStep;
  ApplyModemRecords(st, link, OnSweepTick(link.modem, sweep_held));
  ServeModem(st, link);  // what waited for an answer given up
  st.form.Timer6.Enabled = true;
}

}  // namespace links
