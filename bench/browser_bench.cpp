// SPDX-License-Identifier: MIT
// The browser's large-folder work, each against its floor in the same run. Every floor does
// what the program must: it reads, matches, puts the names shown in order (case ignored) and
// ends as the program does, with bare list views of the same size showing as many rows (one
// model reset, then painted; bench/BareWindow.h); the moves are also set against the
// plainest floor, the read (and match) alone:
//   rebuild KIND N      Enter in the pattern box ("*.txt") over N files named KIND
//                       (order, random, japanese) vs one readdir + match pass
//   folder-change N     opening a folder of N files vs a bare window of the same controls
//                       reading the mount table, the labels and the folder once, opening
//                       the drive's root and showing the folder list (open folder
//                       highlighted), the file list and the drive box as a folder change does
//   subfolders N        opening a folder of N sub-folders vs the same
//   addall-empty N      "すべて追加" of N listed files into an empty chosen-files list
//   addall-full N       the same into the list that already holds them all
//                       (both vs joining the paths, each looked up among the held ones, and
//                       for what is new one sort, one merge and the rows)
//   QT_QPA_PLATFORM=offscreen build/bench/browser_bench WORK [KIND] N
#include <dirent.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "BenchWindow.h"
#include "browser/ListError.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"

namespace {

// The least match pass for "*.txt": the last four bytes, ASCII case ignored.
bool EndsInTxt(const std::string& name) {
  return name.size() >= 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".txt") == 0;
}

bench::Names KindNamed(const std::string& text) {
  if (text == "random") return bench::Names::Random;
  if (text == "japanese") return bench::Names::Japanese;
  return bench::Names::Sequential;
}

bench::fs::path FilesOf(bench::Names kind, std::size_t count) {
  const std::string label = kind == bench::Names::Sequential ? "order"
                            : kind == bench::Names::Random   ? "random"
                                                             : "japanese";
  return bench::FileFolder("files-" + label + "-" + std::to_string(count),
                           bench::MakeNames(kind, count));
}

// Opens a folder in the folder list as the user does (its change handling runs).
void Open(quandor::qtui::frmQuandorMain& w, const bench::fs::path& folder) {
  w.Dir1->setPath(folder.string());
  bench::Settle();
}

// A bare list view of the size of one of the window's lists, shown beside it.
std::unique_ptr<bench::BareList> BareListLike(const QWidget& list) {
  auto bare = std::make_unique<bench::BareList>();
  bare->view.resize(list.size());
  bare->view.show();
  bench::Settle();
  return bare;
}

// Empties a bare list and lets it paint, untimed, as the program's list is emptied before
// each round.
std::function<void()> Emptying(bench::BareList& bare) {
  return [&bare] {
    bare.Show({}, 0);
    bench::Settle();
  };
}

int Rebuild(bench::WindowWorld& world, bench::Names kind, std::size_t count) {
  const bench::fs::path folder = FilesOf(kind, count);
  const auto w = world.Start();
  Open(*w, folder);
  w->txtFileName->setText("*.txt");
  const bench::Step program{[&] {
                              w->File1->clearEntries();
                              bench::Settle();
                            },
                            [&] {
                              int key = 13;
                              w->txtFileName_KeyDown(key, 0);
                              bench::Settle();
                            }};
  std::size_t matched = 0;
  const auto bare = BareListLike(*w->File1);
  // The names past the list's limit are let go of before the next round, untimed, as the
  // program lets go of its previous rows before each round.
  std::vector<std::string> names;
  const auto emptying = Emptying(*bare);
  const bench::Step floor{[&] {
                            emptying();
                            names = {};
                          },
                          [&] {
                            for (std::string& name : bench::ReadFolder(folder).files) {
                              if (EndsInTxt(name)) names.push_back(std::move(name));
                            }
                            matched = names.size();
                            const std::size_t shown = std::min(matched, quandor::kMaxListEntries);
                            bench::SortShown(names, shown);
                            bare->Show(std::vector<std::string>(
                                           std::make_move_iterator(names.begin()),
                                           std::make_move_iterator(names.begin() + shown)),
                                       shown);
                            bench::Settle();
                          }};
  const bench::Step plain{nullptr, [&] {
                            std::size_t count = 0;
                            for (const std::string& name : bench::ReadFolder(folder).files) {
                              if (EndsInTxt(name)) ++count;
                            }
                          }};
  const bench::Result r = bench::Compare(bench::Rounds(), program, {floor, plain});
  bench::Report(std::string("rebuild file list, ") + bench::NamesLabel(kind), count, r,
                {"readdir + match + order + rows", "readdir + match"});
  if (static_cast<std::size_t>(w->File1->count()) != std::min<std::size_t>(matched, 32767)) {
    std::printf("  (the file list shows %d of %zu matching files)\n", w->File1->count(), matched);
  }
  return 0;
}

