#include "toolkit/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quandor {

int QtMessageBox::Show(const std::string& text, int style, const std::string& title) {
  QString body = QString::fromStdString(text);
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(QApplication::activeWindow());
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
