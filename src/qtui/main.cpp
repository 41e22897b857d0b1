// SPDX-License-Identifier: MIT
// Builds the real environment and shows the main window. A failure the system reports on the
// way (an exception from the library: no thread, no memory) is told in a box and on the error
// output, and the program ends with a failure code: it never aborts without a word.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "common/DesignTable.h"
#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "mainwindow/SystemEnvironment.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/PlatformChoice.h"
#include "qtui/toolkit/ProcessLauncher.h"
#include "qtui/toolkit/ProgramFont.h"
#include "qtui/toolkit/QtMessageBox.h"
#include "qtui/toolkit/QtTranslations.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "qtui/toolkit/WaitFront.h"

namespace {

int Run(QApplication& app) {
  QApplication::setApplicationName(quandor::design::kApplicationTitle);
  // The window system matches the windows to the installed desktop entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUANDOR_APP_ID));
  quandor::qtui::KeepProgramFont(app);
  quandor::qtui::InstallJapaneseQtTexts(app);

  quandor::qtui::QtMessageBox messageBox;
  quandor::qtui::ProcessLauncher launcher;
  quandor::VolumeWaits waits(quandor::qtui::QtWaitFront());
  quandor::qtui::SystemVolumes volumes(waits);
  quandor::WindowEnvironment environment = quandor::SystemEnvironment(
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(), volumes,
      messageBox, launcher);

  quandor::SharedState state;
  quandor::qtui::frmQuandorMain window(environment, state);
  window.ShowCentred();
  return app.exec();
}

void Tell(const std::string& what) {
  std::fprintf(stderr, "quandor: %s\n", what.c_str());
  try {
    // A box of its own: the window it would otherwise wait for may never have come.
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(quandor::kMessageTitle),
                    QString::fromStdString(what), QMessageBox::Ok);
    box.exec();
  } catch (...) {
    // The error output has it.
  }
}

}  // namespace

int main(int argc, char** argv) {
  // X11 before Wayland unless the user names a platform: there the window manager draws the
  // frame the fixed windows ask for (see PlatformChoice.h). Given as an argument, not in the
  // environment, so the programs this one starts choose for themselves.
  std::vector<std::string> arguments = quandor::qtui::WithPreferredPlatform(
      std::getenv("QT_QPA_PLATFORM"), std::vector<std::string>(argv, argv + argc));
  std::vector<char*> qtArguments;
  for (std::string& argument : arguments) qtArguments.push_back(argument.data());
  qtArguments.push_back(nullptr);
  int qtCount = static_cast<int>(arguments.size());
  QApplication app(qtCount, qtArguments.data());
  try {
    return Run(app);
  } catch (const std::exception& failure) {
    Tell(failure.what());
  } catch (...) {
    Tell("unknown failure");
  }
  return 1;
}
