#pragma once
// The function-key panel that the main window and the assignment dialog share: a column of
// key-name labels in the selection colours and, beside each, a bordered value label. The
// labels themselves come from each window's design table.
#include <array>
#include <string>

class QLabel;

namespace quandor {

using KeyLabels = std::array<QLabel*, 12>;

// A keyboard with ten function keys: the last two rows hidden, the ten names "f･1".."f･10",
// and the value labels named after their keys' new names.
void ShowTenKeyPanel(const KeyLabels& lblMidasi, const KeyLabels& lblFunction);

// Sets a value label's caption. A binding too long for the label shows whole as its tooltip.
void SetValueCaption(QLabel& label, const std::string& caption);

}  // namespace quandor
