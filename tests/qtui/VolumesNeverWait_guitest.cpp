// SPDX-License-Identifier: MIT
// The window over the machine's real mount table, with a volume that hardly answers and one
// that cannot be opened mounted beside the folders it shows: neither is touched by the start
// or a move, both are offered, and choosing the closed one says why and puts the lists back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "platform/SystemText.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "support/GuiEnvironment.h"
#include "support/TestVolume.h"

namespace quandor::qtui {
namespace {

int RowOf(const std::vector<std::string>& rows, const std::string& entry) {
  const auto it = std::find(rows.begin(), rows.end(), entry);
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

TEST(VolumesNeverWait, AStartAndAMoveTouchNoOtherVolumeAndAClosedOneSaysWhy) {
  test::GuiEnvironment t;
  const test::TestVolume slow(t.root.str() + "/slow", test::TestVolume::Kind::Slow);
  if (!slow.reason().empty()) GTEST_SKIP() << slow.reason();
  const test::TestVolume closed(t.root.str() + "/closed", test::TestVolume::Kind::Closed);
  if (!closed.reason().empty()) GTEST_SKIP() << closed.reason();
  t.root.Write("current/sub/x.txt");
  SystemVolumes volumes;
  t.env.volumes = &volumes;

  frmQuandorMain w(t.env, t.state);
  ASSERT_EQ(w.Dir1->path(), t.currentDir);
  // Into the folder that holds both mount points, and down again.
  ASSERT_FALSE(w.Dir1->setPath(t.root.str()));
  EXPECT_NE(RowOf(w.Dir1->rowPaths(), slow.root()), -1);
  w.Dir1->openRow(RowOf(w.Dir1->rowPaths(), t.currentDir));
  w.Dir1->openRow(RowOf(w.Dir1->rowPaths(), t.currentDir + "/sub"));
  EXPECT_EQ(w.Dir1->path(), t.currentDir + "/sub");
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_EQ(slow.Requests(), "");
  EXPECT_EQ(closed.Requests(), "");

  const std::vector<std::string> roots = w.Drive1->roots();
  ASSERT_NE(RowOf(roots, slow.root()), -1);
  ASSERT_NE(RowOf(roots, closed.root()), -1);
  const std::string drive = w.Drive1->drive();
  w.Drive1->setCurrentIndex(RowOf(roots, closed.root()));
  emit w.Drive1->activated(RowOf(roots, closed.root()));
  EXPECT_EQ(t.messages.shown,
            (std::vector<test::ShownBox>{{platform::ErrorText(EACCES), 16, "ファイルノルバス"}}));
  EXPECT_EQ(w.Drive1->drive(), drive);
  EXPECT_EQ(w.Dir1->path(), t.currentDir + "/sub");
  EXPECT_EQ(slow.Requests(), "");
  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

}  // namespace
}  // namespace quandor::qtui
