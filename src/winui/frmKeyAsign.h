#pragma once
// The dialog that binds the pending AssignData to the function key pressed in it, on Win32.
#include <array>
#include <functional>
#include <string>

#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "winui/toolkit/Form.h"

namespace quandor::winui {

// The function-key panel of the main window and of this dialog on a keyboard with ten
// function keys: the last two rows hidden and the ten names "f･1".."f･10".
void ShowTenKeyPanel(const std::array<Label*, 12>& lblMidasi,
                     const std::array<Label*, 12>& lblFunction);

class frmKeyAsign : public Form {
 public:
  // setMainLabel sets the caption of the main window's value label at an index.
  using MainLabelSetter = std::function<void(int index, const std::string& caption)>;

  // Builds the dialog over its owner and runs its load handling; not shown yet.
  frmKeyAsign(SharedState& state, MessageBoxService& messages, MainLabelSetter setMainLabel,
              HWND owner);

  // Shows the dialog centred over its owner, modally; returns when it has closed.
  void ShowModal();

  std::array<Label*, 2> lblMsg{};
  std::array<Label*, 12> lblMidasi{};
  std::array<Label*, 12> lblFunction{};
  Button* cmdExit = nullptr;

  void Form_Load();
  void Form_KeyDown(int& KeyCode, int Shift);
  void cmdExit_Click();

 private:
  SharedState& state_;
  MessageBoxService& messages_;
  MainLabelSetter setMainLabel_;
  HWND owner_;
};

}  // namespace quandor::winui
