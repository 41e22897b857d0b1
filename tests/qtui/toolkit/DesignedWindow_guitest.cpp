// SPDX-License-Identifier: MIT
// A Qt window given its frame by a small design table: the flags, the caption after the
// title, the key preview and the place the table asks for, the owner by the task bar; and
// the focus order of its controls.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "common/DesignTable.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/DesignedWindow.h"
#include "support/TestDesign.h"

namespace quandor::qtui {
namespace {

using test::kTestDialog;
using test::kTestMain;

// Opens real dialogs from the test design tables and reads back what the window system and Qt made
// of them. The constructor frames the window, fixes its size, adds the controls and the key
// preview, shows it, places it, and returns once it is exposed. Frame geometry and window handles
// can therefore be read straight after construction. Key codes offered by the preview collect in
// previewed, and Child finds a control by its object name.
struct TestWindow {
  QDialog window;
  std::vector<int> previewed;
  TestWindow(const design::WindowSpec& spec, QWidget* owner) {
    FrameAsDesigned(window, spec);
    window.setFixedSize(200, 160);
    DesignedControls controls(&window, spec.controls);
    // The handler records the code and leaves it unchanged, so recording does not consume the key.
    // It holds this, which ties it to the address of the TestWindow.
    PreviewKeysAsDesigned(window, spec, [this](int& code, int) { previewed.push_back(code); });
    window.show();
    PlaceAsDesigned(window, spec, owner);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget* Child(const char* name) { return window.findChild<QWidget*>(name); }
};

TEST(DesignedWindow, FlagsAndCaptionAsTheTableHasThem) {
  TestWindow single(kTestMain, nullptr);
  EXPECT_EQ(single.window.objectName(), "frmTest");
  EXPECT_EQ(single.window.windowTitle().toStdString(), "のテスト");
  Qt::WindowFlags flags = single.window.windowFlags();
  // The hints share one value with the window type, so the type can be compared only after
  // masking.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::CustomizeWindowHint);

  TestWindow dialog(kTestDialog, &single.window);
  EXPECT_EQ(dialog.window.windowTitle().toStdString(), "Quandorのテスト");
  flags = dialog.window.windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
}

TEST(DesignedWindow, KeyPreviewPlaceAndOwnerFollowTheTable) {
  TestWindow owner(kTestMain, nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QPoint offset = owner.window.frameGeometry().center() - screen.center();
  // QRect::center rounds to whole pixels: a width of 200 from x = 0 has its centre at 99. Two
  // pixels in all are allowed for that.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_EQ(owner.window.windowHandle()->transientParent(), nullptr);
  QTest::keyClick(owner.Child("first"), Qt::Key_F5);
  EXPECT_TRUE(owner.previewed.empty());

  // Away from the middle of the screen, centring on the owner gives another place than centring on
  // the screen.
  owner.window.move(10, 20);
  TestWindow owned(kTestDialog, owner.Child("first"));  // any widget of the owner's window
  EXPECT_EQ(owned.window.windowHandle()->transientParent(), owner.window.windowHandle());
  offset = owned.window.frameGeometry().center() - owner.window.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  owned.Child("first")->setFocus();
  QTest::keyClick(owned.Child("first"), Qt::Key_F5);
  // F1 is 112, so F5 is 112 + 4 = 116.
  EXPECT_EQ(owned.previewed, std::vector<int>{116});
}

TEST(DesignedWindow, FocusGoesByTabPlacesThenThroughTheControlsWithoutOne) {
  TestWindow w(kTestMain, nullptr);
  QWidget* focus = w.Child("first");
  std::vector<std::string> seen;
  // Four controls take the focus; the fifth step shows that the chain closes at "first".
  for (int i = 0; i < 5; ++i) {
    seen.push_back(focus->objectName().toStdString());
    // The chain also holds widgets that take no focus, such as the dialog itself, and these are
    // stepped over.
    focus = focus->nextInFocusChain();
    while (focus->focusPolicy() == Qt::NoFocus) focus = focus->nextInFocusChain();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "noPlaceA", "noPlaceB", "first"}));
}

}  // namespace
}  // namespace quandor::qtui
