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

namespace quandor::qtui {
namespace {

using namespace design;

constexpr ControlSpec kControls[] = {
    Control(Kind::Button, "noPlaceA").Text("a").At({120, 120, 900, 360}),
    Control(Kind::Button, "second").Text("b").At({120, 600, 900, 360}).Tab(4),
    Control(Kind::Label, "caption").Text("c").At({1200, 120, 900, 240}).Tab(0),
    Control(Kind::Button, "noPlaceB").Text("d").At({120, 1080, 900, 360}),
    Control(Kind::Button, "first").Text("e").At({120, 1560, 900, 360}).Tab(1),
};

constexpr WindowSpec Spec(bool keyPreview, bool inTaskBar, Placement placement, FrameStyle frame,
                          bool afterTitle) {
  return {.name = "frmTest",
          .caption = "のテスト",
          .captionAfterTitle = afterTitle,
          .clientWidth = 3000,
          .clientHeight = 2400,
          .frame = frame,
          .maxButton = frame == FrameStyle::FixedSingle,
          .keyPreview = keyPreview,
          .inTaskBar = inTaskBar,
          .placement = placement,
          .controls = kControls,
          .menus = {}};
}
constexpr WindowSpec kOwned =
    Spec(true, false, Placement::CentreOwner, FrameStyle::FixedDialog, true);
constexpr WindowSpec kOnItsOwn =
    Spec(false, true, Placement::CentreScreen, FrameStyle::FixedSingle, false);

struct TestWindow {
  QDialog window;
  std::vector<int> previewed;
  TestWindow(const WindowSpec& spec, QWidget* owner) {
    FrameAsDesigned(window, spec);
    window.setFixedSize(200, 160);
    DesignedControls controls(&window, spec.controls);
    PreviewKeysAsDesigned(window, spec, [this](int& code, int) { previewed.push_back(code); });
    window.show();
    PlaceAsDesigned(window, spec, owner);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget* Child(const char* name) { return window.findChild<QWidget*>(name); }
};

TEST(DesignedWindow, FlagsAndCaptionAsTheTableHasThem) {
  TestWindow single(kOnItsOwn, nullptr);
  EXPECT_EQ(single.window.objectName(), "frmTest");
  EXPECT_EQ(single.window.windowTitle().toStdString(), "のテスト");
  Qt::WindowFlags flags = single.window.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::CustomizeWindowHint);

  TestWindow dialog(kOwned, &single.window);
  EXPECT_EQ(dialog.window.windowTitle().toStdString(), "Quandorのテスト");
  flags = dialog.window.windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
}

TEST(DesignedWindow, KeyPreviewPlaceAndOwnerFollowTheTable) {
  TestWindow owner(kOnItsOwn, nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QPoint offset = owner.window.frameGeometry().center() - screen.center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_EQ(owner.window.windowHandle()->transientParent(), nullptr);
  QTest::keyClick(owner.Child("first"), Qt::Key_F5);
  EXPECT_TRUE(owner.previewed.empty());

  owner.window.move(10, 20);
  TestWindow owned(kOwned, owner.Child("first"));  // any widget of the owner's window
  EXPECT_EQ(owned.window.windowHandle()->transientParent(), owner.window.windowHandle());
  offset = owned.window.frameGeometry().center() - owner.window.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  owned.Child("first")->setFocus();
  QTest::keyClick(owned.Child("first"), Qt::Key_F5);
  EXPECT_EQ(owned.previewed, std::vector<int>{116});
}

TEST(DesignedWindow, FocusGoesByTabPlacesThenThroughTheControlsWithoutOne) {
  TestWindow w(kOnItsOwn, nullptr);
  QWidget* focus = w.Child("first");
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(focus->objectName().toStdString());
    focus = focus->nextInFocusChain();
    while (focus->focusPolicy() == Qt::NoFocus) focus = focus->nextInFocusChain();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "noPlaceA", "noPlaceB", "first"}));
}

}  // namespace
}  // namespace quandor::qtui
