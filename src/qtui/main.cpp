// SPDX-License-Identifier: MIT
// Builds the real environment and shows the main window.
#include <QApplication>
#include <QDir>

#include "common/DesignTable.h"
#include "common/SharedState.h"
#include "mainwindow/SystemEnvironment.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/ProcessLauncher.h"
#include "qtui/toolkit/ProgramFont.h"
#include "qtui/toolkit/QtMessageBox.h"
#include "qtui/toolkit/QtTranslations.h"
#include "qtui/toolkit/SystemVolumes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(quandor::design::kApplicationTitle);
  // The window system matches the windows to the installed desktop entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUANDOR_APP_ID));
  quandor::qtui::KeepProgramFont(app);
  quandor::qtui::InstallJapaneseQtTexts(app);

  quandor::qtui::QtMessageBox messageBox;
  quandor::qtui::ProcessLauncher launcher;
  quandor::qtui::SystemVolumes volumes;
  quandor::WindowEnvironment environment = quandor::SystemEnvironment(
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(), volumes,
      messageBox, launcher);

  quandor::SharedState state;
  quandor::qtui::frmQuandorMain window(environment, state);
  window.ShowCentred();
  return app.exec();
}
