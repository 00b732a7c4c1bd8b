#include "links/timer5_timer.h"

#include "links/alarm_schedule.h"
#include "links/control_sms.h"
#include "links/siren.h"

namespace links {

void Timer5Timer(monitor::Station& st, LinkState& link) {
  st.form.Timer5.Enabled = false;
  SendControlSms(st, link);
  RunAlarmSchedule(st, link);
  SoundSiren(st);
  st.form.Timer5.Enabled = true;
}

}  // namespace links
