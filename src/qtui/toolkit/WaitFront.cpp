// SPDX-License-Identifier: MIT
#include "qtui/toolkit/WaitFront.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QCursor>
#include <QGuiApplication>

namespace quandor::qtui {

// Supplies two callbacks: one processes pending events except user input, the other sets or
// restores the wait cursor. Override cursors stack, so each true needs a matching false.
VolumeWaits::Front QtWaitFront() {
  return {[] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); },
          [](bool waiting) {
            if (waiting) {
              QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            } else {
              QGuiApplication::restoreOverrideCursor();
            }
          }};
}

}  // namespace quandor::qtui
