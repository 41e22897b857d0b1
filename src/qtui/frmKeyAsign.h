#pragma once
// The dialog that binds the pending AssignData to the function key pressed in it.
#include <QDialog>
#include <array>
#include <functional>

#include "common/MessageBox.h"
#include "common/SharedState.h"

class QLabel;
class QPushButton;

namespace quandor {

class KeyPreview;

class frmKeyAsign : public QDialog {
  Q_OBJECT

 public:
  // setMainLabel sets the caption of the main window's value label at an index.
  using MainLabelSetter = std::function<void(int index, const std::string& caption)>;

  // Builds the dialog over `owner` (it opens centred over it) and runs its load handling.
  frmKeyAsign(SharedState& state, MessageBoxService& messages, MainLabelSetter setMainLabel,
              QWidget* owner);
  ~frmKeyAsign() override;

  std::array<QLabel*, 4> Label1{};
  std::array<QLabel*, 2> lblMsg{};
  std::array<QLabel*, 12> lblMidasi{};
  std::array<QLabel*, 12> lblFunction{};
  QPushButton* cmdExit = nullptr;

  void Form_Load();
  void Form_KeyDown(int& KeyCode, int Shift);
  void cmdExit_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SharedState& state_;
  MessageBoxService& messages_;
  MainLabelSetter setMainLabel_;
  KeyPreview* preview_ = nullptr;
};

}  // namespace quandor
