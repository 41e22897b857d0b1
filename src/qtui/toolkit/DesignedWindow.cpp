// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DesignedWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "qtui/toolkit/DesignText.h"

namespace quandor::qtui {

// Applies a window's design in steps: its names and flags, then its key preview, then its
// position. Framing belongs before the window is shown, because setWindowFlags hides a visible
// widget; placing needs the native window and the frame's size, so it comes after.
void FrameAsDesigned(QWidget& window, const design::WindowSpec& spec) {
  window.setObjectName(DesignText(spec.name));
  window.setWindowTitle(DesignText(design::WindowCaption(spec)));
  // windowType() keeps the kind of window and drops its earlier hints.
  Qt::WindowFlags flags = window.windowType() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  // A dialog frame has nothing but what is asked for.
  if (spec.frame == design::FrameStyle::FixedDialog) flags |= Qt::CustomizeWindowHint;
  if (spec.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (spec.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  window.setWindowFlags(flags);
}

KeyPreview* PreviewKeysAsDesigned(QWidget& window, const design::WindowSpec& spec,
                                  KeyPreview::Handler onKeyDown) {
  // A preview is made either way; without the design's key preview it gets an empty handler.
  return new KeyPreview(&window, spec.keyPreview ? std::move(onKeyDown) : KeyPreview::Handler());
}

void PlaceAsDesigned(QWidget& window, const design::WindowSpec& spec, const QWidget* owner) {
  const QWidget* ownerWindow = owner ? owner->window() : nullptr;
  // Both native handles must exist, as windowHandle() is null before a window is created.
  if (!spec.inTaskBar && ownerWindow && ownerWindow->windowHandle() && window.windowHandle()) {
    window.windowHandle()->setTransientParent(ownerWindow->windowHandle());
  }
  QRect over;
  if (spec.placement == design::Placement::CentreOwner && ownerWindow) {
    over = ownerWindow->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    over = screen->availableGeometry();
  } else {
    return;
  }
  // The frame counts in the size, as move() places the frame's corner: a 400 x 300 frame over a
  // 1000 x 800 area at 0,0 goes to 300,250.
  QRect place(QPoint(0, 0), window.frameGeometry().size());
  place.moveCenter(over.center());
  window.move(place.topLeft());
}

}  // namespace quandor::qtui
