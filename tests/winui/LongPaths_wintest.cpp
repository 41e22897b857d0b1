// SPDX-License-Identifier: MIT
// Paths longer than MAX_PATH (260 characters): the program declares itself long-path aware,
// so where the system allows such paths a deep folder is listed and its files are stamped;
// a path beyond what the system takes fails as any other path does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WinFixture.h"
#include "platform/FileTimes.h"
#include "support/FileProbe.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/Win32.h"

namespace quandor {
namespace {

using test::ShownBox;
using Names = std::vector<std::string>;

constexpr const char* kTitle = "ファイルノルバス";

// The application manifest compiled into this program, as Quandor.exe carries it.
std::string OwnManifest() {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  if (!found) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  const auto* bytes = static_cast<const char*>(LockResource(loaded));
  return bytes ? std::string(bytes, SizeofResource(nullptr, found)) : std::string();
}

// The UTC seconds since 1970 that a stamp of this local date-time gives, by the zone in force.
std::int64_t UtcSeconds(const platform::SystemTime& local) {
  platform::FileTime utc;
  EXPECT_TRUE(platform::LocalSystemTimeToUtcFileTime(local, utc));
  const auto count = (static_cast<std::int64_t>(utc.dwHighDateTime) << 32) | utc.dwLowDateTime;
  return (count - 116'444'736'000'000'000LL) / 10'000'000;
}

class LongPathTest : public testing::Test {
 protected:
  std::unique_ptr<winui::frmQuandorMain> Open() { return t_.OpenMainWindow(); }
  void Stamp(winui::frmQuandorMain& w) {
    const char* texts[] = {"2001", "2", "3", "9", "05", "07"};
    for (std::size_t i = 0; i < 6; ++i) {
      SetWindowTextW(w.dateBoxes[i]->hwnd(), winui::Wide(texts[i]).c_str());
    }
    t_.messages.Answer(mb::kAnswerYes);
    test::Click(*w.cmdExec);
  }
  test::WinEnvironment t_;
};

TEST_F(LongPathTest, TheProgramDeclaresItselfLongPathAware) {
  // Windows 10 and later take paths beyond MAX_PATH in the W calls only from a program whose
  // manifest says so (and where the system allows long paths); Wine takes them anyway.
  const std::string manifest = OwnManifest();
  ASSERT_FALSE(manifest.empty());
  const std::string declared =
      "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
      "</longPathAware>";
  EXPECT_NE(manifest.find(declared), std::string::npos) << manifest;
}

TEST_F(LongPathTest, AFolderOf300CharactersIsListedAndItsFilesStamped) {
  // Three folders of 100 characters below the current one.
  std::string relative = "current";
  for (char c : {'d', 'e', 'f'}) relative += "/" + std::string(100, c);
  t_.root.Write(relative + "/a.txt");
  t_.root.Write(relative + "/b.txt");
  std::string deep = t_.currentDir;
  for (char c : {'d', 'e', 'f'}) deep += "\\" + std::string(100, c);
  ASSERT_GT(deep.size(), 300u);

  auto w = Open();
  ASSERT_FALSE(w->Dir1->SetPath(deep));
  test::Settle();
  EXPECT_EQ(w->Dir1->Path(), deep);
  EXPECT_EQ(w->Dir1->RowPaths().back(), deep);
  EXPECT_EQ(w->File1->Entries(), (Names{"a.txt", "b.txt"}));
  test::Click(*w->cmdAllAdd);
  ASSERT_EQ(w->lstFileList->Entries(), (Names{deep + "\\a.txt", deep + "\\b.txt"}));

  Stamp(*w);
  const std::vector<ShownBox> boxes = {
      {"選択された 2 個のファイルの日付を\r2001/02/03 09:05:07 に変更します\rよろしいですか？", 292,
       kTitle},
      {"2 個のファイルの日付を変更しました", 64, kTitle}};
  EXPECT_EQ(t_.messages.shown, boxes);
  const std::int64_t expected = UtcSeconds({2001, 2, 0, 3, 9, 5, 7, 0});
  for (const char* name : {"a.txt", "b.txt"}) {
    const test::FileTimes times = test::ReadFileTimes(deep + "\\" + name);
    EXPECT_EQ(times.writeSeconds, expected) << name;
    EXPECT_EQ(times.accessSeconds, expected) << name;
  }
}

TEST_F(LongPathTest, APathBeyondTheSystemsLimitFailsAsAMissingOneDoes) {
  // 40,000 characters: more than any Windows path can hold, long-path aware or not.
  std::string tooLong = t_.currentDir;
  while (tooLong.size() < 40'000) tooLong += "\\" + std::string(200, 'x');
  auto w = Open();
  const std::string before = w->Dir1->Path();

  const ListError refused = w->Dir1->SetPath(tooLong);
  EXPECT_NE(refused.number, 0);
  EXPECT_FALSE(refused.text.empty());
  EXPECT_EQ(w->Dir1->Path(), before);

  w->lstFileList->Add({{tooLong + "\\a.txt"}});
  Stamp(*w);
  ASSERT_EQ(t_.messages.shown.size(), 2u);
  EXPECT_EQ(t_.messages.shown[1],
            (ShownBox{tooLong + "\\a.txt の日付の設定に失敗しました", 16, kTitle}));
  EXPECT_EQ(w->lstFileList->Entries().size(), 1u);  // the list is kept, as after any failure
}

}  // namespace
}  // namespace quandor
