// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "qtui/support/GuiTooltip.h"
#include "qtui/toolkit/KeyPanelLabels.h"

namespace quandor::qtui {
namespace {

// A binding too long for its value label shows in the tooltip character for character, also
// one whose folder names look like markup.
TEST(SetValueCaption, TheTooltipShowsALongBindingAsItIs) {
  const std::string tail = std::string(60, 'x') + "/*.*";
  for (const std::string& binding : {"/home/" + tail, "/home/<b>bold</b>/" + tail,
                                     "/home/a&lt;b  c/" + tail, "/home/<i>/\"q\" & 'a'/" + tail}) {
    QLabel label;
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setGeometry(0, 0, 198, 18);
    SetValueCaption(label, " " + binding);
    EXPECT_EQ(label.text().toStdString(), " " + binding);
    EXPECT_EQ(test::ShownTip(label.toolTip()), binding);
    SetValueCaption(label, " <b>x</b>");  // fits: no tooltip
    EXPECT_EQ(label.toolTip().toStdString(), "");
  }
}


// A binding of a megabyte: the label holds only what it can show (it lays its text out at every
// paint), assistive tools still get the whole value, and the tooltip shows its beginning and
// its end.
TEST(SetValueCaption, AMegabyteBindingKeepsTheLabelLightAndItsTipWithinTheScreen) {
  std::string binding = "/home/";
  while (binding.size() < (1u << 20)) binding += "folder_with_a_rather_long_name/";
  binding += "*.*";
  QLabel label;
  label.setFrameStyle(QFrame::Box | QFrame::Plain);
  label.setGeometry(0, 0, 198, 18);
  SetValueCaption(label, " " + binding);
  EXPECT_LE(label.text().size(), 200);
  EXPECT_TRUE(label.text().startsWith(QStringLiteral(" /home/folder_with")));
  EXPECT_EQ(label.accessibleDescription().toStdString(), binding);
  const std::string tip = test::ShownTip(label.toolTip());
  EXPECT_LT(tip.size(), 100'000u);
  EXPECT_EQ(tip.substr(0, 18), "/home/folder_with_");
  EXPECT_NE(tip.find("\n…\n"), std::string::npos);
  EXPECT_EQ(tip.substr(tip.size() - 4), "/*.*");
}

}  // namespace
}  // namespace quandor::qtui
