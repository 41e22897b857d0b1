// SPDX-License-Identifier: MIT
// The chosen-files list's two everyday changes in a list of N entries, each against floors
// that do the same work in the same run:
//   add N        "一覧に追加  >" of 1,000 files selected in the file list (spread over its N
//                files at random) into a chosen-files list holding the other N - 1,000: each
//                path joined and held against what the list holds, the new ones put in order
//                and inserted at their places, the file list's marks cleared, both lists
//                painted
//   remove N     "<  一覧から削除" of one entry in the middle of a full list of N
//   QT_QPA_PLATFORM=offscreen build/bench/chosen_bench add|remove N
// The floors hold the same texts and a set of them (kept across changes, as an add needs
// it), beside a bare list view as large as the program's and a bare file list with the same
// rows marked:
//   rows in runs       the least model (the texts in a vector, one merge into it) telling its
//                      view of each run of new rows, or of the removed row
//   QStringListModel   Qt's own model, insertRows and setData for each run, removeRows
// Both floors keep the texts in the order the list shows them (case ignored by ASCII
// strcasecmp, where the program folds every script's capitals); "rows in runs" also keeps an
// origin beside each entry, as the program does.
#include <strings.h>
#include <sys/stat.h>

#include <QListView>
#include <QStringListModel>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <unordered_set>

#include "BenchWindow.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"

namespace {

using Texts = std::vector<std::string>;

// The list's order: case ignored, then byte order among texts that differ only in case.
bool Before(const std::string& a, const std::string& b) {
  const int folded = ::strcasecmp(a.c_str(), b.c_str());
  return folded != 0 ? folded < 0 : a < b;
}

// What a list that stamps its entries safely keeps beside each one: whether the name was a
// link and which folder it was in (device, inode, birth time).
struct Origin {
  bool link = false;
  std::uint64_t device = 0, inode = 0, birth = 0;
};

// The least list model: texts in a vector, each with its origin; a change of many rows is
// one pass over them, and the view is told of each run in turn.
class RunRows : public QAbstractListModel {
 public:
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(shown_);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    return row < texts_.size() ? QString::fromStdString(texts_[row]) : QVariant();
  }
  void Reset(Texts texts) {
    beginResetModel();
    texts_ = std::move(texts);
    origins_.assign(texts_.size(), Origin{});
    shown_ = texts_.size();
    endResetModel();
  }
  // Merges sorted new texts in (the list's order), with the origin of the folder they were
  // read in, from the end, in place.
  void Merge(Texts added, const Origin& origin) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // row, count
    std::size_t old = 0;
    for (std::size_t j = 0; j < added.size(); ++j) {
      while (old < texts_.size() && !Before(added[j], texts_[old])) ++old;
      if (!runs.empty() && runs.back().first + runs.back().second == old + j) {
        ++runs.back().second;
      } else {
        runs.emplace_back(old + j, 1);
      }
    }
    bool merged = false;
    for (const auto& [row, count] : runs) {
      beginInsertRows({}, static_cast<int>(row), static_cast<int>(row + count - 1));
      if (!merged) {
        merged = true;
        std::size_t oldLeft = texts_.size(), newLeft = added.size(), end = oldLeft + newLeft;
        texts_.resize(end);
        origins_.resize(end);
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
          for (std::size_t at = end; at > run->first + run->second;) {
            texts_[--at] = std::move(texts_[--oldLeft]);
            origins_[at] = origins_[oldLeft];
          }
          for (std::size_t at = run->first + run->second; at > run->first;) {
            texts_[--at] = std::move(added[--newLeft]);
            origins_[at] = origin;
          }
          end = run->first;
        }
      }
      shown_ += count;
      endInsertRows();
    }
  }
  void RemoveRow(std::size_t row) {
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(row));
    origins_.erase(origins_.begin() + static_cast<std::ptrdiff_t>(row));
    --shown_;
    endRemoveRows();
  }
  const Texts& Rows() const { return texts_; }

 private:
  Texts texts_;
  std::vector<Origin> origins_;
  std::size_t shown_ = 0;
};

// A bare view with the program's list's size, shown.
void ShowLike(QListView& view, const QWidget& like) {
  view.setUniformItemSizes(true);
  view.setSelectionMode(QAbstractItemView::ExtendedSelection);
  view.resize(like.size());
  view.show();
}

