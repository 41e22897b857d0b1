// SPDX-License-Identifier: MIT
#include "qtui/toolkit/ProcessLauncher.h"

#include <QProcess>
#include <QStringList>

namespace quandor::qtui {

bool ProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList args;
  args.reserve(static_cast<qsizetype>(arguments.size()));
  for (const std::string& argument : arguments) args << QString::fromStdString(argument);
  // Each argument reaches the program as it is: nothing is split, quoted or expanded.
  return QProcess::startDetached(QString::fromStdString(program), args);
}

}  // namespace quandor::qtui
