#include "qtui/toolkit/QtMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace quandor {
namespace {

// A Yes/No box answers only by its two buttons, as on Windows: Esc and the window's close
// request (the title bar's close box, Alt+F4) do nothing, where Qt would take them as No.
class YesNoOnlyBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool answerOnlyByButtons = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (answerOnlyByButtons && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (answerOnlyByButtons && clickedButton() == nullptr) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

}  // namespace

int QtMessageBox::Show(const std::string& text, int style, const std::string& title) {
  QString body = QString::fromStdString(text);
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  YesNoOnlyBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(title));
  box.setTextFormat(Qt::PlainText);  // a path may look like markup; show it as it is
  box.setText(body);
  box.setWindowModality(Qt::ApplicationModal);
  switch (style & 0xF0) {
    case mb::kIconError:
      box.setIcon(QMessageBox::Critical);
      break;
    case mb::kIconQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case mb::kIconInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  if ((style & 0x0F) == mb::kYesNo) {
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton((style & mb::kDefaultButton2) ? no : yes);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.answerOnlyByButtons = true;
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    box.exec();
    return box.clickedButton() == yes ? mb::kAnswerYes : mb::kAnswerNo;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return mb::kAnswerOk;
}

}  // namespace quandor
