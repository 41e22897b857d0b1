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

}  // namespace
}  // namespace quandor::qtui
