// Measures the two browser operations that must stay fast on large folders:
//   - rebuilding the file list for a folder of 100,000 entries of which 33,000 match;
//   - "add all" of 32,767 listed files into an empty chosen-files list.
// Not a test: build with -DQUANDOR_BUILD_BENCH=ON (Release) and run
//   QT_QPA_PLATFORM=offscreen build/bench/browser_bench [folder-to-fill]
#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mainwindow/BrowserHandlers.h"
#include "toolkit/BrowserWidgets.h"
#include "toolkit/SystemVolumes.h"

namespace {

using Clock = std::chrono::steady_clock;

class SilentBox : public quandor::MessageBoxService {
 public:
  int Show(const std::string&, int, const std::string&) override { return quandor::mb::kAnswerOk; }
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The median of `runs` timings of `step`, each after `prepare`.
template <typename Prepare, typename Step>
double Median(int runs, Prepare prepare, Step step) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const auto start = Clock::now();
    step();
    times.push_back(Milliseconds(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Fill(const std::filesystem::path& folder, int total, int matching) {
  std::filesystem::create_directories(folder);
  for (int i = 0; i < total; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, i < matching ? "file%06d.txt" : "other%06d.dat", i);
    const auto path = folder / name;
    if (!std::filesystem::exists(path)) std::ofstream(path).put('x');
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::filesystem::path base = argc > 1
                                         ? std::filesystem::path(argv[1])
                                         : std::filesystem::temp_directory_path() / "quandor-bench";
  const auto big = base / "big";
  const auto full = base / "full";
  std::printf("filling %s ...\n", base.string().c_str());
  Fill(big, 100000, 33000);
  Fill(full, 32767, 32767);

  quandor::SystemVolumes volumes;
  SilentBox boxes;
  quandor::DriveList drives(volumes);
  quandor::FolderList folders(volumes);
  QLineEdit pattern;
  quandor::FileList files;
  quandor::ChosenList chosen;
  quandor::MoveMemory move;
  quandor::BrowserWidgets controls(drives, folders, pattern, files, chosen, boxes, move);
  // Shown, so each timing includes laying out and painting the lists.
  for (QWidget* list : std::initializer_list<QWidget*>{&files, &chosen}) {
    list->resize(166, 222);
    list->show();
  }
  QApplication::processEvents();

  const std::string bigSpec = (big / "*.txt").string();
  const double rebuild = Median(
      7, [&] { files.clearEntries(); },
      [&] {
        files.setSpec(bigSpec);
        QApplication::processEvents();
      });
  std::printf("rebuild 100,000 entries (%d listed): %.1f ms (target well under 200 ms)\n",
              static_cast<int>(files.count()), rebuild);

  if (files.setSpec((full / "*.*").string())) return 1;
  folders.setPath(full.string());
  const double addAll = Median(
      7, [&] { chosen.clearEntries(); },
      [&] {
        quandor::browser::cmdAllAdd_Click(controls);
        QApplication::processEvents();
      });
  std::printf("add all of %d files into an empty list: %.1f ms (target well under 100 ms)\n",
              static_cast<int>(chosen.count()), addAll);
  return 0;
}
