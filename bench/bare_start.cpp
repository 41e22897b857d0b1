// SPDX-License-Identifier: MIT
// The floor of the start as a user sees it (bench/e2e-start): a bare window with the main
// window's controls (bench/BareWindow.h) that reads the mount table and the current folder
// once and shows its files, at most 32,767, in its file list; with more, a bare box titled as
// the program's, left for the user to answer.
//   build/bench/bare_start
#include <QApplication>

#include "BareWindow.h"
#include "browser/ListError.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bench::BareWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  for (const auto& mount : bench::ReadMountTable()) {
    window.drives->addItem(QString::fromStdString(mount.first));
  }
  std::vector<std::string> files = bench::ReadFolder(bench::fs::current_path()).files;
  const bool tooMany = files.size() > quandor::kMaxListEntries;
  window.files->Show(std::move(files), quandor::kMaxListEntries);
  window.show();
  if (tooMany) {
    QMessageBox box(&window);
    box.setWindowTitle(QStringLiteral("ファイルノルバス"));
    box.setText(QStringLiteral("表示できません"));
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
  }
  return app.exec();
}
