// SPDX-License-Identifier: MIT
#include "browser/MoveVolumes.h"

#include <gtest/gtest.h>

#include "support/ScriptedVolumes.h"

namespace quandor {
namespace {

// Counts the reads that reach the source.
class CountedVolumes : public test::ScriptedVolumes {
 public:
  using ScriptedVolumes::ScriptedVolumes;
  std::vector<Volume> Volumes() override {
    ++reads;
    return ScriptedVolumes::Volumes();
  }
  int reads = 0;
};

std::vector<std::string> Roots(const std::vector<Volume>& volumes) {
  std::vector<std::string> roots;
  for (const Volume& volume : volumes) roots.push_back(volume.root);
  return roots;
}

TEST(MoveVolumesTest, OneReadPerMoveAndAfreshOutsideOne) {
  CountedVolumes system({"/"});
  MoveReadings readings;
  MoveVolumes volumes(system, readings);
  {
    const MoveReadings::Remembering move(readings);
    EXPECT_EQ(Roots(volumes.Volumes()), std::vector<std::string>{"/"});
    const MoveReadings::Remembering nested(readings);  // a nested step joins the move
    system.Add("/media/stick");
    EXPECT_EQ(Roots(volumes.Volumes()), std::vector<std::string>{"/"});
    EXPECT_EQ(system.reads, 1);
  }
  // The next move sees the volume mounted meanwhile; outside a move every request reads.
  {
    const MoveReadings::Remembering move(readings);
    EXPECT_EQ(Roots(volumes.Volumes()), (std::vector<std::string>{"/", "/media/stick"}));
  }
  volumes.Volumes();
  volumes.Volumes();
  EXPECT_EQ(system.reads, 4);
}

TEST(MoveVolumesTest, ABoxInTheMoveMakesItReadThemAgain) {
  CountedVolumes system({"/"});
  MoveReadings readings;
  MoveVolumes volumes(system, readings);
  const MoveReadings::Remembering move(readings);
  volumes.Volumes();
  system.Add("/media/stick");  // plugged in while the box waited for the user
  readings.BoxShown();
  EXPECT_EQ(Roots(volumes.Volumes()), (std::vector<std::string>{"/", "/media/stick"}));
  volumes.Volumes();
  EXPECT_EQ(system.reads, 2);
}

}  // namespace
}  // namespace quandor
