#pragma once
// SPDX-License-Identifier: MIT
// What the chosen-files list holds beside each path: what the file was when it was chosen
// (platform/ChosenOrigin.h), from the file list's reading or, for a dropped file, from one
// look at it. The lists of both front-ends hold the paths and the origins side by side, one
// origin per path, and change them only through these rules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ChosenOrigin.h"

namespace quandor {

// What an add brings: full paths (any order) and the origin of each (missing ones unknown).
struct ChosenBatch {
  std::vector<std::string> paths;
  std::vector<platform::ChosenOrigin> origins = {};
};

// Merges a batch into the sorted `paths` (by CompareNames) and their `origins` in one pass.
// Returns, for each old entry, its index after the merge, so marks kept by index can follow
// their entries.
std::vector<std::size_t> MergeChosen(std::vector<std::string>& paths,
                                     std::vector<platform::ChosenOrigin>& origins,
                                     ChosenBatch batch);

// What the file list's rows were when the folder was read: the folder's identity and the
// rows whose names were symbolic links.
struct ListedOrigins {
  platform::FolderIdentity folder;
  std::vector<std::size_t> linkRows;  // ascending
  platform::ChosenOrigin Of(std::size_t row) const;
};

}  // namespace quandor
