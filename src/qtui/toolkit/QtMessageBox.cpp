// SPDX-License-Identifier: MIT
#include "qtui/toolkit/QtMessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "common/ScreenText.h"
#include "qtui/toolkit/AppIcon.h"

namespace quandor::qtui {
namespace {

// A Yes/No box answers only by its two buttons, as on Windows: Esc and the window's close
// request (the title bar's close box, Alt+F4) do nothing, where Qt would take them as No.
// Ctrl+C copies the whole text, as Windows' boxes copy theirs, though the box may show it cut.
class YesNoOnlyBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool answerOnlyByButtons = false;
  std::string wholeText;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (answerOnlyByButtons && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    if (event->matches(QKeySequence::Copy)) {
      std::vector<std::string> captions;
      for (QAbstractButton* button : buttons()) captions.push_back(button->text().toStdString());
      QGuiApplication::clipboard()->setText(QString::fromStdString(
          CopiedBoxText(windowTitle().toStdString(), wholeText, captions)));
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

bool AnyWindowOnScreen() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && !widget->isHidden()) return true;
  }
  return false;
}

int ShowNow(QWidget* owner, const std::string& text, int style, const std::string& title);

// The room a box has for its text on its screen, in its font.
TextRoom RoomOnScreen(const QWidget& box, QWidget* owner) {
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  const QFontMetrics metrics = box.fontMetrics();
  const int line = std::max(1, metrics.lineSpacing());
  return BoxRoom(work.width(), work.height(), metrics.horizontalAdvance(QLatin1Char('0')), line,
                 8 * line);
}

}  // namespace

// Holds the OK boxes asked for before any window was on screen, and shows them over the first
// window that comes on screen, once it is there.
class QtMessageBox::FirstWindow : public QObject {
 public:
  struct Box {
    std::string text;
    int style;
    std::string title;
  };
  bool Waiting() const { return !seen_ && !AnyWindowOnScreen(); }
  void Hold(Box box) {
    if (held_.empty()) qApp->installEventFilter(this);
    held_.push_back(std::move(box));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow()) {
      seen_ = true;
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, widget, [this, widget] {
        std::vector<Box> boxes = std::move(held_);
        held_.clear();
        for (const Box& box : boxes) ShowNow(widget, box.text, box.style, box.title);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
  std::vector<Box> held_;
};

QtMessageBox::QtMessageBox() : firstWindow_(std::make_unique<FirstWindow>()) {}

QtMessageBox::~QtMessageBox() = default;

int QtMessageBox::Show(const std::string& text, int style, const std::string& title) {
  if ((style & 0x0F) != mb::kYesNo && firstWindow_->Waiting()) {
    firstWindow_->Hold({text, style, title});
    return mb::kAnswerOk;
  }
  return ShowNow(QApplication::activeWindow(), text, style, title);
}

namespace {

int ShowNow(QWidget* owner, const std::string& text, int style, const std::string& title) {
  YesNoOnlyBox box(owner);
  box.wholeText = text;
  QString body = QString::fromStdString(FitText(text, RoomOnScreen(box, owner)));
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setWindowIcon(AppIcon());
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

}  // namespace
}  // namespace quandor::qtui
