// SPDX-License-Identifier: MIT
// A network drive whose server has stopped, through the real calls: a letter of type network
// onto a FUSE folder whose server does not answer (scripts/test maps it in Wine's prefix and
// names the letter in QUANDOR_STOPPED_SHARE; without it the case skips). The start and a
// folder change on another drive answer while the server stays stopped; choosing the letter
// fails with the system's text for a timeout, and the drive recovery puts the lists back.
#include <gtest/gtest.h>
#include "winui/toolkit/Win32.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "WinFixture.h"
#include "platform/SystemText.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/DriveList.h"
#include "winui/toolkit/FolderList.h"
#include "winui/toolkit/MessageLoop.h"
#include "winui/toolkit/SystemServices.h"

namespace quandor {
namespace {

TEST(StoppedShare, TheStartAndAFolderChangeAnswerAndChoosingTheShareFailsWithTheSystemsText) {
  const char* letter = std::getenv("QUANDOR_STOPPED_SHARE");
  if (!letter || !*letter) {
    GTEST_SKIP() << "no stopped network drive mapped (scripts/test maps one: needs root and FUSE)";
  }
  const std::string share = std::string(1, letter[0]) + ":\\";
  test::WinEnvironment t;
  t.root.Write("current/work/a.txt");
  const std::string work = t.currentDir + "\\work";
  VolumeWaits waits({winui::SettleRepaints, winui::ShowWaitCursor});
  winui::Win32Volumes volumes(waits);
  t.env.volumes = &volumes;

  auto w = t.OpenMainWindow();
  ASSERT_EQ(w->Dir1->Path(), t.currentDir);
  const std::vector<std::string> roots = w->Drive1->Roots();
  const auto at = std::find(roots.begin(), roots.end(), share);
  ASSERT_NE(at, roots.end()) << share << " is not offered";
  const std::string drive = w->Drive1->Drive();

  // A folder change within the drive asks the stopped share nothing.
  ASSERT_FALSE(w->Dir1->SetPath(work));
  EXPECT_EQ(w->Dir1->Path(), work);
  EXPECT_EQ(w->Drive1->Drive(), drive);
  EXPECT_TRUE(t.messages.shown.empty());

  w->Drive1->Choose(static_cast<int>(at - roots.begin()));
  EXPECT_EQ(t.messages.shown, (std::vector<test::ShownBox>{
                                  {platform::ErrorText(ERROR_TIMEOUT), 16, "ファイルノルバス"}}));
  EXPECT_EQ(w->Drive1->Drive(), drive);
  EXPECT_EQ(w->Dir1->Path(), work);
  EXPECT_EQ(w->File1->Entries(), std::vector<std::string>{"a.txt"});

  t.messages.Answer(mb::kAnswerNo);
  w->RequestClose();
}

}  // namespace
}  // namespace quandor
