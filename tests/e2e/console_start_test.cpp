// Stanmon started for real in an empty folder, the modem line on a pseudo-terminal.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "tests/e2e/pty.h"
#include "tests/support/fakes.h"

namespace {

using namespace std::chrono_literals;

TEST(ConsoleStart, SendsAtToTheModemAndWritesItsDefaultFiles) {
  testing_support::TempFolder folder;
  e2e::Pty modem;
  e2e::Pty rs485;
  e2e::Process stanmon(STANMON_BINARY, folder.path.string(),
                       {{"STANMON_COM1", modem.slave_name},
                        {"STANMON_COM2", rs485.slave_name},
                        {"QT_QPA_PLATFORM", "offscreen"}});

  const std::string got = modem.ReadUntil("AT\r\n", 20s);
  EXPECT_EQ(got, "AT\r\n");
  EXPECT_TRUE(stanmon.Running());
  for (const char* name : {"tab1.txt", "tab3.txt", "tab4.txt", "tab5.txt", "telefon.txt",
                           "telefona.txt", "help.txt"}) {
    EXPECT_TRUE(folder.Exists(name)) << name;
  }
  EXPECT_FALSE(folder.Exists("paut.txt"));
  const std::string tab1 = folder.Read("tab1.txt");
  EXPECT_EQ(tab1.substr(tab1.size() - 12), "17_01\r\n256\r\n");
}

// One console per working folder: a second start there stays in its refusal box
// and never speaks to its modem; a console that was killed leaves the folder free.
TEST(ConsoleStart, ASecondConsoleInTheSameFolderDoesNotStart) {
  testing_support::TempFolder folder;
  const auto start = [&](e2e::Pty& modem, e2e::Pty& rs485) {
    return std::make_unique<e2e::Process>(
        STANMON_BINARY, folder.path.string(),
        std::map<std::string, std::string>{{"STANMON_COM1", modem.slave_name},
                                           {"STANMON_COM2", rs485.slave_name},
                                           {"QT_QPA_PLATFORM", "offscreen"}});
  };
  e2e::Pty modem1, rs485_1, modem2, rs485_2, modem3, rs485_3;
  auto first = start(modem1, rs485_1);
  ASSERT_EQ(modem1.ReadUntil("AT\r\n", 20s), "AT\r\n");

  auto second = start(modem2, rs485_2);
  EXPECT_EQ(modem2.ReadUntil("AT\r\n", 5s), "");
  EXPECT_TRUE(second->Running());  // its box waits for the operator
  EXPECT_TRUE(first->Running());
  second.reset();

  ::kill(first->pid, SIGKILL);
  first.reset();
  auto third = start(modem3, rs485_3);
  EXPECT_EQ(modem3.ReadUntil("AT\r\n", 20s), "AT\r\n");
}

}  // namespace
