#include "monitor/folder_claim.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace {

using testing_support::ScriptedDialogs;
using testing_support::TempFolder;

struct FolderClaimTest : ::testing::Test {
  TempFolder folder;
  ScriptedDialogs dialogs;

  bool Claim(common::Fd& holder) {
    return monitor::ClaimWorkingFolder(folder.path, dialogs, "Stanmon", holder);
  }
};

TEST_F(FolderClaimTest, ASecondConsoleInTheFolderIsRefusedWithABoxAndTheFirstKeepsIt) {
  common::Fd first(-1);
  ASSERT_TRUE(Claim(first));
  EXPECT_TRUE(dialogs.boxes.empty());

  common::Fd second(-1);
  EXPECT_FALSE(Claim(second));
  EXPECT_EQ(second.fd, -1);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text,
            "Stanmon уже работает в папке " + folder.path.string() +
                ".\nВторой экземпляр не запускается: он записал бы свои установки и балансы "
                "поверх изменений первого.");
  EXPECT_EQ(dialogs.boxes[0].caption, "Stanmon");
  EXPECT_EQ(dialogs.boxes[0].icon, common::BoxIcon::Warning);
  EXPECT_FALSE(Claim(second));  // the first still holds it

  first.Close();  // the first console has ended
  EXPECT_TRUE(Claim(second));
  EXPECT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));  // nothing written into the folder
}

// A console that crashed never keeps the next one out.
TEST_F(FolderClaimTest, AConsoleThatWasKilledLeavesTheFolderFree) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    common::Fd holder(-1);
    const bool taken = Claim(holder);
    const char told = taken ? 'y' : 'n';
    if (::write(ready[1], &told, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char told = 0;
  ASSERT_EQ(::read(ready[0], &told, 1), 1);
  EXPECT_EQ(told, 'y');
  common::Fd holder(-1);
  EXPECT_FALSE(Claim(holder));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(Claim(holder));
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(FolderClaimTest, AFolderThatCannotBeLockedStartsTheConsoleAsBefore) {
  common::Fd holder(-1);
  EXPECT_TRUE(monitor::ClaimWorkingFolder(folder.path / "missing", dialogs, "Stanmon", holder));
  EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
