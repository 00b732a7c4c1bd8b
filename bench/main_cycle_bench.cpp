// One main-cycle pass: idle, with all 16 signals of one channel changing, and
// right after a save of the settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/line_file.h"
#include "monitor/main_cycle.h"
#include "monitor/save_settings.h"
#include "monitor/settings_files.h"
#include "monitor/timer3_timer.h"
#include "tests/support/fakes.h"

namespace {

void IdlePass(benchmark::State& state) {
  testing_support::FakePorts fakes;
  monitor::Station st{fakes.Ports()};
  monitor::Timer3Timer(st);
  for (auto _ : state) monitor::RunMainCycle(st);
}
BENCHMARK(IdlePass);

void SixteenRowsChanging(benchmark::State& state) {
  testing_support::FakePorts fakes;
  monitor::Station st{fakes.Ports()};
  monitor::Timer3Timer(st);
  bool on = false;
  for (auto _ : state) {
    on = !on;
    st.state.RxRs485 = {2, on ? std::string(16, '1') : std::string(16, '0'),
                        static_cast<std::uint16_t>(on ? 0xFFFF : 0), 1};
    monitor::RunMainCycle(st);
  }
}
BENCHMARK(SixteenRowsChanging);

// The pass right after "Запись установок", which reads every table it saves and
// changes no cell: it should look for no new status ("scans", per pass). Only the
// pass is timed, by hand, since pausing the benchmark's own clock costs more than
// the pass.
void PassAfterSave(benchmark::State& state) {
  testing_support::FakePorts fakes;
  monitor::Station st{fakes.Ports()};
  monitor::Timer3Timer(st);
  double scans = 0;
  for (auto _ : state) {
    monitor::ToolButton7Click(st);
    fakes.dialogs.boxes.clear();
    const auto taken_at = st.core.CurStatusTakenAt;
    const auto start = std::chrono::steady_clock::now();
    monitor::RunMainCycle(st);
    const std::chrono::duration<double> pass = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(pass.count());
    if (st.core.CurStatusTakenAt != taken_at) ++scans;
  }
  state.counters["scans"] = benchmark::Counter(scans, benchmark::Counter::kAvgIterations);
}
// Each save writes six files: a fixed count keeps the run short.
BENCHMARK(PassAfterSave)->UseManualTime()->Iterations(500);

// The same six files written as they stand, without the save: what the writes
// alone leave the next pass to pay (cold caches), for PassAfterSave to be read against.
void PassAfterTheSameFileWrites(benchmark::State& state) {
  testing_support::FakePorts fakes;
  monitor::Station st{fakes.Ports()};
  monitor::Timer3Timer(st);
  std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> files;
  for (const char* name :
       {monitor::kSignalTableFile, monitor::kSupportPhonesFile, monitor::kChannelPhonesFile,
        monitor::kObjectNamesFile, monitor::kOperatorListFile, monitor::kBalancesFile}) {
    files.emplace_back(st.File(name), common::ReadLineFile(st.File(name)).lines);
  }
  for (auto _ : state) {
    for (const auto& [path, lines] : files) common::WriteLineFile(path, lines);
    const auto start = std::chrono::steady_clock::now();
    monitor::RunMainCycle(st);
    const std::chrono::duration<double> pass = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(pass.count());
  }
}
BENCHMARK(PassAfterTheSameFileWrites)->UseManualTime()->Iterations(500);

}  // namespace

// The window's render gate on a tick that changed nothing: the whole form
// compared with its last shown copy.
void UnchangedFormCompared(benchmark::State& state) {
  testing_support::FakePorts fakes;
  monitor::Station st{fakes.Ports()};
  monitor::Timer3Timer(st);
  const monitor::ConsoleForm shown = st.form;
  for (auto _ : state) benchmark::DoNotOptimize(shown == st.form);
}
BENCHMARK(UnchangedFormCompared);
