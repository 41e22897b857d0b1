#pragma once
// SPDX-License-Identifier: MIT
// The assignment dialog's behaviour, the same for both front-ends: its load and its keys. A
// front-end's frmKeyAsign derives from KeyAsignDialog and implements KeyAsignView on its
// labels.
#include <functional>
#include <string>

#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "functionkeys/KeyPanel.h"

namespace quandor {

class KeyAsignView : public KeyPanelView {
 public:
  // Sets the caption of lblMsg(index): 0 what is bound, 1 the data.
  virtual void SetMsgLabel(int index, const std::string& caption) = 0;
};

class KeyAsignDialog {
 public:
  // Sets the caption of the main window's value label at an index.
  using MainLabelSetter = std::function<void(int index, const std::string& caption)>;

  KeyAsignDialog(SharedState& state, MessageBoxService& messages, MainLabelSetter setMainLabel,
                 KeyAsignView& view)
      : state_(state), messages_(messages), setMainLabel_(std::move(setMainLabel)), view_(view) {}
  virtual ~KeyAsignDialog() = default;
  KeyAsignDialog(const KeyAsignDialog&) = delete;
  KeyAsignDialog& operator=(const KeyAsignDialog&) = delete;

  void Form_Load();
  // F1..F12 (F1..F10 on a ten-key keyboard) bind AssignData after a question; with Alt held
  // the key is the system's. KeyCode is never changed.
  void Form_KeyDown(int& KeyCode, int Shift);

 protected:
  SharedState& state_;
  MessageBoxService& messages_;

 private:
  MainLabelSetter setMainLabel_;
  KeyAsignView& view_;
};

}  // namespace quandor
