#pragma once
// SPDX-License-Identifier: MIT
// The chosen-files list's state and rules, for every toolkit's chosen-files list and the
// tests' stand-in: the entries in the names' order, each with its origin, what the duplicate
// test looks up, which rows an add or a removal touches, and which dropped paths may enter.
// The toolkit draws the rows and keeps their selection marks; since every change reaches it
// as rows inserted or removed at their places, a mark stays with its entry.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/ChosenFiles.h"

namespace quandor {

// `count` rows from `row`.
struct RowRun {
  std::size_t row = 0;
  std::size_t count = 0;
  friend bool operator==(const RowRun&, const RowRun&) = default;
};

// What a chosen-files list shows; the toolkit's control draws it. Each call changes the
// state's entries through `change`, which the view runs once, where its control wants the
// texts changed (a Qt model between the first begin and end of its rows' change).
class ChosenListView {
 public:
  virtual ~ChosenListView() = default;
  // New rows. `runs` are where they stand after the change, ascending: inserted top down,
  // run after run, each lands at its place.
  virtual void InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) = 0;
  // Rows that go. `runs` are where they stood before the change, descending: removed in
  // that order, each run is still at its place.
  virtual void RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) = 0;
  // Every row goes.
  virtual void RemoveAll(const std::function<void()>& change) = 0;
};

// Selection marks by row for a holder with no control to keep them (the tests' stand-in):
// they follow the rows through insertions and removals as a list control's own marks do.
class ChosenMarks {
 public:
  void Inserted(const std::vector<RowRun>& runs);
  void Removed(const std::vector<RowRun>& runs);
  void Clear() { marks.clear(); }
  std::vector<bool> marks;
};

class ChosenListState {
 public:
  explicit ChosenListState(ChosenListView& view) : view_(view) {}

  const std::vector<std::string>& Entries() const { return entries_; }
  // One per entry, in the entries' order.
  const std::vector<platform::ChosenOrigin>& Origins() const { return origins_; }
  std::size_t Count() const { return entries_.size(); }

  // The duplicate test: whether the path, as the platform names files
  // (platform::ChosenEntryPath: trimmed on Windows), equals an entry as it is held
  // (Untrimmed) or an entry as the platform names it (Trimmed). What it looks up is kept
  // across adds, so a test costs one look-up whatever the list holds.
  enum class EntryForm { Untrimmed, Trimmed };
  bool Holds(std::string_view path, EntryForm form) const;

  // Merges a batch in at the entries' sorted places (by CompareNames), in one pass.
  void Add(ChosenBatch batch);
  // Removes the entries at these rows (any order; repeats and rows outside the list are
  // skipped), their origins with them.
  void Remove(const std::vector<std::int16_t>& rows);
  void Clear();

  // Of the paths dropped onto the list, those it takes: what stamping can set, regular files
  // (through a symbolic link too), in the dropped order. Folders, devices, FIFOs, sockets and
  // what is gone are left out.
  static std::vector<std::string> DroppableFiles(const std::vector<std::string>& paths);

 private:
  struct Held {
    std::uint32_t entries = 0;  // entries whose trimmed form is the key
    std::uint32_t exact = 0;    // of those, entries that are the key exactly
  };
  void Tally(const std::string& entry, int by);

  ChosenListView& view_;
  std::vector<std::string> entries_;
  std::vector<platform::ChosenOrigin> origins_;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  // By the form the platform names them in.
  std::unordered_map<std::string, Held, TextHash, std::equal_to<>> held_;
};

}  // namespace quandor
