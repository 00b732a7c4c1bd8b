#include "links/modem_menu.h"

#include <string>
#include <utility>

#include "links/modem_station.h"
#include "monitor/phone_number.h"

namespace links {
namespace {

// A menu's command line goes in its turn behind what the modem is busy with.
void SendOperatorCommand(monitor::Station& st, LinkState& link, std::string line) {
  AskOperatorCommand(link.modem, std::move(line));
  ServeModem(st, link);
}

// A command typed by the operator ends a running sweep and restarts the idle count.
void StopSweep(LinkState& link) {
  link.modem.sim.SmsScanIdleTicks = 0;
  EndSweep(link.modem.sim);
}

// "Читать SMS" and "Удалить SMS": asks for the slot (Cancel gives "1") and
// queues the job.
void QueueSlotJob(monitor::Station& st, LinkState& link, const std::string& caption, ModemJob job) {
  StopSweep(link);
  std::string slot = st.ports.dialogs.Input(caption, " Введите номер SMS ", "1").value_or("1");
  QueueMenuJob(link.modem.sim, job, std::move(slot));
  st.form.Timer1.Enabled = true;
}

}  // namespace

void SMS2Click(monitor::Station& st, LinkState& link) {
  QueueSlotJob(st, link, "Чтение SMS", ModemJob::ReadQueued);
}

void SMS3Click(monitor::Station& st, LinkState& link) {
  QueueSlotJob(st, link, "Удаление SMS", ModemJob::DeleteQueued);
}

void N17Click(monitor::Station& st, LinkState& link) {
  SendOperatorCommand(st, link, "AT+CPBR=1");
}

// Writes the typed number as SIM phone-book entry 1, international, named VESK.
void N18Click(monitor::Station& st, LinkState& link) {
  StopSweep(link);
  const auto number =
      st.ports.dialogs.Input("Записать в телефонную книгу", " введите 10 значный номер", "");
  if (!number || !monitor::PhoneSet(*number)) {
    st.ports.dialogs.Inform("Введите 10 значный номер", "Ошибка ввода", common::BoxIcon::Error);
    return;
  }
  SendOperatorCommand(st, link, "AT+CPBW=1,\"+7" + *number + "\",145,\"VESK\"");
}

void AT1Click(monitor::Station& st, LinkState& link) {
  SendOperatorCommand(st, link, "AT");
}

void N7Click(monitor::Station& st, LinkState& link) {
  SendOperatorCommand(st, link, "ATE0");
}

void N8Click(monitor::Station& st, LinkState& link) {
  SendOperatorCommand(st, link, "ATZ");
}

void ReadSMS1Click(monitor::Station&, LinkState& link) {
  link.modem.sim.SmsScanSlot = kSweepFirstSlot;
}

// Sends the typed text as it stands; an empty or cancelled box sends CR LF alone.
void N19Click(monitor::Station& st, LinkState& link) {
  StopSweep(link);
  const auto text = st.ports.dialogs.Input("Передать команду", " введите фразу", "");
  SendOperatorCommand(st, link, text.value_or(""));
}

}  // namespace links
