// A station and the field side's state, with a modem line fed one read at a time.
#pragma once

#include <string>
#include <vector>

#include "links/link_state.h"
#include "links/modem_station.h"
#include "links/timer2_timer.h"
#include "monitor/timer3_timer.h"
#include "tests/support/fakes.h"

namespace testing_support {

inline std::vector<std::uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

struct ModemRig {
  FakePorts fakes;
  monitor::Station st{fakes.Ports()};
  links::LinkState link;

  // The modem has answered before: no text-mode command follows its next OK.
  ModemRig() { link.modem.answered = true; }

  // One Timer2 tick that reads these bytes from the modem line.
  void Arrive(const std::string& bytes) {
    fakes.modem.arrivals.push_back(Bytes(bytes));
    links::Timer2Timer(st, link);
  }
  // The first main-cycle tick, whose "AT" the modem answers, and the text mode after it.
  void StartUp() {
    link.modem.answered = false;
    monitor::Timer3Timer(st);
    links::TakeCoreAsks(st, link);
    Arrive("\r\nOK\r\n");
    Arrive("\r\nOK\r\n");
  }
  // Timer1's part of the modem: the SIM job's command when nothing comes before it.
  void DispatchJob() { links::ServeModem(st, link, true); }
  // The SIM job of this kind on this slot, waiting for Timer1.
  void QueueJob(links::ModemJob job, const std::string& slot) {
    link.modem.sim.ModemRequest = job;
    link.modem.sim.SmsIndex = slot;
  }
  // The SIM job's command on this slot is out: Reading or Deleting.
  void JobOut(links::ModemJob job, const std::string& slot) {
    QueueJob(job, slot);
    link.modem.in_flight = links::CommandInFlight{};
    link.modem.in_flight->kind = links::CommandKind::SimJob;
  }
  links::ModemJob Job() const { return link.modem.sim.ModemRequest; }
  const std::string& Slot() const { return link.modem.sim.SmsIndex; }
  std::string Panel(int i) { return st.form.StatusBar1[i].Text; }
  std::vector<std::string> Writes() const {
    std::vector<std::string> out;
    for (const auto& w : fakes.modem.writes) out.emplace_back(w.begin(), w.end());
    return out;
  }
};

}  // namespace testing_support
