// SPDX-License-Identifier: MIT
// The browser cases on the Qt lists, wired as the main window wires them.
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "browser/MoveVolumes.h"
#include "qtui/support/GuiDragDrop.h"
#include "qtui/toolkit/BrowserWidgets.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/BrowserListCases.h"

namespace quandor::test {
namespace {
using namespace quandor::qtui;

class QtLists {
 public:
  QtLists(VolumeSource& system, MessageBoxService& boxes)
      : volumes_(system, readings_),
        drives_(volumes_),
        folders_(volumes_),
        controls_(drives_, folders_, pattern_, files_, chosen_, boxes, readings_) {}

  void Start(const std::string& folder) {
    StartBrowser(controls_, drives_, folders_, chosen_, folder);
  }
  BrowserControls& Controls() { return controls_; }
  std::vector<std::string> DriveCaptions() {
    std::vector<std::string> captions;
    for (int i = 0; i < drives_.count(); ++i) captions.push_back(drives_.itemText(i).toStdString());
    return captions;
  }
  int DriveRow() { return drives_.currentIndex(); }
  void ChooseDrive(int row) {
    drives_.setCurrentIndex(row);
    emit drives_.activated(row);
  }
  std::vector<std::string> FolderRows() { return folders_.rowPaths(); }
  int FolderHighlight() { return folders_.highlightedRow(); }
  void OpenFolderRow(int row) {
    const QModelIndex index = folders_.model()->index(row, 0);
    folders_.setCurrentIndex(index);
    emit folders_.doubleClicked(index);
  }
  void SelectFileRows(const std::vector<int>& rows) {
    for (int row : rows) files_.setRowSelected(row, true);
  }
  void SelectChosenRows(const std::vector<int>& rows) {
    for (int row : rows) chosen_.setRowSelected(row, true);
  }
  void DropFiles(const std::vector<std::string>& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    chosen_.resize(300, 200);
    chosen_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chosen_));
    EXPECT_EQ(test::DragAndDrop(*chosen_.viewport(), data, Qt::CopyAction), Qt::CopyAction);
  }

 private:
  MoveReadings readings_;
  MoveVolumes volumes_;
  DriveList drives_;
  FolderList folders_;
  PatternBox pattern_;
  FileList files_;
  ChosenList chosen_;
  BrowserWidgets controls_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(QtLists, BrowserListCases, QtLists);

}  // namespace
}  // namespace quandor::test
