// Builds the real environment and shows the main window.
#include <QApplication>
#include <QDateTime>
#include <QDir>

#include "common/SharedState.h"
#include "platform/Folders.h"
#include "platform/Keyboard.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/ProcessLauncher.h"
#include "qtui/toolkit/ProgramFont.h"
#include "qtui/toolkit/QtMessageBox.h"
#include "qtui/toolkit/QtTranslations.h"
#include "qtui/toolkit/SystemVolumes.h"
#include "settings/IniFile.h"

namespace {

quandor::StampDate PresentLocalTime() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string Utf8(const QString& s) { return s.toStdString(); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quandor");
  // The window system matches the windows to the installed desktop entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUANDOR_APP_ID));
  quandor::KeepProgramFont(app);
  quandor::InstallJapaneseQtTexts(app);

  quandor::QtMessageBox messageBox;
  quandor::ProcessLauncher launcher;
  quandor::SystemVolumes volumes;
  quandor::WindowEnvironment environment;
  environment.settingsDir = quandor::GetWinDir();
  environment.programDir = Utf8(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
  // The bytes as the system holds them: a folder name need not be UTF-8 on Linux.
  environment.currentDir = platform::CurrentFolder();
  environment.keyboardTypeCode = platform::GetKeyboardType(2);
  environment.clock = PresentLocalTime;
  environment.messageBox = &messageBox;
  environment.launcher = &launcher;
  environment.volumes = &volumes;

  quandor::SharedState state;
  quandor::frmQuandorMain window(environment, state);
  window.ShowCentred();
  return app.exec();
}
