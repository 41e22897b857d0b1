#pragma once
// SPDX-License-Identifier: MIT
// The program's icon: a stopwatch, 32 x 32 pixels in the 16 standard colours, compiled in from
// assets/icon/quandor.xpm.
#include <QIcon>
#include <QPixmap>

namespace quandor::qtui {

// Grey face, red rim, black hands at twelve and three, a knob on top; transparent around.
QPixmap AppIconPixmap();
QIcon AppIcon();

}  // namespace quandor::qtui
