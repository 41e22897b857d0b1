#pragma once
#include "common/MessageBox.h"

class QWidget;

namespace quandor {

// Message boxes on Qt with the Win32 style values and answers, labelled as on a Japanese
// system ("はい(&Y)", "いいえ(&N)", "OK").
class QtMessageBox : public MessageBoxService {
 public:
  int Show(const std::string& text, int style, const std::string& title) override;
};

}  // namespace quandor
