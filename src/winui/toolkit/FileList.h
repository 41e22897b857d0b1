#pragma once
// SPDX-License-Identifier: MIT
// The file list: a list box with extended selection of the names in a folder that match a spec.
#include <string>
#include <utility>

#include "browser/FileListing.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "winui/toolkit/TextList.h"

namespace quandor::winui {

class FileList : public TextList {
 public:
  // Rebuilds the list at once; a refused spec leaves it as it was.
  ListError SetSpec(const std::string& spec);
  void Clear();
  // The folder the last spec named, and how many files matched then (beyond the limit too).
  const std::string& Folder() const { return folder_; }
  std::size_t Matched() const { return matched_; }
  // What the shown names were when their folder was read.
  const ListedOrigins& Origins() const { return origins_; }
  std::size_t limit = kMaxListEntries;  // smaller in tests
  MoveReadings* move = nullptr;         // the running move's readings, where there is one

 private:
  std::string folder_;
  std::size_t matched_ = 0;
  ListedOrigins origins_;
};

}  // namespace quandor::winui
