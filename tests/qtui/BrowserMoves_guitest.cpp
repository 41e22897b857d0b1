// SPDX-License-Identifier: MIT
// The browser's moves in the whole window, as a user meets them on Linux: a start folder whose
// name is not UTF-8, a pattern that names a sub-folder, a volume mounted inside a folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Profile.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/support/GuiDateBoxes.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "support/FileProbe.h"
#include "support/GuiEnvironment.h"
#include "support/ScopedMount.h"

namespace quandor::qtui {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int RowOf(const FolderList& list, const std::string& path) {
  const std::vector<std::string> rows = list.rowPaths();
  const auto it = std::find(rows.begin(), rows.end(), path);
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

TEST(BrowserMoves, AStartFolderWhoseNameIsNotUtf8OpensThereAndComesBackAtTheNextStart) {
  test::GuiEnvironment t;
  const std::string odd = t.currentDir + "/\xff\xfe-odd";
  std::filesystem::create_directories(std::filesystem::path(odd));
  std::ofstream(std::filesystem::path(odd + "/x.txt")) << "x";
  t.env.currentDir = odd;
  {
    frmQuandorMain w(t.env, t.state);  // a first start: the settings file is written at once
    EXPECT_EQ(w.Dir1->path(), odd);
    EXPECT_EQ(w.File1->entries(), std::vector<std::string>{"x.txt"});
    EXPECT_EQ(w.Drive1->drive(), test::Utf8(t.root.path()));
  }
  // Kept in the UTF-16 form of the file, each byte that is not UTF-8 as a lone surrogate.
  const std::string saved = ReadAll(platform::SettingsFilePath(t.settingsDir));
  EXPECT_TRUE(saved.starts_with("\xFF\xFE")) << saved;
  EXPECT_NE(saved.find(std::string("/\0\xFF\xDC\xFE\xDC-\0o\0d\0d\0", 14)), std::string::npos);
  EXPECT_TRUE(t.messages.shown.empty());

  // The next start, from another folder, opens the saved one.
  t.env.currentDir = t.currentDir;
  SharedState next;
  frmQuandorMain w(t.env, next);
  EXPECT_EQ(w.Dir1->path(), odd);
  EXPECT_EQ(w.File1->entries(), std::vector<std::string>{"x.txt"});
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(BrowserMoves, APatternNamingASubFolderStampsTheFileInItNotItsNamesake) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  test::GuiEnvironment t;
  const std::string inSub = t.root.Write("current/sub/s.txt");
  const std::string namesake = t.root.Write("current/s.txt");
  const std::int64_t namesakeWritten = test::ReadFileTimes(namesake).writeSeconds;
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  w.txtFileName->setFocus();
  w.txtFileName->selectAll();
  QTest::keyClicks(w.txtFileName, "sub/*.txt");
  QTest::keyClick(w.txtFileName, Qt::Key_Return);
  ASSERT_EQ(w.File1->entries(), std::vector<std::string>{"s.txt"});
  w.File1->setRowSelected(0, true);
  QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
  QTest::mouseClick(w.cmdAllAdd, Qt::LeftButton);
  EXPECT_EQ(w.lstFileList->entries(), std::vector<std::string>{inSub});

  test::TypeDate(w, {"2001", " 2", " 3", "10", "20", "30"});
  t.messages.Answer(mb::kAnswerYes);
  QTest::mouseClick(w.cmdExec, Qt::LeftButton);
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[1].text, "1 個のファイルの日付を変更しました");
  EXPECT_EQ(test::ReadFileTimes(inSub).writeSeconds, 981163230);  // 2001-02-03 01:20:30 UTC
  EXPECT_EQ(test::ReadFileTimes(namesake).writeSeconds, namesakeWritten);
  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

// A folder opened by the user, and one set from code, are each one move: the volumes are asked
// for once, however many steps (the folder list, the drive list following it) need them.
TEST(BrowserMoves, AFolderChangeAsksForTheVolumesOnce) {
  test::GuiEnvironment t;
  t.root.Write("current/sub/x.txt");
  frmQuandorMain w(t.env, t.state);
  t.volumes.listings = 0;
  w.Dir1->openRow(RowOf(*w.Dir1, t.currentDir + "/sub"));
  ASSERT_EQ(w.Dir1->path(), t.currentDir + "/sub");
  EXPECT_EQ(t.volumes.listings, 1);
  t.volumes.listings = 0;
  ASSERT_FALSE(w.Dir1->setPath(t.currentDir));
  EXPECT_EQ(t.volumes.listings, 1);
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(BrowserMoves, OpeningAMountPointMovesTheDriveListAndChoosingRootGoesBack) {
  test::GuiEnvironment t;
  std::filesystem::create_directories(t.root.path() / "current" / "stick");
  const std::string stick = t.currentDir + "/stick";
  const auto mounted = test::ScopedMount::Tmpfs(stick);
  if (!mounted.reason().empty()) GTEST_SKIP() << mounted.reason();
  std::ofstream(stick + "/photo.jpg") << "x";
  SystemVolumes volumes;
  t.env.volumes = &volumes;
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_EQ(w.Dir1->path(), t.currentDir);

  w.Dir1->openRow(RowOf(*w.Dir1, stick));
  EXPECT_EQ(w.Dir1->path(), stick);
  EXPECT_EQ(w.Drive1->drive(), stick);
  EXPECT_TRUE(w.Drive1->currentText().startsWith(QString::fromStdString(stick)));
  EXPECT_EQ(w.Dir1->rowPaths().front(), "/");  // the way from "/" stays in view
  EXPECT_EQ(w.File1->entries(), std::vector<std::string>{"photo.jpg"});

  // Choosing "/" from the drive list is a change: it shows the root.
  w.Drive1->setFocus();
  QTest::keyClick(w.Drive1, Qt::Key_Home);
  EXPECT_EQ(w.Drive1->drive(), "/");
  EXPECT_EQ(w.Dir1->path(), "/");
  EXPECT_TRUE(t.messages.shown.empty());
  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

TEST(BrowserMoves, TheLastFolderAndAFunctionKeyOnAnotherVolumeLandThereWithItsDrive) {
  test::GuiEnvironment t;
  t.root.Write("current/inner/x.txt");
  t.root.Write("other/y.txt");
  const std::string innerRoot = t.currentDir + "/inner";  // plays a volume mounted there
  t.volumes.Add(innerRoot, "inner");
  std::ofstream(platform::SettingsFilePath(t.settingsDir), std::ios::binary)
      << ";\r\n[Function Key]\r\nF1=" << innerRoot << "/*.txt\r\n\r\n[File]\r\nMakeLogFile=0\r\n"
      << "LastPath=" << innerRoot << "/*.*\r\n";
  frmQuandorMain w(t.env, t.state);
  EXPECT_EQ(w.Dir1->path(), innerRoot);
  EXPECT_EQ(w.Drive1->drive(), innerRoot);
  EXPECT_EQ(w.File1->entries(), std::vector<std::string>{"x.txt"});
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  // Away to the outer volume, then back by F1.
  ASSERT_FALSE(w.Dir1->setPath(t.root.str() + "/other"));
  EXPECT_EQ(w.Drive1->drive(), test::Utf8(t.root.path()));
  ASSERT_EQ(t.state.FuncKey[0], innerRoot + "/*.txt");
  w.Dir1->setFocus();
  QTest::keyClick(w.Dir1, Qt::Key_F1);
  EXPECT_EQ(w.Dir1->path(), innerRoot);
  EXPECT_EQ(w.Drive1->drive(), innerRoot);
  EXPECT_EQ(w.File1->entries(), std::vector<std::string>{"x.txt"});
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST(BrowserMoves, AKeyWhosePlaceHasGoneSaysSoAfterTheBoxAboutFilesNotShown) {
  test::GuiEnvironment t;
  t.root.Write("current/inner/x.txt");
  t.root.Write("current/inner/y.txt");
  const std::string innerRoot = t.currentDir + "/inner";  // plays a volume mounted there
  t.volumes.Add(innerRoot, "inner");
  std::ofstream(platform::SettingsFilePath(t.settingsDir), std::ios::binary)
      << ";\r\n[Function Key]\r\nF1=" << innerRoot << "/gone/*.txt\r\n\r\n[File]\r\n"
      << "MakeLogFile=0\r\nLastPath=" << t.currentDir << "/*.*\r\n";
  frmQuandorMain w(t.env, t.state);
  w.File1->setLimit(1);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  // The drive step lists the volume's root, more than the list shows; the folder is gone.
  w.Dir1->setFocus();
  QTest::keyClick(w.Dir1, Qt::Key_F1);
  EXPECT_EQ(w.Drive1->drive(), innerRoot);
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[0].style, 64);
  EXPECT_EQ(t.messages.shown[1],
            (test::ShownBox{"ファンクションキーに割り付けられた場所に移動できません\r" + innerRoot +
                                "/gone/*.txt",
                            16, "ファイルノルバス"}));
}

}  // namespace
// A folder path longer than the system takes: made one step at a time from the folder below.
std::string MakeTooLongFolder(const std::string& base) {
  std::string path = base;
  int fd = ::open(base.c_str(), O_PATH | O_DIRECTORY);
  const std::string step(250, 'd');
  while (path.size() <= PATH_MAX && fd >= 0) {
    ::mkdirat(fd, step.c_str(), 0700);
    const int next = ::openat(fd, step.c_str(), O_PATH | O_DIRECTORY);
    ::close(fd);
    fd = next;
    path += "/" + step;
  }
  if (fd >= 0) ::close(fd);
  return path;
}

TEST(BrowserMoves, AStartFolderThatCannotBeShownGivesWayToTheProgramFolder) {
  test::GuiEnvironment t;
  std::ofstream(std::filesystem::path(t.programDir + "/p.txt")) << "p";
  for (const std::string& start :
       {std::string(), MakeTooLongFolder(t.currentDir), t.currentDir + "/gone"}) {
    std::filesystem::remove(platform::SettingsFilePath(t.settingsDir));
    t.env.currentDir = start;
    frmQuandorMain w(t.env, t.state);  // a first start: the settings file is written at once
    EXPECT_EQ(w.Dir1->path(), t.programDir) << start.size();
    EXPECT_EQ(w.File1->entries(), std::vector<std::string>{"p.txt"});
    const std::string saved = ReadAll(platform::SettingsFilePath(t.settingsDir));
    EXPECT_NE(saved.find("\r\nLastPath=" + t.programDir + "/*.*\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(t.messages.shown.empty());
  }
}

TEST(BrowserMoves, AStartWithNoFolderToShowSavesNoLastFolder) {
  test::GuiEnvironment t;
  t.env.currentDir = "";
  t.env.programDir = "";
  frmQuandorMain w(t.env, t.state);
  EXPECT_EQ(w.Dir1->path(), "");
  const std::string saved = ReadAll(platform::SettingsFilePath(t.settingsDir));
  EXPECT_NE(saved.find("\r\nLastPath=\r\n"), std::string::npos) << saved;
}

}  // namespace quandor::qtui
