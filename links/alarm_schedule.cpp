#include "links/alarm_schedule.h"

#include <array>

#include "common/text.h"
#include "links/modem_station.h"
#include "links/transliterate.h"
#include "monitor/alarm_sms.h"
#include "monitor/archive_lines.h"
#include "monitor/journal.h"
#include "monitor/modem_output.h"
#include "monitor/phone_number.h"

namespace links {
namespace {

struct SupportPhone {
  int number;  // 1 or 2
  std::int32_t command_step;
  std::int32_t text_step;
};
constexpr std::array<SupportPhone, 2> kSupportPhones = {{
    {1, kPhone1CommandStep, kPhone1TextStep},
    {2, kPhone2CommandStep, kPhone2TextStep},
}};

// The text step: the text is released to go after its own prompt, as soon as the
// modem gives it. An SMS whose command never went (the modem had not answered at
// its command step) is recorded as not sent.
void ReleaseAlarmText(monitor::Station& st, LinkState& link, const SupportPhone& support,
                      const std::string& phone) {
  std::uint32_t& id = link.sms.alarm.sms[static_cast<std::size_t>(support.number)];
  if (id == 0) {
    monitor::AppendToArchive(
        st, monitor::AlarmSmsNotSentLine(common::FormatDateTime(st.ports.clock.Now()), phone));
  } else {
    ReleaseSmsText(link.modem, id, AlarmSmsBody(st.state.SmsAlarmText));
    ServeModem(st, link);
  }
  id = 0;
  link.sms.alarm.AlarmTextSent = true;
  link.sms.alarm.AlarmTextSentSize = st.state.SmsAlarmText.size();
}

void ServePhone(monitor::Station& st, LinkState& link, const SupportPhone& support,
                const std::string& phone) {
  monitor::SharedState& s = st.state;
  if (s.SmsSendProgress == support.command_step) {
    link.sms.alarm.sms[static_cast<std::size_t>(support.number)] =
        AskSms(link.modem, SmsOwner::Alarm, support.number, phone);
    ServeModem(st, link);
  }
  if (s.SmsSendProgress != support.text_step) return;
  ReleaseAlarmText(st, link, support, phone);
  if (support.number == 2 || !monitor::PhoneSet(st.form.SupportPhone2().Text)) {
    monitor::ClearSmsMarks(st.form);
    s.SmsAlarmText.clear();
    link.sms.alarm.AlarmTextSentSize = 0;
    if (support.number == 1) s.SmsSendProgress = kNoPhone2Step;
  }
}

// A text step whose conditions failed: no text follows the command that went.
void DropUnsentAtTextStep(monitor::Station& st, LinkState& link, const SupportPhone& support) {
  std::uint32_t& id = link.sms.alarm.sms[static_cast<std::size_t>(support.number)];
  if (st.state.SmsSendProgress != support.text_step || id == 0) return;
  DropSms(link.modem, id);
  ServeModem(st, link);
  id = 0;
}

}  // namespace

std::string AlarmSmsBody(const std::string& alarm_text) {
  const std::string latin = TransliterateToLatin(alarm_text);
  if (common::CharCount(latin) <= monitor::kMaxModemText) return latin;
  std::string fitting;
  for (std::size_t end = latin.find('\n'); end != std::string::npos;
       end = latin.find('\n', end + 1)) {
    if (common::CharCount(std::string_view(latin).substr(0, end + 1)) > monitor::kMaxModemText) {
      break;
    }
    fitting = latin.substr(0, end + 1);
  }
  return fitting.empty() ? common::FirstChars(latin, monitor::kMaxModemText) : fitting;
}

void RunAlarmSchedule(monitor::Station& st, LinkState& link) {
  monitor::SharedState& s = st.state;
  if (!s.SmsAlarmArmed) {
    // Cancelled by the core: what no text step released is dropped.
    DropAlarmSms(link.modem, true);
    ServeModem(st, link);
    return;
  }
  const std::array<std::string, 3> phones = {"", st.form.SupportPhone1().Text,
                                             st.form.SupportPhone2().Text};
  if (++s.SmsSendProgress == 1) link.sms.alarm = {};  // a run starts
  for (const SupportPhone& support : kSupportPhones) {
    const std::string& phone = phones[static_cast<std::size_t>(support.number)];
    if (s.ModemReady && monitor::PhoneSet(phone) && !s.SmsAlarmText.empty()) {
      ServePhone(st, link, support, phone);
    } else {
      DropUnsentAtTextStep(st, link, support);
    }
  }
  if (s.SmsSendProgress > kLastStep) {
    s.SmsSendProgress = 0;
    // Entries added after the last text step would be lost with the schedule's
    // end; they start a schedule of their own instead.
    const bool unsent_entries =
        link.sms.alarm.AlarmTextSent && s.SmsAlarmText.size() > link.sms.alarm.AlarmTextSentSize;
    if (!unsent_entries) s.SmsAlarmArmed = false;
  }
  st.form.Gauge1.Progress = s.SmsSendProgress;
}

void BitBtn17Click(monitor::Station& st, LinkState& link) {
  EndSweep(link.modem.sim);
  monitor::CancelAlarmSms(st);
  st.state.SirenOn = false;
  DropAlarmSms(link.modem, false);
  ServeModem(st, link);
}

}  // namespace links