// The folder list's rows for an open folder: the chain of folders from "/" down to it.
std::vector<std::string> ChainOf(const bench::fs::path& folder) {
  std::vector<std::string> chain{"/"};
  for (const auto& part : folder.relative_path()) chain.push_back(part.string());
  return chain;
}

// The drives' labels as the drive box names them: each link in /dev/disk/by-label, resolved.
std::size_t ReadDeviceLabels() {
  std::size_t labels = 0;
  DIR* dir = ::opendir("/dev/disk/by-label");
  if (!dir) return labels;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    char resolved[PATH_MAX];
    const std::string link = std::string("/dev/disk/by-label/") + entry->d_name;
    if (::realpath(link.c_str(), resolved)) ++labels;
  }
  ::closedir(dir);
  return labels;
}

// Whether a drive's root can be opened, as a folder change checks before it reads.
bool RootOpens(const std::string& root) {
  DIR* dir = ::opendir(root.c_str());
  if (dir) ::closedir(dir);
  return dir != nullptr;
}

// `subfolders`: the folder holds sub-folders, shown in the folder list, not files. The floor
// is a bare window with the same controls at the same places (bench/BareWindow.h) doing what
// a folder change does: read the mount table and the drives' labels for the volume that holds
// the folder, check that its root opens, read the folder once, show the chain and the
// sub-folders in the folder list with the open folder highlighted and the files in the file
// list, show the volume in the drive box, and paint.
int Change(bench::WindowWorld& world, const bench::fs::path& folder, std::size_t count,
           bool subfolders) {
  const auto w = world.Start();
  const bench::fs::path empty = bench::EmptyFolder("empty");
  const bench::Step program{[&] { Open(*w, empty); }, [&] { Open(*w, folder); }};
  bench::BareWindow bare;
  for (const auto& [mountPoint, type] : bench::ReadMountTable()) {
    bare.drives->addItem(QString::fromStdString(mountPoint));
  }
  bare.show();
  bench::Settle();
  const auto show = [&bare](const bench::fs::path& shown) {
    std::string volume;
    for (const auto& [mountPoint, type] : bench::ReadMountTable()) {
      const std::string& m = mountPoint;
      if (m.size() > volume.size() && shown.string().rfind(m, 0) == 0 &&
          (m == "/" || shown.string().size() == m.size() || shown.string()[m.size()] == '/')) {
        volume = m;
      }
    }
    ReadDeviceLabels();
    if (!RootOpens(volume)) return;
    bench::FolderRead read = bench::ReadFolder(shown);
    std::vector<std::string> rows = ChainOf(shown);
    const int openRow = static_cast<int>(rows.size()) - 1;
    const std::size_t chainAndFolders = rows.size() + read.folders.size();
    bench::SortShown(read.folders, read.folders.size());
    bench::SortShown(read.files, quandor::kMaxListEntries);
    rows.insert(rows.end(), std::make_move_iterator(read.folders.begin()),
                std::make_move_iterator(read.folders.end()));
    bare.folders->Show(std::move(rows), chainAndFolders);
    bare.folders->view.selectionModel()->select(bare.folders->rows.index(openRow),
                                                QItemSelectionModel::ClearAndSelect);
    bare.files->Show(std::move(read.files), quandor::kMaxListEntries);
    bare.drives->setCurrentIndex(bare.drives->findText(QString::fromStdString(volume)));
    bench::Settle();
  };
  const bench::Step floor{[&] { show(empty); }, [&] { show(folder); }};
  const bench::Step plain{nullptr, [&] { bench::ReadFolder(folder); }};
  const bench::Result r = bench::Compare(bench::Rounds(), program, {floor, plain});
  bench::Report(subfolders ? "folder of sub-folders shown" : "folder change, files", count, r,
                {"mounts+labels+root+read+3 controls", "one read"});
  return 0;
}

