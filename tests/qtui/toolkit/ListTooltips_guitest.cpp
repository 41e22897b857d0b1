// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "qtui/support/GuiTooltip.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor::qtui {
namespace {

// File and folder names may look like markup; every list's tooltip shows them as they are.
TEST(ListTooltips, ShowNamesThatLookLikeMarkupAsTheyAre) {
  test::TempDir temp;
  const std::string marked = "<b>x<i> &lt; y";  // no "/": a name, not a path
  temp.Write(marked + ".txt");
  temp.Write(marked + "/inner");
  test::ScriptedVolumes volumes;
  volumes.Add("/");
  volumes.Add(temp.str());

  FileList files;
  ASSERT_FALSE(files.setSpec(temp.str() + "/*.txt"));
  ASSERT_EQ(files.count(), 1);
  EXPECT_EQ(test::ShownTip(files.model()->index(0, 0).data(Qt::ToolTipRole).toString()),
            marked + ".txt");

  ChosenList chosen;
  chosen.add({{temp.str() + "/" + marked + ".txt"}});
  EXPECT_EQ(test::ShownTip(chosen.model()->index(0, 0).data(Qt::ToolTipRole).toString()),
            temp.str() + "/" + marked + ".txt");

  FolderList folders(volumes);
  ASSERT_FALSE(folders.setPath(temp.str()));
  const int last = folders.model()->rowCount() - 1;
  EXPECT_EQ(test::ShownTip(folders.model()->index(last, 0).data(Qt::ToolTipRole).toString()),
            temp.str() + "/" + marked);
}

}  // namespace
}  // namespace quandor::qtui
