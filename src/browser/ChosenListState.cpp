// SPDX-License-Identifier: MIT
#include "browser/ChosenListState.h"

#include <algorithm>
#include <utility>

#include "browser/NameOrder.h"
#include "platform/PathSeparator.h"

namespace quandor {

// Keeps the entries sorted by CompareNames, with origins_ parallel to them and held_ counting them
// by trimmed path for the duplicate test. Add and Remove work out runs of rows from the unchanged
// list, then hand the view those runs and a callback that edits the vectors. Runs to insert ascend
// and use rows after the change; runs to remove descend and use rows before it, so ChosenMarks can
// apply them one by one without correcting for earlier runs.
void ChosenMarks::Inserted(const std::vector<RowRun>& runs) {
  for (const RowRun& run : runs) {
    marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(run.row), run.count, false);
  }
}

void ChosenMarks::Removed(const std::vector<RowRun>& runs) {
  for (const RowRun& run : runs) {
    const auto first = marks.begin() + static_cast<std::ptrdiff_t>(run.row);
    marks.erase(first, first + static_cast<std::ptrdiff_t>(run.count));
  }
}

void ChosenListState::Tally(const std::string& entry, int by) {
  const std::string_view trimmed = platform::ChosenEntryPath(entry);
  if (by > 0) {
    Held& held = held_.try_emplace(std::string(trimmed)).first->second;
    ++held.entries;
    if (trimmed.size() == entry.size()) ++held.exact;
    return;
  }
  const auto it = held_.find(trimmed);
  if (it == held_.end()) return;
  --it->second.entries;
  if (trimmed.size() == entry.size()) --it->second.exact;
  // A key left at zero would still make Holds answer true for the Trimmed form.
  if (it->second.entries == 0) held_.erase(it);
}

// The path is trimmed for both forms, so Untrimmed matches only an entry that has nothing to trim
// itself.
bool ChosenListState::Holds(std::string_view path, EntryForm form) const {
  const auto it = held_.find(platform::ChosenEntryPath(path));
  return it != held_.end() && (form == EntryForm::Trimmed || it->second.exact > 0);
}

void ChosenListState::Add(ChosenBatch batch) {
  if (batch.paths.empty()) return;
  batch.origins.resize(batch.paths.size());
  origins_.resize(entries_.size());
  const std::vector<std::size_t> order = NameOrderOf(batch.paths);
  // Where the new entries will stand: after every old entry that does not sort after them
  // (equal texts: the entry already there stays first). Each is found from the one before by
  // steps that double, then halves: an add of a few files into many skips most entries.
  const auto after = [](const std::string& path, const std::string& entry) {
    return CompareNames(path, entry) < 0;
  };
  const std::size_t count = entries_.size();
  std::vector<RowRun> runs;
  std::size_t old = 0;
  for (std::size_t j = 0; j < order.size(); ++j) {
    const std::string& path = batch.paths[order[j]];
    std::size_t probe = old;
    // Stops at the first probed entry that sorts after the path, or past the end; the place then
    // lies between old and probe, which the binary search below narrows down.
    for (std::size_t step = 1; probe < count && !after(path, entries_[probe]); step *= 2) {
      old = probe + 1;
      probe = old + step;
    }
    const auto first = entries_.begin();
    old = static_cast<std::size_t>(
        std::upper_bound(first + static_cast<std::ptrdiff_t>(old),
                         first + static_cast<std::ptrdiff_t>(std::min(probe, count)), path, after) -
        first);
    // Old entries before it plus the j new ones before it. Adding b, c, e to a, d gives old 1, 1,
    // 2 and rows 1, 2, 4, so the runs are {1, 2} and {4, 1}.
    const std::size_t row = old + j;
    if (!runs.empty() && runs.back().row + runs.back().count == row) {
      ++runs.back().count;
    } else {
      runs.push_back({row, 1});
    }
  }
  // Must come before the view's call, whose callback moves the texts out of the batch.
  for (const std::string& path : batch.paths) Tally(path, +1);
  view_.InsertRows(runs, [&] {
    // Filled from the end, in place: each old entry moves down past the new ones above it.
    std::size_t oldLeft = entries_.size();
    std::size_t newLeft = order.size();
    std::size_t end = entries_.size() + order.size();
    entries_.resize(end);
    origins_.resize(end);
    // For a, d plus b, c, e this writes e to row 4, d to 3, c to 2 and b to 1. Row 0 is not
    // touched, as no new entry stands before it.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
      for (std::size_t at = end; at > run->row + run->count;) {
        --at;
        --oldLeft;
        entries_[at] = std::move(entries_[oldLeft]);
        origins_[at] = origins_[oldLeft];
      }
      for (std::size_t at = run->row + run->count; at > run->row;) {
        --at;
        --newLeft;
        entries_[at] = std::move(batch.paths[order[newLeft]]);
        origins_[at] = batch.origins[order[newLeft]];
      }
      end = run->row;
    }
  });
}

void ChosenListState::Remove(const std::vector<std::int16_t>& rows) {
  std::vector<std::size_t> gone;
  gone.reserve(rows.size());
  for (const std::int16_t row : rows) {
    if (row >= 0 && static_cast<std::size_t>(row) < entries_.size()) gone.push_back(static_cast<std::size_t>(row));
  }
  if (gone.empty()) return;
  std::sort(gone.begin(), gone.end());
  // A repeated row would hold up `next` in the callback below, and the later rows to remove would
  // be kept.
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  std::vector<RowRun> runs;
  for (auto row = gone.rbegin(); row != gone.rend(); ++row) {
    // Rows 2, 3, 5 are walked as 5, 3, 2 and give {5, 1}, then {3, 1}, which grows downwards to
    // {2, 2}.
    if (!runs.empty() && runs.back().row == *row + 1) {
      --runs.back().row;
      ++runs.back().count;
    } else {
      runs.push_back({*row, 1});
    }
  }
  view_.RemoveRows(runs, [&] {
    origins_.resize(entries_.size());
    // The kept entries close up, moved, not copied.
    std::size_t kept = gone.front();
    auto next = gone.begin();
    for (std::size_t i = gone.front(); i < entries_.size(); ++i) {
      if (next != gone.end() && *next == i) {
        // The text is still whole here, since the moves below write only to rows before i.
        Tally(entries_[i], -1);
        ++next;
        continue;
      }
      entries_[kept] = std::move(entries_[i]);
      origins_[kept] = origins_[i];
      ++kept;
    }
    entries_.resize(kept);
    origins_.resize(kept);
  });
}

void ChosenListState::Clear() {
  view_.RemoveAll([&] {
    entries_.clear();
    origins_.clear();
    held_.clear();
  });
}

std::vector<std::string> ChosenListState::DroppableFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    if (platform::IsRegularFile(path)) files.push_back(path);
  }
  return files;
}

}  // namespace quandor