// The bare file list: the names, the given rows marked before each round.
struct BareFiles {
  BareFiles(const Texts& names, const QWidget& like) {
    model.setStringList([&] {
      QStringList list;
      for (const std::string& name : names) list.push_back(QString::fromStdString(name));
      return list;
    }());
    view.setModel(&model);
    ShowLike(view, like);
  }
  void Mark(const std::vector<std::size_t>& rows) {
    QItemSelection selection;
    for (std::size_t row : rows) {
      selection.select(model.index(static_cast<int>(row)), model.index(static_cast<int>(row)));
    }
    view.selectionModel()->select(selection, QItemSelectionModel::Select);
  }
  QStringListModel model;
  QListView view;
};

// What a floor keeps across changes: the texts and a set of them, as the duplicate test
// needs.
struct Held {
  Texts texts;  // sorted
  std::unordered_set<std::string> set;
};

// The paths of `rows` of the names that the set does not hold yet, in order.
Texts NewPaths(const std::string& folder, const Texts& names, const std::vector<std::size_t>& rows,
               std::unordered_set<std::string>& set) {
  Texts added;
  added.reserve(rows.size());
  for (std::size_t row : rows) {
    std::string path = folder + "/" + names[row];
    if (set.insert(path).second) added.push_back(std::move(path));
  }
  std::sort(added.begin(), added.end(), Before);
  return added;
}

