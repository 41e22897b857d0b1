#pragma once
// SPDX-License-Identifier: MIT
// Places and sizes are designed in twips; 15 twips make one pixel at 96 dots per inch.
#include <QRect>
#include <cmath>

namespace quandor::qtui {

inline int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace quandor::qtui
