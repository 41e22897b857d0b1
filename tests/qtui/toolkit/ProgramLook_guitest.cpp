// SPDX-License-Identifier: MIT
// The program's look under any desktop: its font against a theme's, Qt's texts in Japanese,
// black text that stays readable on a dark palette.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <memory>

#include "qtui/frmAbout.h"
#include "qtui/frmKeyAsign.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/ProgramFont.h"
#include "qtui/toolkit/QtTranslations.h"
#include "qtui/toolkit/ReadableText.h"
#include "support/GuiEnvironment.h"

namespace quandor::qtui {
namespace {

// Every caption of the window fits its control's designed width: a label's text its
// contents, a button's text with a few pixels for the frame.
void ExpectCaptionsFit(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(width, label->contentsRect().width())
        << window.objectName().toStdString() << " " << label->objectName().toStdString() << " "
        << label->text().toStdString();
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int width = button->fontMetrics().horizontalAdvance(text);
    EXPECT_LE(width + 6, button->width())
        << button->objectName().toStdString() << " " << text.toStdString();
  }
}

class ProgramLook : public testing::Test {
 protected:
  void SetUp() override {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic"))) {
      GTEST_SKIP() << "the font IPAPGothic (fonts-ipafont-gothic) is not installed";
    }
    keeper_.reset(KeepProgramFont(*qApp));
  }
  void TearDown() override {
    keeper_.reset();
    QApplication::setFont(original_);
  }

  const QFont original_ = QApplication::font();
  std::unique_ptr<QObject> keeper_;
  test::GuiEnvironment t_;
};

TEST_F(ProgramLook, AThemeFontDoesNotReplaceTheProgramFont) {
  // What qt6ct does after start with its font setting "DejaVu Sans 10".
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  EXPECT_EQ(QApplication::font().family().toStdString(), "IPAPGothic");
  EXPECT_EQ(QApplication::font().pixelSize(), 12);
  keeper_.reset();
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  EXPECT_EQ(QApplication::font().family().toStdString(), "DejaVu Sans");
}

TEST_F(ProgramLook, EveryCaptionFitsItsControlUnderAThemeFont) {
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  frmQuandorMain main(t_.env, t_.state);
  main.ShowCentred();
  ExpectCaptionsFit(main);
  frmKeyAsign assign(t_.state, t_.messages, nullptr, nullptr);
  ExpectCaptionsFit(assign);
  frmAbout about(t_.state, t_.messages, t_.launcher, &main);
  about.Form_Load();
  ExpectCaptionsFit(about);
}

TEST(ReadableText, BlackOnLightTheDarkPalettesTextOnDark) {
  QWidget window;
  auto* label = new QLabel(QStringLiteral("Quandor.Exe  Ver1.00"), &window);
  QPalette light;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  light.setColor(QPalette::WindowText, QColor(60, 60, 60));
  window.setPalette(light);
  KeepBlackTextReadable(label);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));

  QPalette dark;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  window.setPalette(dark);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(230, 230, 230));

  window.setPalette(light);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(QtTranslations, TheTextBoxContextMenuReadsJapanese) {
  if (!InstallJapaneseQtTexts(*qApp)) {
    GTEST_SKIP() << "qtbase_ja.qm (qt6-translations-l10n) is not in Qt's translation folder";
  }
  QLineEdit box;
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  int japanese = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const QString text = action->text();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{9FFF}]"))))
        << text.toStdString();
    ++japanese;
  }
  EXPECT_GE(japanese, 5);  // undo, redo, cut, copy, paste, delete, select all
}

}  // namespace
}  // namespace quandor::qtui
