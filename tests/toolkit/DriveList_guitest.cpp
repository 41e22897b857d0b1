#include <gtest/gtest.h>

#include <QTest>

#include "support/ScriptedVolumes.h"
#include "toolkit/DriveList.h"
#include "toolkit/SystemVolumes.h"

namespace quandor {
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

}  // namespace
}  // namespace quandor
