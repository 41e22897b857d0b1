// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace quandor::qtui {

// A tooltip takes a text that looks like markup ("<b>", "&lt;") as rich text. Names, paths
// and bindings are plain: this gives the tooltip text that shows them as they are (cut in the
// middle when they have more lines than the screen holds).
QString PlainTip(const QString& text);

}  // namespace quandor::qtui
