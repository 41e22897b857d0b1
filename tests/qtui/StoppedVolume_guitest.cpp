// SPDX-License-Identifier: MIT
// A FUSE volume whose server stops answering, as a dead network server: the window starts
// beside it, and choosing it, opening it from its parent folder or reading the files of its
// folder each fail after the bounded wait as their lists' failures do, the window repainting
// under the wait cursor meanwhile. The server stays stopped while the window is checked: a
// window that waited on it without end would hang the test until CTest's timeout ends it.
#include <gtest/gtest.h>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/SystemText.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "qtui/toolkit/WaitFront.h"
#include "support/GuiEnvironment.h"
#include "support/TestVolume.h"

namespace quandor::qtui {
namespace {

int RowOf(const std::vector<std::string>& rows, const std::string& entry) {
  const auto it = std::find(rows.begin(), rows.end(), entry);
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

bool WaitCursorShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

// Watches the window while a handler waits: a label is asked to repaint again and again, and
// it is noted whether it was painted while the wait cursor showed.
class WaitWatch : public QObject {
 public:
  explicit WaitWatch(QLabel& label) : label_(label) {
    label_.installEventFilter(this);
    QObject::connect(&timer_, &QTimer::timeout, &label_, [this] { label_.update(); });
    timer_.start(20);
  }
  ~WaitWatch() override { label_.removeEventFilter(this); }
  bool paintedUnderWaitCursor = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && WaitCursorShown()) paintedUnderWaitCursor = true;
    return false;
  }

 private:
  QLabel& label_;
  QTimer timer_;
};

void Choose(DriveList& drives, const std::string& root) {
  const int row = RowOf(drives.roots(), root);
  ASSERT_NE(row, -1) << root;
  drives.setCurrentIndex(row);
  emit drives.activated(row);
}

TEST(StoppedVolume, TheWindowAnswersAndEveryListFailsAsItsFailureSays) {
  test::GuiEnvironment t;
  const test::TestVolume volume(t.root.str() + "/share", test::TestVolume::Kind::Plain);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  t.root.Write("current/sub/x.txt");
  VolumeWaits waits(QtWaitFront());
  SystemVolumes volumes(waits);
  t.env.volumes = &volumes;
  const std::string timedOut = platform::ErrorText(ETIMEDOUT);
  const test::ShownBox timeoutBox{timedOut, 16, "ファイルノルバス"};

  // The start beside a stopped server: the window opens on its folder and offers the volume.
  volume.Stop();
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_EQ(w.Dir1->path(), t.currentDir);
  ASSERT_NE(RowOf(w.Drive1->roots(), volume.root()), -1);
  const std::string drive = w.Drive1->drive();
  const std::vector<std::string> files = w.File1->entries();

  // Choosing it: the bounded wait, the window repainting under the wait cursor, then the
  // drive recovery with the system's text for a timeout, all three lists as they were.
  {
    WaitWatch watch(*w.Label1[0]);
    Choose(*w.Drive1, volume.root());
    EXPECT_TRUE(watch.paintedUnderWaitCursor);
  }
  EXPECT_FALSE(WaitCursorShown());
  EXPECT_EQ(t.messages.shown, std::vector<test::ShownBox>{timeoutBox});
  EXPECT_EQ(w.Drive1->drive(), drive);
  EXPECT_EQ(w.Dir1->path(), t.currentDir);
  EXPECT_EQ(w.File1->entries(), files);
  EXPECT_TRUE(waits.Busy(volume.root()));

  // Chosen again while its first question still waits: it is not asked again, and fails alike.
  t.messages.shown.clear();
  Choose(*w.Drive1, volume.root());
  EXPECT_EQ(t.messages.shown, std::vector<test::ShownBox>{timeoutBox});
  EXPECT_EQ(w.Drive1->drive(), drive);
  EXPECT_EQ(w.Dir1->path(), t.currentDir);

  // Opened from its parent folder: the folder list keeps its folder.
  ASSERT_FALSE(w.Dir1->setPath(t.root.str()));
  t.messages.shown.clear();
  w.Dir1->openRow(RowOf(w.Dir1->rowPaths(), volume.root()));
  EXPECT_EQ(t.messages.shown, std::vector<test::ShownBox>{timeoutBox});
  EXPECT_EQ(w.Dir1->path(), t.root.str());

  // Once the server answers again the volume is asked again and can be chosen; stopped while
  // the lists show its root, the file list's next reading fails (the box, the list emptied)
  // and the folder list keeps its folder.
  volume.Resume();
  while (waits.Busy(volume.root())) std::this_thread::yield();
  t.messages.shown.clear();
  Choose(*w.Drive1, volume.root());
  ASSERT_EQ(w.Dir1->path(), volume.root());
  ASSERT_EQ(w.File1->entries(), std::vector<std::string>{"inside.txt"});
  volume.Stop();
  {
    WaitWatch watch(*w.Label1[0]);
    int enter = 13;
    w.txtFileName_KeyDown(enter, 0);
    EXPECT_TRUE(watch.paintedUnderWaitCursor);
  }
  EXPECT_EQ(t.messages.shown, std::vector<test::ShownBox>{timeoutBox});
  EXPECT_TRUE(w.File1->entries().empty());
  EXPECT_EQ(w.Dir1->path(), volume.root());

  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

}  // namespace
}  // namespace quandor::qtui
