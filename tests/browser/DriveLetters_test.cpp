// SPDX-License-Identifier: MIT
#include "browser/DriveLetters.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/ScriptedDriveLetters.h"

namespace quandor {
namespace {

using test::ScriptedDriveLetters;
using Shown = std::vector<std::pair<std::string, std::string>>;

Shown ShownOf(const std::vector<Volume>& volumes) {
  Shown shown;
  for (const Volume& v : volumes) shown.emplace_back(v.root, v.label);
  return shown;
}

TEST(DriveLettersTest, OnlyFixedDrivesAreAskedForALabelANetworkDriveShowsItsRemoteName) {
  ScriptedDriveLetters letters;
  letters.Add('C', {DriveKind::Fixed, "SYSTEM", {}});
  letters.Add('D', {DriveKind::CdRom, "DISC", {}});
  letters.Add('E', {DriveKind::Removable, "STICK", {}});
  letters.Add('F', {DriveKind::Fixed, std::nullopt, {}});  // cannot be read: no label
  letters.Add('N', {DriveKind::Remote, "SHARE", "\\\\server\\share"});
  letters.Add('R', {DriveKind::Remote, {}, std::nullopt});  // no longer connected
  VolumeWaits waits;
  DriveLetterLabels labels(letters, waits);
  labels.Learn();
  EXPECT_EQ(ShownOf(labels.Volumes()), (Shown{{"C:\\", "SYSTEM"},
                                              {"D:\\", ""},
                                              {"E:\\", ""},
                                              {"F:\\", ""},
                                              {"N:\\", "\\\\server\\share"},
                                              {"R:\\", ""}}));
  EXPECT_EQ(letters.LabelQueries(), (std::map<std::string, int>{{"C:\\", 1}, {"F:\\", 1}}));
  EXPECT_EQ(letters.ConnectionQueries(), (std::map<std::string, int>{{"N:\\", 1}, {"R:\\", 1}}));
}

// Between fillings of the drive list the letters are read alone: no kind, label or remote
// name is asked, however often the volumes are read (every folder change reads them).
TEST(DriveLettersTest, ReadingTheLettersBetweenFillingsAsksNoDriveAnything) {
  ScriptedDriveLetters letters;
  letters.Add('C', {DriveKind::Fixed, "SYSTEM", {}});
  letters.Add('N', {DriveKind::Remote, {}, "\\\\gone\\share"});
  VolumeWaits waits;
  DriveLetterLabels labels(letters, waits);
  labels.Learn();
  letters.Forget();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ShownOf(labels.Volumes()), (Shown{{"C:\\", "SYSTEM"}, {"N:\\", "\\\\gone\\share"}}));
  }
  EXPECT_TRUE(letters.KindQueries().empty());
  EXPECT_TRUE(letters.LabelQueries().empty());
  EXPECT_TRUE(letters.ConnectionQueries().empty());
}

// A network drive whose server stopped does not answer its kind: past the bound it is shown
// bare, the others as ever; the next filling does not ask it again while that question still
// runs, and once it has answered it is asked as any other.
TEST(DriveLettersTest, ADriveThatDoesNotAnswerIsShownBareAndNotAskedAgainUntilItAnswers) {
  ScriptedDriveLetters letters;
  letters.Add('C', {DriveKind::Fixed, "SYSTEM", {}});
  letters.Add('N', {DriveKind::Remote, {}, "\\\\stopped\\share"});
  letters.Hold("N:\\");
  VolumeWaits waits({}, std::chrono::milliseconds(50));
  DriveLetterLabels labels(letters, waits);
  labels.Learn();
  EXPECT_EQ(ShownOf(labels.Volumes()), (Shown{{"C:\\", "SYSTEM"}, {"N:\\", ""}}));
  labels.Learn();
  EXPECT_EQ(letters.KindQueries(), (std::map<std::string, int>{{"C:\\", 2}, {"N:\\", 1}}));
  EXPECT_TRUE(waits.Busy("N:\\"));

  letters.Release();
  while (waits.Busy("N:\\")) std::this_thread::yield();
  labels.Learn();
  EXPECT_EQ(ShownOf(labels.Volumes()), (Shown{{"C:\\", "SYSTEM"}, {"N:\\", "\\\\stopped\\share"}}));
  EXPECT_EQ(letters.KindQueries().at("N:\\"), 2);
}

}  // namespace
}  // namespace quandor
