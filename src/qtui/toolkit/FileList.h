#pragma once
// SPDX-License-Identifier: MIT
// The file list: the files of one folder that match a pattern, set together by a spec whose
// last separator splits folder from pattern. Sorted by name without regard to case (ties by
// exact text), hidden files left out, at most 32,767 entries (the first in that order).
#include <cstddef>
#include <memory>
#include <string>

#include "browser/ChosenFiles.h"
#include "browser/FileListing.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "qtui/toolkit/SelectableList.h"

namespace quandor::qtui {

class FileList : public SelectableList {
 public:
  explicit FileList(QWidget* parent = nullptr);
  ~FileList() override;

  // Rebuilds the list at once; a refused spec leaves the list as it was.
  ListError setSpec(const std::string& spec);
  // Empties the list (its folder and pattern stay).
  void clearEntries();

  // The folder the last spec named, normalized, and its pattern.
  const std::string& folder() const { return folder_; }
  const std::string& pattern() const { return pattern_; }
  // What the shown names were when their folder was read.
  const ListedOrigins& origins() const { return origins_; }
  // How many files matched at the last rebuild, those beyond the limit too.
  std::size_t matched() const { return shown_.sorted ? shown_.sorted->matched : 0; }

  // Within a move the folder is read through the move's readings (none: read afresh).
  void setMoveReadings(MoveReadings* move) { move_ = move; }

  // How many entries it shows at most; smaller in tests.
  void setLimit(std::size_t limit) { limit_ = limit; }

 private:
  std::string folder_;
  std::string pattern_;
  std::size_t limit_ = kMaxListEntries;
  MoveReadings* move_ = nullptr;
  FileMatches shown_;  // what the entries were taken from
  ListedOrigins origins_;
};

}  // namespace quandor::qtui