int AddAll(bench::WindowWorld& world, std::size_t count, bool full) {
  const bench::fs::path folder = FilesOf(bench::Names::Random, count);
  const auto w = world.Start();
  Open(*w, folder);
  const std::size_t listed = static_cast<std::size_t>(w->File1->count());
  const bench::Step program{
      [&] {
        if (!full) w->cmdAllErase_Click();
        if (full && static_cast<std::size_t>(w->lstFileList->count()) != listed) {
          w->cmdAllAdd_Click();
        }
        bench::Settle();
      },
      [&] {
        w->cmdAllAdd_Click();
        bench::Settle();
      }};
  // The floor: the file list's names joined to paths and merged, sorted, without duplicates,
  // into what the list holds.
  const std::vector<std::string> names = w->File1->entries();
  std::vector<std::string> held;
  if (full) {
    for (const std::string& name : names) held.push_back((folder / name).string());
    std::sort(held.begin(), held.end());
  }
  // The bare list starts as the program's does, empty or holding them all; a merge that adds
  // nothing leaves it as it is, unpainted.
  const auto bare = BareListLike(*w->lstFileList);
  if (full) {
    bare->Show(held, held.size());
    bench::Settle();
  }
  // What the list holds is known to it between adds, as the program's list keeps it: a path
  // already there is skipped, and when none is new nothing is sorted, merged or painted.
  const std::unordered_set<std::string> heldSet(held.begin(), held.end());
  const bench::Step floor{full ? std::function<void()>() : Emptying(*bare), [&] {
                            std::vector<std::string> paths;
                            paths.reserve(names.size());
                            const std::string base = folder.string() + "/";
                            for (const std::string& name : names) {
                              std::string path = base + name;
                              if (!heldSet.contains(path)) paths.push_back(std::move(path));
                            }
                            if (paths.empty()) return;
                            std::sort(paths.begin(), paths.end());
                            std::vector<std::string> merged;
                            merged.reserve(held.size() + paths.size());
                            std::set_union(held.begin(), held.end(), paths.begin(), paths.end(),
                                           std::back_inserter(merged));
                            bare->Show(std::move(merged), quandor::kMaxListEntries);
                            bench::Settle();
                          }};
  const bench::Result r = bench::Compare(bench::Rounds(), program, {floor});
  bench::Report(full ? "add all into a full list" : "add all into an empty list", listed, r,
                {"join + look-up, merge if new"});
  if (static_cast<std::size_t>(w->lstFileList->count()) != listed) {
    std::printf("  (the chosen-files list holds %d of %zu files)\n", w->lstFileList->count(),
                listed);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--header") == 0) {
    bench::Header();
    return 0;
  }
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: browser_bench WORK [KIND] N\n");
    return 2;
  }
  const std::string work = argv[1];
  const std::size_t count = std::strtoul(argv[argc - 1], nullptr, 10);
  bench::WindowWorld world(bench::EmptyFolder("empty"));
  if (work == "rebuild") return Rebuild(world, KindNamed(argc > 3 ? argv[2] : "order"), count);
  if (work == "folder-change") {
    return Change(world, FilesOf(bench::Names::Random, count), count, false);
  }
  if (work == "subfolders") {
    return Change(world, bench::SubfolderFolder(count), count, true);
  }
  if (work == "addall-empty") return AddAll(world, count, false);
  if (work == "addall-full") return AddAll(world, count, true);
  std::fprintf(stderr, "unknown work %s\n", work.c_str());
  return 2;
}
