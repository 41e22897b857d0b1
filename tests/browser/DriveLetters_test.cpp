// SPDX-License-Identifier: MIT
#include "browser/DriveLetters.h"

#include <gtest/gtest.h>

#include "support/ScriptedDriveLetters.h"

namespace quandor {
namespace {

using test::ScriptedDriveLetters;

TEST(DriveLettersTest, OnlyFixedDrivesAreAskedForALabelANetworkDriveShowsItsRemoteName) {
  ScriptedDriveLetters letters;
  letters.Add('C', {DriveKind::Fixed, "SYSTEM", {}});
  letters.Add('D', {DriveKind::CdRom, "DISC", {}});
  letters.Add('E', {DriveKind::Removable, "STICK", {}});
  letters.Add('F', {DriveKind::Fixed, std::nullopt, {}});  // cannot be read: no label
  letters.Add('N', {DriveKind::Remote, "SHARE", "\\\\server\\share"});
  letters.Add('R', {DriveKind::Remote, {}, std::nullopt});  // no longer connected
  const std::vector<Volume> volumes = DriveLetterVolumes(letters);
  std::vector<std::pair<std::string, std::string>> shown;
  for (const Volume& v : volumes) shown.emplace_back(v.root, v.label);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"C:\\", "SYSTEM"},
                                                                     {"D:\\", ""},
                                                                     {"E:\\", ""},
                                                                     {"F:\\", ""},
                                                                     {"N:\\", "\\\\server\\share"},
                                                                     {"R:\\", ""}}));
  EXPECT_EQ(letters.labelQueries, (std::map<std::string, int>{{"C:\\", 1}, {"F:\\", 1}}));
  EXPECT_EQ(letters.connectionQueries, (std::map<std::string, int>{{"N:\\", 1}, {"R:\\", 1}}));
}

}  // namespace
}  // namespace quandor
