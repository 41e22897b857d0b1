#pragma once
// SPDX-License-Identifier: MIT
// The function-key panel that the main window and the assignment dialog share: a column of
// key-name labels in the selection colours and, beside each, a bordered value label. The
// labels come from each window's design table; which rows show and what they say is the
// core's (functionkeys/KeyPanel.h).
#include <string>

#include "functionkeys/KeyPanel.h"

class QLabel;

namespace quandor::qtui {

// One row as the core gives it: shown or hidden, the key's name as the name label's caption
// and as the value label's name for assistive tools.
void ShowKeyRow(QLabel& name, QLabel& value, const KeyPanelRow& row);

// Sets a value label's caption (a binding, one of the assignment dialog's values, the
// keyboard kind). Its value for assistive tools is the caption's text, offered as the
// accessible description beside the name the label has; a caption too long for the label
// shows whole as its tooltip.
void SetValueCaption(QLabel& label, const std::string& caption);

}  // namespace quandor::qtui
