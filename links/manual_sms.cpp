#include "links/manual_sms.h"

#include "common/line_file.h"
#include "links/modem_station.h"
#include "monitor/phone_number.h"

namespace links {

void SMS1Click(monitor::Station& st, LinkState& link) {
  link.modem.sim.SmsScanIdleTicks = 0;
  EndSweep(link.modem.sim);
  const auto file = st.File("tsms.txt");
  std::string number;
  std::string text;
  if (common::NonFolderExists(file)) {  // a pipe or a device is refused, not taken for missing
    const common::LineFile last = common::ReadLineFile(file);
    number = last.Line(0);
    text = last.Line(1);
  }
  const auto typed_number =
      st.ports.dialogs.Input("Отправка SMS шаг 1", "Введите 10 значный номер", number);
  if (!typed_number || !monitor::PhoneSet(*typed_number)) return;
  number = *typed_number;
  const std::uint32_t sms = AskSms(link.modem, SmsOwner::Manual, 0, number);
  ServeModem(st, link);
  const auto typed_text =
      st.ports.dialogs.Input("Отправка SMS шаг 2", "Введите текст сообщения ", text);
  if (typed_text) {
    text = *typed_text;
    ReleaseSmsText(link.modem, sms, text + " ");
  } else {
    // No text comes: the command is dropped, or its prompt closed.
    DropSms(link.modem, sms);
    st.form.StatusBar1[monitor::kEventPanel].Text = " Не отправлено SMS " + number;
  }
  ServeModem(st, link);
  common::WriteLineFile(file, {number, text});
}

}  // namespace links
