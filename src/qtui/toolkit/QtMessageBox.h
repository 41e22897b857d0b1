// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "common/MessageBox.h"

class QWidget;

namespace quandor::qtui {

// Message boxes on Qt with the Win32 style values and answers, labelled as on a Japanese
// system ("はい(&Y)", "いいえ(&N)", "OK"), each with the program's icon and owned by the active
// window. An OK box asked for before the program's first window is on screen (the start's
// boxes: a folder with too many files, a drive that cannot be read) waits for that window and
// is shown over it; its answer, OK, is known at once. The text is fitted to the screen
// (common/ScreenText.h); Ctrl+C copies it whole.
class QtMessageBox : public MessageBoxService {
 public:
  QtMessageBox();
  ~QtMessageBox() override;
  int Show(const std::string& text, int style, const std::string& title) override;

 private:
  class FirstWindow;
  std::unique_ptr<FirstWindow> firstWindow_;
};

}  // namespace quandor::qtui
