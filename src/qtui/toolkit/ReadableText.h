#pragma once
// SPDX-License-Identifier: MIT
// Text drawn in black as designed, readable under any colour scheme.
class QWidget;

namespace quandor::qtui {

// Black text while the widget's background is light; on a dark background (a dark desktop
// palette) the palette's own text colour, which is made to be read there. Follows later
// palette changes.
void KeepBlackTextReadable(QWidget* widget);

}  // namespace quandor::qtui