int Run(const std::string& work, std::size_t count) {
  const Texts names = bench::MakeNames(bench::Names::Random, count);
  const bench::fs::path folder = bench::FileFolder("files-random-" + std::to_string(count), names);
  bench::WindowWorld world(bench::EmptyFolder("empty"));
  const auto w = world.Start();
  w->Dir1->setPath(folder.string());
  bench::Settle();
  const Texts listed = w->File1->entries();  // the program's order
  const std::size_t n = listed.size();
  const std::string base = folder.string();
  // The folder the files were read in, as the file list's reading names it.
  Origin folderOrigin;
  {
    struct stat facts {};
    if (::stat(base.c_str(), &facts) == 0) {
      folderOrigin.device = facts.st_dev;
      folderOrigin.inode = facts.st_ino;
    }
  }
  // The files added: 1,000 rows spread over the list at random (all of them at 1k). Rows at
  // one fixed stride would make Qt's hash of model indexes (row << 4) collide, and the file
  // list's marks would cost more to clear than the whole add.
  std::vector<std::size_t> added(n);
  for (std::size_t row = 0; row < n; ++row) added[row] = row;
  std::shuffle(added.begin(), added.end(), std::mt19937(20270104));
  added.resize(std::min<std::size_t>(n, 1000));
  std::sort(added.begin(), added.end());
  const std::size_t middle = n / 2;

  w->cmdAllAdd_Click();
  bench::Settle();
  const auto markChosen = [&](const std::vector<std::size_t>& rows) {
    w->lstFileList->clearRowSelection();
    for (std::size_t row : rows) w->lstFileList->setRowSelected(static_cast<int>(row), true);
  };
  const auto markFiles = [&](const std::vector<std::size_t>& rows) {
    w->File1->clearRowSelection();
    for (std::size_t row : rows) w->File1->setRowSelected(static_cast<int>(row), true);
  };

  // Every floor's texts as the program holds them: the same paths in the list's order.
  Texts all;
  for (const std::string& name : listed) all.push_back(base + "/" + name);
  std::sort(all.begin(), all.end(), Before);
  Held full{all, std::unordered_set<std::string>(all.begin(), all.end())};
  Held without = full;
  for (std::size_t row : added) without.set.erase(base + "/" + listed[row]);
  std::erase_if(without.texts, [&](const std::string& path) { return !without.set.contains(path); });

  BareFiles bareFiles(listed, *w->File1);
  RunRows leanRows;
  QListView leanView;
  leanView.setModel(&leanRows);
  ShowLike(leanView, *w->lstFileList);
  QStringListModel qtRows;
  QListView qtView;
  qtView.setModel(&qtRows);
  ShowLike(qtView, *w->lstFileList);
  Held lean, qt;
  const auto toQt = [](const Texts& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) list.push_back(QString::fromStdString(text));
    return list;
  };
  bench::Settle();

  bench::Step program, leanFloor, qtFloor;
  std::string label;
  if (work == "add") {
    label = "add 1,000 selected into the list";
    // The list is brought back to the other N - 1,000 by the core, without marks: a Qt model
    // that once held many marks walks a larger table of them at each run of new rows, which
    // the floors' models never held.
    std::vector<std::int16_t> addedRows(added.begin(), added.end());
    program = {[&, addedRows] {
                 if (static_cast<std::size_t>(w->lstFileList->count()) != n - added.size()) {
                   w->lstFileList->removeRows(addedRows);
                 }
                 markFiles(added);
                 bench::Settle();
               },
               [&] {
                 w->cmdAdd_Click();
                 bench::Settle();
               }};
    leanFloor = {[&] {
                   lean = without;
                   leanRows.Reset(lean.texts);
                   bareFiles.Mark(added);
                   bench::Settle();
                 },
                 [&] {
                   leanRows.Merge(NewPaths(base, listed, added, lean.set), folderOrigin);
                   bareFiles.view.clearSelection();
                   bench::Settle();
                 }};
    qtFloor = {[&] {
                 qt = without;
                 qtRows.setStringList(toQt(qt.texts));
                 bareFiles.Mark(added);
                 bench::Settle();
               },
               [&] {
                 const Texts paths = NewPaths(base, listed, added, qt.set);
                 // Each run of new rows: its place among the rows there, then its texts.
                 std::size_t old = 0, j = 0;
                 while (j < paths.size()) {
                   while (old < qt.texts.size() && !Before(paths[j], qt.texts[old])) ++old;
                   std::size_t end = j + 1;
                   while (end < paths.size() &&
                          (old == qt.texts.size() || Before(paths[end], qt.texts[old]))) {
                     ++end;
                   }
                   const int row = static_cast<int>(old + j);
                   qtRows.insertRows(row, static_cast<int>(end - j));
                   for (std::size_t k = j; k < end; ++k) {
                     qtRows.setData(qtRows.index(row + static_cast<int>(k - j)),
                                    QString::fromStdString(paths[k]));
                   }
                   j = end;
                 }
                 Texts merged;
                 merged.reserve(qt.texts.size() + paths.size());
                 std::merge(std::make_move_iterator(qt.texts.begin()),
                            std::make_move_iterator(qt.texts.end()), paths.begin(), paths.end(),
                            std::back_inserter(merged), Before);
                 qt.texts = std::move(merged);
                 bareFiles.view.clearSelection();
                 bench::Settle();
               }};
  } else if (work == "remove") {
    label = "remove one entry from the list";
    const std::string gone = full.texts[middle];
    program = {[&] {
                 if (static_cast<std::size_t>(w->lstFileList->count()) != n) {
                   w->cmdAllAdd_Click();
                 }
                 markChosen({middle});
                 bench::Settle();
               },
               [&] {
                 w->cmdErase_Click();
                 bench::Settle();
               }};
    leanFloor = {[&] {
                   lean = full;
                   leanRows.Reset(lean.texts);
                   leanView.selectionModel()->select(leanRows.index(static_cast<int>(middle)),
                                                     QItemSelectionModel::Select);
                   bench::Settle();
                 },
                 [&] {
                   lean.set.erase(leanRows.Rows()[middle]);
                   leanRows.RemoveRow(middle);
                   leanView.clearSelection();
                   bench::Settle();
                 }};
    qtFloor = {[&] {
                 qt = full;
                 qtRows.setStringList(toQt(qt.texts));
                 qtView.selectionModel()->select(qtRows.index(static_cast<int>(middle)),
                                                 QItemSelectionModel::Select);
                 bench::Settle();
               },
               [&] {
                 qt.set.erase(qt.texts[middle]);
                 qt.texts.erase(qt.texts.begin() + static_cast<std::ptrdiff_t>(middle));
                 qtRows.removeRows(static_cast<int>(middle), 1);
                 qtView.clearSelection();
                 bench::Settle();
               }};
  } else {
    std::fprintf(stderr, "unknown work %s\n", work.c_str());
    return 2;
  }
  const bench::Result r = bench::Compare(bench::Rounds(), program, {leanFloor, qtFloor});
  bench::Report(label, n, r, {"rows in runs", "QStringListModel"});
  const std::size_t expected = work == "add" ? n : n - 1;
  if (static_cast<std::size_t>(w->lstFileList->count()) != expected) {
    std::printf("  (the chosen-files list holds %d entries, not %zu)\n", w->lstFileList->count(),
                expected);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: chosen_bench add|remove N\n");
    return 2;
  }
  return Run(argv[1], std::strtoul(argv[2], nullptr, 10));
}
