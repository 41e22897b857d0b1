#pragma once
// SPDX-License-Identifier: MIT
// A window's frame as its design table describes it: name, caption, frame and boxes, key
// preview, where it opens and whether it stays with the window it opens over.
#include <QWidget>

#include "common/DesignTable.h"
#include "qtui/toolkit/KeyPreview.h"

namespace quandor::qtui {

// Names the window, sets its caption and its flags: a fixed frame with a system menu and a
// close box, a minimize or maximize box only where the design has one.
void FrameAsDesigned(QWidget& window, const design::WindowSpec& spec);

// The window's key preview: with the window's key-down handling where the design turns the
// preview on; otherwise the system's close alone (Alt+F4), which every window has.
KeyPreview* PreviewKeysAsDesigned(QWidget& window, const design::WindowSpec& spec,
                                  KeyPreview::Handler onKeyDown);

// Places an opening window (call it once it is shown or showing): centred on the screen, or
// over its owner's window (on the screen where there is none). A window that is not in the
// task bar becomes its owner's transient: the window system keeps it above the owner and out
// of the task bar.
void PlaceAsDesigned(QWidget& window, const design::WindowSpec& spec, const QWidget* owner);

}  // namespace quandor::qtui
