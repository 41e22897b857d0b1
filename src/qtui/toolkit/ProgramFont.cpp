// SPDX-License-Identifier: MIT
#include "qtui/toolkit/ProgramFont.h"

#include <QApplication>
#include <QEvent>

namespace quandor::qtui {
namespace {

class FontKeeper : public QObject {
 public:
  explicit FontKeeper(QApplication& app) : QObject(&app) { app.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::ApplicationFontChange && !restoring_ &&
        QApplication::font() != ProgramFont()) {
      restoring_ = true;
      QApplication::setFont(ProgramFont());
      restoring_ = false;
    }
    return false;
  }

 private:
  bool restoring_ = false;
};

}  // namespace

QFont ProgramFont() {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

QObject* KeepProgramFont(QApplication& app) {
  QApplication::setFont(ProgramFont());
  return new FontKeeper(app);
}

}  // namespace quandor::qtui
