#pragma once
// The function-key panel that the main window and the assignment dialog share: a column of
// key-name labels in the selection colours and, beside each, a bordered value label.
#include <QRect>
#include <array>

class QLabel;
class QWidget;

namespace quandor {

using KeyLabels = std::array<QLabel*, 12>;

// Builds the twelve rows: names "F1".."F12" at `names` and value labels at `values`, each
// moved down by `rowHeight` per row. Object names are "lblMidasi(i)" and "lblFunction(i)".
void BuildKeyPanel(QWidget* parent, QRect names, QRect values, int rowHeight, KeyLabels& lblMidasi,
                   KeyLabels& lblFunction);

// A keyboard with ten function keys: the last two rows hidden, the ten names "f･1".."f･10".
void ShowTenKeyPanel(const KeyLabels& lblMidasi, const KeyLabels& lblFunction);

}  // namespace quandor
