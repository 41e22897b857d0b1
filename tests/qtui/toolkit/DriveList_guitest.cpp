// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <QStorageInfo>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "support/ScopedMount.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor::qtui {
namespace {

TEST(DriveListTest, ShowsTheVolumesAndRunsTheChangeInsideTheSetter) {
  test::ScriptedVolumes volumes;
  volumes.Add("/");
  volumes.Add("/media/usb", "STICK");
  DriveList list(volumes);
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.itemText(1), QStringLiteral("/media/usb [STICK]"));

  std::vector<std::string> seen;
  list.onChange = [&] { seen.push_back(list.drive()); };
  ASSERT_FALSE(list.setDrive("/media/usb/photos/x.jpg"));
  EXPECT_EQ(seen, std::vector<std::string>{"/media/usb"});
  EXPECT_EQ(list.currentIndex(), 1);
  ASSERT_FALSE(list.setDrive("/media/usb"));  // same drive: no change
  EXPECT_EQ(seen.size(), 1u);

  const ListError refused = list.setDrive("relative/path");
  EXPECT_TRUE(refused);
  EXPECT_FALSE(refused.text.empty());
  EXPECT_EQ(list.drive(), "/media/usb");
  EXPECT_EQ(seen.size(), 1u);
}

TEST(DriveListTest, ChoosingAnEntryRunsTheChangeWhichMayMoveTheListBack) {
  test::ScriptedVolumes volumes;
  volumes.Add("/");
  volumes.Add("/media/usb");
  DriveList list(volumes);
  ASSERT_FALSE(list.setDrive("/"));
  std::vector<std::string> seen;
  list.onChange = [&] {
    seen.push_back(list.drive());
    if (list.drive() == "/media/usb") list.setDrive("/");  // as a failed drive change does
  };
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);  // chooses the next entry
  EXPECT_EQ(seen, (std::vector<std::string>{"/media/usb", "/"}));
  EXPECT_EQ(list.drive(), "/");
  EXPECT_EQ(list.currentIndex(), 0);
}

TEST(SystemVolumesTest, HasTheRootAndNoPseudoFileSystems) {
  SystemVolumes volumes;
  const std::vector<Volume> all = volumes.Volumes();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().root, "/");
  for (const Volume& volume : all) {
    EXPECT_FALSE(volume.root.starts_with("/proc")) << volume.root;
    EXPECT_FALSE(volume.root.starts_with("/sys")) << volume.root;
    EXPECT_FALSE(volume.root.starts_with("/dev")) << volume.root;
  }
  EXPECT_EQ(volumes.ReadError("/"), 0);
  EXPECT_NE(volumes.ReadError("/no/such/mount"), 0);
}

bool HasRoot(const std::vector<Volume>& volumes, const std::string& root) {
  return std::any_of(volumes.begin(), volumes.end(),
                     [&](const Volume& v) { return v.root == root; });
}

// With a stick mounted and a file bound over another: the stick is a drive, the file is not.
void ExpectStickButNotFile(const std::string& stick, const std::string& over) {
  // The system does list the file as a mount: leaving it out is the drive list's doing.
  const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
  ASSERT_TRUE(std::any_of(mounted.begin(), mounted.end(), [&](const QStorageInfo& s) {
    return s.rootPath().toStdString() == over;
  }));
  SystemVolumes volumes;
  const std::vector<Volume> all = volumes.Volumes();
  EXPECT_TRUE(HasRoot(all, stick));
  EXPECT_FALSE(HasRoot(all, over));
  DriveList list(volumes);
  ASSERT_FALSE(list.setDrive(stick + "/x"));
  EXPECT_EQ(list.drive(), stick);
  EXPECT_TRUE(list.currentText().startsWith(QString::fromStdString(stick)));
}

TEST(SystemVolumesTest, RemovableMediaUnderRunMediaAreDrivesAMountedFileIsNot) {
  // Where udisks2 mounts a user's sticks; a tmpfs plays the stick.
  namespace fs = std::filesystem;
  const fs::path user = fs::path("/run/media") / ("quandor-test-" + std::to_string(getpid()));
  const fs::path stick = user / "STICK";
  std::error_code ignored;
  const bool hadMedia = fs::exists("/run/media");
  fs::create_directories(stick, ignored);
  test::TempDir temp;
  const std::string file = temp.Write("plain.txt");
  const std::string over = temp.Write("over.txt");
  std::string reason;
  {
    const auto stickMount = test::ScopedMount::Tmpfs(stick.string());
    const auto fileMount = test::ScopedMount::Bind(file, over);
    reason = stickMount.reason() + fileMount.reason();
    if (reason.empty()) ExpectStickButNotFile(stick.string(), over);
  }
  fs::remove_all(user, ignored);
  if (!hadMedia) fs::remove("/run/media", ignored);
  if (!reason.empty()) GTEST_SKIP() << reason;
}

TEST(DriveListTest, ShowingTheDriveOfAFolderRunsNoChange) {
  test::ScriptedVolumes volumes;
  volumes.Add("/");
  volumes.Add("/media/usb");
  DriveList list(volumes);
  ASSERT_FALSE(list.setDrive("/"));
  int changes = 0;
  list.onChange = [&] { ++changes; };
  list.showDriveOf("/media/usb/photos");
  EXPECT_EQ(list.drive(), "/media/usb");
  EXPECT_EQ(list.currentIndex(), 1);
  // A volume mounted since the list was read is found.
  volumes.Add("/media/cd");
  list.showDriveOf("/media/cd");
  EXPECT_EQ(list.drive(), "/media/cd");
  EXPECT_EQ(list.currentText(), QStringLiteral("/media/cd"));
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace quandor::qtui
