// SPDX-License-Identifier: MIT
// The apply command from the window on real volumes: NTFS keeps the three times after it is
// mounted again, and a date an ext4 volume with small inodes cannot hold is reported for its
// file, which keeps its times, and the list is kept.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/ChosenList.h"
#include "support/FileProbe.h"
#include "support/GuiEnvironment.h"
#include "support/VolumeImage.h"

namespace quandor::qtui {
namespace {

using test::ShownBox;
using test::VolumeImage;

void SetDate(frmQuandorMain& w, const char* year, const char* month, const char* day,
             const char* hour, const char* minute, const char* second) {
  w.cmbYear->setEditText(year);
  w.cmbMonth->setEditText(month);
  w.cmbDay->setEditText(day);
  w.cmbHour->setEditText(hour);
  w.cmbMinute->setEditText(minute);
  w.cmbSecond->setEditText(second);
}

TEST(StampOnVolumes, TheWindowStampsTheCreationTimeOnNtfs) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage volume(VolumeImage::Kind::Ntfs);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  const std::string file = volume.Write("report.txt", "content");
  test::GuiEnvironment t;
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.lstFileList->add({{file}});
  SetDate(w, "2001", " 2", " 3", " 4", "05", "06");
  t.messages.Answer(mb::kAnswerYes);
  QTest::mouseClick(w.cmdExec, Qt::LeftButton);
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[1],
            (ShownBox{"1 個のファイルの日付を変更しました", 64, "ファイルノルバス"}));

  // What the image keeps, not what the mounted volume shows.
  ASSERT_EQ(volume.MountAgain(), "");
  unsigned char bytes[8] = {};
  ASSERT_EQ(getxattr(file.c_str(), "system.ntfs_crtime", bytes, sizeof bytes), 8);
  std::uint64_t ticks = 0;
  for (int i = 0; i < 8; ++i) ticks |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  EXPECT_EQ(ticks, 126'256'143'060'000'000ULL);  // 2001-02-02 19:05:06 UTC
  EXPECT_EQ(test::ReadFileTimes(file).writeSeconds, 981140706);
  EXPECT_EQ(test::ReadFileTimes(file).accessSeconds, 981140706);
  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

TEST(StampOnVolumes, ADateTheVolumeCannotHoldIsReportedAndTheListKept) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage volume(VolumeImage::Kind::Ext4SmallInodes);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  const std::string first = volume.Write("a.txt");
  const std::string second = volume.Write("b.txt");
  const auto firstBefore = test::ReadFileTimes(first);
  const auto secondBefore = test::ReadFileTimes(second);
  test::GuiEnvironment t;
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.lstFileList->add({{first, second}});
  SetDate(w, "2040", " 1", " 1", " 0", "00", "00");
  t.messages.Answer(mb::kAnswerYes);
  QTest::mouseClick(w.cmdExec, Qt::LeftButton);
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[1],
            (ShownBox{first + " の日付の設定に失敗しました", 16, "ファイルノルバス"}));
  EXPECT_EQ(w.lstFileList->entries(), (std::vector<std::string>{first, second}));
  // The file that failed is as it was, not clamped to 2038-01-19.
  EXPECT_EQ(test::ReadFileTimes(first).writeSeconds, firstBefore.writeSeconds);
  EXPECT_EQ(test::ReadFileTimes(first).accessSeconds, firstBefore.accessSeconds);
  EXPECT_EQ(test::ReadFileTimes(second).writeSeconds, secondBefore.writeSeconds);
  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

}  // namespace
}  // namespace quandor::qtui
