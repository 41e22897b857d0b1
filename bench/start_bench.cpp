// Starting the main window whose settings file names a last folder of N entries, against a
// bare Qt window of the same size shown plus one read of that folder, in the same run.
//   QT_QPA_PLATFORM=offscreen build/bench/start_bench [N]
#include <QMainWindow>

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
  QSize size;
  {
    const auto window = first.Start();
    size = window->size();
  }
  bench::fs::copy_file(first.settings / "Quandor.Ini", world.settings / "Quandor.Ini");

  std::unique_ptr<quandor::frmQuandorMain> window;
  std::size_t listed = 0;
  const bench::Step program{[&] { window.reset(); },
                            [&] {
                              window = world.Start();
                              listed = static_cast<std::size_t>(window->File1->count());
                            }};
  std::unique_ptr<QMainWindow> bare;
  const bench::Step floor{[&] { bare.reset(); },
                          [&] {
                            bare = std::make_unique<QMainWindow>();
                            bare->resize(size);
                            bare->show();
                            bench::Settle();
                            bench::ReadFolder(folder);
                          }};
  const bench::Result r = bench::Compare(bench::RunsFor(count), program, {floor});
  bench::Report("start, last folder", count, r, {"bare window + 1 read"});
  if (listed != std::min<std::size_t>(count, 32767)) {
    std::printf("  (the window listed %zu files, not the last folder's)\n", listed);
  }
  return 0;
}
