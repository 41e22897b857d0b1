// SPDX-License-Identifier: MIT
// Starting the main window whose settings file names a last folder of N entries, against a
// bare window with the same controls (bench/BareWindow.h) that reads that folder and the
// mount table once and shows as many rows, in order, in its file list, in the same run. Every box is a
// real one, drawn and answered as a user would (a folder of more than 32,767 matches tells
// how many were not shown); the floor shows and answers a bare box then too.
//   QT_QPA_PLATFORM=offscreen build/bench/start_bench [N]
#include <QMainWindow>
#include <algorithm>

#include "BenchWindow.h"
#include "qtui/toolkit/FileList.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  const bench::fs::path folder = bench::FileFolder("files-random-" + std::to_string(count),
                                                   bench::MakeNames(bench::Names::Random, count));

  // A first start in the big folder writes the settings file, whose LastPath then names it.
  bench::WindowWorld first(folder);
  bench::WindowWorld world(bench::EmptyFolder("empty"));
  world.UseRealBoxes();
  std::size_t shownRows = 0;
  {
    const auto window = first.Start();
    shownRows = static_cast<std::size_t>(window->File1->count());
  }
  const bool boxAtStart = first.box.shown > 0;
  bench::fs::copy_file(first.settings / "Quandor.Ini", world.settings / "Quandor.Ini");

  std::unique_ptr<quandor::qtui::frmQuandorMain> window;
  std::size_t listed = 0;
  const bench::Step program{[&] { window.reset(); },
                            [&] {
                              window = world.Start();
                              listed = static_cast<std::size_t>(window->File1->count());
                            }};
  std::unique_ptr<bench::BareWindow> bare;
  const bench::Step floor{[&] { bare.reset(); },
                          [&] {
                            bare = std::make_unique<bench::BareWindow>();
                            for (const auto& mount : bench::ReadMountTable()) {
                              bare->drives->addItem(QString::fromStdString(mount.first));
                            }
                            std::vector<std::string> names = bench::ReadFolder(folder).files;
                            bench::SortShown(names, shownRows);
                            bare->files->Show(std::move(names), shownRows);
                            bare->show();
                            bench::Settle();
                            if (boxAtStart) bench::ShowBareBox(QStringLiteral("表示できません"));
                          }};
  // The plainest floor beside it: an empty window of the same size, shown, and one read.
  QSize size;
  {
    const auto sized = world.Start();
    size = sized->size();
  }
  std::unique_ptr<QMainWindow> empty;
  const bench::Step plain{[&] { empty.reset(); },
                          [&] {
                            empty = std::make_unique<QMainWindow>();
                            empty->resize(size);
                            empty->show();
                            bench::Settle();
                            bench::ReadFolder(folder);
                          }};
  const bench::Result r = bench::Compare(bench::Rounds(), program, {floor, plain});
  bench::Report(boxAtStart ? "start, last folder (+ its box)" : "start, last folder", count, r,
                {"bare window+read+order+rows", "empty window + 1 read"});
  if (listed != std::min<std::size_t>(count, 32767) || listed != shownRows) {
    std::printf("  (the window listed %zu files, not the last folder's)\n", listed);
  }
  if (boxAtStart && world.realBox.shown == 0) std::printf("  (no box was shown)\n");
  return 0;
}
